/*
 * Creates both bars once, hidden, and afterwards only moves, shows and hides them. The parent
 * widget owns them, so the overlay must not be used once the parent is gone. Both bars change
 * visibility together, which is why the horizontal one alone answers for the pair.
 */
#include "ui/LevelIndicatorOverlay.h"

#include <QFrame>

#include "ui/FixedGeometry.h"

namespace tavmeli {
namespace {

QFrame* makeBar(QWidget& parent, const LevelIndicatorOverlay::BarStart& start) {
    auto* bar = new QFrame(&parent);
    bar->setObjectName(QString::fromLatin1(start.objectName));
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, QColor(0x00, 0x00, 0xFF));
    bar->setPalette(palette);
    // Hidden explicitly, as a child widget would otherwise appear together with its parent.
    bar->hide();
    setGeometryTwips(*bar, start.place);
    return bar;
}

// Places a bar by its edges, so neighbouring bars meet on the same pixel. The bar's DPI is asked
// for once (each ask looks up its screen), as toPixelsX and toPixelsY would.
void placeBar(QWidget& bar, const IndicatorBar& twips) {
    const double dpiX = bar.logicalDpiX();
    const double dpiY = bar.logicalDpiY();
    const int left = twipsToPixels(twips.left, dpiX);
    const int top = twipsToPixels(twips.top, dpiY);
    const int right = twipsToPixels(twips.left + twips.width, dpiX);
    const int bottom = twipsToPixels(twips.top + twips.height, dpiY);
    // The size is the difference of converted edges, not a converted width: edges at pixels 10 and
    // 25 give 15.
    const QRect place(left, top, right - left, bottom - top);
    if (bar.geometry() != place) {
        bar.setGeometry(place);
    }
    if (bar.isHidden()) {
        bar.show();
    }
}

}  // namespace

LevelIndicatorOverlay::LevelIndicatorOverlay(QWidget& parent, const BarStart& horizontal,
                                             const BarStart& vertical)
    : m_horizontal(makeBar(parent, horizontal)), m_vertical(makeBar(parent, vertical)) {}

void LevelIndicatorOverlay::showAt(const IndicatorBars& bars) {
    placeBar(*m_horizontal, bars.horizontal);
    placeBar(*m_vertical, bars.vertical);
}

void LevelIndicatorOverlay::hide() {
    m_horizontal->hide();
    m_vertical->hide();
}

bool LevelIndicatorOverlay::isShown() const {
    // isHidden() tells only of an explicit hide, so a bar counts as shown even while its parent
    // window is not visible.
    return !m_horizontal->isHidden();
}

std::optional<LevelIndicatorOverlay::Places> LevelIndicatorOverlay::shownPlaces() const {
    if (!isShown()) {
        return std::nullopt;
    }
    return Places{m_horizontal->geometry(), m_vertical->geometry()};
}

}  // namespace tavmeli
