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
#include "core/com_placeholder.h"
#include "core/com_text.h"
#include "game/game_callbacks.h"
#include "game/players_options.h"
#include "game/reversi_board.h"
#include "mui/com_screen.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_boxes.h"
#include "screens/screens.h"
#include "screens/screens_callbacks.h"
#include "shell/com_entry.h"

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

