// The top of the layers: fills every table through which a lower layer calls a
// higher one, then hands over to the game's own set-up.
#pragma once

// Fills the shell's menu table (Mui and the screen manager), the game-state
// machine's outside calls (competitions, set-up screens, network), the intro's
// clock, swap and sounds (the shell) and the demo's screens and set-up calls
// (the menus), then runs the game's set-up and returns its result (the entry's
// convention, shell/com_entry.h).
char AppSetup(int argc, char** argv);
