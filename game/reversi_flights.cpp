// Piece flights and the logo. A flight waits its delay, rises to its lift
// height, turns to the mover's colour while it travels at that height, then
// comes down on its target; a local player's flight follows the cursor and
// ends on arrival, the others pause 100 ms after landing. The logo fades at 4
// per second and turns at 20 degrees per second while it shows.
//
// State: the anim_* globals.
#include "game/reversi_flights.h"

#include "core/com_debug.h"
#include "core/com_frame_clock.h"
#include "game/board_geometry.h"
#include "game/boards.h"
#include "game/cameras.h"
#include "game/game_models.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_game_state.h"
#include "game/statsbar.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_lights.h"
#include "graphics/com_gl_misc.h"
#include "graphics/xfile/com_gl_xfile.h"

// Moves one piece at a time from a holder to a square, and fades and turns the logo independently
// of it. AnimTakePieceFromHolder fills anim_ph with the whole plan of a flight, AnimTick advances
// it by phases and reports 1 when it is over, and AnimRender draws the piece at anim_pos and
// anim_rot. The end of a flight does not clear anim_state; AnimTurnOffAll does. The logo's show
// flag states what is wanted, and AnimLogoTick brings the opacity there.
_AnimPieceFlight anim_ph;
uint8_t anim_state = 0;
uint8_t anim_blend = 0;
_Vector3d anim_pos, anim_rot;
_Vector3d anim_comp_move_pos, anim_mp_opp_move_pos;

uint8_t anim_show_logo = 0;
float anim_logo_blend = 0;
float anim_logo_rot = 0;
float anim_logo_scale = 3.0f;

namespace {

constexpr uint32_t FLIGHT_DELAY = 300;
constexpr uint32_t FLIGHT_END_PAUSE = 100;
constexpr float LOGO_FADE_RATE = 4.0f;   // opacity per second
constexpr float LOGO_TURN_RATE = 20.0f;  // degrees per second
constexpr int LOGO_VIEWPORT = 200;       // pixels, at the window's bottom-left corner

// Whether the flight animation of a kind is on in the profile.
bool AnimOnForKind(uint8_t kind) {
  return kind == ANIM_KIND_COMPUTER ? options.computer_play_anim != 0 : options.pick_up_anim != 0;
}

// Outside the replay player a flight whose animation is off is over at once.
bool AnimSkipped() {
  if (replay_on) return false;
  if (!AnimOnForKind(anim_ph.kind)) return true;
  if (game_type == GAME_TYPE_LEAGUE_COMPUTER && !options.league_anims) return true;
  if (game_type == GAME_TYPE_DEMO && !options.demo.demo_show_anims) return true;
  return false;
}

_Vector3d Vec(const float* v) { return {v[0], v[1], v[2]}; }

// Moves one angle toward its target at rate degrees per second; true there.
bool TurnToward(float* angle, float target, float rate) {
  float step = rate * n3d_per_second;
  if (*angle < target) {
    *angle += step;
    if (*angle > target) *angle = target;
  } else if (*angle > target) {
    *angle -= step;
    if (*angle < target) *angle = target;
  }
  return *angle == target;
}

}  // namespace

// AnimTakePieceFromHolder copies this point into the flight, so it has to be set before the piece
// is taken; a later change does not redirect the flight.
void AnimSetCompMovePos(const _Vector3d* p) { anim_comp_move_pos = *p; }
void AnimSetMpOpponentMovePos(const _Vector3d* p) { anim_mp_opp_move_pos = *p; }

