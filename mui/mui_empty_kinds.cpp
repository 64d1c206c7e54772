// The empty kinds: script and area operations that do nothing. State: none.
#include "mui/mui_empty_kinds.h"

// These bodies ignore their ids and settings and keep no state, so they can be called for any box
// in any order; the few queries at the end give fixed answers.
void MuiScriptReset(int) {}
void MuiScriptReload(int) {}
void MuiScriptSetTextPointer(int, const char*) {}
void MuiScriptSetTextColoursFloat(int, float, float, float) {}
void MuiScriptSetHeaderColoursFloat(int, float, float, float, float, float, float) {}
void MuiScriptDraw(int, char, char) {}
void MuiScriptHandleMousePress(int, int, int) {}
void MuiScriptHandleMouseWheel(int, int) {}
void MuiScriptHandleDragging(int, int) {}
void MuiScriptHandleKeyPress(int, int) {}

void MuiAreaReset(int) {}
void MuiAreaSetup(int, int, char, char, char, char, char) {}
void MuiAreaEnablePoint(int, int, char) {}
void MuiAreaValuesChanged(int) {}
void MuiAreaSetPointPos(int, int, float, float, char) {}
void MuiAreaSetPrefPos(int, float, char) {}
void MuiAreaRegisterAreaVariable(int, _MuiArea*) {}
void MuiAreaUpdateFromRegisteredVariable(int) {}
void MuiAreaDraw(int) {}
void MuiAreaHandleMousePress(int, int, int) {}
void MuiAreaHandleDragging(int, int, int) {}
void MuiAreaSwitchDragging(int, int, int) {}

// The pointers are tested separately, so a caller can ask for one coordinate alone, and what it
// passes is never left unset.
void MuiAreaGetPointPos(int, int, float* x, float* y) {
  if (x) *x = 0.0f;
  if (y) *y = 0.0f;
}

// A caller has to test the result before reading through it, as it is null for every id.
void MuiAreaGetValuesPointer(int, _MuiArea** values) {
  if (values) *values = nullptr;
}

int MuiAreaGetDraggedPoint(int) { return -1; }
float MuiAreaCalcValueAtXPos(int, int, char) { return 0.0f; }
