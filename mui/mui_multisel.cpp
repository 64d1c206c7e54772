// The multi-selection list (type 8): placeholders that do the harmless thing.
// State: none.
#include "mui/mui_multisel.h"

#include "core/com_placeholder.h"

void MuiMultiselDraw(int, char, char) { QM_PLACEHOLDER("MuiMultiselDraw"); }
void MuiMultiselHandleMousePress(int, int, int) { QM_PLACEHOLDER("MuiMultiselHandleMousePress"); }
void MuiMultiselHandleDragging(int, int) { QM_PLACEHOLDER("MuiMultiselHandleDragging"); }
void MuiMultiselHandleKeyPress(int, int) { QM_PLACEHOLDER("MuiMultiselHandleKeyPress"); }