void AnimTakePieceFromHolder(int8_t side, int8_t colour, char kind, int slot) {
  _AnimPieceFlight& f = anim_ph;
  f = {};
  f.phase = 0;
  f.side = side;
  f.colour = colour;
  f.slot = (uint32_t)slot;
  f.kind = (uint8_t)kind;
  f.is_computer = kind == ANIM_KIND_COMPUTER;
  f.start_time = n3d_current_time;
  f.delay = kind == ANIM_KIND_COMPUTER ? 0 : FLIGHT_DELAY;
  f.end_pause = FLIGHT_END_PAUSE;

  // The slot's place; an index outside the holders reads slot 0 of holder 0.
  int h = side == 1 ? 1 : 0;
  int s = slot >= 0 && slot < HOLDER_SLOTS ? slot : 0;
  const _Vector3d& from = holder_pos[h][s];
  f.lift_height = from.z + 3.0f * piece_width;

  float rate = kind == ANIM_KIND_COMPUTER ? options.computer_play_anim_speed : options.pick_up_anim_speed;
  if (replay_on) rate = options.replay_pick_up_speed * options.replay_move_time;
  // A rate of 1 gives a lift of 20 units per second, a turn of 1000 degrees per second and a
  // travel speed of 30 for the computer or 40 for the other kinds.
  f.speed = 20.0f * rate;
  f.turn_rate = 50.0f * f.speed;
  f.move_rate = (kind == ANIM_KIND_COMPUTER ? 1.5f : 2.0f) * f.speed;

  const _Vector3d& target = kind == ANIM_KIND_NETWORK ? anim_mp_opp_move_pos
                            : kind == ANIM_KIND_LOCAL ? cursor_pos
                                                      : anim_comp_move_pos;
  f.final_target[0] = target.x;
  f.final_target[1] = target.y;
  f.final_target[2] = target.z;
  f.travel_target[0] = target.x;
  f.travel_target[1] = target.y;
  // Travel heads for one piece_width above the plane whatever the lift height was, so the piece
  // can change height on the way; the last phase covers the rest down to the final target.
  f.travel_target[2] = piece_width;
  f.target_rot[0] = 0;
  f.target_rot[1] = colour == 1 ? 180.0f : 0.0f;
  f.target_rot[2] = 0;

  anim_pos = from;
  // Read before the slot is emptied below, as it decides which way up the piece starts.
  int8_t face = holder_slot[h * HOLDER_SLOTS + s];
  if (face == 1) {
    anim_rot = {90, 270, 0};
  } else {
    if (face != 0)
      DebugError("AnimTakePieceFromHolder", "Invalid holder slot - side: %d  col: %d piece: %d", side, colour, slot);
    anim_rot = {90, 90, 0};
  }
  // A white-faced piece starts at 270; if it must end black at 0, it starts from -90 instead and
  // turns 90 degrees, not 270. With the white target of 180 the difference is 90 and nothing
  // changes.
  if (anim_rot.y - f.target_rot[1] > 180.0f) anim_rot.y -= 360.0f;  // turn the short way

  holder_slot[h * HOLDER_SLOTS + s] = SQUARE_EMPTY;
  anim_state = 1;
  anim_blend = kind != ANIM_KIND_COMPUTER;
}

// Returns 1 when the flight is over. Phases: 0 waits, 1 lifts, 2 travels and turns, 3 comes down,
// 4 pauses after landing.
char AnimDoPieceFromHolder() {
  _AnimPieceFlight& f = anim_ph;
  // Asked on each call, so switching the animation off during a flight ends it on the next tick.
  if (AnimSkipped()) return 1;
  bool local = f.kind == ANIM_KIND_LOCAL;
  // Runs on into phase 1 in the same call, so a computer's flight, with a delay of 0, rises from
  // its first tick.
  if (f.phase == 0 && n3d_current_time - f.start_time >= f.delay) f.phase = 1;
  if (f.phase == 1) {
    anim_pos.z += f.speed * n3d_per_second;
    if (anim_pos.z >= f.lift_height) {
      anim_pos.z = f.lift_height;
      f.phase = 2;
    }
    return 0;
  }
  if (f.phase == 2) {
    if (local) {
      f.travel_target[0] = cursor_pos.x;
      f.travel_target[1] = cursor_pos.y;
    }
    bool turned = TurnToward(&anim_rot.x, f.target_rot[0], f.turn_rate);
    // TurnToward stands left of the && so that it runs even when an earlier axis has not arrived;
    // the other way round the axes would turn one after another.
    turned = TurnToward(&anim_rot.y, f.target_rot[1], f.turn_rate) && turned;
    turned = TurnToward(&anim_rot.z, f.target_rot[2], f.turn_rate) && turned;
    _Vector3d travel = Vec(f.travel_target);
    bool there = AnimIncrement3(&anim_pos, &travel, f.move_rate);
    if (turned && there) f.phase = 3;
    return 0;
  }
  if (f.phase == 3) {
    if (local) {
      f.final_target[0] = cursor_pos.x;
      f.final_target[1] = cursor_pos.y;
    }
    _Vector3d final_target = Vec(f.final_target);
    if (!AnimIncrement3(&anim_pos, &final_target, f.move_rate)) return 0;
    if (local) return 1;
    f.land_time = n3d_current_time;
    f.phase = 4;
    return 0;
  }
  if (f.phase == 4) return n3d_current_time - f.land_time >= f.end_pause ? 1 : 0;
  return 0;
}

