// The script (type 7) and area (type 17) kinds exist only as empty operations:
// the toolkit's dispatch reaches these, and each does nothing.
#pragma once

void MuiScriptReset(int id);
void MuiScriptReload(int id);
void MuiScriptSetTextPointer(int id, const char* text);
void MuiScriptDraw(int id, char a, char b);
void MuiScriptHandleMousePress(int id, int x, int y);
void MuiScriptHandleMouseWheel(int id, int delta);
void MuiScriptHandleDragging(int id, int y);
void MuiScriptHandleKeyPress(int id, int direction);

void MuiAreaReset(int id);
void MuiAreaDraw(int id);
void MuiAreaHandleMousePress(int id, int x, int y);
void MuiAreaHandleDragging(int id, int x, int y);
