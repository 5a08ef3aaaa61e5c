#pragma once

#include <QLineEdit>
#include <string>
#include <utility>
#include <vector>

#include "app/main/MainWindow.h"
#include "curve/StorageCurve.h"
#include "numbers/NumberText.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"
#include "ui/FlexGrid.h"

using tavmeli::testing::child;

namespace tavmeli::testing {

// A curve row as (elevation, volume) texts with "." decimals.
using CurveRow = std::pair<std::string, std::string>;

// The user's decimal separator in place of ".", as the table holds texts typed by the user.
inline std::string localeText(const TestApp& app, std::string text) {
    const std::string& separator = app.locale.format.decimalSeparator;
    if (const auto dot = text.find('.'); dot != std::string::npos) {
        text.replace(dot, 1, separator);
    }
    return text;
}

// Fills the main window's table with the rows and rebuilds CurveChartData, as File › Open does.
inline void fillCurve(TestApp& app, MainWindow& main, const std::vector<CurveRow>& rows) {
    TextGrid& grid = child<FlexGrid>(main, "GridFraTESCalc").table();
    ResetStorageCurve(grid, CurveReset::Open);
    for (const auto& [elevation, volume] : rows) {
        grid.addRow(localeText(app, elevation), localeText(app, volume));
    }
    RebuildCurveChartData(grid, app.curveChartData());
}

// The level box and the result box as a successful query leaves them.
inline void enterQueried(TestApp& app, MainWindow& main, const std::string& level, double volume) {
    child<QLineEdit>(main, "txtElevUser").setText(QString::fromStdString(localeText(app, level)));
    child<QLineEdit>(main, "txtVolume")
        .setText(QString::fromStdString(formatFixed3(volume, app.locale.format)));
}

}  // namespace tavmeli::testing
