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
  constexpr int B = MUI_TYPE_BUTTON;
  constexpr std::array<float, 3> W = kLayoutWhite;
  constexpr uint8_t L = MUI_LAYOUT_LABEL;
  auto level = [](int* id, int k, MuiBoxCallback cb, unsigned int text) {
    return _MuiBoxRow{id, 275, 243 + 33 * k, 365, 267 + 33 * k, MUI_TYPE_BUTTON, cb, "bmp_option", MUI_DRAW_CENTRED,
                      12, 8,   kLayoutWhite, kLayoutWhite, nullptr, text, MUI_LAYOUT_ESCAPE};
  };
  const _MuiBoxRow rows[] = {
      {&muiAskCompLevelMain, 122, 125, 519, 379, B, nullptr, "bmp_back", MUI_DRAW_BOX_LEFT, 12, 7, kBlue, W, nullptr,
       0, MUI_LAYOUT_FRAME},
      {&muiAskCompLevelTitle, 127, 136, 514, 158, B, nullptr, "bmp_none", MUI_DRAW_CENTRED, 14, 8, kBlue, W, nullptr,
       56 /* "Choose Computer Players Difficulty" */, L},
      {&muiAskCompLevelMessage, 192, 173, 448, 216, B, nullptr, "bmp_none", MUI_DRAW_BOX_CENTRED_LEFT, 12, 7, W, W,
       nullptr, 22 /* "At what level do you want the computer players to play at ?" */, L},
      level(&muiAskCompLevelVeryEasy, 0, AskCompLevelVeryEasyCB, 474 /* "Very Easy" */),
      level(&muiAskCompLevelEasy, 1, AskCompLevelEasyCB, 135 /* "Easy" */),
      level(&muiAskCompLevelNormal, 2, AskCompLevelNormalCB, 289 /* "Normal" */),
      level(&muiAskCompLevelHard, 3, AskCompLevelHardCB, 181 /* "Hard" */),
  };
  MuiLayoutCreate(rows);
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
