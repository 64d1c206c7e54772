// The status bar; see the header.
//
// State: the four viewports, sb_state and the league screens' strip.
#include "game/statsbar.h"

#include "core/com_text.h"
#include "game/board_geometry.h"
#include "game/boards.h"
#include "game/game_models.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_clock.h"
#include "game/reversi_font.h"
#include "game/reversi_game_state.h"
#include "graphics/com_freetype.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_lights.h"
#include "graphics/com_gl_trilist.h"
#include "graphics/xfile/com_gl_xfile.h"
#include "mui/mui.h"

#include <algorithm>

// Divides the window between the game and a status strip, then lays out and draws that strip.
// StatsbarUpdateViewports derives the viewports and the column aspect from the window size and
// settings, and ends in StatsbarUpdate, which sets the icon scales. StatsbarRender picks a
// viewport, has StatsbarGetLayout compute texts and positions, and hands the result to the drawing
// helpers. The layout reads the scales in sb_state, so an update must come before the first
// drawing with icons and after a change of board size.
_ComGlDxViewport main_viewport = {0, 0, 640, 480, 0, 1};
_ComGlDxViewport sb_viewport = {0, 0, 640, 480, 0, 1};
_ComGlDxViewport replay_statsbar_viewport = {0, 0, 640, 480, 0, 1};
_ComGlDxViewport replay_main_viewport = {0, 0, 640, 480, 0, 1};
_StatsbarState sb_state;

namespace {

constexpr float kPi = 3.14159265358979f;

// Only the pointer is kept, so the viewport it names must stay alive while it is set.
const _ComGlDxViewport* league_strip = nullptr;

// The label of the last move.
constexpr unsigned kLastMoveText = 208;

void SetViewport(_ComGlDxViewport* v, int x, int y, int w, int h) { ComGlMiscSetViewportStructToSize(v, x, y, w, h); }

void Background(char where) {
  if (!sb_tl.created) return;
  // Only mode 1 blends the background, and never in the league strip (where 1).
  const bool blend = options.statsbar_mode == 1 && where != 1;
  if (blend) ComGlMiscEnableBlendingType(1);
  _ComGlDxTriangleList* tl = &sb_tl;
  ComGlTriangleListSetPositions(tl, 0, -1, -1, 0, -1, 1, 0, 1, 1, 0);
  ComGlTriangleListSetPositions(tl, 1, -1, -1, 0, 1, 1, 0, 1, -1, 0);
  // The window's edge is the upper one for a bar at the top, the lower one at the bottom.
  const float edge_y = options.statsbar_position == 0 ? 1.0f : -1.0f;
  // Colour 1 goes to the vertices on the window's edge and colour 2 to those on the inner side,
  // which gives a vertical gradient. The exact comparison works because the corners were set to
  // exactly 1 and -1.
  for (unsigned t = 0; t < 2; t++)
    for (int v = 0; v < 3; v++) {
      const float* c = tl->triangles[t].pos[v][1] == edge_y ? options.statsbar_background_colour1
                                                            : options.statsbar_background_colour2;
      ComGlTriangleListSetVertexColour(tl, t, v, c[0], c[1], c[2], 1);
    }
  ComGlMiscClearTexture();
  ComGlTriangleListSetupAndDraw(tl);
  if (blend) ComGlMiscDisableBlending();
}

// One group: both sides' texts in the group's colour, the side not
// highlighted at half of it.
void DrawGroup(const char* const text[2], const float x[2], float sx, float sy, const float* colour, int highlighted) {
  _ComFreeTypeFont* font = &mui_ft_font;
  ComFreeTypeSetScale(font, sx, sy);
  for (int side = 0; side < 2; side++) {
    // A highlighted value of 2 matches neither side, so after a draw both are dimmed.
    const float k = side == highlighted ? 1.0f : 0.5f;
    ComFreeTypeSetColour(font, colour[0] * k, colour[1] * k, colour[2] * k, 1);
    ComFreeTypeDrawStringAlign(font, x[side], 240, side == 0 ? 0 : 2, 1, text[side], 0);
  }
}

void DrawTexts(const _StatsbarLayout& l) {
  _ComFreeTypeFont* font = &mui_ft_font;
  ComFreeTypePrepareForDrawing(CFT_MODE_VIRTUAL);
  // Testing side 0 is enough, because the layout sets both texts of a group together or leaves
  // both null.
  if (l.counts[0]) DrawGroup(l.counts, l.counts_x, 0.8f, 25, options.statsbar_counts_colour, l.highlighted);
  if (l.clocks[0]) DrawGroup(l.clocks, l.clocks_x, 0.8f, 25, options.statsbar_timers_colour, l.highlighted);
  if (l.names[0]) DrawGroup(l.names, l.names_x, 0.8f, 25, options.statsbar_names_colour, l.highlighted);
  if (l.last_move_label) {
    const float* c = options.statsbar_last_move_colour;
    ComFreeTypeSetScale(font, 0.6f, 10);
    ComFreeTypeSetColour(font, 0.6f * c[0], 0.6f * c[1], 0.6f * c[2], 1);
    ComFreeTypeDrawStringAlign(font, 320, 140, 1, 1, l.last_move_label, 0);
    ComFreeTypeSetScale(font, 0.9f, 15);
    ComFreeTypeSetColour(font, c[0], c[1], c[2], 1);
    ComFreeTypeDrawStringAlign(font, 320, 340, 1, 1, l.last_move, 0);
  }
  ComFreeTypeRestoreAfterDrawing();
  // The font is shared with Mui, so the scale goes back to 1 for whoever draws next.
  ComFreeTypeSetScale(font, 1, 1);
}

// The two piece faces, black at the left edge and white at the right.
void DrawIcons(float s) {
  if (!ComGlXfileExists(BOARD_PIECE_MODEL)) return;
  const _StatsbarState& st = sb_state;
  const float sx = st.sb_piece_size_mult_x * st.sb_col_aspect, syz = st.sb_piece_size_mult_yz;
  ComGlMiscTurnOnLighting();
  ComGlLightsSetOverallAmbientLightLevel(1.0f);
  ComGlMiscTurnOffDepthBuffer();
  // The centre lies s in from the left edge at -1, and the white one mirrors it: s = 0.08 gives
  // -0.92 and 0.92.
  ComGlMiscSetTransformMatrixPosRotRadScale(s - 1, 0, 0.5f, kPi, kPi, kPi, sx, syz, syz);
  ComGlXfileRenderPart(BOARD_PIECE_MODEL, PIECE_PART_BLACK, 0, 0, 1, 1, nullptr, nullptr);
  ComGlMiscSetTransformMatrixPosRotRadScale(1 - s, 0, 0.5f, 0, kPi, kPi, sx, syz, syz);
  ComGlXfileRenderPart(BOARD_PIECE_MODEL, PIECE_PART_WHITE, 0, 0, 1, 1, nullptr, nullptr);
  ComGlMiscSetTransformMatrixIdentity();
  // The icons were drawn under full ambient light; the board design's own colour has to come back
  // before the board is drawn again.
  const float* a = BoardGetCurrentDesign()->ambient_colour;
  ComGlLightsSetOverallAmbientLightColour(a[0], a[1], a[2]);
  ComGlMiscTurnOnDepthBuffer();
}

}  // namespace

