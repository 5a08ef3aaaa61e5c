#pragma once

#include <QWidget>
#include <initializer_list>

namespace tavmeli {

// Sets the Tab key's order through the widgets, first to last.
void chainTabOrder(std::initializer_list<QWidget*> widgets);

}  // namespace tavmeli
