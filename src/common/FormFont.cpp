/*
 * Makes the Arial fonts and fits a text into a line edit by lowering the point size until the
 * measured width fits the room inside the box.
 */
#include "common/FormFont.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace tavmeli {

QFont formFont(qreal points, bool bold) {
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
    constexpr qreal kSmallest = 6.0;
    // Goes down in half-point steps and stops at 6 points even if the text is still too wide: 7.2
    // becomes 6.7, 6.2 and then 6.0, since max holds back 5.7.
    while (font.pointSizeF() > kSmallest && QFontMetricsF(font).horizontalAdvance(text) > room) {
        font.setPointSizeF(std::max(kSmallest, font.pointSizeF() - 0.5));
    }
    box.setFont(font);
    box.setText(text);
}

}  // namespace tavmeli
