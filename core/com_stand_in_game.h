// A stand-in for the game's set-up function until the game's own set-up lands:
// sets up the preferences folder with the log "LogFileFull.txt" in it, names the
// window, and fills a minimal slot table that clears the screen every frame. The
// window's close ends the program.
#pragma once

char ComStandInGameSetup(int argc, char** argv);
