// The list panel (type 6): rows with a side bar. The toolkit's core calls these; they are
// placeholders until the kind is built.
#pragma once

void MuiPanelReset(int id);
void MuiPanelDraw(int id, char back, char texts);
void MuiPanelHandleMousePress(int id, int x, int y);
void MuiPanelHandleDoubleClick(int id);
void MuiPanelHandleMouseWheel(int id, int delta);
void MuiPanelHandleDragging(int id, int y);
void MuiPanelHandleKeyPress(int id, int direction);
