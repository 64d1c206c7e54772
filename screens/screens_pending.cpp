// Stand-ins for the screens that later work builds, and for the calls of the
// screen table, the Menu bar and the main menu into them. One function per
// callback, under the name the screen table registers: the work that builds a
// screen deletes its entries here (and their PLACEHOLDERS.md rows) and defines
// them in its own files with the same signatures (box callbacks take Mui's
// signed char). A stand-in screen shows its title, a Back button to the
// previous screen and one line saying that the screen is not there yet; the
// stand-in of the other-games screen ends the program.
//
// State: none.
#include "core/com_entry.h"
#include "core/com_placeholder.h"
#include "core/com_text.h"
#include "game/game_callbacks.h"
#include "game/reversi_board.h"
#include "mui/com_screen.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_boxes.h"
#include "screens/players_options.h"
#include "screens/screens.h"
#include "screens/screens_callbacks.h"

void PendingLayout(const char* title);
void PendingBackCB(signed char);

// A stand-in screen's layout.
void PendingLayout(const char* title) {
  MuiRemoveAllBoxes();
  int id = MuiAddNewScreenBox(170, 150, 470, 180, nullptr);
  MuiSetBitmap(id, "bmp_none");
  MuiSetTextSize(id, 16, 10);
  MuiSetText(id, title);
  MuiSetTabstop(id, 0);
  id = MuiAddNewScreenBox(120, 200, 520, 224, nullptr);
  MuiSetBitmap(id, "bmp_none");
  MuiSetTextSize(id, 11, 7);
  MuiSetText(id, "This screen is not there yet.");
  MuiSetTabstop(id, 0);
  id = MuiAddNewScreenBox(275, 260, 365, 284, PendingBackCB);
  MuiSetBitmap(id, "bmp_stop");
  MuiSetTextSize(id, 10, 7);
  MuiSetTextFromLanguageId(id, 0, 24);  // "Back"
}

void PendingBackCB(signed char) { ScreensGoBack(); }

// Players: until the set-up screen is there, Play begins the block's game at
// once (a new one unless the block's game begun here is still on).
void PendingPlayersPlayCB(signed char);

void PendingPlayersPlayCB(signed char) {
  static uint32_t begun_type = GAME_TYPE_NONE;
  if (!game_in_progress || game_over || begun_type != game_type) ReversiNewGame(0, 1);
  begun_type = game_type;
  PlayersSetupForGame(0);
  GameBeginGame();
}

void CreatePlayersMuiBoxes() {
  QM_PLACEHOLDER("CreatePlayersMuiBoxes");
  PendingLayout("Players");
  int id = MuiAddNewScreenBox(245, 300, 395, 332, PendingPlayersPlayCB);
  MuiSetBitmap(id, "bmp_main");
  MuiSetTextSize(id, 12, 8);
  MuiSetTextFromLanguageId(id, 0, 332);  // "Play Game"
}
void PlayersStartingCB() { QM_PLACEHOLDER("PlayersStartingCB"); }
void PlayersTickCB() { QM_PLACEHOLDER("PlayersTickCB"); }




// In-Game Menu
void CreateInGameMuiBoxes() {
  QM_PLACEHOLDER("CreateInGameMuiBoxes");
  PendingLayout("In-Game Menu");
}
void InGameStartingCB() { QM_PLACEHOLDER("InGameStartingCB"); }




// The set-up block's game for the chosen game type.
void PlayersLoadGame() { QM_PLACEHOLDER("PlayersLoadGame"); }

// Refreshers that the game calls.
void InGameUndoCB(char) { QM_PLACEHOLDER("InGameUndoCB"); }
