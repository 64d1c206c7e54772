// The intro splash without a window: the set-up's checks and what it keeps,
// the refusals of start and end, and the glowing ring's parameters, creation
// and renewal.
#include "core/com_frame_clock.h"
#include "graphics/com_splash.h"

#include "tests/graphics/graphics_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Checks what the splash accepts, stores and refuses when it is never running, and exercises the
// ring's particle functions directly. The fixture resets the global splash_state around each test,
// takes out the call table and writes six tiny dummy files. Tests then call the fixture's Setup or
// SplashSetup itself and look at splash_state and the log. The ring tests fill a parameter struct
// first, then create and tick a particle system from it.
int done_calls = 0;
void Done() { done_calls++; }
// Text and Wait serve as known addresses that the first test looks for in splash_state.
const char* Text() { return "text"; }
char Wait(uint32_t) { return 1; }

class Splash : public testing::Test {
 protected:
  void SetUp() override {
    TestLogReset();
    SplashReset();
    SplashSetCalls(nullptr);
    ComFrameClockReset();
    done_calls = 0;
    dir_ = TestMakeTempDir("splash");
    // Three bytes are enough, because the set-up looks at a file's name and existence but not at
    // its contents.
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "glow.bmp", "hum.wav"})
      TestWriteFixture(dir_, name, {1, 2, 3});
  }
  void TearDown() override { SplashReset(); }
  std::string F(const char* name) const { return dir_ + "/" + name; }
  // An empty effect or sound name is passed on as null, which is how SplashSetup is told to leave
  // that part out.
  char Setup(const std::string& effect, const std::string& sound, _ComFreeTypeFont* font = nullptr, float sx = 0.8f,
             float sy = 1.0f) {
    return SplashSetup(F("a.jpg").c_str(), F("b.jpg").c_str(), F("c.jpg").c_str(), F("d.jpg").c_str(),
                       effect.empty() ? nullptr : effect.c_str(), sound.empty() ? nullptr : sound.c_str(), font, sx,
                       sy, Text, Wait, Done);
  }
  std::string dir_;
};

TEST_F(Splash, SetupStoresNamesFontAndCallbacks) {
  _ComFreeTypeFont font = {};
  ASSERT_EQ(Setup(F("glow.bmp"), F("hum.wav"), &font), 1);
  // A reference, so the checks after the later Setup calls see the new state.
  const _SplashState& s = splash_state;
  EXPECT_EQ(s.splash_setup_ok, 1);
  EXPECT_EQ(std::string(s.splash_texure_filenames[3]), F("d.jpg"));
  EXPECT_EQ(std::string(s.splash_texture_effect_filename), F("glow.bmp"));
  EXPECT_EQ(std::string(s.splash_sound_filename), F("hum.wav"));
  EXPECT_EQ(s.splash_show_effects, 1);
  EXPECT_EQ(s.splash_play_sound, 1);
  EXPECT_EQ(s.splash_draw_texts, 1);
  EXPECT_EQ(s.splash_ft_font_p, &font);
  EXPECT_FLOAT_EQ(s.splash_font_sx, 0.8f);
  EXPECT_FLOAT_EQ(s.splash_font_sy, 1.0f);
  EXPECT_EQ(s.splash_get_text_cb, Text);
  EXPECT_EQ(s.splash_wait_cb, Wait);
  EXPECT_EQ(s.splash_done_cb, Done);

  // Without the optional parts; a scale of 0 or below keeps the one before.
  ASSERT_EQ(Setup("", "", &font, 0, -2), 1);
  EXPECT_EQ(s.splash_show_effects, 0);
  EXPECT_EQ(s.splash_play_sound, 0);
  EXPECT_FLOAT_EQ(s.splash_font_sx, 0.8f);
  EXPECT_FLOAT_EQ(s.splash_font_sy, 1.0f);
  ASSERT_EQ(Setup("", ""), 1);
  // Text drawing follows the font pointer: without a font it is off, even though a text callback
  // is given.
  EXPECT_EQ(s.splash_draw_texts, 0);
}

TEST_F(Splash, ScalesStartAt1Point3By1Point2) {
  _ComFreeTypeFont font = {};
  // A scale of 0 keeps the value already there, and after SplashReset that is the default.
  ASSERT_EQ(Setup("", "", &font, 0, 0), 1);
  EXPECT_FLOAT_EQ(splash_state.splash_font_sx, 1.3f);
  EXPECT_FLOAT_EQ(splash_state.splash_font_sy, 1.2f);
}

