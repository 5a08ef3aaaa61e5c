// Tide Data › Comm. Properties › Valeport Model 780.
#include "app/frmMainMenu.h"
#include "serial/frmComm.h"

namespace tavmeli {

// Shows the capture window; when it is already loaded its port, text and capture go on.
void frmMainMenu::mnuTideGaugeValeport780_Click() {
    m_context.forms().show<frmComm>();
}

}  // namespace tavmeli
