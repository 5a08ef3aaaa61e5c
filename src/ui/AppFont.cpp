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

// The characters numbers are written with.
constexpr char16_t kNumberCharacters[] = u"0123456789.,-+ ";

bool isNumberCharacter(char16_t c) {
    for (const char16_t n : kNumberCharacters) {
        if (n != 0 && n == c) {
            return true;
        }
    }
    return false;
}

// The advances of the characters of numbers in one font, measured once. Where no pair of them is
// kerned, a number's width is the sum of its characters' advances, which is far cheaper than
// laying the text out.
class NumberAdvances {
  public:
    explicit NumberAdvances(const QFont& font) {
        const QFontMetricsF metrics(font);
        for (const char16_t c : kNumberCharacters) {
            if (c != 0) {
                m_advance[c - kFirst] = metrics.horizontalAdvance(QChar(c));
            }
        }
        m_exact = true;
        for (const char16_t a : kNumberCharacters) {
            for (const char16_t b : kNumberCharacters) {
                if (a == 0 || b == 0) {
                    continue;
                }
                const QString pair = QString(QChar(a)) + QChar(b);
                if (metrics.horizontalAdvance(pair) !=
                    m_advance[a - kFirst] + m_advance[b - kFirst]) {
                    m_exact = false;
                }
            }
        }
    }

    // The text's width, or nothing when it is not made of the characters of numbers alone or the
    // font kerns them.
    [[nodiscard]] std::optional<qreal> widthOf(const QString& text) const {
        if (!m_exact) {
            return std::nullopt;
        }
        qreal width = 0;
        for (const QChar c : text) {
            if (!isNumberCharacter(c.unicode())) {
                return std::nullopt;
            }
            width += m_advance[c.unicode() - kFirst];
        }
        return width;
    }

  private:
    static constexpr char16_t kFirst = 0x20;
    std::array<qreal, 0x40 - kFirst> m_advance{};
    bool m_exact = false;
};

// The font's table of number advances. A handful of fonts and sizes are ever asked for; the tables
// live for the whole run. They are found by the font's description (QFont's hash and equality),
// which is far cheaper than writing its key as text on every measure.
const NumberAdvances& advancesOf(const QFont& font) {
    static QHash<QFont, NumberAdvances> tables;
    auto found = tables.constFind(font);
    if (found == tables.constEnd()) {
        found = tables.insert(font, NumberAdvances(font));
    }
    return *found;
}

// The text's width in the font, from the font's table of number advances where it can.
qreal widthOf(const QFont& font, const QString& text) {
    if (const std::optional<qreal> width = advancesOf(font).widthOf(text)) {
        return *width;
    }
    return QFontMetricsF(font).horizontalAdvance(text);
}

}  // namespace

QFont appFont(qreal points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont appNumberFont(qreal points, bool bold) {
    QFont font = appFont(points, bold);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void setTextShrunkToFit(QLineEdit& box, const QString& text, const QFont& largest) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    const QRect inner = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    // A little room for the cursor and the box's own text margins.
    const qreal room = inner.width() - box.textMargins().left() - box.textMargins().right() - 6;
    QFont font = largest;
    const qreal needed = widthOf(largest, text);
    if (needed > room && room > 0) {
        // Text widths grow with the point size; step down from the proportional size until the
        // text fits, since hinting may round a glyph up.
        constexpr qreal kSmallest = 6.0;
        qreal points = std::floor(largest.pointSizeF() * room / needed * 2) / 2;
        font.setPointSizeF(std::max(kSmallest, points));
        while (points > kSmallest && widthOf(font, text) > room) {
            points -= 0.5;
            font.setPointSizeF(std::max(kSmallest, points));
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
