// The intro splash. State: splash_state and the shell calls.
#include "graphics/com_splash.h"

#include "core/com_calls.h"
#include "core/com_debug.h"
#include "core/com_file.h"
#include "core/com_frame_clock.h"
#include "core/com_misc_utils.h"
#include "graphics/com_gl_dim.h"
#include "graphics/com_gl_misc.h"

#include <GL/gl.h>

#include <cstring>

// Plays the intro as a chain of stages: fade in, hold, fade out, end. The set-up checks and stores
// the file names, the start loads pictures, effect and sounds, and then a frame calls the tick,
// which moves the stage and the fade level by the clock, and the render, which draws the pictures,
// text and particles and darkens them by that level. The end stage releases everything and calls
// the done callback. All of this meets in splash_state, so set-up must succeed before the start,
// and the start before ticking or drawing has an effect.
_SplashState splash_state;
// Drawn when no text callback is set. A callback that returns null gives an empty text and not
// this one.
const char* const splash_default_text = "Quillmere";

namespace {

// Kept outside splash_state, so SplashReset leaves the shell calls in place.
_SplashCalls calls;

// The fade-in level is the elapsed time over this length minus 0.5, so the screen stays dark for
// 800 ms and is fully lit at 2400 ms.
constexpr float kFadeInMs = 1600.0f;
constexpr uint32_t kHoldMs = 2000;
constexpr float kFadeOutMs = 1500.0f;

uint32_t FrameClock() { return n3d_current_time; }
// Stage times are differences of this clock, so its source should not be changed while a splash
// runs.
uint32_t Now() { return ComCallOr(calls.tick_count, FrameClock); }

// Slots are counted downward: sound 2 uses the first slot minus 2.
int SoundSlot(int i) { return SPLASH_FIRST_SOUND_SLOT - i; }

void SetAllVolumes(float level) {
  _SplashState& s = splash_state;
  for (int i = 0; i < s.splash_num_sounds; i++) ComCall(calls.sound_set_volume, SoundSlot(i), level);
}

// Sets the volume level and, when it changed, every sound's volume.
void ChangeVolumeLevel(float level) {
  // The level is compared before the multiplier is applied, so a changed multiplier is not heard
  // until the level itself changes.
  _SplashState& s = splash_state;
  if (level == s.splash_sound_vol) return;
  s.splash_sound_vol = level;
  SetAllVolumes(level * s.splash_sound_vol_mult);
}

// With release 0 the sounds stay loaded, as at the end of the fade-out; SplashEnd and SplashExit
// then call with 1 to give them up.
void StopSounds(char release) {
  _SplashState& s = splash_state;
  for (int i = 0; i < s.splash_num_sounds; i++) {
    ComCall(calls.sound_stop, SoundSlot(i));
    if (release) ComCall(calls.sound_release, SoundSlot(i));
  }
  s.splash_sound_playing = 0;
}

// The volume is set to 0 on both sides of the play call, so the sound begins silent even if
// starting it resets the volume. The stored level of 0 makes the first higher level count as a
// change.
void StartSounds() {
  _SplashState& s = splash_state;
  s.splash_sound_vol = 0;
  for (int i = 0; i < s.splash_num_sounds; i++) {
    ComCall(calls.sound_set_volume, SoundSlot(i), 0);
    ComCall(calls.sound_play, SoundSlot(i));
    ComCall(calls.sound_set_volume, SoundSlot(i), 0);
  }
  s.splash_sound_playing = 1;
}

// Each sound's pitch throbs between 1.2 and 1.7 at its own two speeds.
void ThrobSounds() {
  _SplashState& s = splash_state;
  for (int i = 0; i < s.splash_num_sounds; i++) {
    // Two run speeds of 0 mean the throb has not begun. SplashStart sets them so, which makes a
    // new splash take its new speeds and start from phase 0.
    if (s.sound_run_speed1[i] == 0 && s.sound_run_speed2[i] == 0) {
      s.sound_run_speed1[i] = s.splash_sound_speed1[i];
      s.sound_run_speed2[i] = s.splash_sound_speed2[i];
      s.sound_phase1[i] = s.sound_phase2[i] = 0;
    }
    // The product of the throbs is halved and raised by 1.2: both at 1 give 1.7, and either at 0
    // gives 1.2.
    float pitch = ComMiscThrobEffect(&s.sound_phase1[i], s.sound_run_speed1[i] * n3d_per_second) *
                      ComMiscThrobEffect(&s.sound_phase2[i], s.sound_run_speed2[i] * n3d_per_second) * 0.5f +
                  1.2f;
    ComCall(calls.sound_set_pitch, SoundSlot(i), pitch);
  }
}

// A name given to the set-up: shorter than 128 characters and an existing file.
char CheckName(const char* name, const char* too_long, const char* missing) {
  // A name as long as the buffer is refused because the closing zero needs a place, so StoreName
  // does not cut an accepted name short.
  if (std::strlen(name) >= SPLASH_NAME_LEN) {
    DebugError("Spash Setup", too_long, name);
    return 0;
  }
  if (!ComFileExists(name)) {
    DebugError("Spash Setup", missing, name);
    return 0;
  }
  return 1;
}

void StoreName(char* to, const char* name) {
  std::strncpy(to, name, SPLASH_NAME_LEN - 1);
  // strncpy writes no closing zero when the name fills the space, so it is set here.
  to[SPLASH_NAME_LEN - 1] = 0;
}

bool PicturesLoaded() {
  for (const _ComGlDxTexture& t : splash_state.splash_textures)
    if (!t.created) return false;
  return true;
}

// SplashStart releases the texture when the particle system cannot be set up, and this test then
// keeps the effect from being ticked or drawn.
bool EffectLoaded() { return splash_state.splash_show_effects && splash_state.splash_effect_tex.created; }

void StageTick() {
  _SplashState& s = splash_state;
  const uint32_t now = Now();
  // The unsigned difference stays right when the clock wraps: from 0xFFFFFF00 to 0x100 is 512 ms.
  const uint32_t ms = now - s.splash_start_time;
  switch (s.splash_fading) {
    case SPLASH_FADE_IN: {
      // At 800 ms the level is 0, at 1600 ms 0.5 and at 2400 ms 1; before 800 ms it is negative.
      float level = static_cast<float>(ms) / kFadeInMs - 0.5f;
      if (s.splash_play_sound) {
        // The sounds wait until the dark lead-in is over and then follow the picture's level.
        if (!s.splash_sound_playing && level >= 0) StartSounds();
        if (s.splash_sound_playing) ChangeVolumeLevel(level < 0 ? 0 : (level > 1 ? 1 : level));
      }
      if (level < 0) level = 0;
      if (level > 1) {
        level = 1;
        s.splash_fading = SPLASH_HOLD;
        // The start time is set anew at each change of stage, so the hold counts its milliseconds
        // from 0.
        s.splash_start_time = now;
      }
      s.splash_fade_level = level;
      break;
    }
    case SPLASH_HOLD: {
      // A wait callback replaces the fixed time altogether: while it returns 0 the hold goes on
      // without limit.
      bool done = s.splash_wait_cb ? s.splash_wait_cb(ms) != 0 : ms >= kHoldMs;
      if (done) {
        s.splash_fading = SPLASH_FADE_OUT;
        s.splash_start_time = now;
      }
      break;
    }
    case SPLASH_FADE_OUT: {
      // After 750 of the 1500 ms the level is 0.5. The stage lasts until the level is 0 or less.
      float level = 1.0f - static_cast<float>(ms) / kFadeOutMs;
      if (level > 1) level = 1;
      if (s.splash_play_sound) ChangeVolumeLevel(level < 0 ? 0 : level);
      s.splash_fade_level = level;
      if (level > 0) break;
      if (s.splash_play_sound) StopSounds(0);
      s.splash_fade_level = 0;
      // The end stage waits for the next tick, so a render in between still has its pictures and
      // shows them fully dark.
      s.splash_fading = SPLASH_END;
      break;
    }
    // The done callback therefore runs inside SplashTick. That tick still returns 1; later ones
    // return 0 unless a splash is started again.
    case SPLASH_END: SplashEnd(); break;
    default: break;
  }
}

}  // namespace