void StatsbarGetLayout(_StatsbarLayout* out) {
  _StatsbarLayout l{};
  l.highlighted = game_over ? static_cast<int>(winner) : static_cast<int>(player);
  // Any winner or player other than 0 and 1 becomes 2, the value for neither side.
  if (l.highlighted < 0 || l.highlighted > 1) l.highlighted = 2;
  const _StatsbarState& st = sb_state;
  l.icon_size = piece_width * st.sb_piece_size_mult_x * st.sb_col_aspect * sb_piece_margin_mult;
  // x is the distance from the window's side in half-widths, each 320 virtual units. With icons at
  // size 0.08 and aspect 1 it is 0.208, so the left text starts at 66.56 and the right one ends at
  // 573.44. Without icons the margin is 9.6 units.
  float x = options.statsbar_piece_icons ? l.icon_size * 2.6f + (1 - st.sb_col_aspect) * l.icon_size * 0.7f : 0.03f;
  auto place = [&x](const char* const text[2], const char* out_text[2], float out_x[2]) {
    out_text[0] = text[0];
    out_text[1] = text[1];
    out_x[0] = x * 320;
    out_x[1] = 640 - x * 320;
  };
  // Each group moves x on only when it is shown, so a group that is off leaves no gap and the next
  // one takes its place.
  if (options.statsbar_piece_counts) {
    // Both counts live in one buffer, the second starting five characters in.
    const char* counts[2] = {num_pieces_str, num_pieces_str + 5};
    place(counts, l.counts, l.counts_x);
    x += 0.065f;
  }
  if (options.statsbar_timers) {
    const char* clocks[2] = {game_time_str[0], game_time_str[1]};
    place(clocks, l.clocks, l.clocks_x);
    x += 0.22f;
  }
  if (options.statsbar_names) {
    const char* names[2] = {MiscGetPlayerName(0), MiscGetPlayerName(1)};
    place(names, l.names, l.names_x);
  }
  if (options.statsbar_last_move) {
    l.last_move_label = LT(kLastMoveText);
    l.last_move = last_move_str;
  }
  *out = l;
}

