#pragma once

// The report import as the window tests drive it: opened as File › Download/Import opens it, and
// each step waited for as the operator waits (WaitForWork.h).
#include <QtTest>

#include "WaitForWork.h"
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
        [&program](std::function<void()> then) {
            program.windows().instance<MainWindow>().settleUnsavedChanges(std::move(then));
        },
        [&program] { return program.windows().instance<MainWindow>().showImportedCurve(); }};
    return *new ImportController(program, std::move(window), &holder);
}

// The import's first page, shown.
inline ReportFilePage& openImport(TestApp& app) {
    importOf(app).open();
    return *app.windows().find<ReportFilePage>();
}

}  // namespace tavmeli::testing
