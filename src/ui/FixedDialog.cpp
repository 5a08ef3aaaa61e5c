/*
 * Gives a window dialog decorations and a fixed size, and widens controls too narrow for their
 * text.
 */
#include "ui/FixedDialog.h"

#include "ui/FixedGeometry.h"

namespace tavmeli {

void makeFixedDialog(QWidget& window, int clientWidth, int clientHeight) {
    // Qt hides a visible window when its flags change, so this belongs before show().
    window.setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(toPixelsX(window, clientWidth), toPixelsY(window, clientHeight));
}

void widenToFitText(QWidget& control) {
    const int needed = control.sizeHint().width();
    if (needed > control.width()) {
        control.resize(needed, control.height());
    }
}

}  // namespace tavmeli
