// The script (type 7) and area (type 17) kinds exist only as empty operations:
// the toolkit's dispatch reaches these, and each does nothing; the queries
// answer fixed values.
#pragma once

struct _MuiArea;

void MuiScriptReset(int id);
void MuiScriptReload(int id);
void MuiScriptSetTextPointer(int id, const char* text);
void MuiScriptSetTextColoursFloat(int id, float r, float g, float b);
void MuiScriptSetHeaderColoursFloat(int id, float r0, float g0, float b0, float r1, float g1, float b1);
void MuiScriptDraw(int id, char a, char b);
void MuiScriptHandleMousePress(int id, int x, int y);
void MuiScriptHandleMouseWheel(int id, int delta);
void MuiScriptHandleDragging(int id, int y);
void MuiScriptHandleKeyPress(int id, int direction);

void MuiAreaReset(int id);
void MuiAreaSetup(int id, int n, char a, char b, char c, char d, char e);
void MuiAreaEnablePoint(int id, int point, char flag);
void MuiAreaValuesChanged(int id);
void MuiAreaSetPointPos(int id, int point, float x, float y, char flag);
void MuiAreaSetPrefPos(int id, float value, char flag);
void MuiAreaRegisterAreaVariable(int id, _MuiArea* var);
void MuiAreaUpdateFromRegisteredVariable(int id);
void MuiAreaDraw(int id);
void MuiAreaHandleMousePress(int id, int x, int y);
void MuiAreaHandleDragging(int id, int x, int y);
void MuiAreaSwitchDragging(int id, int x, int y);
// 0.0 through each non-null pointer.
void MuiAreaGetPointPos(int id, int point, float* x, float* y);
// Null through a non-null pointer.
void MuiAreaGetValuesPointer(int id, _MuiArea** values);
// -1: no point is dragged.
int MuiAreaGetDraggedPoint(int id);
float MuiAreaCalcValueAtXPos(int id, int x, char flag);
