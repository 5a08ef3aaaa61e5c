/*
 * Links each widget to the one before it; a list of none or one changes nothing.
 */
#include "ui/TabOrder.h"

namespace tavmeli {

void chainTabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

}  // namespace tavmeli
