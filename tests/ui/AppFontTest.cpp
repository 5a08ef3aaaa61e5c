#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "ui/AppFont.h"

namespace tavmeli {
namespace {

// The largest point size, in half points from the given one down to 6, in which the text laid out
// whole fits the box's room: what a number shrunk to fit must be shown in.
qreal fittingPoints(const QLineEdit& box, const QString& text, const QFont& largest) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    const QRect inner = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const qreal room = inner.width() - box.textMargins().left() - box.textMargins().right() - 6;
    const qreal needed = QFontMetricsF(largest).horizontalAdvance(text);
    if (needed <= room || room <= 0) {
        return largest.pointSizeF();
    }
    QFont font = largest;
    qreal points = std::floor(largest.pointSizeF() * room / needed * 2) / 2;
    font.setPointSizeF(std::max(6.0, points));
    while (points > 6.0 && QFontMetricsF(font).horizontalAdvance(text) > room) {
        points -= 0.5;
        font.setPointSizeF(std::max(6.0, points));
    }
    return font.pointSizeF();
}

}  // namespace

class AppFontTest : public QObject {
    Q_OBJECT
  private slots:
    // Numbers are measured from a table of advances; the size chosen must be the one the laid-out
    // text gives, for short and long numbers, both decimal signs, signs and grouping, and texts
    // that are not numbers.
    void numbersShrinkAsTheirLaidOutTextNeeds() {
        QLineEdit box;
        box.setGeometry(0, 0, 137, 41);
        const QFont largest = appFont(18, true);
        const QStringList texts{QStringLiteral("0.000"),
                                QStringLiteral("100.000"),
                                QStringLiteral("9999.999"),
                                QStringLiteral("12345678.901"),
                                QStringLiteral("-1234567,890"),
                                QStringLiteral("1.234.567,890"),
                                QStringLiteral("+11111111.111"),
                                QStringLiteral("111111111111111111.111"),
                                QStringLiteral("7,7 77"),
                                QStringLiteral("Wave 1234.5"),
                                QStringLiteral("12345678901234567890123456789012345678.0"),
                                QString()};
        for (const QString& text : texts) {
            setTextShrunkToFit(box, text, largest);
            QCOMPARE(box.text(), text);
            QCOMPARE(box.font().pointSizeF(), fittingPoints(box, text, largest));
            QCOMPARE(box.font().bold(), true);
        }
    }

    // The number face is laid out without shaping; a number must look the same in it, pixel for
    // pixel, at the sizes the boxes use and shrink to (a kerned pair would show here).
    void numbersLookTheSameInTheNumberFace() {
        const QStringList texts{QStringLiteral("0.000"), QStringLiteral("306726.250"),
                                QStringLiteral("-1234567,890"), QStringLiteral("1.234.567,890"),
                                QStringLiteral("+77 11")};
        for (const qreal points : {18.0, 12.5, 9.75, 8.25, 6.0}) {
            for (const bool bold : {true, false}) {
                for (const QString& text : texts) {
                    QLineEdit shaped;
                    QLineEdit unshaped;
                    for (QLineEdit* box : {&shaped, &unshaped}) {
                        box->setGeometry(0, 0, 260, 41);
                        box->setAlignment(Qt::AlignCenter);
                        box->setText(text);
                    }
                    shaped.setFont(appFont(points, bold));
                    unshaped.setFont(appNumberFont(points, bold));
                    QCOMPARE(unshaped.grab().toImage(), shaped.grab().toImage());
                }
            }
        }
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::AppFontTest)
#include "AppFontTest.moc"
