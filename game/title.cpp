// The animated title. State: misc_title_col, misc_title_state.
#include "game/title.h"

#include "core/com_frame_clock.h"
#include "core/com_misc_utils.h"
#include "game/cameras.h"
#include "game/game_models.h"
#include "game/options.h"
#include "graphics/com_gl_lights.h"
#include "graphics/com_gl_matrices.h"
#include "graphics/com_gl_misc.h"
#include "graphics/xfile/com_gl_xfile.h"

#include <cmath>

// Draws the title model's letters and its bar, one step of animation per frame. MiscRenderTitle
// sets up 2D and the light and hands the state's fields to MiscDoRenderTitle, which moves the
// colour, has MiscTitleAnimate advance the zoom or the sweep and spin and fill a pose, then draws
// the parts from that pose. Progress between frames lives in misc_title_state, the current colour
// in misc_title_col. A reset call starts the intro and sets the sweep and spin timers without
// drawing; the calls after it draw.
float misc_title_col[3] = {1, 1, 1};
_MiscTitleState misc_title_state;

const uint8_t misc_title_wheel[TITLE_NUM_WHEEL_COLOURS][3] = {
    {251, 139, 19}, {250, 212, 0},  {189, 216, 96}, {62, 178, 92},  {108, 224, 165}, {107, 154, 211}, {44, 96, 226},
    {79, 70, 252},  {141, 107, 229}, {215, 158, 242}, {211, 125, 161}, {190, 22, 94},  {240, 49, 40},
};

