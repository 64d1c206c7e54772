// The intro splash (prefix Splash): four pictures drawn as one 2 x 2 mosaic in
// the middle of the virtual 640x480 screen, a line of text below them, a ring
// of glowing particles over them and optional throbbing sounds; it fades in
// from black (800 ms black, then 1600 ms), holds (2000 ms or until the wait
// callback agrees), fades out (1500 ms) and then calls its done callback.
// The game configures it once, ticks and draws it each frame while it is on.
//
// State: one splash at a time, in splash_state. Main thread only (GL).
// Depends on the frame clock's values, the textures, the text sheets, the
// particle system, the dimming, and on the shell through _SplashCalls.
#pragma once

#include "graphics/com_freetype.h"
#include "graphics/com_gl_texture.h"
#include "graphics/com_particles.h"

#include <cstdint>

#define SPLASH_NUM_SOUNDS 5
#define SPLASH_NAME_LEN 128
#define SPLASH_FIRST_SOUND_SLOT 99  // sound i plays in slot 99 - i

// Stages of splash_fading.
enum {
  SPLASH_FADE_IN = 1,
  SPLASH_HOLD = 2,
  SPLASH_FADE_OUT = 3,
  SPLASH_END = 4,
};

// Values of splash_set_start_time.
enum {
  SPLASH_START_RUNNING = 0,
  SPLASH_START_AT_NEXT_TICK = 1,
  SPLASH_START_ENDED = 255,
};

// What the splash needs of the shell above the graphics. The executable fills
// it (app/app_tables.cpp); tests fill it with a clock of their own and fakes.
// An empty entry is skipped (a sound load answers 0).
struct _SplashCalls {
  // Milliseconds of a steady clock; empty: the frame clock (n3d_current_time).
  uint32_t (*tick_count)() = nullptr;
  // Shows the frame just drawn.
  void (*swap_buffers)() = nullptr;
  // The sound-effect slots: load a WAV file into a slot (1 when it holds it),
  // play once from the start, stop, volume 0..1, pitch (1 normal), release.
  char (*sound_load)(int slot, const char* file, char flag) = nullptr;
  void (*sound_play)(int slot) = nullptr;
  void (*sound_stop)(int slot) = nullptr;
  void (*sound_set_volume)(int slot, float gain) = nullptr;
  void (*sound_set_pitch)(int slot, float pitch) = nullptr;
  void (*sound_release)(int slot) = nullptr;
};
// Replaces the calls (copied); null empties every entry.
void SplashSetCalls(const _SplashCalls* calls);

struct _SplashState {
  uint8_t splash_setup_ok = 0;
  uint8_t splash_is_on = 0;
  uint8_t splash_set_start_time = SPLASH_START_ENDED;
  uint32_t splash_start_time = 0;  // when the current stage began (tick_count)
  uint8_t splash_fading = 0;       // SPLASH_FADE_IN .. SPLASH_END
  float splash_fade_level = 0;     // 0 black .. 1 full brightness
  char splash_texure_filenames[4][SPLASH_NAME_LEN] = {};
  char splash_texture_effect_filename[SPLASH_NAME_LEN] = {};
  char splash_sound_filename[SPLASH_NAME_LEN] = {};
  _ComGlDxTexture splash_textures[4] = {};  // top left, top right, bottom left, bottom right
  _ComGlDxTexture splash_effect_tex = {};
  uint8_t splash_show_effects = 0;  // an effect texture was given
  uint8_t splash_play_sound = 0;    // a sound file was given
  uint8_t splash_sound_playing = 0;
  float splash_sound_vol = 0;       // 0..1
  float splash_sound_vol_mult = 0.3f;
  int splash_num_sounds = SPLASH_NUM_SOUNDS;
  float splash_sound_speed1[SPLASH_NUM_SOUNDS] = {};  // throb speeds drawn at the start
  float splash_sound_speed2[SPLASH_NUM_SOUNDS] = {};
  float sound_run_speed1[SPLASH_NUM_SOUNDS] = {};     // taken at the first playing tick
  float sound_run_speed2[SPLASH_NUM_SOUNDS] = {};
  float sound_phase1[SPLASH_NUM_SOUNDS] = {};
  float sound_phase2[SPLASH_NUM_SOUNDS] = {};
  _ComFreeTypeFont* splash_ft_font_p = nullptr;  // not owned
  float splash_font_sx = 1.3f, splash_font_sy = 1.2f;
  uint8_t splash_draw_texts = 0;
  const char* (*splash_get_text_cb)() = nullptr;
  char (*splash_wait_cb)(uint32_t ms) = nullptr;
  void (*splash_done_cb)() = nullptr;
  _ComParticleSystemParms splash_effect_parms = {};
  _ComParticleSystem splash_effect_ps = {};
  int SplashEffect_perc_num_particles = 0;
  float SplashEffect_tick_time = 0;  // running particle time in seconds
  float SplashEffect_scale[3] = {0.150647f, 0.22059f, 0.193689f};
};
extern _SplashState splash_state;

// The text line drawn when no text callback is given.
extern const char* const splash_default_text;

// Configures the splash. The four pictures (JPEG) are required; the effect
// texture (BMP), the sound (WAV), the font and every callback may be null. Each
// name must be shorter than 128 characters and name an existing file. A scale
// of 0 or below keeps the previous one. 1 on success.
char SplashSetup(const char* pic1, const char* pic2, const char* pic3, const char* pic4,
                 const char* effect_texture, const char* sound, _ComFreeTypeFont* font, float scale_x,
                 float scale_y, const char* (*text_cb)(), char (*wait_cb)(uint32_t ms), void (*done_cb)());
// Loads the pictures and starts the sequence; its clock starts at the next tick.
// 0 when it cannot start (the caller then goes on without it).
char SplashStart();
// One frame; 1 while on (also on the frame that ends it), 0 when off.
char SplashTick();
// Draws one frame; clear 1 clears the colour buffer first, 2 colour and depth.
// 1 while on, 0 when off.
char SplashRender(char clear);
char SplashIsOn();
// Ends at once and calls the done callback (also when not on, after logging it).
void SplashEnd();
// Stops and releases everything and turns off without calling the done callback.
void SplashExit();
// Full brightness at once.
void SplashShowNow();
// Load (only while on) and release the textures, around a display change.
char SplashCreateGraphics();
void SplashDestroyGraphics();

// The glowing ring. percent scales the particle amount; life_scale the life
// (0 counts as 1); tex may be null.
char SplashEffectsSetupParameters(int percent, float life_scale, _ComGlDxTexture* tex,
                                  _ComParticleSystemParms* parms);
char SplashEffectsCreate(char first_tick, char replace, _ComParticleSystemParms* parms, _ComParticleSystem* ps);
void SplashEffectsRestart(_ComParticleSystemParms* parms, _ComParticleSystem* ps);
// Advances the ring by the frame's seconds and starts it again when it died out.
void SplashEffectsTick(_ComParticleSystemParms* parms, _ComParticleSystem* ps, char);
// transform: draws in a transform of its own, the effect's scale when scaled,
// else the identity; prepare_2d: inside a 2D mode of its own.
void SplashEffectsRender(_ComParticleSystem* ps, char transform, char prepare_2d, char, char scaled,
                         const _Vector3d*);

// Back to the start state, releasing what is held (tests).
void SplashReset();
