// The credits screen: laying the lines out, scrolling them by the frame time,
// the now-playing mark, and drawing each line in several additive passes.
//
// State: the lines, the scroll range, the speed measurement, the now-playing
// line, and the drawing's sway phases and detail check.
#include "screens/credits.h"

#include "core/com_frame_clock.h"
#include "core/com_misc_utils.h"
#include "core/com_text.h"
#include "data/lang_layout.h"
#include "data/music_songs.h"
#include "game/options.h"
#include "game/reversi_demo.h"
#include "game/reversi_font.h"
#include "game/title.h"
#include "graphics/com_freetype.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_misc.h"
#include "mui/com_screen.h"
#include "mui/mui.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_boxes.h"
#include "screens/screens.h"
#include "shell/com_events.h"
#include "shell/com_misc.h"

#include <cstdio>

// The gaps after each line, in units of 15.
static const int8_t credit_gaps[CREDITS_NUM_LINES] = {
    1, 4, 4, 1, 4, 1, 1, 1, 4, 1, 1, 4, 4,  // maker, product, author, artist, font, "MUSIC"
    1, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1, 2,     // songs 0 to 2
    1, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1, 2,     // songs 3 to 5
    1, 1, 4,                                // testing
};

_CreditLine credit_line[CREDITS_NUM_LINES];
// The scroll position wraps between these two. At the end, 1070, the last line (y 1085) has d =
// -15 in CreditsRender and is still drawn, at a size factor of 0.45.
float cr_start_pos = -10, cr_end_pos = 1070;
float cr_per_second = 0.1f;
uint32_t cr_last_time = 0;
int cr_now_playing_line = -1;
int muiCreditsBack = -1;

namespace {

struct _CreditsState {
  int ticks = 0;
  float phase[2] = {0, 0};
  uint32_t last_detail_check = 0;
};
_CreditsState credits_state;

constexpr float kDegToRad = 0.017453292f;

}  // namespace

// Leaves the line positions and the scroll position in the profile alone; CreditsStartingCB works
// the former out again.
void CreditsReset() {
  cr_per_second = 0.1f;
  cr_last_time = 0;
  cr_now_playing_line = -1;
  credits_state = {};
}

void CreateCreditsMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateCreditsMuiBoxes();
}

void CreateCreditsMuiBoxesNoRemove() { DoCreateCreditsMuiBoxes(); }

void DoCreateCreditsMuiBoxes() {
  muiCreditsBack = MuiAddNewScreenBox(0, 0, 640, 480, CreditsBackCB);
  MuiSetType(muiCreditsBack, MUI_TYPE_BUTTON);
  MuiSetBitmap(muiCreditsBack, "bmp_none");
  MuiSetButtonDrawType(muiCreditsBack, MUI_DRAW_CENTRED);
  MuiSetEscape(muiCreditsBack, 1);
}

void CreditsStartingCB() {
  // CreditsBackCB turns the cursor on again.
  ComWinTurnOffCursor();
  // Puts the last measurement back by four ticks' worth of time, so that the next one does not
  // span the whole time since the screen was last shown. With n3d_per_second at 0.02 the mark lies
  // 80 ms back, and a measurement on the very next tick gives about 0.02. The tick counter is not
  // restarted here, so that measurement comes after one to four ticks.
  cr_last_time = n3d_current_time - (uint32_t)(4000 * n3d_per_second);
  // The kept detail is held to 5..25 on entry, although CreditsRender may raise it to 50 while the
  // screen runs; a visit that ended at 40 is followed by one that starts at 25.
  if (options.credits_detail < 5) options.credits_detail = 5;
  if (options.credits_detail > 25) options.credits_detail = 25;
  float y = 140;
  for (int i = 0; i < CREDITS_NUM_LINES; i++) {
    credit_line[i].gap = credit_gaps[i];
    credit_line[i].y = y;
    y += 15.0f * credit_gaps[i];
  }
  CreditsUpdateCurrentSong();
}

void CreditsUpdateCurrentSong() {
  if (!MuiIsOn() || screen_credits < 0 || ComScreenGetCurrent() != screen_credits) return;
  cr_now_playing_line = -1;
  for (int s = 0; s < MUSIC_NUM_SONGS; s++)
    if (s == options.music_song && options.music_on && options.music_menu_volume > 0) cr_now_playing_line = 15 + 4 * s;
}

void CreditsTickCB() {
  _CreditsState& s = credits_state;
  // Measuring over four ticks evens out single slow frames. The divisor 4000 is four ticks times
  // 1000 ms: 80 ms over four ticks gives 0.02 seconds per tick.
  if (++s.ticks % 4 == 0) {
    cr_per_second = (float)(n3d_current_time - cr_last_time) / 4000.0f;
    cr_last_time = n3d_current_time;
  }
  MiscChangeTitleColours();
  float& p = options.credits_position;
  if (key_down[CME_KEY_UP]) {
    p -= 70 * cr_per_second;
    // Wraps to one below the end, because the end itself would be sent back to the start by the
    // check further down.
    if (p < cr_start_pos) p = cr_end_pos - 1;
  } else if (key_down[CME_KEY_DOWN]) {
    p += 70 * cr_per_second;
  } else if (!key_down[CME_KEY_SPACE]) {
    p += 10 * cr_per_second;
  }
  // A full pass starts over from the top, and it also ends a running demo.
  if (p >= cr_end_pos) {
    p = cr_start_pos;
    if (DemoIsOn()) DemoStop(1);
  }
}

