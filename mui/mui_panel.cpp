// The list panel (type 6): rows with a side bar: placeholders that do the harmless thing.
// State: none.
#include "mui/mui_panel.h"

#include "core/com_placeholder.h"

void MuiPanelReset(int) { QM_PLACEHOLDER("MuiPanelReset"); }
void MuiPanelDraw(int, char, char) { QM_PLACEHOLDER("MuiPanelDraw"); }
void MuiPanelHandleMousePress(int, int, int) { QM_PLACEHOLDER("MuiPanelHandleMousePress"); }
void MuiPanelHandleDoubleClick(int) { QM_PLACEHOLDER("MuiPanelHandleDoubleClick"); }
void MuiPanelHandleMouseWheel(int, int) { QM_PLACEHOLDER("MuiPanelHandleMouseWheel"); }
void MuiPanelHandleDragging(int, int) { QM_PLACEHOLDER("MuiPanelHandleDragging"); }
void MuiPanelHandleKeyPress(int, int) { QM_PLACEHOLDER("MuiPanelHandleKeyPress"); }
