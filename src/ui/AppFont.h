#pragma once

#include <QFont>

class QLineEdit;

namespace tavmeli {

// The small sans-serif face the windows' places and sizes were laid out for (Arial, or the
// metric-compatible face the system substitutes), 8.25 points unless another size is asked for.
QFont appFont(qreal points = 8.25, bool bold = false);

// The same face for boxes that show numbers alone, laid out without the optional shaping that
// Latin text does without: a number looks the same (no pair of its characters is kerned in this
// face) and setting it is far cheaper.
QFont appNumberFont(qreal points = 8.25, bool bold = false);

// Sets the box's text in the largest face, up to the given one, in which it fits the box, so a long
// number stays readable whole instead of being cut at the edges.
void setTextShrunkToFit(QLineEdit& box, const QString& text, const QFont& largest);

}  // namespace tavmeli
