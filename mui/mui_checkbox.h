// The check box (type 10). The toolkit's core calls these; they are
// placeholders until the kind is built.
#pragma once

// The value, 0 or 1.
char MuiCheckboxGet(int id);
// Places the check mark among the box's standard textures (each frame).
void MuiCheckboxIncludeStandardButton(int id);
// Toggles the value.
void MuiCheckboxHandleMousePress(int id, int x, int y);
void MuiCheckboxHandleKeyPress(int id, int direction);