char AnimTick() {
  // 0 means both no flight and a flight still under way. After a flight ends, further ticks can go
  // on returning 1 until AnimTurnOffAll.
  if (anim_state != 1) return 0;
  return AnimDoPieceFromHolder();
}

void AnimRender() {
  if (anim_state != 1 || !AnimOnForKind(anim_ph.kind)) return;
  _ComGlBlendingState kept = ComGlMiscKeepBlendingState();
  if (anim_blend) {
    ComGlMiscEnableBlendingType(0);
    ComGlXfileSetAlphaLevel(BOARD_PIECE_MODEL, 0.6f);
  }
  ComGlMiscSetTransformMatrixPosRotVec3Deg(&anim_pos, &anim_rot);
  ComGlXfileRender(BOARD_PIECE_MODEL);
  // The opacity belongs to the shared model, so whatever is drawn with it next would otherwise
  // stay at 0.6.
  if (anim_blend) ComGlXfileSetAlphaLevel(BOARD_PIECE_MODEL, 1.0f);
  ComGlMiscPutBackBlendingState(&kept);
}

void AnimTurnOffAll() { anim_state = 0; }

// The axis with the farthest to go moves at speed and the others in proportion, which keeps the
// path straight. With distances 3, 4 and 0, speed 10 and n3d_per_second 0.1 the steps are 0.75, 1
// and 0, so the speed along a slanting path is higher than speed itself.
char AnimIncrement3(_Vector3d* pos, const _Vector3d* target, float speed) {
  float* p[3] = {&pos->x, &pos->y, &pos->z};
  const float t[3] = {target->x, target->y, target->z};
  float d[3], m = 0;
  for (int i = 0; i < 3; i++) {
    d[i] = t[i] > *p[i] ? t[i] - *p[i] : *p[i] - t[i];
    if (d[i] > m) m = d[i];
  }
  // Already at the target; going on would divide by zero.
  if (!(m > 0)) return 1;
  char there = 1;
  for (int i = 0; i < 3; i++) {
    float step = d[i] * speed / m * n3d_per_second;
    if (*p[i] < t[i]) {
      *p[i] += step;
      if (*p[i] > t[i]) *p[i] = t[i];
    } else if (*p[i] > t[i]) {
      *p[i] -= step;
      if (*p[i] < t[i]) *p[i] = t[i];
    }
    if (*p[i] != t[i]) there = 0;
  }
  return there;
}

char AnimIncrement(float* value, float target, float speed) {
  return TurnToward(value, target, speed) ? 1 : 0;
}

// ---- The logo ----

void AnimUpdateLogoBlend() { ComGlXfileSetAlphaLevel(MODEL_LOGO, anim_logo_blend); }

void AnimLogoTick() {
  float step = LOGO_FADE_RATE * n3d_per_second;
  if (anim_show_logo) {
    if (anim_logo_blend < 1.0f) {
      anim_logo_blend += step;
      if (anim_logo_blend > 1.0f) anim_logo_blend = 1.0f;
      AnimUpdateLogoBlend();
    }
  } else if (anim_logo_blend > 0) {
    anim_logo_blend -= step;
    if (anim_logo_blend <= 0) {
      anim_logo_blend = 0;
      // Reached once per fade-out, because the opacity is then 0 and this branch is not entered
      // again.
      StatsbarUpdate();
    }
    AnimUpdateLogoBlend();
  }
  if (anim_logo_blend > 0) {
    // Half-turn jumps keep the angle from 90 up to but not including 270: 270.3 becomes 90.3, and
    // a start from 0 moves to just over 180 on the first visible tick.
    anim_logo_rot += LOGO_TURN_RATE * n3d_per_second;
    while (anim_logo_rot >= 270.0f) anim_logo_rot -= 180.0f;
    while (anim_logo_rot < 90.0f) anim_logo_rot += 180.0f;
  }
}

