// The range slider (type 4). The toolkit's core calls these; they are
// placeholders until the kind is built.
#pragma once

void MuiRangeReset(int id);
// After the box's own look.
void MuiRangeDrawButton(int id);
void MuiRangeHandleMousePress(int id, int x);
void MuiRangeHandleDragging(int id, int x);
void MuiRangeHandleKeyPress(int id, int direction);
void MuiRangeDraggingOver();
