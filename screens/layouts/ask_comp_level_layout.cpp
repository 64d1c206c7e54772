// The first-run question's layout: a panel, its title and message, and the
// four level buttons at y = 243 + 33 k, each an Escape button (Escape fires
// the first, Very Easy). The blank layout adds nothing. State: the box ids.
#include "screens/ask_comp_level.h"
#include "screens/layouts/layout_rows.h"

int muiAskCompLevelMain = -1, muiAskCompLevelTitle = -1, muiAskCompLevelMessage = -1, muiAskCompLevelVeryEasy = -1,
    muiAskCompLevelEasy = -1, muiAskCompLevelNormal = -1, muiAskCompLevelHard = -1;

namespace {

constexpr std::array<float, 3> kBlue = {0, 127 / 255.0f, 1};

}  // namespace

void DoCreateAskCompLevelMuiBoxes() {
  auto level = [](int* id, int k, MuiBoxCallback cb, unsigned int text) {
    return _LayoutRow{id,   275, 243 + 33 * k, 365,          267 + 33 * k, cb, "bmp_option", text, 12, 8,
                      kLayoutWhite, kLayoutWhite, MUI_DRAW_CENTRED, 0, false, true, true};
  };
  const _LayoutRow rows[] = {
      {&muiAskCompLevelMain, 122, 125, 519, 379, nullptr, "bmp_back", 0, 12, 7, kBlue, kLayoutWhite,
       MUI_DRAW_BOX_LEFT, 1, true, false},
      {&muiAskCompLevelTitle, 127, 136, 514, 158, nullptr, "bmp_none",
       56 /* "Choose Computer Players Difficulty" */, 14, 8, kBlue, kLayoutWhite, MUI_DRAW_CENTRED, 0, true, false},
      {&muiAskCompLevelMessage, 192, 173, 448, 216, nullptr, "bmp_none",
       22 /* "At what level do you want the computer players to play at ?" */, 12, 7, kLayoutWhite, kLayoutWhite,
       MUI_DRAW_BOX_CENTRED_LEFT, 0, true, false},
      level(&muiAskCompLevelVeryEasy, 0, AskCompLevelVeryEasyCB, 474 /* "Very Easy" */),
      level(&muiAskCompLevelEasy, 1, AskCompLevelEasyCB, 135 /* "Easy" */),
      level(&muiAskCompLevelNormal, 2, AskCompLevelNormalCB, 289 /* "Normal" */),
      level(&muiAskCompLevelHard, 3, AskCompLevelHardCB, 181 /* "Hard" */),
  };
  LayoutAddBoxes(rows);
}

void CreateAskCompLevelMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateAskCompLevelMuiBoxes();
}

void CreateAskCompLevelMuiBoxesNoRemove() { DoCreateAskCompLevelMuiBoxes(); }

void DoCreateBlankMuiBoxes() {}

void CreateBlankMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateBlankMuiBoxes();
}

void CreateBlankMuiBoxesNoRemove() {}
