/*
 * Checks how a level put to LevelQueryService becomes either an answer in the session or a
 * message. Each test builds a fresh TestApp and has onCurve load a two-row curve, turn the query
 * on and fix the clock. It then asks through answerTyped or answerLevel and compares the return
 * value, the signals, the messages shown and the session's last answer. The locale has to be set
 * before the question, since typed text is read and the level box text is written with its decimal
 * sign.
 */
#include <QSignalSpy>
#include <QtTest>
#include <chrono>
#include <optional>

#include "app/session/LevelQueryService.h"
#include "app/session/ProjectSession.h"
#include "support/FakeServices.h"
#include "ui/StorageCurveModel.h"

namespace tavmeli {

class LevelQueryServiceTest : public QObject {
    Q_OBJECT

    // The session over the curve 10 → 0 and 20 → 2000, its query on, its clock at noon.
    static LevelQueryService& onCurve(testing::TestApp& app) {
        StorageCurve curve;
        curve.append("10", "0");
        curve.append("20", "2000");
        app.curveModel().replaceCurve(std::move(curve));
        app.session().setLevelQueryOn(true);
        // A fixed clock lets the time stamped on an answer be compared exactly.
        app.session().setClock([] { return kNoon; });
        return app.application().levelQuery();
    }

    static constexpr std::chrono::system_clock::time_point kNoon{std::chrono::hours(12)};

  private Q_SLOTS:
    // A typed text or a number (given as "g:") against the curve: the answer in the session, or
    // the refusal's words with no answer left.
    void eachLevelComesToAnAnswerOrItsWords_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("volume");  // < 0: refused
        QTest::addColumn<QString>("words");
        // Volumes between rows are linear: 15 lies halfway from 10 to 20, so it gives half of
        // 2000.
        QTest::newRow("typed within") << "15" << 15.0 << 1000.0 << "";
        QTest::newRow("typed first row") << "10" << 10.0 << 0.0 << "";
        QTest::newRow("typed empty") << "" << 0.0 << -1.0 << "Enter an elevation value!";
        QTest::newRow("typed below") << "5" << 0.0 << -1.0 << "Value is less then Minimum!";
        QTest::newRow("typed above") << "25" << 0.0 << -1.0 << "Value is more then Maximum!";
        QTest::newRow("typed with a unit")
            << "15 m" << 0.0 << -1.0 << "Enter the elevation as a number!";
        QTest::newRow("typed other decimal sign")
            << "12,5" << 0.0 << -1.0 << "\"12,5\" is not a number here: the decimal sign is \".\"";
        // The volume comes from the rounded level: (12.346 - 10) / 10 * 2000 = 469.2, while the
        // unrounded 12.3456 would give 469.12.
        QTest::newRow("gauge rounded to the box's decimals")
            << "g:12.3456" << 12.346 << 469.2 << "";
        QTest::newRow("gauge above") << "g:30" << 0.0 << -1.0 << "Value is more then Maximum!";
    }
    void eachLevelComesToAnAnswerOrItsWords() {
        QFETCH(QString, asked);
        QFETCH(double, level);
        QFETCH(double, volume);
        QFETCH(QString, words);
        testing::TestApp app;
        app.locale.format = NumberSeparators::point();
        LevelQueryService& query = onCurve(app);
        // An answer before, which a refusal takes away.
        QVERIFY(query.answerTyped(QStringLiteral("20")));
        // The spies start after the first answer, so their counts cover only the level under test.
        QSignalSpy given(&query, &LevelQueryService::levelGiven);
        QSignalSpy refused(&query, &LevelQueryService::refused);
        const bool gauge = asked.startsWith(QStringLiteral("g:"));
        const bool answered = gauge
                                  ? query.answerLevel(asked.mid(2).toDouble(), AnswerSource::Gauge)
                                  : query.answerTyped(asked);

        QCOMPARE(answered, volume >= 0);
        QCOMPARE(refused.count(), answered ? 0 : 1);
        QCOMPARE(app.messages.texts(), words.isEmpty() ? QStringList() : QStringList{words});
        // A gauge level is announced even when it is then refused, as "g:30" shows; typed text is
        // never announced.
        QCOMPARE(given.count(), gauge ? 1 : 0);
        const std::optional<VolumeAnswer>& answer = app.session().lastAnswer();
        QCOMPARE(answer.has_value(), answered);
        if (answer) {
            QCOMPARE(answer->level, level);
            QCOMPARE(answer->volume, volume);
            // The curve's largest volume is 2000, so volume / 20 is the percentage: 1000 gives 50.
            // A missing percentage becomes -1, which matches no row.
            QCOMPARE(answer->percentFull.value_or(-1), volume / 20);
            QCOMPARE(answer->source, gauge ? AnswerSource::Gauge : AnswerSource::Typed);
            QVERIFY(answer->askedAt == kNoon);
        }
    }

    // The level box shows the level as it was asked for, in the user's decimal sign.
    void aGivenLevelIsAskedForAsTheBoxShowsIt() {
        testing::TestApp app;
        app.locale.format = NumberSeparators::comma();
        LevelQueryService& query = onCurve(app);
        QSignalSpy given(&query, &LevelQueryService::levelGiven);
        QVERIFY(query.answerLevel(15.0004, AnswerSource::Gauge));
        // Three decimals turn 15.0004 into 15.000, written here with a comma; the next check shows
        // that the answer holds the rounded level too.
        QCOMPARE(given.takeFirst().at(0).toString(), QStringLiteral("15,000"));
        QCOMPARE(app.session().lastAnswer()->level, 15.0);
    }

    void nothingIsAskedWhileTheQueryIsOff() {
        testing::TestApp app;
        LevelQueryService& query = onCurve(app);
        app.session().setLevelQueryOn(false);
        QSignalSpy given(&query, &LevelQueryService::levelGiven);
        // Unlike a refused level, one asked while the query is off leaves no trace: no signal, no
        // message and no answer.
        QVERIFY(!query.answerLevel(15, AnswerSource::Gauge));
        QCOMPARE(given.count(), 0);
        QVERIFY(app.messages.shown.empty());
        QVERIFY(!app.session().lastAnswer());
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::LevelQueryServiceTest)
#include "LevelQueryServiceTest.moc"
