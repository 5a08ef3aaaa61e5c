// The report file page: the open dialog, the report read into the column editor, cancel.
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>

#include "ImportPages.h"
#include "app/import/ColumnEndsPage.h"
#include "app/import/ReportFilePage.h"
#include "support/WidgetLookup.h"
#include "ui/FixedGeometry.h"

using tavmeli::testing::child;

namespace tavmeli {

using testing::TestApp;

class ReportFilePageTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void browseSetsUpTheDialogAndACancelKeepsTheLastName() {
        TestApp app;
        ReportFilePage& page = app.windows().show<ReportFilePage>();
        QCOMPARE(page.windowTitle(), QStringLiteral("Terramodel source file"));
        QCOMPARE(geometryTwips(child<QLineEdit>(page, "txtFile")),
                 (TwipsRect{1080, 840, 7575, 375}));
        app.fileDialogs.cancel();
        app.fileDialogs.choose(QStringLiteral("/reports/a.txt"));
        app.fileDialogs.cancel();
        click(page, "cmdBrowse");
        QCOMPARE(child<QLineEdit>(page, "txtFile").text(), QString());
        click(page, "cmdBrowse");
        QCOMPARE(child<QLineEdit>(page, "txtFile").text(), QStringLiteral("/reports/a.txt"));
        child<QLineEdit>(page, "txtFile").setText(QStringLiteral("typed by hand"));
        click(page, "cmdBrowse");
        QCOMPARE(child<QLineEdit>(page, "txtFile").text(), QStringLiteral("/reports/a.txt"));
        const FileDialogRequest& request = app.fileDialogs.requests.back();
        QCOMPARE(request.filter, QStringLiteral("Files(*.txt)|*.txt"));
        QCOMPARE(request.defaultExt, QStringLiteral("txt"));
        QCOMPARE(request.title, QStringLiteral("Open File"));
        QCOMPARE(request.options.toInt(), FileDialogOptions(FileDialogOption::PathMustExist |
                                                            FileDialogOption::FileMustExist)
                                              .toInt());
        // No folder used yet that exists ("/reports" does not): the Documents folder.
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(request.initialDir, QFileInfo(documents).isDir() ? documents : QDir::homePath());

        // A report chosen in a folder that exists makes it the folder the next dialog starts in.
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("report.txt")));
        click(page, "cmdBrowse");
        click(page, "cmdBrowse");
        QCOMPARE(app.fileDialogs.requests.back().initialDir, app.folder());
    }

    void browseFailureWarnsAndLeavesThePath() {
        TestApp app;
        ReportFilePage& page = app.windows().show<ReportFilePage>();
        child<QLineEdit>(page, "txtFile").setText(QStringLiteral("kept"));
        app.fileDialogs.fail();
        click(page, "cmdBrowse");
        QCOMPARE(app.messages.texts(), QStringList{QStringLiteral("Error opening file")});
        QCOMPARE(app.messages.shown[0].icon, MessageIcon::Exclamation);
        QCOMPARE(child<QLineEdit>(page, "txtFile").text(), QStringLiteral("kept"));
    }

    void nextHandsTheMarkedLinesToTheEditor() {
        TestApp app;
        writeSettings(app, 15, 27);
        ColumnEndsPage& content = loadReport(
            app, "Volume report\r\n\r\n   12.5 > 13.0   40.1  \r\nTotal 99\r\nnote > x\n");
        QVERIFY(app.messages.shown.empty());
        QCOMPARE(content.reportText(), std::string("12.5 > 13.0   40.1\r\nnote > x\r\n"));
        QCOMPARE(content.windowTitle(), QStringLiteral("Tavmeli v:1.1.10 View Content => ") +
                                            app.pathInFolder(QStringLiteral("report.txt")));
        QVERIFY(content.isVisible());
        QVERIFY(!app.windows().find<ReportFilePage>()->isVisible());
        QCOMPARE(app.pointer.history, (std::vector<MousePointerShape>{MousePointerShape::Hourglass,
                                                                      MousePointerShape::Normal}));
        // All pages share place and size.
        QCOMPARE(content.geometry(), app.windows().find<ReportFilePage>()->geometry());
    }

    void anotherReportReplacesTextAndCaption() {
        TestApp app;
        writeSettings(app, 15, 27);
        ColumnEndsPage& content = loadReport(app, "1 > 2\r\n");
        click(content, "cmdBack");
        ReportFilePage& browse = *app.windows().find<ReportFilePage>();
        QVERIFY(browse.isVisible());
        const QString other = app.pathInFolder(QStringLiteral("other.txt"));
        writeFile(other, "heading\r\n3 > 4\r\n");
        child<QLineEdit>(browse, "txtFile").setText(other);
        click(browse, "cmdNext");
        QCOMPARE(content.reportText(), std::string("3 > 4\r\n"));
        QCOMPARE(content.windowTitle(),
                 QStringLiteral("Tavmeli v:1.1.10 View Content => ") + other);
    }

    void nextOnAnUnreadableFileStaysOnTheFirstPage_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty name") << QString();
        QTest::newRow("missing file") << QStringLiteral("missing.txt");
        QTest::newRow("folder") << QStringLiteral(".");
    }
    void nextOnAnUnreadableFileStaysOnTheFirstPage() {
        QFETCH(QString, name);
        TestApp app;
        writeSettings(app, 15, 27);
        ColumnEndsPage& content = app.windows().instance<ColumnEndsPage>();
        content.setReportText("old\r\n");
        ReportFilePage& browse = app.windows().show<ReportFilePage>();
        child<QLineEdit>(browse, "txtFile").setText(name.isEmpty() ? name : app.pathInFolder(name));
        click(browse, "cmdNext");
        QCOMPARE(app.messages.texts(),
                 QStringList{QStringLiteral("There is an error opening the file")});
        QCOMPARE(app.pointer.current(), MousePointerShape::Normal);
        QVERIFY(browse.isVisible());
        QVERIFY(!content.isVisible());
        QCOMPARE(content.reportText(), std::string());
        QCOMPARE(content.windowTitle(), QStringLiteral("Tavmeli v:1.1.10 View Content"));
    }

    void cancelOnTheFirstPageUnloadsItAlone() {
        TestApp app;
        writeSettings(app, 15, 27);
        loadReport(app, "1 > 2\r\n");
        click(app.windows().show<ReportFilePage>(), "cmdCancel");
        QVERIFY(!app.windows().isOpen<ReportFilePage>());
        QVERIFY(app.windows().isOpen<ColumnEndsPage>());
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::ReportFilePageTest)
#include "ReportFilePageTest.moc"
