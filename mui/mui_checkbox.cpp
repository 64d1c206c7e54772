// The check box (type 10): placeholders that do the harmless thing.
// State: none.
#include "mui/mui_checkbox.h"

#include "core/com_placeholder.h"

char MuiCheckboxGet(int) {
  QM_PLACEHOLDER("MuiCheckboxGet");
  return 0;
}
void MuiCheckboxIncludeStandardButton(int) { QM_PLACEHOLDER("MuiCheckboxIncludeStandardButton"); }
void MuiCheckboxHandleMousePress(int, int, int) { QM_PLACEHOLDER("MuiCheckboxHandleMousePress"); }
void MuiCheckboxHandleKeyPress(int, int) { QM_PLACEHOLDER("MuiCheckboxHandleKeyPress"); }