void AnimRenderLogo() {
  if (anim_logo_blend <= 0 || WIDTH <= 399 || HEIGHT <= 399 || !ComGlXfileExists(MODEL_LOGO)) return;
  _ComGlDxViewport viewport{};
  ComGlMiscGetCurrentViewportStruct(&viewport);
  // Noted before the viewport changes, so it describes the caller's viewport and picks the way
  // back at the end.
  bool full_viewport = cglm_viewport_is_fullscreen;
  float fov = ComGlMiscGetPerspectiveFOV(), aspect = ComGlMiscGetPerspectiveAspect();
  _ComGlBlendingState kept = ComGlMiscKeepBlendingState();

  // Under the menu bar's click area over the logo, clear of Exit and Help.
  ComGlMiscSetViewportToSize(0, HEIGHT - LOGO_VIEWPORT, LOGO_VIEWPORT, LOGO_VIEWPORT);
  ComGlMiscSetPerspectiveFOV(25.0f, 0);
  ComGlMiscSetPerspectiveAspect(1.0f, 0);
  // The tiny z keeps the line of sight off the exact y axis, where a look-at matrix with y as its
  // up direction is undefined.
  const _Vector3d eye = {0, 0.54f, -0.00001f}, origin = {0, 0, 0};
  ComGlMiscSetLookAtMatrix(&eye, &origin);
  ComGlLightsSetOverallAmbientLightLevel(0.2f);
  ComGlLightsSetDirectionalLightSystem();
  ComGlLightsSetDirectionalLightAttributes(1, 1, 1, 0, 0, 0, 64, 64, 64, 0, 1, 0);
  ComGlMiscEnableBlendingType(0);
  ComGlMiscSetTransformMatrix(0, 0, 0, 0, 0, anim_logo_rot);
  ComGlXfileRender(MODEL_LOGO);

  ComGlMiscPutBackBlendingState(&kept);
  ComGlMiscSetPerspectiveFOV(fov, 0);
  ComGlMiscSetPerspectiveAspect(aspect, 0);
  GameUpdateLookAtViewMatrix();
  GameUpdateLights(2);
  if (full_viewport)
    ComGlMiscSetViewportFullScreen();
  else
    ComGlMiscSetViewportToViewportStruct(&viewport);
}

// Without reset the logo fades in from the opacity it has, so a start during a fade-out simply
// reverses it.
void AnimStartLogo(char reset) {
  if (reset) {
    anim_logo_blend = 1.0f;
    AnimUpdateLogoBlend();
  }
  if (!options.show_logo) return;
  if (reset) {
    anim_logo_rot = 0;
    anim_logo_scale = 3.0f;
  }
  anim_show_logo = 1;
}

// Without instant the logo stays visible while AnimLogoTick fades it out, about a quarter of a
// second from full opacity.
void AnimStopLogo(char instant) {
  if (instant) {
    anim_logo_blend = 0;
    AnimUpdateLogoBlend();
  }
  anim_show_logo = 0;
}

// Tells whether the logo is wanted, not whether it is visible: it is already 0 during a fade-out.
char AnimIsLogoOn() { return anim_show_logo; }

void AnimRenderBlade() {}
void AnimRenderToll() {}

void AnimReset() {
  anim_ph = {};
  anim_state = anim_blend = 0;
  anim_pos = anim_rot = anim_comp_move_pos = anim_mp_opp_move_pos = {};
  anim_show_logo = 0;
  anim_logo_blend = anim_logo_rot = 0;
  anim_logo_scale = 3.0f;
}
