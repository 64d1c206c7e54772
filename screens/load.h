// Saved-game browser: the ".rep" files of the "Saved Games" folder and the
// reading of the chosen one (the file's layout and checks: game/saved_game.h).
//
// State (kept between visits of the screen): the listed names, the position of
// the list and the image of the file last read, which this module owns.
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
