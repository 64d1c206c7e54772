// The sliders: horizontal (type 2) and vertical (type 3): placeholders that do the harmless thing.
// State: none.
#include "mui/mui_scrollbar.h"

#include "core/com_placeholder.h"

void MuiScrollbarReset(int) { QM_PLACEHOLDER("MuiScrollbarReset"); }
void MuiScrollbarIncludeStandardButton(int) { QM_PLACEHOLDER("MuiScrollbarIncludeStandardButton"); }
void MuiScrollbarHandleArrowPress(int, int) { QM_PLACEHOLDER("MuiScrollbarHandleArrowPress"); }
void MuiScrollbarHandlePress(int, int) { QM_PLACEHOLDER("MuiScrollbarHandlePress"); }
void MuiScrollbarHandleDragging(int, int) { QM_PLACEHOLDER("MuiScrollbarHandleDragging"); }
void MuiScrollbarHandleKeyPress(int, int) { QM_PLACEHOLDER("MuiScrollbarHandleKeyPress"); }
void MuiScrollbarDraggingOver() { QM_PLACEHOLDER("MuiScrollbarDraggingOver"); }
void MuiVScrollbarReset(int) { QM_PLACEHOLDER("MuiVScrollbarReset"); }
void MuiVScrollbarIncludeStandardButton(int) { QM_PLACEHOLDER("MuiVScrollbarIncludeStandardButton"); }
void MuiVScrollbarHandleArrowPress(int, int) { QM_PLACEHOLDER("MuiVScrollbarHandleArrowPress"); }
void MuiVScrollbarHandlePress(int, int) { QM_PLACEHOLDER("MuiVScrollbarHandlePress"); }
void MuiVScrollbarHandleDragging(int, int) { QM_PLACEHOLDER("MuiVScrollbarHandleDragging"); }
void MuiVScrollbarHandleKeyPress(int, int) { QM_PLACEHOLDER("MuiVScrollbarHandleKeyPress"); }