namespace {

constexpr float kTitleX = 0, kTitleY = 0.95f, kTitleZ = 0.05f;
constexpr float kColourRate = 0.25f;  // per second
// Letter i has alpha |i - position| / 15, at most 1, so the band is gone once it is 15 letters
// away. At 29 letter 14 is back to 15/15; at -14 letter 0 stands at 14/15, nearly opaque.
constexpr float kSweepTop = 29, kSweepBottom = -14;

// True once now has reached t (a wrap of the clock is no jump).
bool TimeHasCome(uint32_t now, uint32_t t) { return static_cast<int32_t>(now - t) >= 0; }

void ArmTimers() {
  _MiscTitleState& s = misc_title_state;
  s.next_sweep_time = n3d_current_time + 2000 + static_cast<uint32_t>(ComMiscRand() % 60) * 800;
  s.next_spin_time = n3d_current_time + 2000 + static_cast<uint32_t>(ComMiscRand() % 60) * 1000;
  for (float& a : s.letter_angle) a = 0;
}

// Moves value toward target by step, stopping on it.
void Approach(float& value, float target, float step) {
  // The clamp lands exactly on the target. MiscChangeTitleColours compares the floats with ==, so
  // a colour that stopped just short would not count as arrived.
  if (value < target)
    value = std::fmin(value + step, target);
  else if (value > target)
    value = std::fmax(value - step, target);
}

void ChooseNextColour() {
  _MiscTitleState& s = misc_title_state;
  if (ComMiscRandChance(2)) {  // 2 in 3: the next colour of the wheel
    if (s.wheel_dir == 0)
      s.wheel_dir = ComMiscRandSign();
    else if (ComMiscRand1InN(6))
      s.wheel_dir = -s.wheel_dir;
    // White is -1, so after it the wheel is entered at an end: direction +1 gives 0, direction -1
    // gives -2, which wraps to 12.
    int next = s.last_wheel_colour + s.wheel_dir;
    if (next > TITLE_NUM_WHEEL_COLOURS - 1) next = 0;
    if (next < 0) next = TITLE_NUM_WHEEL_COLOURS - 1;
    s.last_wheel_colour = next;
    for (int c = 0; c < 3; c++) s.target_col[c] = misc_title_wheel[next][c] / 255.0f;
  } else {
    s.last_wheel_colour = -1;
    for (float& c : s.target_col) c = 1;
  }
  s.next_col_change_time = n3d_current_time + static_cast<uint32_t>(ComMiscRand() % 20) * 900;
  s.col_moving = 0;
}

void Sweep(char* sweep) {
  _MiscTitleState& s = misc_title_state;
  if (*sweep) {
    s.sweep_pos += s.sweep_dir * s.sweep_speed * n3d_per_second;
    // The position stays where the band ended and the next start turns the direction, so a sweep
    // that ran up past 29 is followed by one running down from there.
    if ((s.sweep_dir > 0 && s.sweep_pos > kSweepTop) || (s.sweep_dir < 0 && s.sweep_pos < kSweepBottom)) *sweep = 0;
    return;
  }
  if (!TimeHasCome(n3d_current_time, s.next_sweep_time)) return;
  if (!s.sweep_first_time) *sweep = 1;
  s.sweep_first_time = 0;
  s.next_sweep_time = n3d_current_time + 2000 + static_cast<uint32_t>(ComMiscRand() % 60) * 800;
  s.sweep_speed = 3 + ComMiscRandFloat(40, 0);
  s.sweep_dir = -s.sweep_dir;
}

void Spin(float* spin) {
  _MiscTitleState& s = misc_title_state;
  if (*spin > 0) {
    *spin = std::fmax(*spin - s.spin_speed * n3d_per_second, 0.0f);
    return;
  }
  if (!TimeHasCome(n3d_current_time, s.next_spin_time)) return;
  if (!s.spin_first_time) {
    *spin = 360;
    s.letter_step = ComMiscRandFloat(22, 1);
    // A start above 360 is the letter's delay. With a step of 5, letter 3 starts at 375 and lies
    // flat until the shared angle has dropped to 345, where 345 + 15 is no longer above 360.
    for (int i = 0; i < TITLE_NUM_LETTERS; i++) s.letter_angle[i] = 360 + i * s.letter_step;
  }
  s.spin_speed = 100 + ComMiscRandFloat(400, 0);
  s.next_spin_time = n3d_current_time + 2000 + static_cast<uint32_t>(ComMiscRand() % 60) * 1000;
  s.spin_first_time = 0;
}

// Letter i's turn this frame, and its angle for the next.
float LetterTurn(int i, float spin) {
  _MiscTitleState& s = misc_title_state;
  float& a = s.letter_angle[i];
  if (a > 360) {  // waits its turn
    a = i * s.letter_step + spin;
    return 0;
  }
  if (a > 0) {
    float shown = a;
    // The letter keeps its distance behind the shared angle while that runs; once it is 0 the
    // letter covers the rest, about 15 degrees for letter 3 at a step of 5, at the same speed.
    if (spin > 0)
      a = spin + i * s.letter_step;
    else
      a = std::fmax(a - s.spin_speed * n3d_per_second, 0.0f);
    return shown;
  }
  return 0;
}

void DrawPart(int part, const float* colour, float alpha, float x_scale, float angle) {
  ComGlXfileSetPartColourWithAlpha(MODEL_TITLE, part, colour[0], colour[1], colour[2], alpha);
  ComGlMiscSetTransformMatrixPosScale(kTitleX, kTitleY, kTitleZ, x_scale, x_scale, 1);
  if (angle != 0) ComGlMiscMultTransformMatrixRotX(angle * COM_GL_DEG_TO_RAD, 0);  // takes radians
  ComGlXfileRenderPart(MODEL_TITLE, part, 0, 0, 1, 1, nullptr, nullptr);
}

void DrawBar() {
  _ComMaterial m;
  if (!ComGlXfileGetPartMaterial(MODEL_TITLE, 0, &m)) return;
  DrawPart(0, misc_title_col, m.diffuse[3], 1, 0);
}

}  // namespace

void MiscTitleReset() {
  misc_title_state = _MiscTitleState{};
  for (float& c : misc_title_col) c = 1;
}

