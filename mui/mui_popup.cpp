// Mui popups (placeholders until the popups land): nothing is shown, and no
// callback runs.
// State: none.
#include "mui/mui_popup.h"

#include "core/com_placeholder.h"

void MuiPopupMessage(const char*, const char*, float, void (*)(char)) { QM_PLACEHOLDER("MuiPopupMessage"); }

void MuiPopupGetText(const char*, const char*, char*, int, void (*)(char)) { QM_PLACEHOLDER("MuiPopupGetText"); }
