// The colour picker (type 13). The toolkit's core calls these; they are
// placeholders until the kind is built.
#pragma once

void MuiColourReset(int id);
void MuiColourDraw(int id);
void MuiColourHandleMousePress(int id, int x, int y);
void MuiColourHandleDragging(int id, int x);
void MuiColourDraggingOver();
