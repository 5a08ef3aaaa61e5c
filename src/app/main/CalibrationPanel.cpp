/*
 * Builds the panel from the layout's tables and turns clicks and bar movements into marker
 * positions over the chart. The four offset bars hold the trial offsets: opening the panel loads
 * them from the settings, and only applying writes them back. In between, bar changes and grid
 * buttons both go through followBar, which moves the marker and shows the offset on the edge's
 * button. The two tests work out a marker position from a typed value, the curve's end rows and
 * the bars. Chart and plot measures are fetched anew for each action, in twips.
 */
#include "app/main/CalibrationPanel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "app/Application.h"
#include "app/main/CalibrationDiagram.h"
#include "app/main/CalibrationPanelLayout.h"
#include "curve/CurvePoints.h"
#include "numbers/NumberText.h"
#include "ui/CalibrationMarker.h"
#include "ui/CurveChartView.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {
namespace {

using Layout = CalibrationPanelLayout;

constexpr const char* kEnterValue = "Enter a value";
constexpr const char* kNoScale = "The curve's first and last rows give no scale to test with";

QString backgroundStyle(const char* colour) {
    return QStringLiteral("background-color: %1;").arg(QLatin1String(colour));
}

}  // namespace

CalibrationPanel::CalibrationPanel(QWidget* parent, Application& app, CurveChartView& chart,
                                   CalibrationMarker& marker)
    : QGroupBox(QStringLiteral("Calibrate"), parent), m_app(app), m_chart(chart), m_marker(marker) {
    placeAt(this, "FrameCalibrate", Layout::kPanel);
    paintBackground();
    QFont captions = font();
    captions.setPointSizeF(Layout::kCaptionPoints);
    setFont(captions);

    // The picture lies beneath the buttons that stand on it.
    addCalibrationDiagram(*this);
    for (const CalibrationButtonRow& row : Layout::kMarkerButtons) {
        addButton(row);
    }
    for (const CalibrationTestRow& row : Layout::kTests) {
        addButton(row.button);
        addTestEdit(row.edit);
    }
    for (const CalibrationButtonRow& row : Layout::kCommandButtons) {
        addButton(row);
    }
    // Needs m_closeButton, which addButton fills in while the command rows are read, so this has
    // to follow that loop.
    emphasiseCloseButton();
    for (const CalibrationBarRow& row : Layout::kOffsetBars) {
        addOffsetBar(row);
    }
    // An explicit hide keeps the panel closed when its parent is shown; otherwise Qt would show
    // this child along with it.
    hide();
}

void CalibrationPanel::paintBackground() {
    // Qt fills a child widget with its palette's Window colour only when this is on.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(Layout::kPanelColour));
    setPalette(colours);
}

// Creates one button from its table row and stores it through the row's member pointer. The named
// members stay null until their row has been read, so code that uses them must run after that.
void CalibrationPanel::addButton(const CalibrationButtonRow& row) {
    QPushButton* button =
        placeAt(new QPushButton(QString::fromLatin1(row.caption), this), row.objectName, row.rect);
    if (row.colour) {
        button->setStyleSheet(backgroundStyle(row.colour));
    }
    connect(button, &QPushButton::clicked, this, row.clicked);
    this->*row.button = button;
}

void CalibrationPanel::addTestEdit(const CalibrationEditRow& row) {
    QLineEdit* edit = placeAt(new QLineEdit(this), row.objectName, row.rect);
    edit->setAccessibleName(QString::fromLatin1(row.accessibleName));
    edit->setAlignment(Qt::AlignCenter);
    edit->setStyleSheet(backgroundStyle(Layout::kYellow));
    this->*row.edit = edit;
}

// Creates one offset bar from its table row. Single and page step are the same, so a click on an
// arrow and a click in the trough move the edge equally far.
void CalibrationPanel::addOffsetBar(const CalibrationBarRow& row) {
    const Qt::Orientation orientation = isHorizontal(row.edge) ? Qt::Horizontal : Qt::Vertical;
    QScrollBar* bar = placeAt(new QScrollBar(orientation, this), row.objectName, row.rect);
    bar->setAccessibleName(QString::fromLatin1(row.accessibleName));
    const BarRange range = offsetBarRange(row.edge);
    bar->setRange(range.minimum, range.maximum);
    bar->setSingleStep(kOffsetBarStep);
    bar->setPageStep(kOffsetBarStep);
    bar->setValue(0);
    // Connected only after range and value are set, so building the panel does not run followBar
    // and move the marker.
    connect(bar, &QScrollBar::valueChanged, this,
            [this, edge = row.edge](int value) { followBar(edge, value); });
    this->*row.bar = bar;
}