TEST_F(Splash, SetupRefusesMissingLongAndAbsentNames) {
  EXPECT_EQ(SplashSetup(F("a.jpg").c_str(), nullptr, F("c.jpg").c_str(), F("d.jpg").c_str(), nullptr, nullptr,
                        nullptr, 1, 1, nullptr, nullptr, nullptr),
            0);
  EXPECT_TRUE(TestLogHas("( SplashSetup )    Parameter error"));

  // A name of exactly 128 characters is too long for its picture.
  std::string long_name = dir_ + "/";
  // Pads the path to exactly 128 characters: with 31 used by the folder and slash, 97 are added.
  // The folder's path must be shorter than 128, or the unsigned subtraction would wrap.
  long_name += std::string(128 - long_name.size(), 'x');
  ASSERT_EQ(long_name.size(), 128u);
  EXPECT_EQ(SplashSetup(F("a.jpg").c_str(), F("b.jpg").c_str(), long_name.c_str(), F("d.jpg").c_str(), nullptr,
                        nullptr, nullptr, 1, 1, nullptr, nullptr, nullptr),
            0);
  // No such file exists either, so this message also shows that the length is checked before the
  // existence.
  EXPECT_TRUE(TestLogHas("( Spash Setup )    Tex 3 filename too long (" + long_name + ")"));
  EXPECT_EQ(SplashSetup(F("a.jpg").c_str(), F("b.jpg").c_str(), F("c.jpg").c_str(), F("none.jpg").c_str(), nullptr,
                        nullptr, nullptr, 1, 1, nullptr, nullptr, nullptr),
            0);
  EXPECT_TRUE(TestLogHas("Tex 4 does not exist (" + F("none.jpg") + ")"));
  // The first three names of the last call were good, yet none is stored: the four pictures are
  // checked before the first name is copied.
  EXPECT_EQ(splash_state.splash_texure_filenames[0][0], 0) << "nothing stored by the failing step";

  EXPECT_EQ(Setup(F("none.bmp"), ""), 0);
  EXPECT_TRUE(TestLogHas("Effect Tex does not exist (" + F("none.bmp") + ")"));
  EXPECT_EQ(std::string(splash_state.splash_texure_filenames[0]), F("a.jpg")) << "earlier steps stay stored";
  EXPECT_EQ(Setup(long_name, ""), 0);
  EXPECT_TRUE(TestLogHas("Effect Tex filename too long"));
  EXPECT_EQ(Setup("", F("none.wav")), 0);
  EXPECT_TRUE(TestLogHas("Sound file does not exist (" + F("none.wav") + ")"));
  EXPECT_EQ(Setup("", long_name), 0);
  EXPECT_TRUE(TestLogHas("Sound Tex filename too long"));

  // Picture names left by a set-up that failed later do not count as a set-up, and SplashStart
  // refuses on this flag.
  EXPECT_EQ(splash_state.splash_setup_ok, 0);
  EXPECT_EQ(SplashStart(), 0);
  EXPECT_TRUE(TestLogHas("( SplashStart )    Splash not setup"));
}

TEST_F(Splash, EndWhileOffIsReportedAndStillCallsBack) {
  ASSERT_EQ(Setup("", ""), 1);
  EXPECT_EQ(SplashTick(), 0);
  EXPECT_EQ(SplashRender(0), 0);
  SplashEnd();
  EXPECT_TRUE(TestLogHas("( SplashEnd )    Splash not on"));
  EXPECT_EQ(done_calls, 1);
  EXPECT_EQ(splash_state.splash_set_start_time, SPLASH_START_ENDED);
  // Returns success without touching the files, whose dummy contents are no pictures.
  EXPECT_EQ(SplashCreateGraphics(), 1) << "nothing to load while off";
}

