// The game's entry point. The game's own set-up function is not there yet: the
// stand-in fills a minimal slot table.
#include "core/com_entry.h"
#include "core/com_stand_in_game.h"

int main(int argc, char** argv) { return ComEntryMain(argc, argv, ComStandInGameSetup); }
