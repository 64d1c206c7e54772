// The small steps every screen layout repeats: adding a box with its kind,
// bitmap, text size and white texts, and making a box a label. No state.
#pragma once

#include "mui/mui_bitmap.h"
#include "mui/mui_boxes.h"

// A box of the given kind on the 640x480 screen, corners inclusive; text size
// (h, w), both texts white. Returns its id.
inline int LayoutAddBox(int x1, int y1, int x2, int y2, MuiBoxCallback callback, int type, const char* bitmap,
                        int text_h, int text_w) {
  int id = MuiAddNewScreenBox(x1, y1, x2, y2, callback);
  MuiSetType(id, type);
  MuiSetBitmap(id, bitmap);
  MuiSetTextSize(id, text_h, text_w);
  MuiSetTextColourFloat(id, 1, 1, 1, 1, 1, 1);
  return id;
}

// A label or frame: no arrows, never highlighted.
inline void LayoutMakeLabel(int id) {
  MuiSetArrowsState(id, 0, 0);
  MuiSetTabstop(id, 0);
}
