// The level indicator bars over the chart.
#include "app/main/MainWindow.h"
#include "curve/CurvePoints.h"
#include "numbers/NumberText.h"
#include "query/LevelMarkerGeometry.h"
#include "ui/AppFont.h"
#include "ui/CurveChartView.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {
namespace {

// Places a bar by its edges, so neighbouring bars meet on the same pixel.
void placeBar(QWidget& bar, const IndicatorBar& twips) {
    // Both edges are converted and the size is taken as their difference. If the left edge falls
    // on pixel 10 and the right one on 47, the bar is 37 pixels wide; a width converted by itself
    // could round differently and miss the neighbour's edge.
    const int left = toPixelsX(bar, twips.left);
    const int top = toPixelsY(bar, twips.top);
    const int right = toPixelsX(bar, twips.left + twips.width);
    const int bottom = toPixelsY(bar, twips.top + twips.height);
    bar.setGeometry(left, top, right - left, bottom - top);
    bar.show();
}

}  // namespace

// The number, volume and curve-end checks run before a bar or a display box is touched, so a false
// return leaves the earlier marks standing.
bool MainWindow::drawLevelIndicator() {
    const NumberSeparators format = m_app.services().locale.numberSeparators();
    const ProgramState& state = m_app.state();
    const CurveChartData& data = state.curveChartData;

    IndicatorInputs in;
    const std::optional<double> level = toDoubleLocale(txtElevUser->text().toStdString(), format);
    if (!level) {
        return false;
    }
    // This volume only places the bars. The display box below copies the text of txtVolume
    // instead, so the caller must put the volume for the same level there first, as queryVolume
    // does.
    const std::optional<double> volume = interpolateVolume(*level);
    if (!volume) {
        return false;
    }
    in.level = *level;
    in.volume = *volume;

    in.plot = ChartFraTESCalc->plotRectangle();
    const TwipsRect chart = geometryTwips(*ChartFraTESCalc);
    in.chartLeft = chart.left;
    in.chartTop = chart.top;
    in.chartWidth = chart.width;
    in.chartHeight = chart.height;
    in.offsets = state.calibration;
    // With the from-data scale, setUpChart takes these same four values as the axis bounds, which
    // ties the bars to the axes the chart shows. One value that is no number is enough to give up.
    const auto v0 = curveEndValue(data, CurveEnd::First, CurveColumn::Volume, format);
    const auto v1 = curveEndValue(data, CurveEnd::Last, CurveColumn::Volume, format);
    const auto e0 = curveEndValue(data, CurveEnd::First, CurveColumn::Elevation, format);
    const auto e1 = curveEndValue(data, CurveEnd::Last, CurveColumn::Elevation, format);
    if (!v0 || !v1 || !e0 || !e1) {
        return false;
    }
    in.firstVolume = *v0;
    in.lastVolume = *v1;
    in.firstElevation = *e0;
    in.lastElevation = *e1;

    if (const std::optional<IndicatorBars> bars = levelIndicatorBars(in)) {
        placeBar(*FrameGraphRTLy, bars->horizontal);
        placeBar(*FrameGraphRTLx, bars->vertical);
    } else {
        // A curve without extent has no line to mark.
        FrameGraphRTLy->hide();
        FrameGraphRTLx->hide();
    }

    const QFont displayFont = appFont(kDisplayBoxPoints, true);
    setTextShrunkToFit(*txtElevDisplay, QString::fromStdString(formatFixed3(*level, format)),
                       displayFont);
    // The result is copied as text, not formatted again, so both boxes read the same.
    setTextShrunkToFit(*txtVolDisplay, txtVolume->text(), displayFont);
    return true;
}

}  // namespace tavmeli
