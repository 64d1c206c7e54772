// The in-game menu's layout: Undo, Menus and Resume Game (Escape) in a
// column over the game. State: the box ids.
#include "mui/mui_bitmap.h"
#include "mui/mui_boxes.h"
#include "screens/in_game.h"

int muiInGameUndo = -1, muiInGameMainMenu = -1, muiInGameResume = -1;

namespace {

struct Row {
  int* id;
  int x1, y1, x2, y2;
  unsigned text_id;
  MuiBoxCallback callback;
};

const Row kRows[] = {
    {&muiInGameUndo, 278, 162, 363, 186, 461 /* "Undo" */, InGameUndoCB},
    {&muiInGameMainMenu, 278, 200, 363, 224, 259 /* "Menus" */, InGameMainMenuCB},
    {&muiInGameResume, 279, 238, 364, 266, 358 /* "Resume Game" */, InGameResumeCB},
};

}  // namespace

void DoCreateInGameMuiBoxes() {
  for (const Row& r : kRows) {
    int id = *r.id = MuiAddNewScreenBox(r.x1, r.y1, r.x2, r.y2, r.callback);
    MuiSetType(id, MUI_TYPE_BUTTON);
    MuiSetBitmap(id, "bmp_main");
    MuiSetButtonDrawType(id, MUI_DRAW_CENTRED);
    MuiSetTextSize(id, 10, 6);
    MuiSetTextColourFloat(id, 1, 1, 1, 1, 1, 1);
    MuiSetTextFromLanguageId(id, 0, r.text_id);
  }
  MuiSetEscape(muiInGameResume, 1);
}

void CreateInGameMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateInGameMuiBoxes();
}
