// What the league and ladder screens share: appending a box of a layout,
// turning a box's rectangle into a viewport in window pixels, an entrant's
// shown name, and an entrant's picture on a box.
//
// State: none.
#pragma once

#include "competitions/league.h"
#include "graphics/com_gl_misc.h"
#include "mui/mui_boxes.h"

struct _CompColour {
  float r, g, b;
};
inline constexpr _CompColour kCompWhite{1, 1, 1};
inline constexpr _CompColour kCompGreen{0.498039f, 1, 0.498039f};
inline constexpr _CompColour kCompGold{0.74902f, 0.635294f, 0};

// Appends a box and returns its id. Without a callback it is a label: no tab
// stop, no arrows. With one it keeps a new box's push-button defaults. A null
// text leaves the box without text.
int CompAddBox(int x1, int y1, int x2, int y2, const char* bitmap, int text_h, int text_w, _CompColour c0,
               _CompColour c1, const char* text, MuiBoxCallback callback = nullptr, int draw_type = MUI_DRAW_CENTRED,
               int type = MUI_TYPE_BUTTON);
// Sets both text colours of a box to one colour.
void CompSetColour(int box, _CompColour c);
// The box's rectangle in window pixels: x1 WIDTH / 640, y1 HEIGHT / 480, and
// the width and height the same way (integer division).
void CompBoxViewport(int box, _ComGlDxViewport* viewport);
// The name shown for an entrant: the first name when the profile shows first
// names or the last name is empty, else the last name.
const char* CompEntrantName(const _LeaguePlayer& p);
// The user's photo (comp_num below 0) or the computer opponent's picture.
void CompSetEntrantPicture(int box, int comp_num);
// The current board type's name from the board-type list; "" when out of range.
const char* CompBoardTypeName(int board_type);
// The name of computer difficulty d (0..3); "" when out of range.
const char* CompDifficultyName(int d);
