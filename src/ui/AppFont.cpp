#include "ui/AppFont.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace tavmeli {
namespace {

// The advances of the printable ASCII characters in one font, measured once: numbers are made of
// them, and adding advances is far cheaper than laying a text out.
class AsciiAdvances {
  public:
    explicit AsciiAdvances(const QFont& font) {
        const QFontMetricsF metrics(font);
        for (int c = kFirst; c <= kLast; ++c) {
            m_advance[static_cast<std::size_t>(c - kFirst)] =
                metrics.horizontalAdvance(QChar(static_cast<char16_t>(c)));
        }
    }

    // The sum of the characters' advances, or nothing when a character is not printable ASCII.
    [[nodiscard]] std::optional<qreal> widthOf(const QString& text) const {
        qreal width = 0;
        for (const QChar c : text) {
            const char16_t code = c.unicode();
            if (code < kFirst || code > kLast) {
                return std::nullopt;
            }
            width += m_advance[static_cast<std::size_t>(code - kFirst)];
        }
        return width;
    }

  private:
    static constexpr int kFirst = 0x20;
    static constexpr int kLast = 0x7E;
    std::array<qreal, kLast - kFirst + 1> m_advance{};
};

const AsciiAdvances& advancesOf(const QFont& font) {
    // A handful of fonts are ever asked for; the table lives for the whole run.
    static QHash<QString, AsciiAdvances> tables;
    const QString key = font.key();
    auto found = tables.constFind(key);
    if (found == tables.constEnd()) {
        found = tables.insert(key, AsciiAdvances(font));
    }
    return *found;
}

// Whether the text surely fits the room in the font, judged from the advances alone: shaping
// (kerning, hinting) moves a text's width by far less than the margin kept here.
bool surelyFits(const QFont& font, const QString& text, qreal room) {
    const std::optional<qreal> width = advancesOf(font).widthOf(text);
    if (!width) {
        return false;
    }
    const qreal margin = std::max<qreal>(4, *width * 0.1);
    return *width + margin <= room;
}

}  // namespace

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
    if (room > 0 && !surelyFits(largest, text, room)) {
        const qreal needed = QFontMetricsF(largest).horizontalAdvance(text);
        if (needed > room) {
            // Text widths grow with the point size; step down from the proportional size until
            // the text fits, since hinting may round a glyph up.
            constexpr qreal kSmallest = 6.0;
            qreal points = std::floor(largest.pointSizeF() * room / needed * 2) / 2;
            font.setPointSizeF(std::max(kSmallest, points));
            while (points > kSmallest && QFontMetricsF(font).horizontalAdvance(text) > room) {
                points -= 0.5;
                font.setPointSizeF(std::max(kSmallest, points));
            }
        }
    }
    if (box.font() != font) {
        box.setFont(font);
    }
    if (box.text() != text) {
        box.setText(text);
    }
}

}  // namespace tavmeli
