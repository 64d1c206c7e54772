// The game scene's 2D overlays: the computer's thinking bar, the message box,
// the game-over text and the players' photos. In 2D units a window spans -1..1
// both ways; the virtual 640x480 screen counts from its top left.
//
// State: the bar's values and the game-over colours in render_state.
#include "game/reversi_scene.h"

#include "core/com_frame_clock.h"
#include "engine/ai_search.h"
#include "game/game_models.h"
#include "game/options.h"
#include "game/pictures.h"
#include "game/reversi_board.h"
#include "game/reversi_font.h"
#include "game/reversi_game_state.h"
#include "game/reversi_scene_internal.h"
#include "graphics/com_freetype.h"
#include "graphics/com_gl_texture_quads.h"

#include <cmath>

namespace {

// 2D mode for a scope, entered only when it is not on already.
class Scoped2D {
 public:
  Scoped2D() { ComGlMiscPrepareFor2DIfNeeded(1, &entered_); }
  ~Scoped2D() {
    if (entered_) ComGlMiscRestoreAfter2D();
  }
  Scoped2D(const Scoped2D&) = delete;
  Scoped2D& operator=(const Scoped2D&) = delete;

 private:
  char entered_ = 0;
};

// The status bar is blended over the game at the given position (0 top, 1 bottom).
bool StatsbarOverlayAt(int position) { return options.statsbar_mode == 1 && options.statsbar_position == position; }

// The bar's target width: the search's progress from the engine's two counters.
float ThinkingTarget(char mode) {
  if (mode == 1) return 0.8f;
  const float n2 = static_cast<float>(BOARD_SIZE) * BOARD_SIZE;
  return calc_cur_thinking_pos1.load(std::memory_order_relaxed) / n2 +
         calc_cur_thinking_pos2.load(std::memory_order_relaxed) / (n2 * n2);
}

// One half of the bar, from the middle edge at x = 0 (the colour) to the outer
// edge at x = outer (black), as two triangles from `first`.
void SetBarHalf(unsigned first, float outer, float y0, float y1, const float* rgb) {
  _ComGlDxTriangleList* tl = &ci_tl;
  // Clockwise on the screen whichever side the half lies.
  const float a = outer < 0 ? outer : 0, b = outer < 0 ? 0 : outer;
  ComGlTriangleListSetPositions(tl, first, a, y0, 0, a, y1, 0, b, y1, 0);
  ComGlTriangleListSetPositions(tl, first + 1, a, y0, 0, b, y1, 0, b, y0, 0);
  // Vertices at the middle edge take the colour; those at the outer edge stay black.
  for (unsigned t = first; t < first + 2; t++)
    for (int v = 0; v < 3; v++) {
      const bool middle = tl->triangles[t].pos[v][0] == 0;
      ComGlTriangleListSetVertexColour(tl, t, v, middle ? rgb[0] : 0, middle ? rgb[1] : 0, middle ? rgb[2] : 0, 1);
    }
}

// The wandering values of the game-over colour: within 0.8..1 from a random
// start, but the echo's green within 0..0.2 from where it is.
void SetUpGameOverColours() {
  _ComMiscChangeVarFloat* c = render_state.game_over_colour;
  for (int i = 0; i < 3; i++) ComMiscSetupChangeVarFloat(200, 1000, 0.8f, 1.0f, 0, 0, 0, 0.2f, 1.0f, 1, &c[i]);
  ComMiscSetupChangeVarFloat(200, 1000, 0.0f, 0.2f, 0, 0, 0, 0.2f, 1.0f, 0, &c[3]);
}

// The picture of a colour in play: a computer's own, the network opponent's
// received one, or for a local player the user's (and in a two-player game the
// second player's for the other colour), the user's only when asked for.
_ComGlDxTexture* PhotoInPlay(int colour) {
  switch (player_type[colour]) {
    case PLAYER_TYPE_COMPUTER:
      return PicturesGetCompPic(computer_num[colour]);
    case PLAYER_TYPE_NET_OPPONENT:
      return PicturesGetUserPic(1);
    case PLAYER_TYPE_LOCAL:
    case PLAYER_TYPE_NET_LOCAL:
      if (game_type == GAME_TYPE_TWO_PLAYERS)
        return PicturesGetUserPic(colour == options.two_players.colours_swapped ? 0 : 1);
      return options.photo_yours ? PicturesGetUserPic(0) : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

void RenderComputerProgressIndicator(char mode) {
  _RenderState& s = render_state;
  if (mode != 0 && mode != 1) {
    s.comp_thinking_width = 0;
    return;
  }
  if (!options.thinking_indicator) return;
  const float t = ThinkingTarget(mode);
  if (mode == 0 && t == 0)
    s.comp_thinking_width = 0;
  else
    s.comp_thinking_width += (t - s.comp_thinking_width) * 0.1f;

  const float h = options.thinking_indicator_height / 240.0f;
  const float sb = (options.statsbar_height - 1) / 240.0f;
  float top;
  if (options.thinking_indicator_position == 1)
    top = StatsbarOverlayAt(1) ? sb + h - 1 : h - 1;
  else
    top = StatsbarOverlayAt(0) ? 1 - sb : 1;

  float rgb[3];
  if (s.comp_thinking_blend_in < 1) s.comp_thinking_blend_in = std::fmin(1.0f, s.comp_thinking_blend_in + n3d_per_second);
  for (int i = 0; i < 3; i++) rgb[i] = options.thinking_indicator_colour[i] * s.comp_thinking_blend_in;
  const float w = s.comp_thinking_width;
  SetBarHalf(0, -w, top - h, top, rgb);
  SetBarHalf(2, w, top - h, top, rgb);

  Scoped2D in_2d;
  RenderScopedBlend blend(4);
  ComGlMiscClearTexture();
  ComGlTriangleListSetupAndDraw(&ci_tl);
}

void RenderMessageBox() {
  _ComFreeTypeFont* font = &mui_ft_font;
  ComFreeTypeSetScale(font, 1.5f, 2.0f);
  ComFreeTypeSetColour(font, 1, 1, 1, 1);
  const float w = ComFreeTypeGetStringWidth(font, message_str) + 30;
  const float h = 2 * ComFreeTypeGetFontHeight(font, 1);
  const float y = message_pos == 1 ? 50.0f : 240.0f;
  {
    Scoped2D in_2d;
    ComGlTexturePositionFloatRatioedAndDraw(&msg_tex, 320 - w / 2, y - h / 2, w, h);
    ComFreeTypePrepareForDrawing(CFT_MODE_VIRTUAL);
    ComFreeTypeDrawStringAlign(font, 320, y, 1, 1, message_str, 0);
    ComFreeTypeRestoreAfterDrawing();
  }
  ComFreeTypeSetScale(font, 1, 1);
}

void RenderGameOverText() {
  _ComMiscChangeVarFloat* c = render_state.game_over_colour;
  if (!c[0].set_up) SetUpGameOverColours();
  float v[4];
  for (int i = 0; i < 4; i++) v[i] = ComMiscChangeVarFloatTick(&c[i]);
  const float s = 2.5f * game_over_throb;

  _ComFreeTypeFont* font = &mui_ft_font;
  ComFreeTypePrepareForDrawing(CFT_MODE_VIRTUAL);
  ComGlMiscEnableBlendingType(5);
  ComFreeTypeSetColour(font, v[0], v[1], 0, 1);
  ComFreeTypeSetScale(font, s, 3 * s);
  ComFreeTypeDrawStringAlign(font, 320, 240, 1, 1, win_string, 0);
  // The echo, a little larger, adds its glow.
  ComGlMiscEnableBlendingType(8);
  ComFreeTypeSetColour(font, v[2], v[3], 0, 1);
  ComFreeTypeSetScale(font, 1.01f * s, 3.12f * s);
  ComFreeTypeDrawStringAlign(font, 320, 240, 1, 1, win_string, 0);
  ComFreeTypeRestoreAfterDrawing();
  ComFreeTypeSetScale(font, 1, 1);
}

void RenderPhotos(char mode) {
  if (!options.photos || viewing_board) return;
  if (game_type == GAME_TYPE_NETWORK && !options.mp_details.show_pictures) return;
  _ComGlDxTexture* pic[2] = {};
  for (int c = 0; c < 2; c++) pic[c] = mode == 2 ? RenderReplayPic(static_cast<char>(c)) : PhotoInPlay(c);
  // A computer's picture alone, in the middle, when the user's is not shown.
  int lone = -1;
  const bool computer[2] = {player_type[0] == PLAYER_TYPE_COMPUTER, player_type[1] == PLAYER_TYPE_COMPUTER};
  if (mode != 2 && computer[0] != computer[1] && !options.photo_yours && options.photo_centre) {
    lone = computer[0] ? 0 : 1;
    pic[1 - lone] = nullptr;
  }

  const float q = options.photo_height;
  const float sb_raise = 2.0f * options.statsbar_height / 480.0f;
  float y0, y1;
  if (options.photo_position == 1) {
    y0 = -1;
    y1 = 2 * q - 1;
    if (StatsbarOverlayAt(1) && options.statsbar_background) y0 += sb_raise, y1 += sb_raise;
  } else if (options.photo_position == 2) {
    y0 = -q;
    y1 = q;
  } else {
    y0 = 1 - 2 * q;
    y1 = 1;
    if (StatsbarOverlayAt(0) && options.statsbar_background) y0 -= sb_raise, y1 -= sb_raise;
  }

  Scoped2D in_2d;
  RenderScopedBlend blend(8);
  for (int c = 0; c < 2; c++) {
    if (!pic[c] || !pic[c]->created) continue;
    float x0 = c == 0 ? -1 : 1 - q;
    if (c == lone) x0 = -q / 2;
    float b = options.photo_transparency;
    // The side not to move (after the game every side but the winner's) is dimmed.
    const int highlighted = game_over ? winner : player;
    if (mode != 1 && options.photo_highlight && c != highlighted) b *= 0.3f;
    ComGlMiscDrawTexturePartPureWithColourFloat(x0, y0, q, y1 - y0, 0.01f, 0.01f, 0.99f, 0.99f, b, b, b, 1,
                                                &pic[c]->image);
  }
}