void StatsbarInit() { StatsbarUpdate(); }

void StatsbarUpdate() {
  _StatsbarState& st = sb_state;
  st.sb_needs_updating = 4;
  if (options.statsbar_piece_icons) {
    // For a BOARD_SIZE of 8 the scales are 0.12 and 2; for 10 they are 0.15 and 2.5.
    st.sb_piece_size_mult_x = BOARD_SIZE * 0.12f * 0.125f;
    st.sb_piece_size_mult_yz = 2 * BOARD_SIZE * 0.125f;
  }
}

void StatsbarUpdateViewports() {
  const int h = static_cast<int>(options.statsbar_height * y_ratio);
  const bool top = options.statsbar_position == 0;
  SetViewport(&main_viewport, 0, top ? h : 0, WIDTH, HEIGHT - h);
  SetViewport(&sb_viewport, 0, top ? 0 : HEIGHT - h, WIDTH, h + 1);

  // The replay views leave r pixels free at the bottom of the window, and a bottom bar sits above
  // them. With HEIGHT 720, y_ratio 1.5 and a bar height of 30, r is 36, h is 45 and the bar starts
  // at 639.
  const int r = static_cast<int>(y_ratio * 24);
  int main_y = 0, main_h = HEIGHT - r + 1, bar_y = top ? 0 : HEIGHT - r - h;
  // Only modes 0 and 2 take the bar's height from the replay picture; in other modes the picture
  // keeps its full height and the bar overlaps it.
  if (options.replay_statsbar == 1 && (options.statsbar_mode == 0 || options.statsbar_mode == 2)) {
    main_h = HEIGHT - r - h + 1;
    main_y = top ? h : 0;
  }
  SetViewport(&replay_statsbar_viewport, 0, bar_y, WIDTH, h);
  SetViewport(&replay_main_viewport, 0, main_y, WIDTH, main_h);

  // Height 30 with x_ratio 1.5 gives 0.67, which narrows the icons; height 60 would give 1.33 and
  // is capped at 1.
  sb_state.sb_col_aspect = std::min(1.0f, options.statsbar_height / (30 * x_ratio));
  StatsbarUpdate();
}

void StatsbarRender(char where) {
  if (viewing_board) return;
  if (where == 0) {
    // Mode 0 hides the bar only in the game; the other values of where still draw it.
    if (options.statsbar_mode == 0) return;
    // Over a background picture the strip would keep what was drawn, so a
    // few frames after a change would do; but a swap leaves the back buffer
    // undefined here, so the strip is drawn every frame.
    if (options.statsbar_mode == 2 && options.show_background && sb_state.sb_needs_updating > 0)
      sb_state.sb_needs_updating--;
    ComGlMiscSetViewportToViewportStruct(&sb_viewport);
  } else if (where == 1) {
    if (!league_strip) return;
    ComGlMiscSetViewportToViewportStruct(league_strip);
  }

  _StatsbarLayout l;
  StatsbarGetLayout(&l);
  ComFreeTypeSetScale(&mui_ft_font, 1, 1);
  ComGlMiscPrepareFor2D(1);
  if (options.statsbar_background) Background(where);
  ComGlMiscDisableBlending();
  DrawTexts(l);
  if (options.statsbar_piece_icons) DrawIcons(l.icon_size);
  ComGlMiscRestoreAfter2D();

  if (where == 0) {
    // Mode 2 keeps the game beside the bar, so drawing continues in main_viewport unless Mui is
    // on. For other values of where the viewport is not put back, and the caller has to set the
    // next one.
    if (options.statsbar_mode == 2 && !MuiIsOn())
      ComGlMiscSetViewportToViewportStruct(&main_viewport);
    else
      ComGlMiscSetViewportFullScreen();
  }
}

void StatsbarSetLeagueViewport(const _ComGlDxViewport* viewport) { league_strip = viewport; }

void StatsbarReset() {
  sb_state = {};
  main_viewport = sb_viewport = replay_statsbar_viewport = replay_main_viewport = {0, 0, 640, 480, 0, 1};
}