// The calls are copied, so the caller's record need not stay alive; null clears them.
void SplashSetCalls(const _SplashCalls* c) { calls = c ? *c : _SplashCalls{}; }

char SplashSetup(const char* pic1, const char* pic2, const char* pic3, const char* pic4,
                 const char* effect_texture, const char* sound, _ComFreeTypeFont* font, float scale_x,
                 float scale_y, const char* (*text_cb)(), char (*wait_cb)(uint32_t), void (*done_cb)()) {
  _SplashState& s = splash_state;
  const char* pics[4] = {pic1, pic2, pic3, pic4};
  for (const char* p : pics)
    if (!p) {
      DebugError("SplashSetup", "Parameter error");
      return 0;
    }
  static const char* const too_long[4] = {"Tex 1 filename too long (%s)", "Tex 2 filename too long (%s)",
                                          "Tex 3 filename too long (%s)", "Tex 4 filename too long (%s)"};
  static const char* const missing[4] = {"Tex 1 does not exist (%s)", "Tex 2 does not exist (%s)",
                                         "Tex 3 does not exist (%s)", "Tex 4 does not exist (%s)"};
  // All four pictures are checked for length and existence before the first name is stored, so a
  // bad picture leaves the earlier set-up unchanged.
  for (int i = 0; i < 4; i++)
    if (std::strlen(pics[i]) >= SPLASH_NAME_LEN) {
      DebugError("Spash Setup", too_long[i], pics[i]);
      return 0;
    }
  for (int i = 0; i < 4; i++)
    if (!ComFileExists(pics[i])) {
      DebugError("Spash Setup", missing[i], pics[i]);
      return 0;
    }
  for (int i = 0; i < 4; i++) StoreName(s.splash_texure_filenames[i], pics[i]);

  if (effect_texture) {
    if (!CheckName(effect_texture, "Effect Tex filename too long (%s)", "Effect Tex does not exist (%s)")) return 0;
    StoreName(s.splash_texture_effect_filename, effect_texture);
    s.splash_show_effects = 1;
  } else {
    s.splash_show_effects = 0;
  }

  if (sound) {
    if (!CheckName(sound, "Sound Tex filename too long (%s)", "Sound file does not exist (%s)")) return 0;
    StoreName(s.splash_sound_filename, sound);
    s.splash_play_sound = 1;
  } else {
    s.splash_play_sound = 0;
  }

  if (font) {
    // Just the pointer is kept, so the font must stay alive for as long as the splash may draw it.
    s.splash_ft_font_p = font;
    // A scale of 0 or less keeps the one already set.
    if (scale_x > 0) s.splash_font_sx = scale_x;
    if (scale_y > 0) s.splash_font_sy = scale_y;
    s.splash_draw_texts = 1;
  } else {
    s.splash_draw_texts = 0;
  }

  // Null is allowed for the first two: the default text is drawn, and the hold lasts its fixed
  // time.
  s.splash_get_text_cb = text_cb;
  s.splash_wait_cb = wait_cb;
  s.splash_done_cb = done_cb;
  s.splash_setup_ok = 1;
  return 1;
}