void MiscChangeTitleColours() {
  _MiscTitleState& s = misc_title_state;
  if (!s.col_moving) {
    if (TimeHasCome(n3d_current_time, s.next_col_change_time)) s.col_moving = 1;
    return;
  }
  // The channels move at the same rate and so arrive apart: from white to the first wheel colour
  // red needs about 0.06 seconds, blue about 3.7. The next colour waits for the last of them.
  if (misc_title_col[0] == s.target_col[0] && misc_title_col[1] == s.target_col[1] &&
      misc_title_col[2] == s.target_col[2]) {
    ChooseNextColour();
    return;
  }
  for (int c = 0; c < 3; c++) Approach(misc_title_col[c], s.target_col[c], kColourRate * n3d_per_second);
}

void MiscTitleAnimate(char* intro_step, float* x_scale, char* sweep, float* spin, _MiscTitlePose* pose) {
  _MiscTitlePose p = {};
  for (float& a : p.letter_alpha) a = 1;
  if (*intro_step != 0) {
    const float dt = n3d_per_second;
    switch (*intro_step) {
      case 1:
        *x_scale -= 8 * dt;
        if (*x_scale <= 0.95f) *x_scale = 0.95f, *intro_step = 2;
        break;
      case 2:
        *x_scale += 4 * dt;
        if (*x_scale >= 1.02f) *x_scale = 1.02f, *intro_step = 3;
        break;
      default:
        *x_scale -= 3 * dt;
        if (*x_scale <= 1.0f) *x_scale = 1.0f, *intro_step = 0;
        break;
    }
    p.intro = 1;
    p.x_scale = *x_scale;
    if (pose) *pose = p;
    return;
  }
  p.x_scale = 1;
  Sweep(sweep);
  Spin(spin);
  _MiscTitleState& s = misc_title_state;
  for (int i = 0; i < TITLE_NUM_LETTERS; i++) {
    // With the band at 7, letter 7 is invisible, letter 4 has alpha 0.2 and letters 0 and 14 about
    // 0.47.
    if (*sweep) p.letter_alpha[i] = std::fmin(std::fabs(i - s.sweep_pos) / 15.0f, 1.0f);
    p.letter_angle[i] = LetterTurn(i, *spin);
  }
  if (pose) *pose = p;
}

void MiscDoRenderTitle(char* intro_step, float* x_scale, char* sweep, float* spin, char mode) {
  // Tested before show_title, so the timers are set even while the title is switched off.
  if (mode == 1) {
    ArmTimers();
    return;
  }
  if (!options.show_title) return;
  ComGlMiscTurnOffDepthBuffer();
  MiscChangeTitleColours();
  ComGlMiscEnableBlendingType(8);
  _MiscTitlePose pose;
  MiscTitleAnimate(intro_step, x_scale, sweep, spin, &pose);
  for (int i = 0; i < TITLE_NUM_LETTERS; i++)
    DrawPart(i + 1, misc_title_col, pose.letter_alpha[i], pose.x_scale, pose.letter_angle[i]);
  if (options.show_title == 2) DrawBar();
  ComGlMiscSetTransformMatrixIdentity();
  ComGlMiscDisableBlending();
  ComGlMiscTurnOnDepthBuffer();
}

void MiscRenderTitle(char reset) {
  _MiscTitleState& s = misc_title_state;
  if (reset) {
    s.intro_step = 1;
    s.x_scale = 2.5f;
    s.sweep = 0;
    s.spin = 0;
    MiscDoRenderTitle(&s.intro_step, &s.x_scale, &s.sweep, &s.spin, 1);
    return;
  }
  if (!options.show_title) return;
  ComGlMiscPrepareFor2D(0);
  ComGlLightsSetDirectionalLightSystem();
  ComGlLightsSetDirectionalLightAttributes(1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 1);
  MiscDoRenderTitle(&s.intro_step, &s.x_scale, &s.sweep, &s.spin, 0);
  ComGlMiscRestoreAfter2D();
  GameUpdateLights(2);
}
