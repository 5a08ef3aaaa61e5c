#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "app/import/CurveFromSlices.h"
#include "import/DepthSliceList.h"
#include "import/DepthSlicer.h"

namespace tavmeli {

class Application;
class ColumnEndsPage;
class DepthSlicesPage;
class ReportFilePage;
struct ReportReading;

// The report import's flow over its three pages (the report file, the column ends, the depth
// slices), each a window of its own: it opens them, takes what each one's Next yields on to the
// next, and answers their Back and Cancel, so that no page knows another. The curve built at the
// end goes to the window given at construction.
class ImportController final : public QObject {
    Q_OBJECT
  public:
    ImportController(Application& app, ImportedCurveWindow window, QObject* parent = nullptr);

    // Answers the requests of the import's pages that are open already (a page may be opened
    // through the window registry before the import is).
    void adoptOpenPages();

  public Q_SLOTS:
    // Shows the report file page, the import's start.
    void open();

  Q_SIGNALS:
    // The window shows the imported curve, and the pages are hidden.
    void curveImported();

  private:
    // The page's open instance, opening it first if needed, with its requests answered here.
    ReportFilePage& reportPage();
    ColumnEndsPage& columnPage();
    DepthSlicesPage& slicePage();
    // The three above: a page not known yet (new, or opened again after it closed) is followed.
    template <class Page>
    Page& followed(QPointer<Page>& known);
    void follow(ReportFilePage& page);
    void follow(ColumnEndsPage& page);
    void follow(DepthSlicesPage& page);

    void takeReport(const QString& path, const std::shared_ptr<ReportReading>& reading);
    void stopBuildingCurve();
    void takeSlices(SliceBuild build, const std::shared_ptr<const DepthSliceList>& slices);
    void takeCurve(const std::shared_ptr<SlicesCurve>& built);
    // The pages go once the main window shows the imported curve.
    void endWithCurveShown();
    void cancelFromColumnPage();
    void cancelFromSlicePage();

    Application& m_app;
    ImportedCurveWindow m_window;
    QPointer<ReportFilePage> m_reportPage;
    QPointer<ColumnEndsPage> m_columnPage;
    QPointer<DepthSlicesPage> m_slicePage;
};

}  // namespace tavmeli