char SplashCreateGraphics() {
  _SplashState& s = splash_state;
  // Nothing is loaded while the splash is off, and that counts as success. Textures already
  // created are skipped, so after SplashDestroyGraphics this can be called again during a splash
  // to bring them back.
  if (!s.splash_is_on) return 1;
  for (int i = 0; i < 4; i++) {
    if (s.splash_textures[i].created) continue;
    if (!ComGlTextureLoadFromJpegFile(s.splash_texure_filenames[i], 0, 0, 0, &s.splash_textures[i])) return 0;
  }
  if (s.splash_show_effects && !s.splash_effect_tex.created &&
      !ComGlTextureLoadFromBmpFile(s.splash_texture_effect_filename, 0, 0, 0, &s.splash_effect_tex))
    return 0;
  return 1;
}

void SplashDestroyGraphics() {
  _SplashState& s = splash_state;
  for (_ComGlDxTexture& t : s.splash_textures) ComGlTextureRelease(&t);
  if (s.splash_show_effects) ComGlTextureRelease(&s.splash_effect_tex);
}

char SplashStart() {
  _SplashState& s = splash_state;
  if (!s.splash_setup_ok) {
    DebugError("SplashStart", "Splash not setup");
    return 0;
  }
  if (s.splash_is_on) {
    DebugError("SplashStart", "Splash is already on");
    return 0;
  }
  s.splash_fading = SPLASH_FADE_IN;
  s.splash_fade_level = 0;
  // The flag must be set before the graphics are created, or SplashCreateGraphics would return 1
  // without loading anything.
  s.splash_is_on = 1;
  if (!SplashCreateGraphics()) {
    DebugError("SplashStart", "Could not load textures");
    // Loading may have stopped halfway, so the textures that did load are released before the
    // splash is marked off.
    SplashDestroyGraphics();
    s.splash_is_on = 0;
    return 0;
  }

  if (s.splash_show_effects) {
    // SplashEffectsSetupParameters does not write all fields, such as the spin angles and the
    // spread entries, so they are cleared first.
    s.splash_effect_parms = {};
    ComParticleSystemRelease(&s.splash_effect_ps);
    if (!s.splash_effect_tex.created ||
        !SplashEffectsSetupParameters(100, 1.0f, &s.splash_effect_tex, &s.splash_effect_parms) ||
        !SplashEffectsCreate(1, 1, &s.splash_effect_parms, &s.splash_effect_ps))
      ComGlTextureRelease(&s.splash_effect_tex);
  }

  // Two rounds clear both buffers of a double-buffered window, so no old picture shows in the
  // first frames.
  for (int i = 0; i < 2; i++) {
    ComGlMiscClearScreenBuffer();
    ComCall(calls.swap_buffers);
  }

  if (s.splash_play_sound) {
    s.splash_sound_vol = 0;
    s.splash_sound_playing = 0;
    for (int i = 0; i < s.splash_num_sounds; i++) {
      ComCall(calls.sound_load, SoundSlot(i), s.splash_sound_filename, 0);
      ComCall(calls.sound_set_volume, SoundSlot(i), 0);
      // The random speeds let the pitches of the sounds drift apart, and they differ from one
      // start to the next.
      s.splash_sound_speed1[i] = ComMiscRandRangeFloat(1.5f, 6.0f, 0);
      s.splash_sound_speed2[i] = ComMiscRandRangeFloat(1.5f, 6.0f, 0);
      s.sound_run_speed1[i] = s.sound_run_speed2[i] = 0;
    }
  }
  // The first tick takes the start time, so time spent between the start and that tick does not
  // shorten the fade-in.
  s.splash_set_start_time = SPLASH_START_AT_NEXT_TICK;
  return 1;
}

