#include "app/main/CalibrationPanel.h"

#include "app/Application.h"
#include "curve/CurvePoints.h"
#include "numbers/NumberText.h"
#include "ui/CalibrationMarker.h"
#include "ui/CurveChartView.h"
#include "ui/FixedGeometry.h"
#include "ui/OverlayLine.h"

namespace tavmeli {
namespace {

constexpr const char* kEnterValue = "Enter a value";
constexpr const char* kNoScale = "The curve's first and last rows give no scale to test with";

QPushButton* colouredButton(QWidget* parent, const char* name, const char* caption,
                            const TwipsRect& rect, const char* colour) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    setGeometryTwips(*button, rect);
    if (colour) {
        button->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(colour)));
    }
    return button;
}

QLineEdit* testBox(QWidget* parent, const char* name, const char* accessibleName,
                   const TwipsRect& rect) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(QString::fromLatin1(accessibleName));
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet(QStringLiteral("background-color: #FFFFC0;"));
    setGeometryTwips(*box, rect);
    return box;
}

}  // namespace

CalibrationPanel::CalibrationPanel(QWidget* parent, Application& context, CurveChartView& chart,
                                   CalibrationMarker& marker)
    : QGroupBox(QStringLiteral("Calibrate"), parent),
      m_app(context),
      m_chart(chart),
      m_marker(marker) {
    setObjectName(QStringLiteral("FrameCalibrate"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xFF, 0xC0, 0xC0));
    setPalette(palette);
    setGeometryTwips(*this, 8880, 600, 5115, 4155);
    // The captions must fit buttons of 795 twips.
    QFont small = font();
    small.setPointSizeF(7);
    setFont(small);

    // The picture lies beneath the buttons that stand on it.
    buildPicture();

    ComCalGraphTop =
        colouredButton(this, "ComCalGraphTop", "Graph Top", {900, 360, 795, 435}, "#C0FFC0");
    ComCalGraphLeft =
        colouredButton(this, "ComCalGraphLeft", "Graph Left", {240, 1200, 795, 435}, "#C0FFC0");
    ComCalGraphHeight =
        colouredButton(this, "ComCalGraphHeight", "Graph Height", {3660, 120, 795, 435}, "#C0C0FF");
    ComCalGraphWidth =
        colouredButton(this, "ComCalGraphWidth", "Graph Width", {4260, 600, 795, 435}, "#C0C0FF");
    ComCalPlotMinX =
        colouredButton(this, "ComCalPlotMinX", "Plot Min X", {960, 1680, 795, 435}, "#C0FFC0");
    ComPlotMaxX =
        colouredButton(this, "ComPlotMaxX", "Plot Max X", {3720, 1440, 795, 435}, "#C0FFC0");
    ComCalPlotMinY =
        colouredButton(this, "ComCalPlotMinY", "Plot Min Y", {1080, 3240, 795, 435}, "#C0FFC0");
    ComCalPlotMaxY =
        colouredButton(this, "ComCalPlotMaxY", "Plot Max Y", {2220, 600, 795, 435}, "#C0FFC0");
    ComCalGridLeft =
        colouredButton(this, "ComCalGridLeft", "Grid Left", {1800, 1980, 795, 435}, "#FF8080");
    ComCalGridRight =
        colouredButton(this, "ComCalGridRight", "Grid Right", {3420, 1980, 795, 435}, "#FF8080");
    ComCalGridTop =
        colouredButton(this, "ComCalGridTop", "Grid Top", {3060, 900, 795, 435}, "#FF8080");
    ComCalGridBottom =
        colouredButton(this, "ComCalGridBottom", "Grid Bottom", {3060, 2880, 795, 435}, "#FF8080");
    ComCalTestX = colouredButton(this, "ComCalTestX", "Text X", {2100, 3000, 795, 315}, "#FFFFC0");
    TextCalTestX = testBox(this, "TextCalTestX", "Test X value", {2100, 3300, 855, 315});
    ComCalTestY = colouredButton(this, "ComCalTestY", "Test Y", {1380, 960, 795, 315}, "#FFFFC0");
    TextCalTestY = testBox(this, "TextCalTestY", "Test Y value", {1380, 1260, 855, 315});
    ComCalApply = colouredButton(this, "ComCalApply", "Apply", {3900, 3720, 1095, 375}, nullptr);
    ComCalHide = colouredButton(this, "ComCalHide", "X", {4800, 0, 315, 315}, nullptr);
    QFont hideFont = ComCalHide->font();
    hideFont.setPointSize(12);
    hideFont.setBold(true);
    ComCalHide->setFont(hideFont);

    HScrollCalGridLeft =
        offsetBar(GridEdge::Left, "HScrollCalGridLeft", "Grid left offset", 1560, 2400);
    HScrollCalGridRight =
        offsetBar(GridEdge::Right, "HScrollCalGridRight", "Grid right offset", 3960, 2400);
    VScrollCalGridTop = offsetBar(GridEdge::Top, "VScrollCalGridTop", "Grid top offset", 3840, 660);
    VScrollCalGridBottom =
        offsetBar(GridEdge::Bottom, "VScrollCalGridBottom", "Grid bottom offset", 3840, 3060);

    const auto onClick = [this](QPushButton* button, void (CalibrationPanel::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    onClick(ComCalGraphLeft, &CalibrationPanel::graphLeftClicked);
    onClick(ComCalGraphTop, &CalibrationPanel::graphTopClicked);
    onClick(ComCalGraphWidth, &CalibrationPanel::graphWidthClicked);
    onClick(ComCalGraphHeight, &CalibrationPanel::graphHeightClicked);
    onClick(ComCalPlotMinX, &CalibrationPanel::plotMinXClicked);
    onClick(ComPlotMaxX, &CalibrationPanel::plotMaxXClicked);
    onClick(ComCalPlotMinY, &CalibrationPanel::plotMinYClicked);
    onClick(ComCalPlotMaxY, &CalibrationPanel::plotMaxYClicked);
    onClick(ComCalTestX, &CalibrationPanel::testXClicked);
    onClick(ComCalTestY, &CalibrationPanel::testYClicked);
    onClick(ComCalApply, &CalibrationPanel::applyClicked);
    onClick(ComCalHide, &CalibrationPanel::hideClicked);
    for (const GridEdge bar : {GridEdge::Left, GridEdge::Right, GridEdge::Top, GridEdge::Bottom}) {
        connect(buttonOf(bar), &QPushButton::clicked, this,
                [this, bar] { gridButtonClicked(bar); });
        connect(barOf(bar), &QScrollBar::valueChanged, this,
                [this, bar](int value) { barChanged(bar, value); });
    }
    hide();
}

void CalibrationPanel::buildPicture() {
    std::size_t next = 0;
    const auto line = [&](int x1, int y1, int x2, int y2, int width, Qt::PenStyle style) {
        auto* shape = new OverlayLine(this, x1, y1, x2, y2, width, style);
        shape->setObjectName(QStringLiteral("CalLine_%1").arg(next));
        CalLine[next++] = shape;
    };
    const auto rectangle = [&](int left, int top, int right, int bottom, int width,
                               Qt::PenStyle style) {
        line(left, top, right, top, width, style);
        line(right, top, right, bottom, width, style);
        line(left, bottom, right, bottom, width, style);
        line(left, top, left, bottom, width, style);
    };
    rectangle(240, 360, 4920, 4020, 2, Qt::SolidLine);  // the chart
    rectangle(840, 600, 4500, 3660, 1, Qt::DashLine);   // the plot rectangle
    for (int x = 1800; x <= 4200; x += 600) {           // the plot grid
        line(x, 900, x, 3300, 1, Qt::SolidLine);
    }
    for (int y = 900; y <= 3300; y += 300) {
        line(1800, y, 4200, y, 1, Qt::SolidLine);
    }
}

QScrollBar* CalibrationPanel::offsetBar(GridEdge bar, const char* name, const char* accessibleName,
                                        int left, int top) {
    const bool horizontal = isHorizontal(bar);
    auto* scroll = new QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, this);
    scroll->setObjectName(QString::fromLatin1(name));
    scroll->setAccessibleName(QString::fromLatin1(accessibleName));
    const BarRange range = offsetBarRange(bar);
    scroll->setRange(range.minimum, range.maximum);
    scroll->setSingleStep(kOffsetBarStep);
    scroll->setPageStep(kOffsetBarStep);
    scroll->setValue(0);
    setGeometryTwips(*scroll, left, top, horizontal ? 495 : 255, horizontal ? 255 : 495);
    return scroll;
}

QScrollBar* CalibrationPanel::barOf(GridEdge bar) const {
    switch (bar) {
        case GridEdge::Left:
            return HScrollCalGridLeft;
        case GridEdge::Right:
            return HScrollCalGridRight;
        case GridEdge::Top:
            return VScrollCalGridTop;
        case GridEdge::Bottom:
            return VScrollCalGridBottom;
    }
    return nullptr;
}

QPushButton* CalibrationPanel::buttonOf(GridEdge bar) const {
    switch (bar) {
        case GridEdge::Left:
            return ComCalGridLeft;
        case GridEdge::Right:
            return ComCalGridRight;
        case GridEdge::Top:
            return ComCalGridTop;
        case GridEdge::Bottom:
            return ComCalGridBottom;
    }
    return nullptr;
}

ChartPlace CalibrationPanel::chartPlace() const {
    const TwipsRect g = geometryTwips(m_chart);
    return {static_cast<double>(g.left), static_cast<double>(g.top), static_cast<double>(g.width),
            static_cast<double>(g.height)};
}

PlotRectangle CalibrationPanel::plotRectangle() const {
    return m_chart.plotRectangle();
}

void CalibrationPanel::setCaption(QPushButton* button, double value) {
    button->setText(
        QString::fromStdString(formatShortest(value, m_app.services().locale.numberSeparators())));
}

void CalibrationPanel::openPanel() {
    const ChartPlace chart = chartPlace();
    moveTwips(*this, static_cast<int>(chart.left) + 1500, static_cast<int>(chart.top) + 1500);
    show();
    m_marker.setLeftTwips(chart.left + 600);
    m_marker.setTopTwips(chart.top + 600);
    m_marker.show();
    const CalibrationOffsets& offsets = m_app.state().calibration;
    for (const GridEdge bar : {GridEdge::Left, GridEdge::Right, GridEdge::Top, GridEdge::Bottom}) {
        // QScrollBar reports a change only when the value differs from the one it holds.
        barOf(bar)->setValue(barValueForOffsets(bar, offsets));
    }
}

void CalibrationPanel::barChanged(GridEdge bar, int value) {
    const double coordinate = markerAtGridEdge(bar, chartPlace(), plotRectangle(), value);
    if (isHorizontal(bar)) {
        m_marker.setLeftTwips(coordinate);
    } else {
        m_marker.setTopTwips(coordinate);
    }
    setCaption(buttonOf(bar), offsetOfBarValue(bar, value));
}

void CalibrationPanel::gridButtonClicked(GridEdge bar) {
    barChanged(bar, barOf(bar)->value());
}

void CalibrationPanel::graphLeftClicked() {
    const ChartPlace chart = chartPlace();
    m_marker.setLeftTwips(chart.left);
    setCaption(ComCalGraphLeft, chart.left);
}

void CalibrationPanel::graphTopClicked() {
    const ChartPlace chart = chartPlace();
    m_marker.setTopTwips(chart.top);
    setCaption(ComCalGraphTop, chart.top);
}

void CalibrationPanel::graphWidthClicked() {
    setCaption(ComCalGraphWidth, chartPlace().width);
}

void CalibrationPanel::graphHeightClicked() {
    setCaption(ComCalGraphHeight, chartPlace().height);
}

void CalibrationPanel::plotMinXClicked() {
    const PlotRectangle plot = plotRectangle();
    m_marker.setLeftTwips(chartPlace().left + plot.minX);
    setCaption(ComCalPlotMinX, plot.minX);
}

void CalibrationPanel::plotMaxXClicked() {
    const PlotRectangle plot = plotRectangle();
    m_marker.setLeftTwips(chartPlace().left + plot.maxX);
    setCaption(ComPlotMaxX, plot.maxX);
}

void CalibrationPanel::plotMinYClicked() {
    const PlotRectangle plot = plotRectangle();
    const ChartPlace chart = chartPlace();
    m_marker.setTopTwips(chart.top + chart.height - plot.minY);
    setCaption(ComCalPlotMinY, plot.minY);
}

void CalibrationPanel::plotMaxYClicked() {
    const PlotRectangle plot = plotRectangle();
    const ChartPlace chart = chartPlace();
    m_marker.setTopTwips(chart.top + chart.height - plot.maxY);
    setCaption(ComCalPlotMaxY, plot.maxY);
}

std::optional<double> CalibrationPanel::testValue(const QLineEdit& box) {
    // An empty box and a text that is no number both ask for a value.
    const std::optional<double> value =
        box.text().isEmpty()
            ? std::nullopt
            : toDoubleLocale(box.text().toStdString(), m_app.services().locale.numberSeparators());
    if (!value) {
        m_app.message(QString::fromLatin1(kEnterValue));
    }
    return value;
}

void CalibrationPanel::testXClicked() {
    const std::optional<double> x = testValue(*TextCalTestX);
    if (!x) {
        return;
    }
    const NumberSeparators format = m_app.services().locale.numberSeparators();
    const CurveChartData& data = m_app.state().curveChartData;
    const auto v0 = curveEndValue(data, CurveEnd::First, CurveColumn::Volume, format);
    const auto v1 = curveEndValue(data, CurveEnd::Last, CurveColumn::Volume, format);
    const std::optional<double> left =
        v0 && v1 ? markerLeftForVolume(chartPlace(), plotRectangle(), HScrollCalGridLeft->value(),
                                       HScrollCalGridRight->value(), *v0, *v1, *x)
                 : std::nullopt;
    if (!left) {
        m_app.message(QString::fromLatin1(kNoScale));
        return;
    }
    m_marker.setLeftTwips(*left);
}

void CalibrationPanel::testYClicked() {
    const std::optional<double> y = testValue(*TextCalTestY);
    if (!y) {
        return;
    }
    const NumberSeparators format = m_app.services().locale.numberSeparators();
    const ProgramState& state = m_app.state();
    const auto e0 =
        curveEndValue(state.curveChartData, CurveEnd::First, CurveColumn::Elevation, format);
    const auto e1 =
        curveEndValue(state.curveChartData, CurveEnd::Last, CurveColumn::Elevation, format);
    const std::optional<double> top =
        e0 && e1 ? markerTopForElevation(chartPlace(), plotRectangle(), state.calibration.gridTop,
                                         VScrollCalGridTop->value(), VScrollCalGridBottom->value(),
                                         *e0, *e1, *y)
                 : std::nullopt;
    if (!top) {
        m_app.message(QString::fromLatin1(kNoScale));
        return;
    }
    m_marker.setTopTwips(*top);
}

void CalibrationPanel::applyClicked() {
    ProgramState& state = m_app.state();
    state.calibration = offsetsFromBars(HScrollCalGridLeft->value(), HScrollCalGridRight->value(),
                                        VScrollCalGridTop->value(), VScrollCalGridBottom->value());
    state.calibrationChanged = true;
}

void CalibrationPanel::hideClicked() {
    hide();
    m_marker.hide();
}

}  // namespace tavmeli
