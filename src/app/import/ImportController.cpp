/*
 * Carries the import from page to page by answering page signals: a report's kept lines go to the
 * column page, the slices cut there to the slices page, and the curve built from those to the main
 * window. A page is reached through its accessor, which connects its signals before the page is
 * used here. The three QPointers are the shared state; each turns null when its page is destroyed,
 * so the handlers that use one directly allow for null.
 */
#include "app/import/ImportController.h"

#include <utility>

#include "app/Application.h"
#include "app/import/ColumnEndsPage.h"
#include "app/import/DepthSlicesPage.h"
#include "app/import/ReportFilePage.h"

namespace tavmeli {

ImportController::ImportController(Application& app, ImportedCurveWindow window, QObject* parent)
    : QObject(parent), m_app(app), m_window(std::move(window)) {}

void ImportController::open() {
    adoptOpenPages();
    reportPage();
    m_app.windows().show<ReportFilePage>();
}

void ImportController::adoptOpenPages() {
    WindowRegistry& windows = m_app.windows();
    // The accessors open a page that is missing, so each is called only for a page already open.
    if (windows.isOpen<ReportFilePage>()) {
        reportPage();
    }
    if (windows.isOpen<ColumnEndsPage>()) {
        columnPage();
    }
    if (windows.isOpen<DepthSlicesPage>()) {
        slicePage();
    }
}

template <class Page>
Page& ImportController::followed(QPointer<Page>& known) {
    Page& page = m_app.windows().instance<Page>();
    // Connecting the same page twice would run each handler twice per signal. A page destroyed and
    // opened again differs from the null left in `known`, so it is connected afresh.
    if (known != &page) {
        known = &page;
        follow(page);
    }
    return page;
}

ReportFilePage& ImportController::reportPage() {
    return followed(m_reportPage);
}

ColumnEndsPage& ImportController::columnPage() {
    return followed(m_columnPage);
}

DepthSlicesPage& ImportController::slicePage() {
    return followed(m_slicePage);
}

void ImportController::follow(ReportFilePage& page) {
    connect(&page, &ReportFilePage::reportRead, this, &ImportController::takeReport);
    // Cancel on the first page unloads it alone.
    connect(&page, &ReportFilePage::cancelled, this,
            [this] { m_app.windows().close<ReportFilePage>(); });
}

void ImportController::follow(ColumnEndsPage& page) {
    connect(&page, &ColumnEndsPage::backRequested, this, [this] {
        reportPage();
        m_app.windows().show<ReportFilePage>();
    });
    connect(&page, &ColumnEndsPage::cutStarted, this, &ImportController::stopBuildingCurve);
    connect(&page, &ColumnEndsPage::slicesCut, this, &ImportController::takeSlices);
    connect(&page, &ColumnEndsPage::cancelled, this, &ImportController::cancelFromColumnPage);
}

void ImportController::follow(DepthSlicesPage& page) {
    connect(&page, &DepthSlicesPage::backRequested, this, [this] {
        columnPage();
        m_app.windows().show<ColumnEndsPage>();
    });
    connect(&page, &DepthSlicesPage::curveBuilt, this, &ImportController::takeCurve);
    connect(&page, &DepthSlicesPage::cancelled, this, &ImportController::cancelFromSlicePage);
}

void ImportController::takeReport(const QString& path,
                                  const std::shared_ptr<ReportReading>& reading) {
    // The box is filled once with the whole kept text, which replaces what it held.
    ColumnEndsPage& columnEnds = columnPage();
    // Filled before the failure check, so a read that broke off after 10 kept lines still puts
    // those 10 in the box. The reading is emptied by the moves; only its `failed` flag is used
    // afterwards.
    columnEnds.setReportText(std::move(reading->kept), std::move(reading->lineNumbers));
    m_app.services().pointer.set(MousePointerShape::Normal);
    if (reading->failed) {
        m_app.message(QStringLiteral("There is an error opening the file"));
        return;
    }
    if (m_reportPage) {
        m_reportPage->hide();
    }
    m_app.windows().show<ColumnEndsPage>();
    columnEnds.showReportPathInCaption(path);
    columnEnds.raise();
}

void ImportController::stopBuildingCurve() {
    if (m_slicePage) {
        m_slicePage->stopBuilding();
    }
}

void ImportController::takeSlices(SliceBuild build,
                                  const std::shared_ptr<const DepthSliceList>& slices) {
    // A refused cut comes here too: the page reports it and is then shown with an empty table.
    slicePage().showBuiltSlices(build, slices);
    m_app.windows().show<DepthSlicesPage>();
}

void ImportController::takeCurve(const std::shared_ptr<SlicesCurve>& built) {
    // The window may first ask about unsaved changes, so the callback can run later; the QPointer
    // makes it do nothing if the controller is gone by then. `built` is left moved-from.
    showCurveFromSlices(m_app, m_window, m_columnPage.data(), std::move(*built),
                        [controller = QPointer<ImportController>(this)] {
                            if (controller) {
                                controller->endWithCurveShown();
                            }
                        });
}

// Hides the pages rather than closing them, so they stay connected for the next import.
void ImportController::endWithCurveShown() {
    for (QWidget* page :
         {static_cast<QWidget*>(m_slicePage.data()), static_cast<QWidget*>(m_columnPage.data()),
          static_cast<QWidget*>(m_reportPage.data())}) {
        if (page != nullptr) {
            page->hide();
        }
    }
    emit curveImported();
}

void ImportController::cancelFromColumnPage() {
    WindowRegistry& windows = m_app.windows();
    windows.close<ColumnEndsPage>();
    windows.close<ReportFilePage>();
}

void ImportController::cancelFromSlicePage() {
    WindowRegistry& windows = m_app.windows();
    // The slices page refuses to close during a build, so its Cancel stops the build before the
    // signal that leads here.
    windows.close<DepthSlicesPage>();
    windows.close<ColumnEndsPage>();
    windows.close<ReportFilePage>();
}

}  // namespace tavmeli
