// The range slider (type 4): placeholders that do the harmless thing.
// State: none.
#include "mui/mui_range.h"

#include "core/com_placeholder.h"

void MuiRangeReset(int) { QM_PLACEHOLDER("MuiRangeReset"); }
void MuiRangeDrawButton(int) { QM_PLACEHOLDER("MuiRangeDrawButton"); }
void MuiRangeHandleMousePress(int, int) { QM_PLACEHOLDER("MuiRangeHandleMousePress"); }
void MuiRangeHandleDragging(int, int) { QM_PLACEHOLDER("MuiRangeHandleDragging"); }
void MuiRangeHandleKeyPress(int, int) { QM_PLACEHOLDER("MuiRangeHandleKeyPress"); }
void MuiRangeDraggingOver() { QM_PLACEHOLDER("MuiRangeDraggingOver"); }
