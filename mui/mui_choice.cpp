// The choice (type 9): one of n entries, stepped with arrows or picked from: placeholders that do the harmless thing.
// State: none.
#include "mui/mui_choice.h"

#include "core/com_placeholder.h"

void MuiChoiceReset(int) { QM_PLACEHOLDER("MuiChoiceReset"); }
void MuiChoiceUpdateArrows(int) { QM_PLACEHOLDER("MuiChoiceUpdateArrows"); }
char MuiChoiceIsUsingArrows(int) {
  QM_PLACEHOLDER("MuiChoiceIsUsingArrows");
  return 0;
}
void MuiChoiceDraw(int) { QM_PLACEHOLDER("MuiChoiceDraw"); }
void MuiChoiceDrawTexts(int) { QM_PLACEHOLDER("MuiChoiceDrawTexts"); }
char MuiChoiceHandleMousePress(int, int, int) {
  QM_PLACEHOLDER("MuiChoiceHandleMousePress");
  return 0;
}
void MuiChoiceHandleKeyPress(int, int) { QM_PLACEHOLDER("MuiChoiceHandleKeyPress"); }