char SplashTick() {
  _SplashState& s = splash_state;
  if (!s.splash_is_on) return 0;
  // The effect moves before the stage is handled and does not depend on it, so it also runs during
  // the hold.
  if (EffectLoaded()) SplashEffectsTick(&s.splash_effect_parms, &s.splash_effect_ps, 0);
  if (s.splash_set_start_time == SPLASH_START_AT_NEXT_TICK) {
    s.splash_start_time = Now();
    s.splash_set_start_time = SPLASH_START_RUNNING;
  } else if (s.splash_set_start_time == SPLASH_START_ENDED) {
    return 1;
  }
  if (s.splash_play_sound && s.splash_sound_playing) ThrobSounds();
  StageTick();
  return 1;
}

char SplashRender(char clear) {
  _SplashState& s = splash_state;
  if (!s.splash_is_on) return 0;
  if (clear == 1)
    ComGlMiscClearScreenBuffer();
  else if (clear == 2)
    ComGlMiscClearScreenAndDepthBuffers();
  // The clearing above has already happened, so with a picture missing the screen is still cleared
  // and the call returns 1.
  if (!PicturesLoaded() || s.splash_fading < SPLASH_FADE_IN) return 1;

  // Tells whether 2D drawing was entered here; if the caller was already in it, it is left on at
  // the end.
  char entered = 0;
  ComGlMiscPrepareFor2DIfNeeded(1, &entered);
  ComGlTextureDraw4As1(&s.splash_textures[0], &s.splash_textures[1], &s.splash_textures[2], &s.splash_textures[3],
                       200, 115, 240, 250);
  if (s.splash_draw_texts && s.splash_ft_font_p) {
    _ComFreeTypeFont* f = s.splash_ft_font_p;
    float colour[4];
    // The font belongs to the caller, so its colour and colour flag are put back after drawing.
    // Its scale is not saved and ends at 1, 1.
    std::memcpy(colour, f->colour, sizeof colour);
    const uint8_t colour_set = f->colour_set;
    ComFreeTypeSetScale(f, s.splash_font_sx, s.splash_font_sy);
    ComFreeTypeSetColour(f, 1, 1, 1, 1);
    const char* text = s.splash_get_text_cb ? s.splash_get_text_cb() : splash_default_text;
    ComFreeTypeDrawStringAlign(f, 320, 450, 1, 1, text ? text : "", 1);
    ComFreeTypeSetScale(f, 1, 1);
    std::memcpy(f->colour, colour, sizeof colour);
    f->colour_set = colour_set;
  }
  if (EffectLoaded()) SplashEffectsRender(&s.splash_effect_ps, 1, 0, 0, 1, nullptr);
  // Darkening comes last so that it covers the pictures, the text and the effect alike: a fade
  // level of 0.25 darkens by 0.75.
  ComGlDimDarkenScreen(1.0f - s.splash_fade_level);
  if (entered) ComGlMiscRestoreAfter2D();
  return 1;
}

