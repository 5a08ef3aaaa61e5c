// The operator's whole road with the shipped sample: a new project, the report imported, the curve
// saved, opened again and queried.
#include <QFile>
#include <QMenu>
#include <QtTest>

#include "../ImportSteps.h"
#include "app/import/ColumnEndsPage.h"
#include "app/import/DepthSlicesPage.h"
#include "app/import/ReportFilePage.h"
#include "app/main/MainWindow.h"
#include "settings/SettingsFormat.h"
#include "support/FakeServices.h"
#include "support/TableCells.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {
namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

}  // namespace

// One single test, because each stage needs the result of the one before: the import needs an open
// project, the saved file needs the imported curve, and the query reads the curve loaded back from
// that file.
class ImportToQueryTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void newImportSaveOpenAndQuery() {
        testing::TestApp app;
        // The checks below type and expect numbers with a decimal point, so the format is fixed
        // here, before the main window is shown.
        app.locale.format = NumberSeparators::point();
        QFile settings(app.pathInFolder(QStringLiteral("settings.ini")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(QByteArray::fromStdString(formatSettings({15, 29}, {})));
        // Closing flushes the settings to disk before the first window is created.
        settings.close();
        MainWindow& main = app.windows().show<MainWindow>();

        const QString project = app.pathInFolder(QStringLiteral("sample.acv"));
        // The answer is queued before the menu action, as the dialog takes it while the action
        // runs. The same holds for the open dialog further down.
        app.fileDialogs.choose(project);
        child<QAction>(main, "mnuFileNew").trigger();
        QVERIFY(child<QMenu>(main, "mnuFileDownload").isEnabled());

        child<QAction>(main, "mnuDownloadTerramodel").trigger();
        ReportFilePage* browse = app.windows().find<ReportFilePage>();
        QVERIFY(browse && browse->isVisible());
        // The examples folder is a macro holding a string literal, joined to the file name at
        // compile time.
        child<QLineEdit>(*browse, "txtFile")
            .setText(QStringLiteral(TAVMELI_EXAMPLES "/reservoir_volume_report.txt"));
        QTest::mouseClick(&child<QPushButton>(*browse, "cmdNext"), Qt::LeftButton);
        testing::waitForWork(app);
        QTest::mouseClick(&child<QPushButton>(*app.windows().find<ColumnEndsPage>(), "cmdNext"),
                          Qt::LeftButton);
        testing::waitForWork(app);
        QTest::mouseClick(&child<QPushButton>(*app.windows().find<DepthSlicesPage>(), "cmdNext"),
                          Qt::LeftButton);
        testing::waitForWork(app);
        // A report that cannot be opened would have left a message here, so this check separates a
        // failed import from a wrong curve.
        QVERIFY(app.messages.shown.empty());
        QVERIFY(main.isWorkPanelShown());

        child<QAction>(main, "mnuFileSave").trigger();
        testing::waitForWork(app);
        // Compared as raw bytes, so line ends and number formatting count as well as the values.
        QCOMPARE(readFile(project),
                 readFile(QStringLiteral(TAVMELI_EXAMPLES "/reservoir_volume_report.acv")));

        app.fileDialogs.choose(project);
        child<QAction>(main, "mnuFileOpen").trigger();
        testing::waitForWork(app);
        QCOMPARE(testing::headerText(child<QTableView>(main, "GridFraTESCalc"), 0),
                 QStringLiteral("Elevation"));
        // keyClicks inserts into the text already there, so the box is emptied first.
        child<QLineEdit>(main, "txtElevUser").clear();
        QTest::keyClicks(&child<QLineEdit>(main, "txtElevUser"), QStringLiteral("2.25"));
        QTest::mouseClick(&child<QPushButton>(main, "cmdGetVolume"), Qt::LeftButton);
        QVERIFY(app.messages.shown.empty());
        QCOMPARE(child<QLineEdit>(main, "txtVolume").text(), QStringLiteral("58626.450"));
        QCOMPARE(child<QLineEdit>(main, "txtVolDisplay").text(), QStringLiteral("58626.450"));
        // isHidden tells whether the frame itself was hidden, whatever the state of its parents,
        // so the check does not depend on the window being on screen.
        QVERIFY(!child<QFrame>(main, "FrameGraphRTLy").isHidden());
    }
};

}  // namespace tavmeli

// Supplies main with a QApplication and runs the private slots as tests. The .moc include that
// follows is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tavmeli::ImportToQueryTest)
#include "ImportToQueryTest.moc"
