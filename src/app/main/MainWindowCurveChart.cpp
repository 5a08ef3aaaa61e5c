// The curve chart's set-up.
#include "app/main/MainWindow.h"
#include "curve/CurvePoints.h"
#include "ui/CurveChartView.h"

namespace tavmeli {

bool MainWindow::setUpChart(ChartScale scale) {
    const ProgramState& state = m_app.state();
    const NumberSeparators format = m_app.services().locale.numberSeparators();
    const CurveChartData& data = state.curveChartData;
    CurveChartView& chart = *ChartFraTESCalc;
    using Axis = CurveChartView::Axis;

    // The range bounds of one axis; the fixed scale needs no data.
    const auto bound = [&](CurveEnd end, CurveColumn column) -> std::optional<double> {
        if (scale == ChartScale::Fixed) {
            return end == CurveEnd::First ? 0.0 : 1000.0;
        }
        return curveEndValue(data, end, column, format);
    };

    chart.setXYChartType();
    // The further display settings of the older chart (grid and scale styles) have no counterpart
    // here: the line chart over two value axes already shows the titles and ranges.
    chart.setAxisTitle(Axis::X, QStringLiteral("Volume (") +
                                    QString::fromStdString(state.volumeUnit) + QStringLiteral(")"));
    // On each axis the maximum is set before the minimum.
    const std::optional<double> xMaximum = bound(CurveEnd::Last, CurveColumn::Volume);
    if (!xMaximum) {
        return false;
    }
    chart.setAxisMaximum(Axis::X, *xMaximum);
    const std::optional<double> xMinimum = bound(CurveEnd::First, CurveColumn::Volume);
    if (!xMinimum) {
        return false;
    }
    chart.setAxisMinimum(Axis::X, *xMinimum);

    chart.setAxisTitle(Axis::Y, QStringLiteral("Elevation (") +
                                    QString::fromStdString(state.elevationUnit) +
                                    QStringLiteral(")"));
    const std::optional<double> yMaximum = bound(CurveEnd::Last, CurveColumn::Elevation);
    if (!yMaximum) {
        return false;
    }
    chart.setAxisMaximum(Axis::Y, *yMaximum);
    const std::optional<double> yMinimum = bound(CurveEnd::First, CurveColumn::Elevation);
    if (!yMinimum) {
        return false;
    }
    chart.setAxisMinimum(Axis::Y, *yMinimum);

    chart.setChartData(curveChartPoints(data, format));
    if (scale == ChartScale::FromData) {
        chart.refresh();
    }
    return true;
}

}  // namespace tavmeli
