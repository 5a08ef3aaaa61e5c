/*
 * Gives a dialog its window flags and a fixed size, converted from twips to pixels.
 */
#include "dialogs/DialogWindow.h"

#include "common/TwipsGeometry.h"

namespace tavmeli {

void makeFixedDialog(QWidget& window, int clientWidth, int clientHeight) {
    // Changing the flags hides a visible window, so call this before showing it.
    window.setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(toPixelsX(window, clientWidth), toPixelsY(window, clientHeight));
}

}  // namespace tavmeli
