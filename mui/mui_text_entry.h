// The text entry (type 1): a line of text edited in place. The toolkit's core calls these; they are
// placeholders until the kind is built.
#pragma once

// The entry being edited, -1 none.
extern int box_editing;

// Clears the record of a new box.
void MuiTextEntryReset(int id);
// Starts or ends the editing.
void MuiTextEntryHandleMousePress(int id, int x, int y);
// 1 while the edited entry is the highlighted box (the highlight stays).
char MuiTextEntryHandleMouseMove(int x, int y);
// Control keys while editing; 1 when used.
char MuiTextEntryHandleKeyDown(int code);
// Typed characters while editing; 1 when used.
char MuiTextEntryHandleKeyDownChar(int ch);
// The cursor blink of the highlighted entry.
void MuiTextEntryTick(int id);
void MuiTextEntryTurnOffEditing(int id, char commit);
// Ends any editing without its callback (the table is being emptied).
void MuiTextEntryEndEditingSilently();
