#pragma once

// The report import as the window tests drive it: opened as File › Download/Import opens it, and
// each step waited for as the operator waits, until the hourglass is gone.
#include <QApplication>
#include <QProgressDialog>
#include <QtTest>
#include <algorithm>

#include "app/import/ImportController.h"
#include "app/import/ReportFilePage.h"
#include "app/main/MainWindow.h"
#include "support/FakeServices.h"

namespace tavmeli::testing {

// The program's import: the main window's while it is open, else one whose curve goes to the
// main window (opened, hidden, when needed), kept beside the curve model.
inline ImportController& importOf(TestApp& app) {
    if (MainWindow* main = app.windows().find<MainWindow>()) {
        return *main->findChild<ImportController*>();
    }
    QObject& holder = app.curveModel();
    if (auto* found = holder.findChild<ImportController*>()) {
        return *found;
    }
    Application& program = app.application();
    ImportedCurveWindow window{
        [&program] { return program.windows().instance<MainWindow>().settleUnsavedChanges(); },
        [&program] { return program.windows().instance<MainWindow>().showImportedCurve(); }};
    return *new ImportController(program, std::move(window), &holder);
}

// The import's first page, shown.
inline ReportFilePage& openImport(TestApp& app) {
    importOf(app).open();
    return *app.windows().find<ReportFilePage>();
}

// Until the work a click started has ended: the pointer is normal again and no progress shows.
inline void waitForWork(TestApp& app) {
    const auto working = [&app] {
        if (app.pointer.current() != MousePointerShape::Normal) {
            return true;
        }
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
            return qobject_cast<const QProgressDialog*>(window) != nullptr;
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(!working(), 60'000);
}

}  // namespace tavmeli::testing
