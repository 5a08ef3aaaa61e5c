// Curves between regional settings, through the main window's File menu: the example and a curve
// saved under one decimal sign open under the other with the same answers.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "../WaitForWork.h"
#include "app/main/MainWindow.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {

class TravellingCurveTest : public QObject {
    Q_OBJECT
  private:
    static void open(testing::TestApp& app, MainWindow& main, const QString& path) {
        app.fileDialogs.choose(path);
        child<QAction>(main, "mnuFileOpen").trigger();
        testing::waitForWork(app);
    }

    // The answers to the levels, typed with the user's decimal sign, written with ".".
    static QStringList answers(testing::TestApp& app, MainWindow& main) {
        QStringList result;
        const QString sign = QString::fromStdString(app.locale.format.decimalSeparator);
        for (QString level : {"0", "0.25", "3.75", "11.5", "12"}) {
            child<QLineEdit>(main, "txtElevUser").setText(level.replace('.', sign));
            QTest::mouseClick(&child<QPushButton>(main, "cmdGetVolume"), Qt::LeftButton);
            result << child<QLineEdit>(main, "txtVolume").text().replace(sign, ".");
        }
        return result;
    }

    static QByteArray saveAs(testing::TestApp& app, MainWindow& main, const QString& path) {
        app.fileDialogs.choose(path);
        child<QAction>(main, "mnuFileSaveAs").trigger();
        testing::waitForWork(app);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

  private Q_SLOTS:
    // A curve written under C whose first elevation lies between two whole numbers answers the
    // levels between its first two rows under either decimal sign, typed in that sign.
    void aCurveFromCAnswersBetweenItsFirstRowsInEitherSetting() {
        testing::TestApp app;
        const QString path = app.pathInFolder(QStringLiteral("from-c.acv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("12.25,0,\r\n13,40.5,\r\n14,100,\r\n");
        file.close();
        MainWindow& main = app.windows().show<MainWindow>();
        for (const NumberSeparators& format :
             {NumberSeparators::point(), NumberSeparators::comma()}) {
            app.locale.format = format;
            open(app, main, path);
            QVERIFY(app.messages.shown.empty());
            const QString sign = QString::fromStdString(format.decimalSeparator);
            const std::pair<const char*, const char*> cases[] = {
                {"12.25", "0.000"}, {"12.5", "13.500"}, {"12.9", "35.100"}, {"13", "40.500"}};
            for (const auto& [level, volume] : cases) {
                child<QLineEdit>(main, "txtElevUser").setText(QString(level).replace('.', sign));
                QTest::mouseClick(&child<QPushButton>(main, "cmdGetVolume"), Qt::LeftButton);
                QCOMPARE(app.messages.texts(), QStringList());
                QCOMPARE(child<QLineEdit>(main, "txtVolume").text(),
                         QString(volume).replace('.', sign));
            }
        }
    }

    void theExampleTravelsBetweenCAndAGermanSetting() {
        testing::TestApp app;
        const QString example = QStringLiteral(TAVMELI_EXAMPLES "/reservoir_volume_report.acv");
        QFile exampleFile(example);
        QVERIFY(exampleFile.open(QIODevice::ReadOnly));
        const QByteArray exampleBytes = exampleFile.readAll();

        app.locale.format = NumberSeparators::point();
        MainWindow& main = app.windows().show<MainWindow>();
        open(app, main, example);
        QVERIFY(app.messages.shown.empty());
        const QStringList inC = answers(app, main);
        QCOMPARE(inC.at(1), QStringLiteral("4326.550"));
        QCOMPARE(saveAs(app, main, app.pathInFolder("c.acv")), exampleBytes);

        app.locale.format = NumberSeparators::comma();
        open(app, main, example);
        QVERIFY(app.messages.shown.empty());
        QCOMPARE(answers(app, main), inC);
        const QByteArray germanBytes = saveAs(app, main, app.pathInFolder("de.acv"));
        QVERIFY(germanBytes.startsWith("\"0,00\",\"0,0\",\r\n"));
        // Opened and saved in the setting it was written in, a file keeps its bytes.
        open(app, main, app.pathInFolder("de.acv"));
        QCOMPARE(saveAs(app, main, app.pathInFolder("de-again.acv")), germanBytes);

        app.locale.format = NumberSeparators::point();
        open(app, main, app.pathInFolder("de.acv"));
        QVERIFY(app.messages.shown.empty());
        QCOMPARE(answers(app, main), inC);
        QCOMPARE(saveAs(app, main, app.pathInFolder("back.acv")), exampleBytes);
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::TravellingCurveTest)
#include "TravellingCurveTest.moc"
