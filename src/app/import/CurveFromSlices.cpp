#include "app/import/CurveFromSlices.h"

#include "app/import/ColumnEndsPage.h"
#include "app/import/DepthSlicesPage.h"
#include "app/import/ReportFilePage.h"
#include "app/main/MainWindow.h"
#include "curve/StorageCurve.h"
#include "import/CumulativeCurveBuilder.h"

namespace tavmeli {
namespace {

template <class Page>
void hidePage(WindowRegistry& forms) {
    if (Page* page = forms.find<Page>()) {
        page->hide();
    }
}

}  // namespace

bool showCurveFromSlices(Application& context) {
    WindowRegistry& forms = context.windows();
    ProgramState& state = context.state();
    MainWindow& main = forms.instance<MainWindow>();
    TextGrid& grid = main.GridFraTESCalc->table();
    const NumberSeparators format = context.services().locale.numberSeparators();
    // The curve is first built aside: slices that give no curve leave the main grid with the
    // curve it holds, which its chart still shows, instead of a part of the new one.
    TextGrid trial;
    trial.setCols(2);
    if (!writeCumulativeCurve(trial, state.depthSlices, format)) {
        return false;
    }
    writeCumulativeCurve(grid, state.depthSlices, format);
    if (!RebuildCurveChartData(grid, state.curveChartData)) {
        return false;
    }
    if (!main.setUpChart(ChartScale::FromData)) {
        return false;
    }
    main.showWorkPanel();
    forms.show<MainWindow>();
    main.cmdGetVolume->setEnabled(true);
    main.txtElevUser->setEnabled(true);
    main.txtVolume->setEnabled(true);
    hidePage<DepthSlicesPage>(forms);
    hidePage<ColumnEndsPage>(forms);
    hidePage<ReportFilePage>(forms);
    return true;
}

}  // namespace tavmeli
