// The multi-selection list (type 8). The toolkit's core calls these; they are
// placeholders until the kind is built.
#pragma once

void MuiMultiselDraw(int id, char back, char texts);
void MuiMultiselHandleMousePress(int id, int x, int y);
void MuiMultiselHandleDragging(int id, int y);
void MuiMultiselHandleKeyPress(int id, int direction);
