#include "app/main/CurveChartSetup.h"

#include <optional>

#include "app/Application.h"

namespace tavmeli {

CurveChartSetup::CurveChartSetup(Application& app, CurveChartView& chart)
    : m_app(app), m_chart(chart) {}

bool CurveChartSetup::applyScale(ChartScale scale) {
    takeCurveEnds();
    m_chart.setXYChartType();
    // The line chart over two value axes needs no further display settings: the titles and the
    // ranges are all it shows of the set-up.
    const UnitCaptions units = m_app.session().unitCaptions();
    const QString volumeTitle =
        QStringLiteral("Volume (") + QString::fromStdString(units.volume) + QStringLiteral(")");
    if (!applyAxis(CurveChartView::Axis::X, volumeTitle, CurveColumn::Volume, scale)) {
        return false;
    }
    const QString elevationTitle = QStringLiteral("Elevation (") +
                                   QString::fromStdString(units.elevation) + QStringLiteral(")");
    if (!applyAxis(CurveChartView::Axis::Y, elevationTitle, CurveColumn::Elevation, scale)) {
        return false;
    }
    const NumberSeparators format = m_app.services().locale.numberSeparators();
    // Read once here, the numbers serve the chart, the query's index and the curve check.
    m_app.curveModel().keepNumbers(format);
    m_chart.drawCurveOf(m_app.curveModel(), format);
    if (scale == ChartScale::FromData) {
        m_chart.refresh();
    }
    return true;
}

void CurveChartSetup::takeCurveEnds() {
    m_chart.takeCurveEnds(m_app.curveModel());
}

bool CurveChartSetup::applyAxis(CurveChartView::Axis axis, const QString& title, CurveColumn column,
                                ChartScale scale) {
    const NumberSeparators format = m_app.services().locale.numberSeparators();
    // The range bounds of the axis; the fixed scale needs no data.
    const auto bound = [&](CurveEnd end) -> std::optional<double> {
        if (scale == ChartScale::Fixed) {
            return end == CurveEnd::First ? 0.0 : 1000.0;
        }
        return curveEndValue(m_chart.curveEnds(), end, column, format);
    };
    m_chart.setAxisTitle(axis, title);
    // The maximum is set before the minimum.
    const std::optional<double> maximum = bound(CurveEnd::Last);
    if (!maximum) {
        return false;
    }
    m_chart.setAxisMaximum(axis, *maximum);
    const std::optional<double> minimum = bound(CurveEnd::First);
    if (!minimum) {
        return false;
    }
    m_chart.setAxisMinimum(axis, *minimum);
    return true;
}

}  // namespace tavmeli
