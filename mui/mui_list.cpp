// The drop-down list (type 5): placeholders that do the harmless thing.
// State: mui_list_open_id.
#include "mui/mui_list.h"

#include "core/com_placeholder.h"

int mui_list_open_id = -1;

void MuiListReset(int) { QM_PLACEHOLDER("MuiListReset"); }
void MuiListClose(char, char) { QM_PLACEHOLDER("MuiListClose"); }
char MuiListHandleMouseMove(int, int) {
  QM_PLACEHOLDER("MuiListHandleMouseMove");
  return 0;
}
void MuiListHandleMousePress(int, int, int) { QM_PLACEHOLDER("MuiListHandleMousePress"); }
char MuiListHandleEscape(int) {
  QM_PLACEHOLDER("MuiListHandleEscape");
  return 0;
}
void MuiListHandleKeyPress(int, int) { QM_PLACEHOLDER("MuiListHandleKeyPress"); }
void MuiListTick() { QM_PLACEHOLDER("MuiListTick"); }
void MuiListDrawExtra(char, char) { QM_PLACEHOLDER("MuiListDrawExtra"); }
void MuiListIncludeStandardButton(int) { QM_PLACEHOLDER("MuiListIncludeStandardButton"); }
