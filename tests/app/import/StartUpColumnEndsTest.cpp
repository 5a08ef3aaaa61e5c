// Start-up reads the stored column ends into the settings as the column editor takes them, after
// the editor's own reading of the settings file; the editor shows them when it opens.
#include <QFile>
#include <QtTest>

#include "app/SettingsStore.h"
#include "app/import/ColumnEndsPage.h"
#include "app/splash/SplashScreen.h"
#include "settings/SettingsFormat.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {

// Both tests follow one path: put a settings file in place if the case has one, call start(),
// compare the messages and the stored values, then close the splash screen, which here ends the
// program.
class StartUpColumnEndsTest : public QObject {
    Q_OBJECT
  private:
    // Call this before start(), which reads the file. The bytes reach the disk when the QFile is
    // destroyed on return. A failed QVERIFY leaves only this helper, so the calling test runs on
    // although it is marked as failed.
    static void writeSettingsFile(testing::TestApp& app, const QByteArray& bytes) {
        QFile file(app.pathInFolder(QStringLiteral("settings.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

  private Q_SLOTS:
    void aBadFileIsReportedByBothReadings_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("reports");
        // Empty bytes mean that no settings file is written at all, and both readings report that.
        QTest::newRow("missing") << QByteArray() << 2;
        QTest::newRow("column end 81")
            << QByteArray("\"[ TextCol_1 ]\"\r\n81\r\n\"[ TextCol_2 ]\"\r\n27\r\n") << 2;
        // The column ends 15 and 27 are acceptable here and only the offset 99999 is not, so one
        // of the two readings passes and a single report is left.
        QTest::newRow("offset too big")
            << QByteArray(
                   "\"[ TextCol_1 ]\"\r\n15\r\n\"[ TextCol_2 ]\"\r\n27\r\n"
                   "\"[ PLOTGRIDleft ]\"\r\n99999\r\n")
            << 1;
    }
    void aBadFileIsReportedByBothReadings() {
        QFETCH(QByteArray, file);
        QFETCH(int, reports);
        testing::TestApp app;
        if (!file.isEmpty()) {
            writeSettingsFile(app, file);
        }
        app.application().start();
        const QString error = QString::fromLatin1(kSettingsReadError);
        // QStringList(n, text) builds n equal entries, so 2 expects the error twice and nothing
        // else beside it.
        QCOMPARE(app.messages.texts(), QStringList(reports, error));
        QVERIFY(!app.windows().isOpen<ColumnEndsPage>());
        // The defaults are expected in the offset case too: its readable ends 15 and 27 are
        // dropped along with the bad offset.
        QCOMPARE(app.settings().columnEnds, (ColumnEnds{40, 60}));
        QVERIFY(app.application().settings().columnEndsChanged());
        // Comparing with a QByteArray compares the characters of the tag; two plain char pointers
        // would compare addresses.
        if (QTest::currentDataTag() == QByteArrayLiteral("missing")) {
            // Opened, the editor shows the defaults without reading the file again.
            ColumnEndsPage& editor = app.windows().instance<ColumnEndsPage>();
            QCOMPARE(app.messages.texts(), QStringList(reports, error));
            QCOMPARE(child<QLineEdit>(editor, "TextCol_1").text(), QStringLiteral("40"));
            QCOMPARE(child<QLineEdit>(editor, "TextCol_2").text(), QStringLiteral("60"));
            QCOMPARE(child<QScrollBar>(editor, "HScrollCol_2").value(), 60);
            QVERIFY(editor.columnSettingsChanged());
        }

        // The shutdown asks to save the defaults.
        app.messages.shown.clear();
        app.messages.answers = {MessageAnswer::Yes};
        app.windows().close<SplashScreen>();
        QCOMPARE(app.messages.texts(),
                 QStringList{QStringLiteral(" The Settings are changed !! SAVE ?")});
        QVERIFY(app.programEnded());
        QFile saved(app.pathInFolder(QStringLiteral("settings.ini")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(readSettings(saved.readAll().toStdString()).assignments.front().value, 40);
    }

    void aGoodFileLoadsTheEditorQuietly() {
        testing::TestApp app;
        // Six different numbers are used, so a value landing in the wrong field shows up in the
        // comparisons below.
        const std::string good = formatSettings({15, 27}, {1, 2, 3, 4});
        writeSettingsFile(app, QByteArray::fromStdString(good));
        app.application().start();
        QVERIFY(app.messages.shown.empty());
        QVERIFY(!app.windows().isOpen<ColumnEndsPage>());
        QCOMPARE(app.settings().columnEnds, (ColumnEnds{15, 27}));
        QCOMPARE(app.settings().calibration, (CalibrationOffsets{1, 2, 3, 4}));
        // Opened, the editor shows them, unchanged.
        ColumnEndsPage& editor = app.windows().instance<ColumnEndsPage>();
        QCOMPARE(child<QScrollBar>(editor, "HScrollCol_1").value(), 15);
        QCOMPARE(child<QLineEdit>(editor, "TextCol_1").text(), QStringLiteral("15"));
        QCOMPARE(child<QLineEdit>(editor, "TextCol_2").text(), QStringLiteral("27"));
        // Nothing counts as changed after a good reading, which is why closing the splash screen
        // ends the program without the save question.
        QVERIFY(!editor.columnSettingsChanged());
        app.windows().close<SplashScreen>();
        QVERIFY(app.messages.shown.empty());
        QVERIFY(app.programEnded());
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::StartUpColumnEndsTest)
#include "StartUpColumnEndsTest.moc"
