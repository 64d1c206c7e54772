// The board list: the option screen that picks the board design of play,
// opens the board designer on one of the user's designs, makes a new design,
// deletes one of the user's designs, and sets the two random-design choices.
// Choosing a design rebuilds the board behind the menus at once. Only designs
// the user made can be edited or deleted.
//
// State: the box ids and board_list_str, the text of the list entry asked for.
#pragma once

extern int muiBoardFrame1, muiBoardCurrentText, muiBoardCurrent, muiBoardEdit, muiBoardFrame2, muiBoardNew,
    muiBoardFrame3, muiBoardRandomGameText, muiBoardRandomGame, muiBoardRandomStartText, muiBoardRandomStart,
    muiBoardDelete;
extern char board_list_str[32];

void DoCreateBoardMuiBoxes();
void CreateBoardMuiBoxes();
void CreateBoardMuiBoxesNoRemove();
void BoardStartingCB();

// The name of design index, "---" outside the designs.
const char* BoardListFiller(int index);
// 0 a preview of the open list (nothing); 1 a commit, 2 a close after a preview.
void BoardCurrentCB(signed char how);
void BoardEditCB(signed char);
void BoardNewCB(signed char);
void BoardRandomGameCB(signed char value);
void BoardDeleteCB(signed char);
// The delete question's answer: only YES (1) deletes, and only a user's design.
void BoardAfterDeleteMsg(char result);
