/*
 * Drives the real main window and import wizard as an operator would, with the file dialogs
 * answered by a fake. An answer is queued with choose() before the action that asks for it, as the
 * dialog is asked for while the action runs. File work runs on in the background, so the helpers
 * that start it end in waitForWork() and callers can check the window at once.
 */
#pragma once

// What the desktop window tests share: project files in the test's folder, File › Open through
// the dialog stand-in, and a new project with the shipped sample report imported.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include "../ImportSteps.h"
#include "app/import/ColumnEndsPage.h"
#include "app/import/DepthSlicesPage.h"
#include "app/import/ReportFilePage.h"
#include "app/main/MainWindow.h"
#include "settings/SettingsFormat.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

namespace tavmeli::testing {

inline const QString kProgram = QStringLiteral("Tavmeli v:1.1.10");

// The default curve has a volume ten times its elevation, so a level of 2.5 must give 25.
inline QString writeCurve(TestApp& app, const QString& name,
                          const QByteArray& bytes = "1,10,\r\n2,20,\r\n3,30,\r\n") {
    QString path = app.pathInFolder(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
    return path;
}

// A file that cannot be opened gives a marker, so a failed comparison tells it from an empty file.
inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline QString statusOf(MainWindow& main) {
    return child<QLabel>(child<QStatusBar>(main, "statusBar"), "statusText").text();
}

inline void openThroughDialog(TestApp& app, MainWindow& main, const QString& path) {
    app.fileDialogs.choose(path);
    child<QAction>(main, "mnuFileOpen").trigger();
    testing::waitForWork(app);
}

// File › New with the given name, then the shipped sample report imported through the wizard.
inline void newAndImport(TestApp& app, MainWindow& main, const QString& project) {
    app.locale.format = NumberSeparators::point();
    QFile settings(app.pathInFolder(QStringLiteral("settings.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(QByteArray::fromStdString(formatSettings({15, 29}, {})));
    settings.close();
    // New comes before the import, which needs a named project. The name is queued first, as New
    // asks for it.
    app.fileDialogs.choose(project);
    child<QAction>(main, "mnuFileNew").trigger();
    child<QAction>(main, "mnuDownloadTerramodel").trigger();
    ReportFilePage* browse = app.windows().find<ReportFilePage>();
    QVERIFY(browse != nullptr);
    child<QLineEdit>(*browse, "txtFile")
        .setText(QStringLiteral(TAVMELI_EXAMPLES "/reservoir_volume_report.txt"));
    QTest::mouseClick(&child<QPushButton>(*browse, "cmdNext"), Qt::LeftButton);
    testing::waitForWork(app);
    // The page is looked up only after waitForWork(): the click on the page before starts work
    // that must end first.
    QTest::mouseClick(&child<QPushButton>(*app.windows().find<ColumnEndsPage>(), "cmdNext"),
                      Qt::LeftButton);
    testing::waitForWork(app);
    QTest::mouseClick(&child<QPushButton>(*app.windows().find<DepthSlicesPage>(), "cmdNext"),
                      Qt::LeftButton);
    testing::waitForWork(app);
}

}  // namespace tavmeli::testing