void CalibrationPanel::emphasiseCloseButton() {
    QFont emphasised = m_closeButton->font();
    emphasised.setPointSize(Layout::kClosePoints);
    emphasised.setBold(true);
    m_closeButton->setFont(emphasised);
}

// Looks the bar up in the layout table. openPanel dereferences the result unchecked, so each edge
// in kGridEdges needs a row in kOffsetBars; null comes back only for an edge without one.
QScrollBar* CalibrationPanel::barAt(GridEdge edge) const {
    for (const CalibrationBarRow& row : Layout::kOffsetBars) {
        if (row.edge == edge) {
            return this->*row.bar;
        }
    }
    return nullptr;
}

// The same lookup for the button that shows the edge's offset; followBar relies on the row being
// there as well.
QPushButton* CalibrationPanel::buttonAt(GridEdge edge) const {
    for (const CalibrationBarRow& row : Layout::kOffsetBars) {
        if (row.edge == edge) {
            return this->*row.button;
        }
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

// The number takes the place of the button's caption, and the panel does not put the caption back,
// not even when it is opened again.
void CalibrationPanel::showNumber(QPushButton& button, double value) {
    button.setText(
        QString::fromStdString(formatShortest(value, m_app.services().locale.numberSeparators())));
}

void CalibrationPanel::openPanel() {
    const ChartPlace chart = chartPlace();
    // The panel starts 1500 twips in from the chart's corner and the marker 600, so with the
    // chart's left at 2000 they stand at 3500 and 2600.
    moveTwips(*this, static_cast<int>(chart.left) + 1500, static_cast<int>(chart.top) + 1500);
    show();
    // The starting position has to come before the bars are set: a bar whose value changes moves
    // the marker on to its grid edge, and setting this later would undo that.
    m_marker.setLeftTwips(chart.left + 600);
    m_marker.setTopTwips(chart.top + 600);
    m_marker.show();
    const CalibrationOffsets& offsets = m_app.settings().calibration;
    // Loading from the stored offsets drops trial values that were moved but not applied before
    // the panel was last closed.
    for (const GridEdge edge : kGridEdges) {
        // QScrollBar reports a change only when the value differs from the one it holds.
        barAt(edge)->setValue(barValueForOffsets(edge, offsets));
    }
}

// Serves both a bar's change and a click on its button. Only one coordinate of the marker moves,
// left for a horizontal edge and top otherwise, so the other keeps what an earlier step gave it.
void CalibrationPanel::followBar(GridEdge edge, int value) {
    const double coordinate = markerAtGridEdge(edge, chartPlace(), plotRectangle(), value);
    if (isHorizontal(edge)) {
        m_marker.setLeftTwips(coordinate);
    } else {
        m_marker.setTopTwips(coordinate);
    }
    showNumber(*buttonAt(edge), offsetOfBarValue(edge, value));
}

// Calls followBar directly with the bar's present value, since setting the bar to the value it
// already holds would signal nothing. This brings the marker back to the trial edge after it has
// been elsewhere.
void CalibrationPanel::moveMarkerToGridLeft() {
    followBar(GridEdge::Left, m_gridLeftBar->value());
}

void CalibrationPanel::moveMarkerToGridRight() {
    followBar(GridEdge::Right, m_gridRightBar->value());
}

void CalibrationPanel::moveMarkerToGridTop() {
    followBar(GridEdge::Top, m_gridTopBar->value());
}

void CalibrationPanel::moveMarkerToGridBottom() {
    followBar(GridEdge::Bottom, m_gridBottomBar->value());
}

void CalibrationPanel::moveMarkerToGraphLeft() {
    const ChartPlace chart = chartPlace();
    m_marker.setLeftTwips(chart.left);
    showNumber(*m_graphLeftButton, chart.left);
}

void CalibrationPanel::moveMarkerToGraphTop() {
    const ChartPlace chart = chartPlace();
    m_marker.setTopTwips(chart.top);
    showNumber(*m_graphTopButton, chart.top);
}

// Only shows the measure; the marker stays where it is.
void CalibrationPanel::showGraphWidth() {
    showNumber(*m_graphWidthButton, chartPlace().width);
}

void CalibrationPanel::showGraphHeight() {
    showNumber(*m_graphHeightButton, chartPlace().height);
}

void CalibrationPanel::moveMarkerToPlotMinX() {
    const PlotRectangle plot = plotRectangle();
    // The plot's x values count from the chart's left edge, so the marker needs the chart's own
    // position added while the button shows the bare value.
    m_marker.setLeftTwips(chartPlace().left + plot.minX);
    showNumber(*m_plotMinXButton, plot.minX);
}

void CalibrationPanel::moveMarkerToPlotMaxX() {
    const PlotRectangle plot = plotRectangle();
    m_marker.setLeftTwips(chartPlace().left + plot.maxX);
    showNumber(*m_plotMaxXButton, plot.maxX);
}

void CalibrationPanel::moveMarkerToPlotMinY() {
    const PlotRectangle plot = plotRectangle();
    const ChartPlace chart = chartPlace();
    // The plot's y values count upwards from the chart's bottom edge, while marker positions grow
    // downwards. With top 1000, height 6000 and minY 800 the marker goes to 1000 + 6000 - 800 =
    // 6200.
    m_marker.setTopTwips(chart.top + chart.height - plot.minY);
    showNumber(*m_plotMinYButton, plot.minY);
}

void CalibrationPanel::moveMarkerToPlotMaxY() {
    const PlotRectangle plot = plotRectangle();
    const ChartPlace chart = chartPlace();
    m_marker.setTopTwips(chart.top + chart.height - plot.maxY);
    showNumber(*m_plotMaxYButton, plot.maxY);
}

std::optional<double> CalibrationPanel::enteredValue(const QLineEdit& edit) {
    // An empty box and a text that is no number both ask for a value.
    const std::optional<double> value =
        edit.text().isEmpty()
            ? std::nullopt
            : toDoubleLocale(edit.text().toStdString(), m_app.services().locale.numberSeparators());
    if (!value) {
        m_app.message(QString::fromLatin1(kEnterValue));
    }
    return value;
}

// Uses the bars' present values, so trial edges can be tested before they are applied. If the
// input or the scale fails, the marker stays where it was.
void CalibrationPanel::testVolume() {
    const std::optional<double> volume = enteredValue(*m_testXEdit);
    if (!volume) {
        return;
    }
    const NumberSeparators format = m_app.services().locale.numberSeparators();
    const std::optional<CurveEnds>& data = m_chart.curveEnds();
    const auto v0 = curveEndValue(data, CurveEnd::First, CurveColumn::Volume, format);
    const auto v1 = curveEndValue(data, CurveEnd::Last, CurveColumn::Volume, format);
    // The end values are dereferenced only when both are numbers. A missing end and a scale that
    // gives no position both leave this empty and so lead to the same message.
    const std::optional<double> left =
        v0 && v1 ? markerLeftForVolume(chartPlace(), plotRectangle(), m_gridLeftBar->value(),
                                       m_gridRightBar->value(), *v0, *v1, *volume)
                 : std::nullopt;
    if (!left) {
        m_app.message(QString::fromLatin1(kNoScale));
        return;
    }
    m_marker.setLeftTwips(*left);
}

// The counterpart of testVolume for the marker's top. The calculation also receives the stored top
// offset, so besides the bars it takes in what was last applied.
void CalibrationPanel::testElevation() {
    const std::optional<double> elevation = enteredValue(*m_testYEdit);
    if (!elevation) {
        return;
    }
    const NumberSeparators format = m_app.services().locale.numberSeparators();
    const std::optional<CurveEnds>& data = m_chart.curveEnds();
    const auto e0 = curveEndValue(data, CurveEnd::First, CurveColumn::Elevation, format);
    const auto e1 = curveEndValue(data, CurveEnd::Last, CurveColumn::Elevation, format);
    const std::optional<double> top =
        e0 && e1 ? markerTopForElevation(
                       chartPlace(), plotRectangle(), m_app.settings().calibration.gridTop,
                       m_gridTopBar->value(), m_gridBottomBar->value(), *e0, *e1, *elevation)
                 : std::nullopt;
    if (!top) {
        m_app.message(QString::fromLatin1(kNoScale));
        return;
    }
    m_marker.setTopTwips(*top);
}

// Changes the settings in memory and sets the changed flag even when the offsets equal the stored
// ones.
void CalibrationPanel::applyCalibration() {
    m_app.settings().calibration = offsetsFromBars(m_gridLeftBar->value(), m_gridRightBar->value(),
                                                   m_gridTopBar->value(), m_gridBottomBar->value());
    m_app.settings().calibrationChanged = true;
}

// Leaves the bars as they are; the next openPanel sets them from the settings again.
void CalibrationPanel::closePanel() {
    hide();
    m_marker.hide();
}

}  // namespace tavmeli
