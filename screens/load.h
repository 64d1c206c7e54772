// Saved-game browser, the "Load/View Game" screen: the ".rep" files of the
// "Saved Games" folder, the details of the chosen one, and viewing it in the
// replay player, continuing it or deleting it (the file's layout and checks:
// game/saved_game.h).
//
// State (kept between visits of the screen): the listed names, the position of
// the list, the image of the file last read, which this module owns, the
// screen's box ids and the table of calls upward.
#pragma once

#include "game/saved_game.h"

#define LOAD_MAX_FILES 50

extern char load_files[LOAD_MAX_FILES][512];  // listed names without ".rep", Windows-1252
extern int load_num_files;                    // 0..50
extern int load_list_pos;                     // the selection of the last good read
// The box id of the screen's list panel of the names, whose selection is read.
extern int muiLoadFileList;
extern _SavedGame* load_cur_game;             // the whole file last read, or null
extern unsigned long load_cur_game_size;      // its bytes
extern char lc_full_name[2048];               // the path of the file read or deleted

// The listing's name filter: fewer than 50 names so far, 5 to 511 characters,
// ending in ".rep" exactly.
char LoadMatchFilenameCB(int count, char* name, char* folder);
// Rebuilds the list from the folder, in the order the folder gives.
void LoadGetFiles();
// Reads the selected file into load_cur_game: 1 when it passes every check of a
// saved game (game/saved_game.h), else 0 with nothing held; a file refused for
// its contents is logged and copied aside as "<name>.bad".
char LoadLoadCurFile();
// Frees the file image; called at exit.
void LoadExit();
// lc_full_name = the path of listed name pos; 0 (and an empty path) for a
// position outside the list or a path too long.
char LoadSetFullName(int pos);

// The screen's boxes.
extern int muiLoadFrame1, muiLoadSelectText, muiLoadViewGame, muiLoadContinueGame, muiLoadDelete,
    muiLoadDetailsFrame, muiLoadDetailsTitle, muiLoadDetails;

// What the browser calls above the menus (the network game's lobby). The
// executable fills it (app/app_tables.cpp); an empty entry is skipped.
struct _LoadScreenCalls {
  // Offers the saved network game of that name (Windows-1252, without ".rep")
  // to the opponent; called after the lobby has opened again.
  void (*mp_pregame_load_game)(const char* name, const _StoredGame* game) = nullptr;
};
// Replaces the table; null empties it.
void LoadSetScreenCalls(const _LoadScreenCalls* calls);

// The screen's callbacks: Create (all boxes removed, then the layout), Starting.
void CreateLoadMuiBoxes();
void CreateLoadMuiBoxesNoRemove();
void DoCreateLoadMuiBoxes();
void LoadStartingCB();
// The list panel's rows: the listed name, "xxx" outside the list.
const char* LoadFileListFillCB(int index);
// Fills the panel, restores the remembered selection and shows its details.
void LoadDoStartingCB();
// Reads the selection and refreshes the details text and the three buttons.
void LoadSetDetails();
// The completion of a stored game in percent: 100 once it is over.
int LoadGameCompletion(const _StoredGame* game);
// Box callbacks.
void LoadFileListCB(signed char);
void LoadViewGameCB(signed char);
void LoadContinueGameCB(signed char);
void LoadDeleteCB(signed char);
// The delete confirmation's result: 1 YES deletes the selected file.
void LoadDeleteAfterPopupMessage(char result);
