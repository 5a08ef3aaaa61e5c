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
#include "ui/CurveChartView.h"
#include "ui/StorageCurveModel.h"

using tavmeli::testing::child;

namespace tavmeli::testing {

// The user's decimal separator in place of ".", as the table holds texts typed by the user.
inline std::string localeText(const TestApp& app, std::string text) {
    const std::string& separator = app.locale.format.decimalSeparator;
    if (const auto dot = text.find('.'); dot != std::string::npos) {
        text.replace(dot, 1, separator);
    }
    return text;
}

// Puts the rows (texts with "." decimals) in the curve, in the user's decimal sign, and lets the
// chart take its ends, as File › Open does before the chart's set-up.
inline void fillCurve(TestApp& app, MainWindow& main, const std::vector<CurveRow>& rows) {
    StorageCurve curve;
    for (const CurveRow& row : rows) {
        curve.append(localeText(app, row.elevation), localeText(app, row.volume));
    }
    app.curveModel().replaceCurve(std::move(curve));
    child<CurveChartView>(main, "ChartFraTESCalc").takeCurveEnds(app.curveModel());
}

// The level box and the result box as a successful query leaves them.
inline void enterQueried(TestApp& app, MainWindow& main, const std::string& level, double volume) {
    child<QLineEdit>(main, "txtElevUser").setText(QString::fromStdString(localeText(app, level)));
    child<QLineEdit>(main, "txtVolume")
        .setText(QString::fromStdString(formatFixed3(volume, app.locale.format)));
}

}  // namespace tavmeli::testing
