// The intro splash in a real context with the game's pictures, glow and font:
// the stages' timing under a clock of the test's own, black before the first
// tick, the mosaic, the ring and the text line read back at pixels (saved as
// screenshots), the wait callback, starting twice and again after the end, a
// picture that cannot be loaded, a display change, and the throbbing sounds
// through fake sound slots.
#include "core/com_frame_clock.h"
#include "graphics/com_gl_misc.h"
#include "graphics/com_jpeg.h"
#include "graphics/com_splash.h"

#include "tests/graphics/graphics_test_util.h"
#include "tests/support/game_font.h"
#include "tests/support/test_gl.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

// Steps the splash through its stages with a hand-set millisecond clock, then checks its state,
// its recorded calls and the pixels of a 640 x 480 window. The window and the font last for the
// whole suite, while SetUp resets the splash and installs the fake calls before each test. A
// typical test calls GameSetup, then SplashStart, ticks once to set the stage's start time, and
// goes on with TickTo or TicksUntilStageChanges. The fakes are plain functions, so what they
// record sits in file-level variables that SetUp has to clear.
uint32_t clock_ms = 0;
uint32_t FakeClock() { return clock_ms; }
int swaps = 0;
void CountSwap() { swaps++; }
int done_calls = 0;
void Done() { done_calls++; }

// The sound slots as the splash leaves them.
struct FakeSlot {
  std::string file;
  int plays = 0, stops = 0, releases = 0;
  // Start values no real call leaves behind: a volume of -1 means it was never set, and the pitch
  // limits start inverted so that the first pitch sets both. A first pitch of 1.4 gives min(10,
  // 1.4) = 1.4 and max(0, 1.4) = 1.4.
  float volume = -1, pitch = 0, min_pitch = 10, max_pitch = 0;
};
// Indexing creates an entry on first touch, so the map's size tells how many slots the splash has
// used, and an empty map means that no sound call was made.
std::map<int, FakeSlot> slots;
char FakeLoad(int slot, const char* file, char) {
  slots[slot].file = file;
  return 1;
}
void FakePlay(int slot) { slots[slot].plays++; }
void FakeStop(int slot) { slots[slot].stops++; }
void FakeVolume(int slot, float v) { slots[slot].volume = v; }
void FakePitch(int slot, float p) {
  FakeSlot& s = slots[slot];
  s.pitch = p;
  s.min_pitch = std::min(s.min_pitch, p);
  s.max_pitch = std::max(s.max_pitch, p);
}
void FakeRelease(int slot) { slots[slot].releases++; }

constexpr int kW = 640, kH = 480;

