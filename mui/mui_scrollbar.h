// The sliders: horizontal (type 2) and vertical (type 3). The toolkit's core calls these; they are
// placeholders until the kind is built.
#pragma once

void MuiScrollbarReset(int id);
// Places the knob (each frame).
void MuiScrollbarIncludeStandardButton(int id);
// A press in the left (0) or right (1) arrow zone.
void MuiScrollbarHandleArrowPress(int id, int right);
void MuiScrollbarHandlePress(int id, int x);
void MuiScrollbarHandleDragging(int id, int x);
void MuiScrollbarHandleKeyPress(int id, int direction);
// The release after a drag.
void MuiScrollbarDraggingOver();
void MuiVScrollbarReset(int id);
void MuiVScrollbarIncludeStandardButton(int id);
void MuiVScrollbarHandleArrowPress(int id, int down);
void MuiVScrollbarHandlePress(int id, int y);
void MuiVScrollbarHandleDragging(int id, int y);
void MuiVScrollbarHandleKeyPress(int id, int direction);
