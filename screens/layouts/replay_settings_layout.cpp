// The layout of the replay settings screen: a frame with its title, five
// switches with their sliders and the flip type, Back, and a frame over the
// replay bar.
//
// State: none; the box ids are the screen's (screens/replay_settings.h).
#include "mui/mui_scrollbar.h"
#include "screens/layouts/layout_box.h"
#include "screens/replay_settings.h"

// A check box of the left column, its text left-aligned.
static int Switch(int y1, MuiBoxCallback cb, unsigned text_id) {
  int id = LayoutAddBox(81, y1, 300, y1 + 20, cb, MUI_TYPE_CHECKBOX, "bmp_option", 9, 6);
  MuiSetTextFromLanguageId(id, 0, text_id);
  MuiSetButtonDrawType(id, MUI_DRAW_LEFT);
  MuiSetArrowsState(id, 0, 0);
  return id;
}

// A slider 0..100 until the screen starts, without arrows.
static int Slider(int x1, int y1, int x2, MuiBoxCallback cb, unsigned text_id) {
  int id = LayoutAddBox(x1, y1, x2, y1 + 20, cb, MUI_TYPE_SCROLLBAR, "bmp_option", 9, 6);
  MuiSetTextFromLanguageId(id, 0, text_id);
  MuiScrollbarSetValues(id, 0, 100, 10, 1);
  MuiSetArrowsState(id, 0, 0);
  return id;
}

void DoCreateReplaySettingsMuiBoxes() {
  muiReplaySettingsFrame = LayoutAddBox(70, 121, 570, 319, nullptr, MUI_TYPE_BUTTON, "bmp_back", 9, 6);
  MuiSetButtonBlendType(muiReplaySettingsFrame, 1);
  MuiSetButtonDrawType(muiReplaySettingsFrame, MUI_DRAW_LEFT);
  LayoutMakeLabel(muiReplaySettingsFrame);

  muiReplaySettingsPickupAnim = Switch(161, ReplaySettingsPickupAnimCB, 400);  // "Show Pick up piece animations"
  muiReplaySettingsPickupAnimSpeed = Slider(309, 161, 561, nullptr, 422);     // "Speed"
  muiReplaySettingsFlipAnim = Switch(193, ReplaySettingsFlipAnimCB, 401);      // "Show piece flipping animations"
  muiReplaySettingsFlipAnimSpeed = Slider(309, 193, 424, nullptr, 422);
  muiReplaySettingsFlipAnimType = LayoutAddBox(430, 193, 561, 213, nullptr, MUI_TYPE_CHOICE, "bmp_option", 9, 6);
  MuiSetText(muiReplaySettingsFlipAnimType, "unset");
  MuiSetArrowsState(muiReplaySettingsFlipAnimType, 0, 0);
  muiReplaySettingsDelay = Switch(225, ReplaySettingsDelayCB, 182);  // "Have delay between moves"
  muiReplaySettingsDelayLength = Slider(309, 225, 561, ReplaySettingsDelayLengthCB, 227);  // "Length"
  muiReplaySettingsStatsbar = Switch(257, ReplaySettingsStatsbarCB, 396);  // "Show Information Bar"
  muiReplaySettingsPictures = Switch(289, nullptr, 403);                   // "Show Player Pictures"

  muiReplaySettingsBack = LayoutAddBox(290, 355, 351, 384, ReplaySettingsBackCB, MUI_TYPE_BUTTON, "bmp_main", 9, 6);
  MuiSetTextFromLanguageId(muiReplaySettingsBack, 0, 24);  // "Back"
  MuiSetEscape(muiReplaySettingsBack, 1);

  muiReplaySettingsTitle = LayoutAddBox(210, 121, 429, 141, nullptr, MUI_TYPE_BUTTON, "bmp_none", 9, 6);
  MuiSetTextFromLanguageId(muiReplaySettingsTitle, 0, 351);  // "Replay Settings"
  MuiSetTextColourFloat(muiReplaySettingsTitle, 1, 216 / 255.0f, 0, 1, 216 / 255.0f, 0);
  LayoutMakeLabel(muiReplaySettingsTitle);

  muiReplaySettingsTopFrame = LayoutAddBox(0, 455, 640, 480, nullptr, MUI_TYPE_BUTTON, "bmp_back2", 12, 8);
  MuiSetText(muiReplaySettingsTopFrame, " ");
  MuiSetButtonBlendType(muiReplaySettingsTopFrame, 1);
  LayoutMakeLabel(muiReplaySettingsTopFrame);
}