class GlSplash : public testing::Test {
 protected:
  // The font is created once the window is open, and TearDownTestSuite releases it before the
  // window closes, so both run while the context exists.
  static void SetUpTestSuite() {
    ASSERT_TRUE(TestGlWindowOpen(kW, kH));
    ComFreeTypeResetState();
    ASSERT_EQ(GameFontCreate(TestResourceDir(), &font_), 1);
  }
  static void TearDownTestSuite() {
    ComFreeTypeRelease(&font_);
    ComFreeTypeResetState();
    TestGlWindowClose();
    ComGlMiscResetState();
  }
  void SetUp() override {
    TestLogReset();
    ComGlMiscResetState();
    ComGlMiscSetDefaultGraphicParamaters();
    ComGlMiscSetClearColour(0, 0, 0);
    ComFrameClockReset();
    // 0.01 s a frame matches the 10 ms steps of the tick helpers, so the ring's particles age at
    // the same rate as the fake clock.
    n3d_per_second = 0.01f;
    SplashReset();
    _SplashCalls c;
    c.tick_count = FakeClock;
    c.swap_buffers = CountSwap;
    c.sound_load = FakeLoad;
    c.sound_play = FakePlay;
    c.sound_stop = FakeStop;
    c.sound_set_volume = FakeVolume;
    c.sound_set_pitch = FakePitch;
    c.sound_release = FakeRelease;
    SplashSetCalls(&c);
    clock_ms = 1000;
    swaps = done_calls = 0;
    slots.clear();
  }
  void TearDown() override {
    SplashReset();
    SplashSetCalls(nullptr);
  }
  // Returns a temporary string. A c_str() taken from it lasts until the end of the full
  // expression, which is long enough for the set-up call it is passed to.
  static std::string R(const char* name) { return TestResourceDir() + "/" + name; }
  // The game's own set-up: its pictures, glow and font, no sound.
  static char GameSetup(const char* sound = nullptr, char (*wait)(uint32_t) = nullptr) {
    return SplashSetup(R("Splash1.jpg").c_str(), R("Splash2.jpg").c_str(), R("Splash3.jpg").c_str(),
                       R("Splash4.jpg").c_str(), R("NormalEffect.bmp").c_str(), sound, &font_, 0.8f, 1.0f, nullptr,
                       wait, Done);
  }
  // Ticks every 10 ms until the stage changes or the splash ends; the time it took.
  static uint32_t TicksUntilStageChanges() {
    const uint8_t stage = splash_state.splash_fading;
    const uint32_t from = clock_ms;
    // The 20000 ms limit keeps a stage that never ends from hanging the run; the caller's check on
    // the returned time fails instead.
    while (SplashIsOn() && splash_state.splash_fading == stage && clock_ms - from < 20000) {
      clock_ms += 10;
      SplashTick();
    }
    return clock_ms - from;
  }
  // Ticks to ms milliseconds after the current stage began.
  static void TickTo(uint32_t ms) {
    while (clock_ms - splash_state.splash_start_time < ms) {
      clock_ms += 10;
      SplashTick();
    }
  }
  // Frames are packed RGB with the top row first: pixel (20, 20) starts at byte (20 * 640 + 20) *
  // 3 = 38460.
  static std::array<int, 3> At(const std::vector<uint8_t>& frame, int x, int y) {
    const uint8_t* p = &frame[(static_cast<size_t>(y) * kW + x) * 3];
    return {p[0], p[1], p[2]};
  }
  static int Brightest(const std::vector<uint8_t>& frame) {
    // An empty frame counts as 0, since max_element would return an end iterator that must not be
    // read.
    return frame.empty() ? 0 : *std::max_element(frame.begin(), frame.end());
  }
  // Sum of the channels over the ring's band: 80 to 120 virtual pixels from the centre.
  static long RingBandSum(const std::vector<uint8_t>& frame) {
    long sum = 0;
    for (int y = 0; y < kH; y++)
      for (int x = 0; x < kW; x++) {
        // Squared distances avoid a square root. At (420, 240) dx is 100 and d2 is 10000, between
        // 6400 and 14400, so the pixel counts. The window is as large as the virtual screen, so no
        // scaling is needed.
        int dx = x - 320, dy = y - 240, d2 = dx * dx + dy * dy;
        if (d2 < 80 * 80 || d2 > 120 * 120) continue;
        for (int c = 0; c < 3; c++) sum += frame[(static_cast<size_t>(y) * kW + x) * 3 + c];
      }
    return sum;
  }
  static _ComFreeTypeFont font_;
};
// A static data member needs this definition outside the class. It is static because the suite's
// set-up and tear-down are static too and have no fixture object.
_ComFreeTypeFont GlSplash::font_ = {};

