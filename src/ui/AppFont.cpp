#include "ui/AppFont.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace tavmeli {

QFont appFont(qreal points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setTextShrunkToFit(QLineEdit& box, const QString& text, const QFont& largest) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    const QRect inner = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    // A little room for the cursor and the box's own text margins.
    const qreal room = inner.width() - box.textMargins().left() - box.textMargins().right() - 6;
    QFont font = largest;
    const qreal needed = QFontMetricsF(largest).horizontalAdvance(text);
    if (needed > room && room > 0) {
        // Text widths grow with the point size; step down from the proportional size until the
        // text fits, since hinting may round a glyph up.
        constexpr qreal kSmallest = 6.0;
        qreal points = std::floor(largest.pointSizeF() * room / needed * 2) / 2;
        font.setPointSizeF(std::max(kSmallest, points));
        while (points > kSmallest && QFontMetricsF(font).horizontalAdvance(text) > room) {
            points -= 0.5;
            font.setPointSizeF(std::max(kSmallest, points));
        }
    }
    if (box.font() != font) {
        box.setFont(font);
    }
    box.setText(text);
}

}  // namespace tavmeli