void CreditsBackCB(signed char) {
  // During a demo a click or Escape does nothing here; the demo ends when the scroll reaches its
  // end in CreditsTickCB.
  if (DemoIsOn()) return;
  ScreensGoBack();
  ComWinTurnOnCursor();
}

void CreditsRender() {
  _CreditsState& s = credits_state;
  // The phases are kept in credits_state, so the sway goes on smoothly from one draw to the next.
  const float a = ComMiscThrobEffect(&s.phase[0], 0.1f * n3d_per_second) * 40 - 20;
  const float b = ComMiscThrobEffect(&s.phase[1], 0.07f * n3d_per_second) * 10 - 5;
  int32_t& level = options.credits_detail;
  // The detail moves by at most one pass a second. Frame rates from 20 to 40 leave it unchanged,
  // which keeps it from swinging up and down around a single limit.
  if (n3d_current_time - s.last_detail_check > 1000) {
    s.last_detail_check = n3d_current_time;
    if (n3d_frame_rate >= 41 && level < 50) level++;
    if (n3d_frame_rate <= 19 && level > 5) level--;
  }
  // The level divides below and counts the passes, so it must not reach 0.
  if (level < 5) level = 5;
  // Each pass gets a share of the brightness, so the total hardly depends on the level. At level 5
  // the step is 0.02 and the passes add up to 0.14; at level 50 it is 0.002 and they add up to
  // 0.149.
  const float step = 0.1f / (float)level;
  const float sx = 4.8f / (float)WIDTH, sy = 7.2f / (float)HEIGHT;
  const float p = options.credits_position;

  char depth_was_on = 0;
  // Remembers whether the depth buffer was on, so that the end of the function turns it back on
  // only in that case.
  ComGlMiscTurnOffDepthBufferIfNeeded(&depth_was_on);
  ComGlMiscPrepareFor2D(1);
  ComFreeTypePrepareForDrawingPure();
  ComGlMiscEnableSpecificBlending(CM_BLEND_ONE, CM_BLEND_ONE);
  char now_playing[64];
  snprintf(now_playing, sizeof now_playing, "( %s )", LT(291));  // "Now Playing"
  for (int i = 0; i < CREDITS_NUM_LINES; i++) {
    // d grows as the text scrolls, and c, used for both size and brightness, falls with it: d =
    // -400 gives 4.3, d = 0 gives 0.3, and at d = 30 c is 0 and the line is gone.
    const float d = p - credit_line[i].y;
    const float c = 0.3f - d / 100.0f;
    if (!(c > 0 && d > -400 && d < 400)) continue;
    const char* text = i == cr_now_playing_line ? now_playing : ListString(STRS_CREDIT, i);
    if (!text) continue;
    // Lines in a group of four get the factors -2, -1, 0 and 1, so neighbours sway by different
    // angles.
    const float angle = a + b * (float)((i % 4) - 2);
    // Centred by the game font's own width of the line.
    ComFreeTypeSetScale(&mui_ft_font, 1, 1);
    const float x_offset = -ComFreeTypeGetStringWidth(&mui_ft_font, text) / 2;
    for (int k = 0; k < level; k++) {
      const float f = k == 0 ? step : step * (1.0f + (float)k / (float)level);
      ComFreeTypeSetScale(&mui_ft_font, 1, 1);
      ComFreeTypeSetColour(&mui_ft_font, f * misc_title_col[0] * c, f * misc_title_col[1] * c,
                           f * misc_title_col[2] * c, 0.5f);
      // Outermost first: the turn about the centre, up to the top edge, the
      // shrink, then the line's own place.
      ComGlMiscMultTransformMatrixResetToIdentity(0);
      // Pass 0 is not turned and later passes fan out to just under half the angle: at level 5 and
      // 20 degrees, pass 4 is turned by 8 degrees.
      ComGlMiscMultTransformMatrixRotZ(angle * (float)k / (2.0f * (float)level) * kDegToRad, 0);
      ComGlMiscMultTransformMatrixPos(0, 1, 0, 0);
      ComGlMiscMultTransformMatrixScale((1 - f) * sx * c, (1 - f) * sy * c, 1, 0);
      ComGlMiscMultTransformMatrixPos(x_offset, d, 0, 0);
      ComFreeTypeDrawString(&mui_ft_font, 0, 0, text);
    }
  }
  ComFreeTypeRestoreAfterDrawing();
  ComGlMiscRestoreAfter2D();
  ComGlMiscDisableBlending();
  if (depth_was_on) ComGlMiscTurnOnDepthBuffer();
  // Opaque, so that text drawn later without a colour of its own shows.
  ComFreeTypeSetColour(&mui_ft_font, 1, 1, 1, 1);
}
