// The empty kinds: script and area operations that do nothing. State: none.
#include "mui/mui_empty_kinds.h"

void MuiScriptReset(int) {}
void MuiScriptReload(int) {}
void MuiScriptSetTextPointer(int, const char*) {}
void MuiScriptDraw(int, char, char) {}
void MuiScriptHandleMousePress(int, int, int) {}
void MuiScriptHandleMouseWheel(int, int) {}
void MuiScriptHandleDragging(int, int) {}
void MuiScriptHandleKeyPress(int, int) {}

void MuiAreaReset(int) {}
void MuiAreaDraw(int) {}
void MuiAreaHandleMousePress(int, int, int) {}
void MuiAreaHandleDragging(int, int, int) {}
