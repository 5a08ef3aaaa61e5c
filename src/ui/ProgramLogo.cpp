/*
 * Paints the logo into a transparent pixmap: first the panel and its rim, then the name, whose
 * font size follows the panel's height and shrinks if the name is too wide.
 */
#include "ui/ProgramLogo.h"

#include <QPainter>
#include <QPainterPath>

#include "program/ProgramVersion.h"

namespace tavmeli {

QPixmap programLogo(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the rim, whose pen of 1.5 reaches 0.75 beyond the path on each
    // side.
    const QRectF panel = QRectF(pixmap.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const qreal radius = std::min(panel.width(), panel.height()) / 5.0;
    QPainterPath path;
    path.addRoundedRect(panel, radius, radius);
    painter.fillPath(path, Qt::black);
    // A thin light rim keeps the panel visible on dark backgrounds.
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.5));
    painter.drawPath(path);

    QFont font(QStringLiteral("Sans Serif"));
    font.setBold(true);
    font.setPixelSize(std::max(8, static_cast<int>(panel.height() * 0.42)));
    painter.setFont(font);
    const QString name = QString::fromLatin1(kProgramTitle);
    const qreal textWidth = painter.fontMetrics().horizontalAdvance(name);
    if (textWidth > panel.width() * 0.85) {
        // Scales the size by available width over measured width: 40 pixels, a panel of 100 and a
        // text of 170 give 20.
        font.setPixelSize(
            std::max(6, static_cast<int>(font.pixelSize() * panel.width() * 0.85 / textWidth)));
        painter.setFont(font);
    }
    painter.setPen(Qt::white);
    painter.drawText(panel, Qt::AlignCenter, name);
    return pixmap;
}

}  // namespace tavmeli
