#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <initializer_list>
#include <utility>

namespace tavmeli {

// Gives the widget its own colour for one role of its palette, in every colour group.
void setColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);

// The same for several roles in one change of the widget's palette.
void setColours(QWidget& widget,
                std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours);

}  // namespace tavmeli