TEST_F(GlSplash, StagesLast800BlackThen1600In2000HeldAnd1500Out) {
  ASSERT_EQ(GameSetup(), 1) << TestLogLines();
  ASSERT_EQ(SplashStart(), 1) << TestLogLines();
  EXPECT_EQ(swaps, 2) << "cleared and shown twice";
  EXPECT_EQ(SplashIsOn(), 1);
  EXPECT_EQ(splash_state.splash_effect_ps.created, 1);

  // Before the first tick the frame is black.
  ASSERT_EQ(SplashRender(2), 1);
  EXPECT_EQ(Brightest(TestGlReadWindow()), 0);

  // The jump from 1000 to 5000 happens without a tick. Counted from SplashStart, 4000 ms would
  // have passed and the black time and the fade in would be over.
  clock_ms = 5000;  // the clock starts at the first tick, not at the start
  ASSERT_EQ(SplashTick(), 1);
  EXPECT_EQ(splash_state.splash_start_time, 5000u);
  TickTo(800);
  EXPECT_FLOAT_EQ(splash_state.splash_fade_level, 0) << "black for 800 ms";
  TickTo(1600);
  // The fade runs from 800 to 2400 ms: (1600 - 800) / 1600 = 0.5.
  EXPECT_NEAR(splash_state.splash_fade_level, 0.5f, 1e-6);
  EXPECT_EQ(splash_state.splash_fading, SPLASH_FADE_IN);
  // At 2400 ms the level is full but the stage is still the fade in; the next 10 ms step leaves
  // it, hence 2410. The hold and the fade out end exactly on their 2000 and 1500 ms.
  EXPECT_EQ(TicksUntilStageChanges(), 2410u - 1600u) << "full brightness after 2400 ms";
  EXPECT_EQ(splash_state.splash_fading, SPLASH_HOLD);
  EXPECT_FLOAT_EQ(splash_state.splash_fade_level, 1);
  EXPECT_EQ(TicksUntilStageChanges(), 2000u);
  EXPECT_EQ(splash_state.splash_fading, SPLASH_FADE_OUT);
  TickTo(750);
  EXPECT_NEAR(splash_state.splash_fade_level, 0.5f, 1e-6);
  EXPECT_EQ(TicksUntilStageChanges(), 1500u - 750u);
  EXPECT_EQ(splash_state.splash_fading, SPLASH_END);
  EXPECT_FLOAT_EQ(splash_state.splash_fade_level, 0);
  EXPECT_EQ(SplashIsOn(), 1) << "it ends on the next tick";
  EXPECT_EQ(done_calls, 0);

  clock_ms += 10;
  EXPECT_EQ(SplashTick(), 1) << "the frame that ends it";
  EXPECT_EQ(SplashIsOn(), 0);
  EXPECT_EQ(done_calls, 1);
  EXPECT_EQ(splash_state.splash_set_start_time, SPLASH_START_ENDED);
  EXPECT_EQ(splash_state.splash_textures[0].created, 0) << "the pictures are released";
  EXPECT_EQ(splash_state.splash_effect_tex.created, 0);
  EXPECT_EQ(splash_state.splash_effect_ps.created, 0);
  EXPECT_EQ(SplashTick(), 0);
  EXPECT_EQ(SplashRender(2), 0);
  // Still 1 after a further tick and render: the callback runs once per ending.
  EXPECT_EQ(done_calls, 1);
  EXPECT_FALSE(TestLogHas("<ERROR>")) << TestLogLines();
  EXPECT_FALSE(TestLogHas("<WARNING>")) << TestLogLines();
}

