// The top of the layers: fills every upward table through which a lower layer
// calls a higher one (ARCHITECTURE.md lists them), then hands over to the
// program's set-up (app/startup.h).
#pragma once

// Fills the upward tables of the shell, the graphics, the game and the screens,
// then runs the program's set-up and returns its result (the entry's
// convention, shell/com_entry.h).
char AppSetup(int argc, char** argv);

// The kind of the current menu screen (GAME_MENU_SCREEN_*, game/game_callbacks.h),
// by which the game's renders draw the screen's own parts.
int AppScreenKind();
