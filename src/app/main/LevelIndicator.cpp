/*
 * Gathers what the bar calculation needs and passes its result to the overlay. Each mark reads the
 * chart's place, the calibration offsets and the curve's end rows afresh, so a changed offset
 * counts from the next mark on. Bars already shown do not move by themselves.
 */
#include "app/main/LevelIndicator.h"

#include <optional>

#include "app/Application.h"
#include "app/main/MainWindowGeometry.h"
#include "curve/CurveAxisRange.h"
#include "ui/CurveChartView.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {

LevelIndicator::LevelIndicator(QWidget& panel, Application& app, CurveChartView& chart)
    : m_app(app),
      m_chart(chart),
      m_panel(panel),
      m_overlay(panel, {"FrameGraphRTLy", main_window::kHorizontalBarStart},
                {"FrameGraphRTLx", main_window::kVerticalBarStart}) {}

bool LevelIndicator::mark(double level, double volume) {
    const NumberSeparators format = m_app.services().locale.numberSeparators();
    IndicatorInputs in;
    in.level = level;
    in.volume = volume;
    in.plot = m_chart.plotRectangle();
    // The chart's place is taken in twips, not in pixels.
    const TwipsRect chart = geometryTwips(m_chart);
    in.chartLeft = chart.left;
    in.chartTop = chart.top;
    in.chartWidth = chart.width;
    in.chartHeight = chart.height;
    in.offsets = m_app.settings().calibration;
    const std::optional<CurveEnds>& data = m_chart.curveEnds();
    const auto v0 = curveEndValue(data, CurveEnd::First, CurveColumn::Volume, format);
    const auto v1 = curveEndValue(data, CurveEnd::Last, CurveColumn::Volume, format);
    const auto e0 = curveEndValue(data, CurveEnd::First, CurveColumn::Elevation, format);
    const auto e1 = curveEndValue(data, CurveEnd::Last, CurveColumn::Elevation, format);
    // All four ends are needed before the overlay is touched. The test is for a missing number, so
    // an end value of 0 passes.
    if (!v0 || !v1 || !e0 || !e1) {
        return false;
    }
    in.firstVolume = *v0;
    in.lastVolume = *v1;
    in.firstElevation = *e0;
    in.lastElevation = *e1;

    if (const std::optional<IndicatorBars> bars = levelIndicatorBars(in)) {
        m_overlay.showAt(*bars);
    } else {
        // A curve without extent has no line to mark.
        m_overlay.hide();
    }
    // True also when the bars were just hidden; isShown() tells the two cases apart.
    return true;
}

void LevelIndicator::hide() {
    m_overlay.hide();
}

void LevelIndicator::clear() {
    m_overlay.hide();
}

bool LevelIndicator::isShown() const {
    return m_overlay.isShown();
}

}  // namespace tavmeli
