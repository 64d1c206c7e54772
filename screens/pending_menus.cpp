// Stand-ins for the menu bar's operations that the browser calls.
//
// State: none.
#include "screens/pending_menus.h"

#include "core/com_placeholder.h"

void MenuControlRestoreCamera() { QM_PLACEHOLDER("MenuControlRestoreCamera"); }
