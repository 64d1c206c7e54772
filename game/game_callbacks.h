// The game's callbacks of the platform shell: the set-up that fills the shell's
// slots, start-up, ticks, renders, exit.
#pragma once

#include <cstdint>

// The game's set-up function, run by the entry before the window exists: the
// preferences folder with the log, the window title, the shell's slots. The
// result follows the entry's convention (core/com_entry.h).
char GameSetupAll_MAC(int argc, char** argv);
// 1 while the graphics exist (between creating and deleting them).
extern uint8_t game_3d_is_setup;
// 1 while the graphics exist: game_3d_is_setup.
char GameIs3dSetup();
