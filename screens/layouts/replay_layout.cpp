// The layout of the replay bar at the bottom of the screen: settings, speed,
// the move buttons, play/pause, the move slider and Done.
//
// State: none; the box ids are the replay player's (screens/replay.h).
#include "mui/mui_scrollbar.h"
#include "screens/layouts/layout_rows.h"
#include "screens/replay.h"

void DoCreateReplayMuiBoxes() {
  // A box of the bar from x1 to x2.
  auto bar = [](int* id, int x1, int x2, int type, MuiBoxCallback cb, const char* bitmap, const char* text,
                unsigned int text_id, int h, int w, uint8_t flags = 0) {
    return _MuiBoxRow{id, x1, 458, x2, 478, type, cb, bitmap, MUI_DRAW_CENTRED, h, w, kLayoutWhite, kLayoutWhite,
                      text, text_id, flags};
  };
  constexpr int B = MUI_TYPE_BUTTON, S = MUI_TYPE_SCROLLBAR;
  const _MuiBoxRow rows[] = {
      {&muiReplayTopFrame, 0, 455, 640, 480, B, nullptr, "bmp_back2", MUI_DRAW_CENTRED, 12, 9, kLayoutWhite,
       kLayoutWhite, " ", 0, MUI_LAYOUT_FRAME},
      bar(&muiReplayOptions, 2, 59, B, ReplayOptionsCB, "bmp_option", nullptr, 393 /* "Settings" */, 8, 5),
      bar(&muiReplayFullBack, 181, 203, B, ReplayFullBackCB, "bmp_option", "<<", 0, 10, 6),
      bar(&muiReplayBack, 206, 228, B, ReplayBackCB, "bmp_option", "<", 0, 10, 6),
      bar(&muiReplayPlay, 231, 274, B, ReplayPlayCB, "bmp_option", nullptr, 324 /* "PLAY" */, 8, 5),
      bar(&muiReplayForward, 277, 299, B, ReplayForwardCB, "bmp_option", ">", 0, 10, 6),
      bar(&muiReplayFullForward, 302, 324, B, ReplayFullForwardCB, "bmp_option", ">>", 0, 10, 6),
      bar(&muiReplayDone, 552, 637, B, ReplayDoneCB, "bmp_stop", nullptr, 124 /* "Done" */, 8, 5, MUI_LAYOUT_ESCAPE),
      bar(&muiReplayMove, 339, 539, S, ReplayMoveCB, "bmp_option", "Move 144 of 144", 0, 8, 5),
      bar(&muiReplaySpeed, 74, 167, S, ReplaySpeedCB, "bmp_option", nullptr, 422 /* "Speed" */, 8, 5),
  };
  MuiLayoutCreate(rows);
  // The sliders show 0..100 until the screen starts, without arrows.
  for (int id : {muiReplayMove, muiReplaySpeed}) {
    MuiScrollbarSetValues(id, 0, 100, 10, 1);
    MuiSetArrowsState(id, 0, 0);
  }
}
