#include "import/CurveFromSlices.h"

#include "app/frmMainMenu.h"
#include "curve/StorageCurve.h"
#include "import/CumulativeCurve.h"
#include "import/dlgBrowseTerramodel.h"
#include "import/dlgContentTerramodel.h"
#include "import/dlgTableTerramodel.h"

namespace tavmeli {
namespace {

template <class Page>
void hidePage(Forms& forms) {
    if (Page* page = forms.find<Page>()) {
        page->hide();
    }
}

}  // namespace

bool BuildCurveFromSlices(AppContext& context) {
    Forms& forms = context.forms();
    ProgramState& state = context.state();
    frmMainMenu& main = forms.get<frmMainMenu>();
    TextGrid& grid = main.GridFraTESCalc->table();
    const NumberFormat format = context.platform().locale.numberFormat();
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
    if (!main.SetUpCurveChart(ChartScale::FromData)) {
        return false;
    }
    main.bringWorkPanelToFront();
    forms.show<frmMainMenu>();
    main.cmdGetVolume->setEnabled(true);
    main.txtElevUser->setEnabled(true);
    main.txtVolume->setEnabled(true);
    hidePage<dlgTableTerramodel>(forms);
    hidePage<dlgContentTerramodel>(forms);
    hidePage<dlgBrowseTerramodel>(forms);
    return true;
}

}  // namespace tavmeli
