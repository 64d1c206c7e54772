// The colour picker (type 13): placeholders that do the harmless thing.
// State: none.
#include "mui/mui_colour.h"

#include "core/com_placeholder.h"

void MuiColourReset(int) { QM_PLACEHOLDER("MuiColourReset"); }
void MuiColourDraw(int) { QM_PLACEHOLDER("MuiColourDraw"); }
void MuiColourHandleMousePress(int, int, int) { QM_PLACEHOLDER("MuiColourHandleMousePress"); }
void MuiColourHandleDragging(int, int) { QM_PLACEHOLDER("MuiColourHandleDragging"); }
void MuiColourDraggingOver() { QM_PLACEHOLDER("MuiColourDraggingOver"); }
