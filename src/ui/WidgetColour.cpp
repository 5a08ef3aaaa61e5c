/*
 * Both functions end in one step that changes a copy of the widget's palette and sets it back, so
 * unnamed roles keep their colours.
 */
#include "ui/WidgetColour.h"

namespace tavmeli {

void setColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    setColours(widget, {{role, colour}});
}

void setColours(QWidget& widget,
                std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours) {
    QPalette palette = widget.palette();
    for (const auto& [role, colour] : colours) {
        palette.setColor(role, colour);
    }
    widget.setPalette(palette);
}

}  // namespace tavmeli
