// The layout of the replay bar at the bottom of the screen: settings, speed,
// the move buttons, play/pause, the move slider and Done.
//
// State: none; the box ids are the replay player's (screens/replay.h).
#include "mui/mui_scrollbar.h"
#include "screens/layouts/layout_box.h"
#include "screens/replay.h"

// A push button of the bar with a text (or a text id when text is null).
static int BarButton(int x1, int x2, MuiBoxCallback cb, const char* bitmap, const char* text, unsigned text_id,
                     int text_h, int text_w) {
  int id = LayoutAddBox(x1, 458, x2, 478, cb, MUI_TYPE_BUTTON, bitmap, text_h, text_w);
  if (text)
    MuiSetText(id, text);
  else
    MuiSetTextFromLanguageId(id, 0, text_id);
  return id;
}

// A slider of the bar, 0..100 until the screen starts, without arrows.
static int BarSlider(int x1, int x2, MuiBoxCallback cb) {
  int id = LayoutAddBox(x1, 458, x2, 478, cb, MUI_TYPE_SCROLLBAR, "bmp_option", 8, 5);
  MuiScrollbarSetValues(id, 0, 100, 10, 1);
  MuiSetArrowsState(id, 0, 0);
  return id;
}

void DoCreateReplayMuiBoxes() {
  muiReplayTopFrame = LayoutAddBox(0, 455, 640, 480, nullptr, MUI_TYPE_BUTTON, "bmp_back2", 12, 9);
  MuiSetText(muiReplayTopFrame, " ");
  MuiSetButtonBlendType(muiReplayTopFrame, 1);
  LayoutMakeLabel(muiReplayTopFrame);

  muiReplayOptions = BarButton(2, 59, ReplayOptionsCB, "bmp_option", nullptr, 393, 8, 5);  // "Settings"
  muiReplayFullBack = BarButton(181, 203, ReplayFullBackCB, "bmp_option", "<<", 0, 10, 6);
  muiReplayBack = BarButton(206, 228, ReplayBackCB, "bmp_option", "<", 0, 10, 6);
  muiReplayPlay = BarButton(231, 274, ReplayPlayCB, "bmp_option", nullptr, 324, 8, 5);  // "PLAY"
  muiReplayForward = BarButton(277, 299, ReplayForwardCB, "bmp_option", ">", 0, 10, 6);
  muiReplayFullForward = BarButton(302, 324, ReplayFullForwardCB, "bmp_option", ">>", 0, 10, 6);
  muiReplayDone = BarButton(552, 637, ReplayDoneCB, "bmp_stop", nullptr, 124, 8, 5);  // "Done"
  MuiSetEscape(muiReplayDone, 1);

  muiReplayMove = BarSlider(339, 539, ReplayMoveCB);
  MuiSetText(muiReplayMove, "Move 144 of 144");
  muiReplaySpeed = BarSlider(74, 167, ReplaySpeedCB);
  MuiSetTextFromLanguageId(muiReplaySpeed, 0, 422);  // "Speed"
}
