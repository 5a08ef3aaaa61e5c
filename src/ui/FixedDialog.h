#pragma once

#include <QWidget>

namespace tavmeli {

// A fixed-border dialog window: a title and a close box, no minimise or maximise button, kept out
// of the taskbar, its content area fixed at the given size in twips.
void makeFixedDialog(QWidget& window, int clientWidth, int clientHeight);

// Widens a control whose text would be cut off, keeping its place; others stay as they are.
void widenToFitText(QWidget& control);

}  // namespace tavmeli
