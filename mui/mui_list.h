// The drop-down list (type 5). The toolkit's core calls these; they are
// placeholders until the kind is built.
#pragma once

// The open list, -1 none.
extern int mui_list_open_id;

// Clears the record of a new box (and forgets an open list).
void MuiListReset(int id);
void MuiListClose(char commit, char notify);
// 1 while a list is open (the core then does no highlighting).
char MuiListHandleMouseMove(int x, int y);
void MuiListHandleMousePress(int id, int x, int y);
// 1 when Escape closed the open list.
char MuiListHandleEscape(int id);
void MuiListHandleKeyPress(int id, int direction);
// Automatic scrolling of the open list.
void MuiListTick();
// The open list, over everything.
void MuiListDrawExtra(char a, char b);
// Places the drop-down button (each frame).
void MuiListIncludeStandardButton(int id);
