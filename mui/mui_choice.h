// The choice (type 9): one of n entries, stepped with arrows or picked from
// side-by-side segments. The toolkit's core calls these; they are
// placeholders until the kind is built.
#pragma once

// Clears the record of a new box.
void MuiChoiceReset(int id);
// Recomputes the arrow states from the selection, the shown and active states.
void MuiChoiceUpdateArrows(int id);
// 1 in arrow mode (a type-9 box below MUI_MAX_BOXES).
char MuiChoiceIsUsingArrows(int id);
void MuiChoiceDraw(int id);
void MuiChoiceDrawTexts(int id);
// 1 when the selection changed (otherwise the press plays no sound).
char MuiChoiceHandleMousePress(int id, int x, int y);
void MuiChoiceHandleKeyPress(int id, int direction);
