// The program's start-up and shutdown, which reach every layer: the game's
// set-up function that the entry runs first (the preferences folder, the files
// of unfinished saves, the shell's slots), the graphics made and deleted with
// the GL context, the start-up once the context exists, and the exit work.
// The game's other slots are game/game_callbacks.h.
//
// State: none (the flags game_3d_is_setup and game_loaded_ok are the game's).
#pragma once

// The game's set-up function, run by the entry before the window exists: the
// preferences folder with the log, the temporary files that unfinished saves
// left in it, "Users" and "Saved Games" removed, and the shell's slots. 1.
char GameSetupAll_MAC(int argc, char** argv);

// The slots of the shell's conventions (shell/com_entry.h). After the context:
// music, sounds, the replay player, the computer opponents, the game, the
// status bar, the key assignment, the table of screens, the processing power,
// then the intro (or straight to the main menu). 1.
char GamePost3dInit(int argc, char** argv);
// The font, the window corner (in a window; its failure is logged only), the
// intro's, other games' and league cup's pictures, the game's models, the
// message and background pictures, the players' pictures; 0 when one that play
// needs failed.
char GameCreateGraphics();
void GameDeleteGraphics();
// The exit work: the network closed, the engine stopped; after a completed
// start-up also the demo stopped, the replay ended, the demo camera put back,
// the set-up block's, the league's and the ladder's games kept, the music and
// sounds ended, the profile saved, the pictures and the browser released; then
// the sounds, the table of screens and the file browser.
void GamePre3dExit();
