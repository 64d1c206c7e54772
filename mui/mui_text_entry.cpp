// The text entry (type 1): a line of text edited in place: placeholders that do the harmless thing.
// State: box_editing.
#include "mui/mui_text_entry.h"

#include "core/com_placeholder.h"

int box_editing = -1;

void MuiTextEntryReset(int) { QM_PLACEHOLDER("MuiTextEntryReset"); }
void MuiTextEntryHandleMousePress(int, int, int) { QM_PLACEHOLDER("MuiTextEntryHandleMousePress"); }
char MuiTextEntryHandleMouseMove(int, int) {
  QM_PLACEHOLDER("MuiTextEntryHandleMouseMove");
  return 0;
}
char MuiTextEntryHandleKeyDown(int) {
  QM_PLACEHOLDER("MuiTextEntryHandleKeyDown");
  return 0;
}
char MuiTextEntryHandleKeyDownChar(int) {
  QM_PLACEHOLDER("MuiTextEntryHandleKeyDownChar");
  return 0;
}
void MuiTextEntryTick(int) { QM_PLACEHOLDER("MuiTextEntryTick"); }
void MuiTextEntryTurnOffEditing(int, char) { QM_PLACEHOLDER("MuiTextEntryTurnOffEditing"); }
void MuiTextEntryEndEditingSilently() { QM_PLACEHOLDER("MuiTextEntryEndEditingSilently"); }
