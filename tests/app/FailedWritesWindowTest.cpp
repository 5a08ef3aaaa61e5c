// Each file the program writes, under each way a write can fail: one message that names the file,
// the previous file byte for byte, and nothing left beside it.
#include <QCoreApplication>
#include <QtTest>

#include "app/SettingsStore.h"
#include "app/main/MainWindow.h"
#include "app/recovery/CurveRecovery.h"
#include "export/ExportTestSupport.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"
#include "support/WriteFailure.h"

using tavmeli::testing::child;
using tavmeli::testing::WriteFailure;
using tavmeli::testing::WriteFailureKind;

namespace tavmeli {
namespace {

enum class Writer { Settings, SaveDataAs, Recovery, CurveCsv };

const QByteArray kPrevious =
    "\"[ TextCol_1 ]\"\r\n15\r\n\"[ TextCol_2 ]\"\r\n29\r\n\"[ PLOTGRIDleft ]\"\r\n0\r\n"
    "\"[ PLOTGRIDright ]\"\r\n0\r\n\"[ PLOTGRIDtop ]\"\r\n0\r\n\"[ PLOTGRIDbottom ]\"\r\n0\r\n";

}  // namespace

class FailedWritesWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void oneMessageNamingTheFileAndThePreviousFileKept_data() {
        QTest::addColumn<int>("writer");
        QTest::addColumn<int>("kind");
        const struct {
            Writer writer;
            const char* name;
        } writers[] = {{Writer::Settings, "settings.ini"},
                       {Writer::SaveDataAs, "Save Data As"},
                       {Writer::Recovery, "recovery file"},
                       {Writer::CurveCsv, "Export Curve as CSV"}};
        for (const auto& w : writers) {
            for (const WriteFailureKind kind : testing::kEveryWriteFailure) {
                QTest::addRow("%s, %s", w.name, testing::nameOf(kind))
                    << int(w.writer) << int(kind);
            }
        }
    }

    void oneMessageNamingTheFileAndThePreviousFileKept() {
        QFETCH(int, writer);
        QFETCH(int, kind);
        testing::TestApp app;
        const auto failureKind = static_cast<WriteFailureKind>(kind);
        QString fileName;
        switch (static_cast<Writer>(writer)) {
            case Writer::Settings:
                fileName = QStringLiteral("settings.ini");
                break;
            case Writer::SaveDataAs:
                fileName = QStringLiteral("curve.acv");
                break;
            case Writer::Recovery:
                fileName = QFileInfo(app.application().recovery().ownFilePath()).fileName();
                break;
            case Writer::CurveCsv:
                fileName = QStringLiteral("curve.csv");
                break;
        }
        MainWindow* shown = nullptr;
        if (static_cast<Writer>(writer) == Writer::CurveCsv) {
            shown = &testing::openAndQuery(app, testing::kSmallCurve, "-5");
        } else {
            shown = &app.windows().show<MainWindow>();
            app.fileDialogs.choose(app.pathInFolder(QStringLiteral("new.acv")));
            child<QAction>(*shown, "mnuFileNew").trigger();
        }
        MainWindow& main = *shown;
        QVERIFY(app.messages.shown.empty());
        std::unique_ptr<WriteFailure> failure;
        if (static_cast<Writer>(writer) == Writer::SaveDataAs ||
            static_cast<Writer>(writer) == Writer::CurveCsv) {
            failure = std::make_unique<WriteFailure>(failureKind, fileName, kPrevious);
        } else {
            failure =
                std::make_unique<WriteFailure>(failureKind, app.folder(), fileName, kPrevious);
        }
        if (!failure->available()) {
            QSKIP(qPrintable(failure->whyUnavailable()));
        }
        const QString path = QDir::toNativeSeparators(failure->filePath());

        switch (static_cast<Writer>(writer)) {
            case Writer::Settings:
                app.settings().calibration = {120, 0, 45, 30};
                writeSettingsFile(app.application());
                QCOMPARE(app.messages.texts(),
                         QStringList{QString::fromLatin1(kSettingsWriteError)});
                QCOMPARE(app.messages.shown[0].informativeText, path);
                break;
            case Writer::SaveDataAs:
                app.fileDialogs.choose(failure->filePath());
                child<QAction>(main, "mnuFileSaveAs").trigger();
                QCOMPARE(app.messages.texts(), QStringList{QStringLiteral("Error saving data ")});
                QCOMPARE(app.messages.shown[0].informativeText, path);
                break;
            case Writer::Recovery:
                // The curve of the New above is written a few seconds after it.
                QTRY_VERIFY_WITH_TIMEOUT(!app.messages.shown.empty(),
                                         CurveRecovery::kWriteDelayMs + 3000);
                QCOMPARE(app.messages.texts(),
                         QStringList{QString::fromLatin1(kRecoveryWriteError) + path});
                break;
            case Writer::CurveCsv:
                app.fileDialogs.choose(failure->filePath());
                child<QAction>(main, "exportCurveCsv").trigger();
                QCOMPARE(app.messages.texts(),
                         QStringList{QStringLiteral(
                                         "Could not write %1; a file already there is left as it "
                                         "was.")
                                         .arg(path)});
                break;
        }
        QCOMPARE(failure->leftAsItWas(), QString());
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::FailedWritesWindowTest)
#include "FailedWritesWindowTest.moc"
