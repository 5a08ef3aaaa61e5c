#include "app/import/CurveFromSlices.h"

#include "app/import/ColumnEndsPage.h"
#include "app/import/DepthSlicesPage.h"
#include "app/import/ReportFilePage.h"
#include "app/main/MainWindow.h"
#include "import/CumulativeCurveBuilder.h"

namespace tavmeli {
namespace {

template <class Page>
void hidePage(WindowRegistry& windows) {
    if (Page* page = windows.find<Page>()) {
        page->hide();
    }
}

}  // namespace

bool showCurveFromSlices(Application& app) {
    WindowRegistry& windows = app.windows();
    MainWindow& main = windows.instance<MainWindow>();
    // The curve is built aside: slices that give no curve leave the main window with the curve
    // it shows instead of a part of the new one.
    StorageCurve curve;
    if (!buildCumulativeCurve(curve, app.depthSlices(), app.services().locale.numberSeparators())) {
        return false;
    }
    // The application's curve takes the new one, and the table follows it at once.
    app.curveModel().replaceCurve(std::move(curve));
    app.recovery().markUnsaved();
    if (!main.showImportedCurve()) {
        return false;
    }
    hidePage<DepthSlicesPage>(windows);
    hidePage<ColumnEndsPage>(windows);
    hidePage<ReportFilePage>(windows);
    return true;
}

}  // namespace tavmeli