TEST_F(Splash, RingParametersAreTheIntroGlow) {
  _ComGlDxTexture tex = {};
  // Setting created makes an otherwise empty texture count as loaded, without a GL context.
  tex.created = 1;
  _ComParticleSystemParms p = {};
  p.fade_in = 7;  // a field the set-up leaves alone
  EXPECT_EQ(SplashEffectsSetupParameters(100, 0, nullptr, nullptr), 0);
  EXPECT_TRUE(TestLogHas("( SplashEffectsSetupParameters )    No parameters"));
  ASSERT_EQ(SplashEffectsSetupParameters(100, 1.0f, &tex, &p), 1);
  EXPECT_EQ(p.texture, &tex);
  EXPECT_EQ(p.update_mode, 2);
  EXPECT_EQ(p.first_burst, 1);
  EXPECT_EQ(p.per_emission, 1);
  EXPECT_FLOAT_EQ(p.life, 1.51335f);
  EXPECT_EQ(p.blend, 1);
  EXPECT_EQ(p.use_colour, 1);
  // The 7 put in before the call is gone: the set-up overwrites this field with 0, so a caller's
  // own value has to be set afterwards.
  EXPECT_EQ(p.fade_in, 0);
  EXPECT_FLOAT_EQ(p.min_emit_interval, 0.02767f);
  EXPECT_EQ(p.shape, CPS_SHAPE_RING);
  // The ring's radius is held as an integer-style range over a divisor, so the quotient is
  // compared rather than the parts.
  EXPECT_NEAR((p.shape_max - p.shape_min) / p.shape_divisor, 1.9728f, 1e-3) << "ring radius";
  EXPECT_FLOAT_EQ(p.colour_start_max[0], 0.710526f);
  EXPECT_FLOAT_EQ(p.colour_end_max[1], 1.0f);
  EXPECT_EQ(p.random_start_colour, 1);
  EXPECT_EQ(p.random_end_colour, 0);
  EXPECT_FLOAT_EQ(p.size_start, 0.291262f);
  EXPECT_FLOAT_EQ(p.size_end, 1.456311f);
  EXPECT_FLOAT_EQ(p.pos_spin_range.y_min, 0.17952f);
  EXPECT_FLOAT_EQ(p.spin_amplitude[2], 1.589595f);
  EXPECT_EQ(p.keep_depth_and_lighting, 1);
  // Kept outside p because SplashEffectsCreate takes the particle limit from this percentage.
  EXPECT_EQ(splash_state.SplashEffect_perc_num_particles, 100);

  // The amount and the life follow their arguments; an unloaded texture is none.
  tex.created = 0;
  ASSERT_EQ(SplashEffectsSetupParameters(350, 2.0f, &tex, &p), 1);
  EXPECT_EQ(p.texture, nullptr);
  // Whole hundreds count: 350 per cent gives 3, the fraction being dropped. An amount of 0 would
  // give none, so the emission is raised to 1, as checked below.
  EXPECT_EQ(p.first_burst, 3);
  EXPECT_FLOAT_EQ(p.life, 1.51335f * 2);
  ASSERT_EQ(SplashEffectsSetupParameters(0, 0, nullptr, &p), 1);
  EXPECT_EQ(p.per_emission, 1);
}

TEST_F(Splash, RingHoldsFiftyParticlesAndStartsAgainWhenItDiesOut) {
  _ComParticleSystemParms p = {};
  _ComParticleSystem ps = {};
  EXPECT_EQ(SplashEffectsCreate(1, 1, nullptr, &ps), 0);
  EXPECT_TRUE(TestLogHas("No system pointer or no parameters"));
  SplashEffectsTick(&p, &ps, 0);
  EXPECT_TRUE(TestLogHas("( SplashEffectsTick )    No system"));

  ASSERT_EQ(SplashEffectsSetupParameters(100, 1.0f, nullptr, &p), 1);
  // The first argument asks for a first tick, the second allows an existing system to be replaced.
  // That is why (1, 0) is refused below, while (0, 1) succeeds and leaves no live particle.
  ASSERT_EQ(SplashEffectsCreate(1, 1, &p, &ps), 1);
  EXPECT_EQ(ps.max_particles, 50);
  EXPECT_FLOAT_EQ(splash_state.SplashEffect_tick_time, 0.1f);
  EXPECT_EQ(ps.live_count, 1) << "the first tick's burst";
  EXPECT_EQ(SplashEffectsCreate(1, 0, &p, &ps), 0);
  EXPECT_TRUE(TestLogHas("System already created"));

  // One new particle per 0.02767 s at 60 frames a second, capped at 50, each
  // living 1.51335 s: the ring fills up and stays full.
  n3d_per_second = 1.0f / 60;
  for (int frame = 0; frame < 60 * 4; frame++) SplashEffectsTick(&p, &ps, 0);
  // With a frame of 0.0167 s, an interval of 0.02767 s can take two frames, and 1.51335 / 0.0333
  // is about 45 live particles. At the exact interval it would be about 54, which the limit cuts
  // to 50.
  EXPECT_GE(ps.live_count, 45);
  EXPECT_LE(ps.live_count, 50);
  // 240 frames of 1/60 s add 4 s to the initial 0.1; the tolerance covers the rounding of that
  // many float additions.
  EXPECT_NEAR(splash_state.SplashEffect_tick_time, 0.1f + 4, 1e-3);

  // A frame longer than a life kills them all: the ring starts over.
  n3d_per_second = 2;
  SplashEffectsTick(&p, &ps, 0);
  // The same time and count as right after creation, which shows that the restart includes the
  // first tick.
  EXPECT_FLOAT_EQ(splash_state.SplashEffect_tick_time, 0.1f);
  EXPECT_EQ(ps.live_count, 1);

  // Amounts below 100 per cent: half of the percentage, 50 for none.
  splash_state.SplashEffect_perc_num_particles = 1;
  ASSERT_EQ(SplashEffectsCreate(0, 1, &p, &ps), 1);
  EXPECT_EQ(ps.max_particles, 1);
  EXPECT_EQ(ps.live_count, 0) << "no first tick";
  splash_state.SplashEffect_perc_num_particles = 0;
  ASSERT_EQ(SplashEffectsCreate(0, 1, &p, &ps), 1);
  EXPECT_EQ(ps.max_particles, 50);
  // The system is local to this test and the fixture does not know it, so it has to be released
  // here.
  ComParticleSystemRelease(&ps);
}

}  // namespace
