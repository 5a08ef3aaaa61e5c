// File › New, Open, Save Data and Save Data As.
#include "app/frmMainMenu.h"

namespace tavmeli {

void frmMainMenu::mnuFileNew_Click() {}
void frmMainMenu::mnuFileOpen_Click() {}
void frmMainMenu::mnuFileSave_Click() {}
void frmMainMenu::mnuFileSaveAs_Click() {}

}  // namespace tavmeli