char SplashIsOn() { return splash_state.splash_is_on; }

void SplashEnd() {
  _SplashState& s = splash_state;
  // Calling this with the splash off is logged but not stopped: the releases and the done callback
  // still follow.
  if (!s.splash_is_on) DebugError("SplashEnd", "Splash not on");
  // The particle system points to the effect texture, so it goes before the texture does.
  if (s.splash_show_effects && s.splash_effect_ps.created) ComParticleSystemRelease(&s.splash_effect_ps);
  SplashDestroyGraphics();
  if (s.splash_play_sound) StopSounds(1);
  s.splash_is_on = 0;
  s.splash_set_start_time = SPLASH_START_ENDED;
  // The callback comes last, when the state is final, so nothing here overwrites what it changes,
  // such as a newly started splash.
  ComCall(s.splash_done_cb);
}

// Releases the same things as SplashEnd, but without the done callback and without an error when
// the splash is off.
void SplashExit() {
  _SplashState& s = splash_state;
  if (s.splash_play_sound) StopSounds(1);
  ComParticleSystemRelease(&s.splash_effect_ps);
  SplashDestroyGraphics();
  s.splash_is_on = 0;
}

// The level lasts until a fade stage writes its own at the next tick; the hold leaves it alone.
void SplashShowNow() { splash_state.splash_fade_level = 1; }

void SplashReset() {
  _SplashState& s = splash_state;
  // Releasing must come before the state is overwritten, or the handles and the particle memory
  // would be lost.
  ComParticleSystemRelease(&s.splash_effect_ps);
  for (_ComGlDxTexture& t : s.splash_textures) ComGlTextureRelease(&t);
  ComGlTextureRelease(&s.splash_effect_tex);
  s = _SplashState{};
}

char SplashEffectsSetupParameters(int percent, float life_scale, _ComGlDxTexture* tex,
                                  _ComParticleSystemParms* parms) {
  if (!parms) {
    DebugError("SplashEffectsSetupParameters", "No parameters");
    return 0;
  }
  // SplashEffectsCreate reads this percentage to size the pool, so the parameters must be set up
  // first.
  splash_state.SplashEffect_perc_num_particles = percent;
  _ComParticleSystemParms& p = *parms;
  p.texture = tex && tex->created ? tex : nullptr;
  p.update_mode = 2;
  // Whole hundreds count: 250 gives 2 particles per emission, and anything below 200 gives 1.
  int count = percent / 100;
  p.first_burst = p.per_emission = count < 1 ? 1 : count;
  // A life scale of 0 means unscaled, the same as 1.
  p.life = life_scale == 0 ? 1.51335f : 1.51335f * life_scale;
  p.use_colour = 1;
  p.fade_in = 0;
  p.blend = 1;
  p.emissions_per_second = 0;
  // With no rate per second, this interval sets the pace: at most about 36 emissions a second.
  p.min_emit_interval = 0.02767f;
  p.speed = 4.0f;
  p.attract = 0;
  p.attract_x = p.attract_y = p.attract_z = 0;
  p.attract_min = p.attract_max = 0.533986f;
  const float start[3] = {1.0f, 0.723301f, 0.31068f}, start_max[3] = {0.710526f, 1.0f, 0.0f};
  // The end colour is black, which adds nothing under blend 1, so a particle fades from view
  // although its alpha stays at 1. The other bound is unused while random_end_colour is 0.
  const float end[3] = {0, 0, 0}, end_max[3] = {0.737864f, 1.0f, 0.300971f};
  std::memcpy(p.colour_start, start, sizeof start);
  std::memcpy(p.colour_start_max, start_max, sizeof start_max);
  std::memcpy(p.colour_end, end, sizeof end);
  std::memcpy(p.colour_end_max, end_max, sizeof end_max);
  p.random_start_colour = 1;
  p.random_end_colour = 0;
  p.alpha_start = p.alpha_end = 1.0f;
  p.size_start = 0.291262f;
  p.size_end = 1.456311f;
  // The ring's radius is (0.567961 + 0.88835) / 0.73801, about 1.97.
  p.shape = CPS_SHAPE_RING;
  p.shape_divisor = 0.73801f;
  p.shape_min = -0.88835f;
  p.shape_max = 0.567961f;
  p.direction_spread = 360;
  p.emitter_pos[0] = p.emitter_pos[1] = p.emitter_pos[2] = 0;
  // Without a speed or acceleration range the particles get no velocity, whatever the speed above,
  // so they grow in place on the ring.
  p.speed_range = p.accel_range = p.pos_spin_range = p.extra_range = p.vel_spin_range = {};
  p.pos_spin_range.y_min = 0.17952f;  // with a y maximum of 0 the range stays inactive
  for (int a = 0; a < 3; a++) {
    p.spin_func[a] = 0;
    p.spin_speed[a] = 0;
  }
  // The amplitudes have no effect while all spin functions are 0.
  const float amplitude[3] = {1.763006f, 1.676301f, 1.589595f};
  std::memcpy(p.spin_amplitude, amplitude, sizeof amplitude);
  p.keep_depth_and_lighting = 1;
  p.two_sided = 0;
  return 1;
}