TEST_F(GlSplash, TheHoldShowsTheMosaicTheGlowingRingAndTheName) {
  ASSERT_EQ(GameSetup(), 1);
  ASSERT_EQ(SplashStart(), 1);
  SplashTick();
  TickTo(1600);  // half way in
  ASSERT_EQ(SplashRender(2), 1);
  TestGlSaveScreenshot("intro_fade_in");
  std::vector<uint8_t> half = TestGlReadWindow();
  TicksUntilStageChanges();
  TickTo(1000);  // the middle of the hold
  ASSERT_EQ(splash_state.splash_fading, SPLASH_HOLD);
  ASSERT_EQ(SplashRender(2), 1);
  std::vector<uint8_t> full = TestGlReadWindow();
  TestGlSaveScreenshot("intro_hold");

  // The middle of the mosaic is the picture as the reader decodes it.
  std::vector<uint8_t> pic(256 * 256 * 3);
  int w = 0, h = 0;
  struct Probe {
    const char* file;
    int x, y;    // window pixel
    int px, py;  // the picture's pixel under it
  };
  // The mosaic covers 240 x 250 from (200, 115), so a picture is 120 x 125 on screen. For the
  // first probe (300 - 200) / 120 * 256 is about 213 and (220 - 115) / 125 * 256 about 215.
  // Splash4 starts at (320, 240), which gives about 43 and 41. Both points lie some 28 pixels from
  // the centre, well inside the ring's band.
  const Probe probes[] = {{"Splash1.jpg", 300, 220, 213, 215}, {"Splash4.jpg", 340, 260, 43, 41}};
  for (const Probe& p : probes) {
    ASSERT_EQ(ComJpegReadFileToBuffer(R(p.file).c_str(), &w, &h, pic.data(), pic.size()), 1);
    const uint8_t* want = &pic[(static_cast<size_t>(p.py) * 256 + p.px) * 3];
    std::array<int, 3> got = At(full, p.x, p.y);
    std::array<int, 3> dim = At(half, p.x, p.y);
    for (int c = 0; c < 3; c++) {
      EXPECT_NEAR(got[c], want[c], 24) << p.file << " channel " << c;
      EXPECT_NEAR(dim[c], want[c] / 2, 14) << "at half brightness";
    }
  }
  // Outside the mosaic and the text the screen stays black.
  EXPECT_EQ(At(full, 20, 20), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(At(full, 620, 240), (std::array<int, 3>{0, 0, 0}));

  // The text line: white letters centred on (320, 450).
  int brightest_text = 0, leftmost = kW, rightmost = 0;
  for (int y = 430; y < 470; y++)
    for (int x = 0; x < kW; x++) {
      std::array<int, 3> c = At(full, x, y);
      // The smallest channel measures whiteness: a strongly coloured pixel scores low even when
      // one channel is bright.
      int v = std::min({c[0], c[1], c[2]});
      brightest_text = std::max(brightest_text, v);
      if (v > 128) {
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
      }
    }
  EXPECT_GT(brightest_text, 200);
  EXPECT_NEAR((leftmost + rightmost) / 2.0, 320, 6);

  // The ring brightens the band it lies on: the mosaic alone is darker there.
  ComGlMiscClearScreenAndDepthBuffers();
  ComGlMiscPrepareFor2D(1);
  _SplashState& s = splash_state;
  // Draws the mosaic without the ring, from the splash's own textures, which are still loaded
  // during the hold. The place and size must match those the splash uses, or the two sums would
  // not be comparable.
  ComGlTextureDraw4As1(&s.splash_textures[0], &s.splash_textures[1], &s.splash_textures[2], &s.splash_textures[3],
                       200, 115, 240, 250);
  ComGlMiscRestoreAfter2D();
  // The ring must add more than 5 per cent: a mosaic sum of 1,000,000 needs over 1,050,000.
  // Multiplying before dividing keeps the integer margin exact.
  EXPECT_GT(RingBandSum(full), RingBandSum(TestGlReadWindow()) * 21 / 20);
}

char WaitForQuarterSecond(uint32_t ms) { return ms >= 250; }

TEST_F(GlSplash, TheWaitCallbackEndsTheHoldAndAStartAfterTheEndNeedsNoNewSetup) {
  ASSERT_EQ(GameSetup(nullptr, WaitForQuarterSecond), 1);
  ASSERT_EQ(SplashStart(), 1);
  EXPECT_EQ(SplashStart(), 0);
  EXPECT_TRUE(TestLogHas("( SplashStart )    Splash is already on"));
  SplashTick();
  TicksUntilStageChanges();
  // The callback gets the time spent in the hold. In 10 ms steps it first returns true at 250,
  // well before the usual 2000.
  EXPECT_EQ(TicksUntilStageChanges(), 250u);
  SplashEnd();
  EXPECT_EQ(done_calls, 1);
  EXPECT_EQ(SplashIsOn(), 0);

  ASSERT_EQ(SplashStart(), 1) << "no new set-up needed";
  EXPECT_EQ(splash_state.splash_fading, SPLASH_FADE_IN);
  EXPECT_FLOAT_EQ(splash_state.splash_fade_level, 0);
  EXPECT_EQ(splash_state.splash_textures[3].created, 1);
  SplashShowNow();
  EXPECT_FLOAT_EQ(splash_state.splash_fade_level, 1);
  // Unlike SplashEnd, this releases the pictures without running the done callback, so the count
  // stays at the 1 from the first ending.
  SplashExit();
  EXPECT_EQ(SplashIsOn(), 0);
  EXPECT_EQ(splash_state.splash_textures[3].created, 0);
  EXPECT_EQ(done_calls, 1) << "leaving calls nobody back";
}

TEST_F(GlSplash, APictureThatCannotBeLoadedStopsTheStart) {
  std::string dir = TestMakeTempDir("badsplash");
  // The file exists and its name is short, so the set-up accepts it; the contents fail when
  // SplashStart decodes them. Being the third picture, it also shows that the ones before it are
  // released again.
  std::string bad = TestWriteFixture(dir, "bad.jpg", {'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'g'});
  ASSERT_EQ(SplashSetup(R("Splash1.jpg").c_str(), R("Splash2.jpg").c_str(), bad.c_str(), R("Splash4.jpg").c_str(),
                        nullptr, nullptr, nullptr, 0, 0, nullptr, nullptr, Done),
            1);
  EXPECT_EQ(SplashStart(), 0);
  EXPECT_TRUE(TestLogHas("( SplashStart )    Could not load textures"));
  EXPECT_EQ(SplashIsOn(), 0);
  EXPECT_EQ(splash_state.splash_textures[0].created, 0) << "nothing stays loaded";
  EXPECT_EQ(done_calls, 0);
}

TEST_F(GlSplash, ADisplayChangeReloadsThePicturesWhileOn) {
  ASSERT_EQ(GameSetup(), 1);
  ASSERT_EQ(SplashStart(), 1);
  SplashTick();
  TicksUntilStageChanges();
  // Drops the graphics but not the splash's progress: it stays on, renders black, and
  // SplashCreateGraphics brings the pictures back without a new start.
  SplashDestroyGraphics();
  EXPECT_EQ(splash_state.splash_textures[1].created, 0);
  ASSERT_EQ(SplashRender(2), 1) << "on, but nothing to draw";
  EXPECT_EQ(Brightest(TestGlReadWindow()), 0);
  ASSERT_EQ(SplashCreateGraphics(), 1);
  EXPECT_EQ(splash_state.splash_textures[1].created, 1);
  EXPECT_EQ(splash_state.splash_effect_tex.created, 1);
  ASSERT_EQ(SplashRender(2), 1);
  EXPECT_GT(Brightest(TestGlReadWindow()), 100);
}

TEST_F(GlSplash, SoundsThrobAndFollowTheFade) {
  ASSERT_EQ(GameSetup(R("Board1.wav").c_str()), 1);
  ASSERT_EQ(SplashStart(), 1);
  // Must come before the loop, whose indexing would itself create missing entries and hide a slot
  // that was never loaded.
  ASSERT_EQ(slots.size(), 5u);
  for (int slot = 95; slot <= 99; slot++) {
    EXPECT_EQ(slots[slot].file, R("Board1.wav"));
    EXPECT_FLOAT_EQ(slots[slot].volume, 0);
    // Slots count down while the speed arrays count up: slot 99 uses index 0 and slot 95 index 4.
    EXPECT_GE(splash_state.splash_sound_speed1[99 - slot], 1.5f);
    EXPECT_LT(splash_state.splash_sound_speed2[99 - slot], 6.0f);
  }
  SplashTick();
  TickTo(790);
  EXPECT_EQ(slots[99].plays, 0) << "silent while black";
  TickTo(800);
  EXPECT_EQ(slots[99].plays, 1);
  TickTo(1600);
  // Volume is the fade level times 0.3, so halfway through either fade it is 0.15.
  EXPECT_NEAR(slots[97].volume, 0.5f * 0.3f, 1e-5);
  TicksUntilStageChanges();
  EXPECT_NEAR(slots[95].volume, 0.3f, 1e-5);
  TicksUntilStageChanges();
  TickTo(750);
  EXPECT_NEAR(slots[98].volume, 0.5f * 0.3f, 1e-5);
  TicksUntilStageChanges();
  for (int slot = 95; slot <= 99; slot++) {
    EXPECT_EQ(slots[slot].plays, 1) << "played once, not looped";
    EXPECT_GE(slots[slot].stops, 1);
    EXPECT_GE(slots[slot].min_pitch, 1.2f - 1e-5f);
    EXPECT_LE(slots[slot].max_pitch, 1.7f + 1e-5f);
    EXPECT_GT(slots[slot].max_pitch - slots[slot].min_pitch, 0.05f) << "the pitch throbs";
    // At SPLASH_END the sounds are stopped but still held; the next tick ends the splash and
    // releases them.
    EXPECT_EQ(slots[slot].releases, 0);
  }
  clock_ms += 10;
  SplashTick();
  EXPECT_EQ(SplashIsOn(), 0);
  for (int slot = 95; slot <= 99; slot++) EXPECT_EQ(slots[slot].releases, 1) << slot;
}

// With its upward table empty the intro runs on the frame clock, silent and
// without swapping, and still ends with its callback.
TEST_F(GlSplash, AnEmptyTableRunsOnTheFrameClockWithoutSound) {
  // Takes out the table SetUp installed, so clock_ms no longer has any effect and time comes from
  // n3d_current_time.
  SplashSetCalls(nullptr);
  ASSERT_EQ(GameSetup(R("Board1.wav").c_str()), 1);
  ASSERT_EQ(SplashStart(), 1);
  n3d_current_time = 1000;
  // The stages add up to about 5900 ms, some 295 steps of 20, so 1000 rounds are ample and still
  // stop a splash that never ends.
  for (int i = 0; i < 1000 && SplashIsOn(); i++) {
    n3d_current_time += 20;
    SplashTick();
    SplashRender(2);
  }
  EXPECT_EQ(SplashIsOn(), 0);
  EXPECT_EQ(done_calls, 1);
  EXPECT_EQ(swaps, 0);
  EXPECT_TRUE(slots.empty());
}

}  // namespace
