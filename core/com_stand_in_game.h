// A stand-in for the game's set-up function until the game's own set-up lands:
// points the log at "LogFileFull.txt" in the preferences folder, names the window,
// and fills a minimal slot table that clears the screen every frame. The window's
// close ends the program.
#pragma once

char ComStandInGameSetup(int argc, char** argv);
// The preferences folder of the stand-in ("<data home>/Tollbrook/Quillmere"),
// created with mode 0700. 1 and the path in out on success.
char ComStandInPrefsFolder(char* out, int size);