char SplashEffectsCreate(char first_tick, char replace, _ComParticleSystemParms* parms, _ComParticleSystem* ps) {
  if (!parms || !ps) {
    DebugError("SplashEffectsCreate", "No system pointer or no parameters");
    return 0;
  }
  if (ps->created && !replace) {
    DebugError("SplashEffectsCreate", "System already created");
    return 0;
  }
  const int percent = splash_state.SplashEffect_perc_num_particles;
  // Both 0 and 100 percent give 50 particles; 1 percent would give 0 and is raised to 1, since a
  // system needs at least one.
  int max = percent == 0 ? 50 : percent / 2;
  if (max < 1) max = 1;
  if (!ComParticleSystemCreate(max, parms, 1, ps)) return 0;
  if (first_tick) {
    // The burst needs a time above 0, because particles are refused for a dt of 0. The effect's
    // own clock continues from the same 0.1.
    ComParticleSystemTickUpdate(ps, 0.1f, 1);
    splash_state.SplashEffect_tick_time = 0.1f;
  }
  return 1;
}

void SplashEffectsRestart(_ComParticleSystemParms* parms, _ComParticleSystem* ps) {
  SplashEffectsCreate(1, 1, parms, ps);
}

void SplashEffectsTick(_ComParticleSystemParms* parms, _ComParticleSystem* ps, char) {
  if (!ps || !ps->created) {
    DebugError("SplashEffectsTick", "No system");
    return;
  }
  splash_state.SplashEffect_tick_time += n3d_per_second;
  // A result of 0 means that no particle survived, for example after a frame longer than their
  // life. The system would not emit again by itself, so it is built anew with a first burst.
  if (ComParticleSystemTickUpdate(ps, splash_state.SplashEffect_tick_time, 0) == 0)
    SplashEffectsCreate(1, 1, parms, ps);
}

// The fourth and the last argument are ignored, and the scale is used just when the transform is
// asked for too.
void SplashEffectsRender(_ComParticleSystem* ps, char transform, char prepare_2d, char, char scaled,
                         const _Vector3d*) {
  if (!ps || !ps->created) {
    DebugError("SplashEffectsRender", "No system");
    return;
  }
  if (prepare_2d) ComGlMiscPrepareFor2D(1);
  if (transform) {
    ComGlMiscPushTransformMatrix();
    if (scaled) {
      const float* sc = splash_state.SplashEffect_scale;
      ComGlMiscSetTransformMatrixPosScale(0, 0, 0, sc[0], sc[1], sc[2]);
    } else {
      ComGlMiscSetTransformMatrixIdentity();
    }
  }
  ComParticleSystemRender(ps);
  if (prepare_2d) ComGlMiscRestoreAfter2D();
  if (transform) ComGlMiscPopTransformMatrix();
}
