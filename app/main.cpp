// The game's entry point: the tables between the layers are filled, then the
// entry runs the game's set-up, the start-up, the main loop and the shutdown.
#include "app/app_tables.h"
#include "shell/com_entry.h"

int main(int argc, char** argv) { return ComEntryMain(argc, argv, AppSetup); }
