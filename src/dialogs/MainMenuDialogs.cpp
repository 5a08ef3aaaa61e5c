// File › Measurement units, File › Reduced depth properties and About.
#include "app/frmMainMenu.h"
#include "dialogs/dlgUnits.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmRDProp.h"

namespace tavmeli {

void frmMainMenu::mnuFileUnits_Click() {
    m_context.forms().show<dlgUnits>();
}

void frmMainMenu::mnuFileRDProp_Click() {
    m_context.forms().show<frmRDProp>();
}

void frmMainMenu::mnuAbout_Click() {
    m_context.forms().show<frmAbout>();
}

}  // namespace tavmeli
