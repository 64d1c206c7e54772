// The layout of the replay settings screen: a frame with its title, five
// switches with their sliders and the flip type, Back, and a frame over the
// replay bar.
//
// State: none; the box ids are the screen's (screens/replay_settings.h).
#include "mui/mui_scrollbar.h"
#include "screens/layouts/layout_rows.h"
#include "screens/replay_settings.h"

void DoCreateReplaySettingsMuiBoxes() {
  // A check box of the left column, its text left-aligned.
  auto check = [](int* id, int y1, MuiBoxCallback cb, unsigned int text) {
    return _MuiBoxRow{id, 81, y1, 300, y1 + 20, MUI_TYPE_CHECKBOX, cb, "bmp_option", MUI_DRAW_LEFT, 9, 6,
                      kLayoutWhite, kLayoutWhite, nullptr, text, MUI_LAYOUT_ARROWS_OFF};
  };
  auto slider = [](int* id, int x1, int y1, int x2, MuiBoxCallback cb, unsigned int text) {
    return _MuiBoxRow{id, x1, y1, x2, y1 + 20, MUI_TYPE_SCROLLBAR, cb, "bmp_option", MUI_DRAW_CENTRED, 9, 6,
                      kLayoutWhite, kLayoutWhite, nullptr, text};
  };
  constexpr int B = MUI_TYPE_BUTTON;
  constexpr std::array<float, 3> W = kLayoutWhite, Y = kLayoutYellow;
  const _MuiBoxRow rows[] = {
      {&muiReplaySettingsFrame, 70, 121, 570, 319, B, nullptr, "bmp_back", MUI_DRAW_LEFT, 9, 6, W, W, nullptr, 0,
       MUI_LAYOUT_FRAME},
      check(&muiReplaySettingsPickupAnim, 161, ReplaySettingsPickupAnimCB, 400 /* "Show Pick up piece animations" */),
      slider(&muiReplaySettingsPickupAnimSpeed, 309, 161, 561, nullptr, 422 /* "Speed" */),
      check(&muiReplaySettingsFlipAnim, 193, ReplaySettingsFlipAnimCB, 401 /* "Show piece flipping animations" */),
      slider(&muiReplaySettingsFlipAnimSpeed, 309, 193, 424, nullptr, 422),
      {&muiReplaySettingsFlipAnimType, 430, 193, 561, 213, MUI_TYPE_CHOICE, nullptr, "bmp_option", MUI_DRAW_CENTRED, 9,
       6, W, W, "unset", 0, MUI_LAYOUT_ARROWS_OFF},
      check(&muiReplaySettingsDelay, 225, ReplaySettingsDelayCB, 182 /* "Have delay between moves" */),
      slider(&muiReplaySettingsDelayLength, 309, 225, 561, ReplaySettingsDelayLengthCB, 227 /* "Length" */),
      check(&muiReplaySettingsStatsbar, 257, ReplaySettingsStatsbarCB, 396 /* "Show Information Bar" */),
      check(&muiReplaySettingsPictures, 289, nullptr, 403 /* "Show Player Pictures" */),
      {&muiReplaySettingsBack, 290, 355, 351, 384, B, ReplaySettingsBackCB, "bmp_main", MUI_DRAW_CENTRED, 9, 6, W, W,
       nullptr, 24 /* "Back" */, MUI_LAYOUT_ESCAPE},
      {&muiReplaySettingsTitle, 210, 121, 429, 141, B, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 6, Y, Y, nullptr,
       351 /* "Replay Settings" */, MUI_LAYOUT_LABEL},
      {&muiReplaySettingsTopFrame, 0, 455, 640, 480, B, nullptr, "bmp_back2", MUI_DRAW_CENTRED, 12, 8, W, W, " ", 0,
       MUI_LAYOUT_FRAME},
  };
  MuiLayoutCreate(rows);
  // The sliders show 0..100 until the screen starts, without arrows.
  for (int id : {muiReplaySettingsPickupAnimSpeed, muiReplaySettingsFlipAnimSpeed, muiReplaySettingsDelayLength}) {
    MuiScrollbarSetValues(id, 0, 100, 10, 1);
    MuiSetArrowsState(id, 0, 0);
  }
}
