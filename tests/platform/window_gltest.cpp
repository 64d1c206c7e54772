// The game's window and its GL context under the X server.
#include "tests/support/test_gl.h"
#include "tests/support/test_support.h"

#include "core/com_debug.h"
#include "platform/plat_events.h"
#include "platform/plat_video.h"
#include "shell/com_entry.h"
#include "shell/com_events.h"
#include "shell/com_mac_win.h"
#include "shell/com_misc.h"
#include "shell/com_win_loop.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// Checks the context step by step: version, pixel alignment, clearing, fixed-function drawing,
// then the fade overlay. Each stage reads pixels back, so the drawing is known to have reached the
// buffer. The overlay check needs the green picture left by the quad before it.
TEST(GlWindow, ContextRendersAndReadsBack) {
  ASSERT_TRUE(TestGlWindowOpen(160, 120));
  EXPECT_EQ(cmw_gl_setup, 1);
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  ASSERT_NE(version, nullptr);
  int major = 0, minor = 0;
  // The version string may carry the driver's own text after the numbers; sscanf reads just the
  // leading pair. At least 2.1 is required.
  ASSERT_EQ(std::sscanf(version, "%d.%d", &major, &minor), 2);
  EXPECT_TRUE(major > 2 || (major == 2 && minor >= 1)) << version;

  // GL starts with an alignment of 4, which pads rows to a multiple of four bytes. With 1, tightly
  // packed RGB rows of any width can be read and uploaded.
  GLint pack = 0, unpack = 0;
  glGetIntegerv(GL_PACK_ALIGNMENT, &pack);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpack);
  EXPECT_EQ(pack, 1);
  EXPECT_EQ(unpack, 1);

  glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  unsigned char px[3] = {0, 0, 0};
  glReadPixels(80, 60, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, px);
  EXPECT_EQ(px[0], 255);
  EXPECT_EQ(px[1], 0);
  EXPECT_EQ(px[2], 0);

  // Fixed-function drawing, as the game uses it (unlit, untextured here).
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glColor3f(0.0f, 1.0f, 0.0f);
  // The matrices have not been touched in this context and are still the identity, so corners at
  // -1 and 1 cover the whole viewport.
  glBegin(GL_QUADS);
  glVertex2f(-1.0f, -1.0f);
  glVertex2f(1.0f, -1.0f);
  glVertex2f(1.0f, 1.0f);
  glVertex2f(-1.0f, 1.0f);
  glEnd();
  glReadPixels(10, 10, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, px);
  EXPECT_EQ(px[1], 255);

  // The fade's black overlay darkens the whole picture by its opacity and
  // leaves the matrices as they were.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 160, 0, 120, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(3.0f, 4.0f, 0.0f);
  PlatGlBlackOverlay(0.5f);
  glReadPixels(10, 10, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, px);
  // Half of the quad's green, 255 * 0.5, is 127.5; the tolerance allows for the driver's rounding.
  EXPECT_NEAR(px[1], 128, 2);
  EXPECT_EQ(px[0], 0);
  GLfloat projection[16], modelview[16];
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
  EXPECT_FLOAT_EQ(projection[0], 2.0f / 160);
  EXPECT_FLOAT_EQ(projection[5], 2.0f / 120);
  EXPECT_FLOAT_EQ(modelview[12], 3.0f);
  EXPECT_FLOAT_EQ(modelview[13], 4.0f);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  ComMacAglSwapBuffers();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

  // A context made again is a fresh one: the platform sets the alignments itself.
  ASSERT_TRUE(PlatGlCreateContext(0, 0, 160, 120, 0));
  // Cleared so that the values of 1 read earlier cannot pass for the new context's.
  pack = unpack = 0;
  glGetIntegerv(GL_PACK_ALIGNMENT, &pack);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpack);
  EXPECT_EQ(pack, 1);
  EXPECT_EQ(unpack, 1);

  TestGlWindowClose();
  EXPECT_EQ(cmw_gl_setup, 0);
}

// Stopping a video system that could not start leaves SDL's events to the pump.
TEST(GlWindow, AVideoStartThatFailedStopsNothingElse) {
  TestGlWindowClose();
  // The events are started first, as the point is whether they survive a video start that fails
  // after them.
  ASSERT_TRUE(PlatEventsInit());
  std::string display = getenv("DISPLAY") ? getenv("DISPLAY") : "";
  setenv("DISPLAY", ":4711", 1);  // no such display
  setenv("SDL_VIDEODRIVER", "x11", 1);
  EXPECT_FALSE(PlatVideoInit());
  // Must undo nothing of the event system. If it did, the quit pushed below would not reach the
  // sink.
  PlatVideoQuit();
  // The environment belongs to the whole process, so it is put back before anything else, or the
  // later tests would find no display.
  unsetenv("SDL_VIDEODRIVER");
  setenv("DISPLAY", display.c_str(), 1);
  // The sink takes a plain function pointer, which allows no captures, so the counter has to be
  // static. It is set to 0 separately for the case that the test runs more than once in a process.
  static int quits;
  quits = 0;
  PlatEventSink sink = {};
  sink.quit = [] { quits++; };
  EXPECT_TRUE(PlatEventsPushQuit());
  PlatEventsPump(&sink, 0);
  EXPECT_EQ(quits, 1);
}

int delete_calls = 0;
void count_delete() { delete_calls++; }

// The first call runs the callback and clears cmw_gl_setup. Neither the second call nor closing
// the window may run it again, since the graphics it would delete are already gone.
TEST(GlWindow, DeleteGraphicsRunsSlotFiveOnce) {
  ASSERT_TRUE(TestGlWindowOpen());
  delete_calls = 0;
  cmw_delete_graphics_cb = count_delete;
  ComMacWinDeleteGraphics();
  ComMacWinDeleteGraphics();
  EXPECT_EQ(delete_calls, 1);
  EXPECT_EQ(cmw_gl_setup, 0);
  TestGlWindowClose();
  EXPECT_EQ(delete_calls, 1);
}

TEST(GlWindow, ContextWithoutAWindowNamesTheFailedStep) {
  TestGlWindowClose();
  std::string log = TestMakeTempDir("context") + "/log.txt";
  DebugReset();
  DebugSetLogFilename(log.c_str(), 1);
  // With the window closed there is nothing to attach a context to, so the very first step,
  // creating it, is the one that fails.
  EXPECT_EQ(ComMacAglSetupContext(0), 0);
  EXPECT_EQ(PlatGlFailedStep(), PLAT_GL_FAILED_CREATE);
  std::ifstream in(log, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The whole log is compared, so any additional line fails too. It is read in binary mode to keep
  // the carriage return.
  EXPECT_EQ(text, " <ERROR>  ( ComMacAglSetupContext )    aglCreateContext failed <no window>\r\n");
  DebugReset();
}

// The widths are 64, 80 and 96, so a viewport left over from the previous round would be noticed.
TEST(GlWindow, OpensAgainAfterClose) {
  for (int i = 0; i < 3; i++) {
    ASSERT_TRUE(TestGlWindowOpen(64 + i * 16, 48));
    GLint vp[4] = {};
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[2], 64 + i * 16);
    EXPECT_EQ(vp[3], 48);
    TestGlWindowClose();
  }
}

}  // namespace

namespace {

// The order in which the graphics callbacks ran, shared by the Resize tests.
std::vector<std::string> slots;
uint32_t clock_now = 0;
// Returns what the test last set, so waiting times are passed by assignment and not by sleeping.
uint32_t TestClock() { return clock_now; }

// The window is opened first and the recording callbacks are installed afterwards, so slots shows
// only what a resize does. The events' clock is replaced as well, starting at 1000 ms.
class Resize : public testing::Test {
 protected:
  void SetUp() override {
    DebugReset();
    log_ = TestMakeTempDir("resize") + "/log.txt";
    DebugSetLogFilename(log_.c_str(), 1);
    ASSERT_TRUE(TestGlWindowOpen(200, 150));
    slots.clear();
    // WIDTH and HEIGHT are read when the callback runs, so the entry proves the new size was
    // already set before the graphics were created.
    cmw_create_graphics_cb = [] { slots.push_back("create " + std::to_string(WIDTH) + "x" + std::to_string(HEIGHT)); return static_cast<char>(1); };
    cmw_delete_graphics_cb = [] { slots.push_back("delete"); };
    cmw_post_res_change_cb = [] { slots.push_back("post"); };
    cme_clock = TestClock;
    clock_now = 1000;
  }
  void TearDown() override {
    TestGlWindowClose();
    DebugReset();
  }
  std::string log_;
};

// The first size arrives at 1000 ms and the second, at 1150, replaces it and starts the wait
// again. At 1300 only 150 ms have passed; at 1350 the full 200 have, and one rebuild runs with
// 320x240 alone. The 300x200 size is never built.
TEST_F(Resize, SizesAreMergedUntilTheyRestFor200Ms) {
  ASSERT_TRUE(PlatEventsPushResize(300, 200));
  ASSERT_TRUE(ComMacEventsRunLoop());
  EXPECT_TRUE(slots.empty());
  clock_now = 1150;
  PlatEventsPushResize(320, 240);
  ComMacEventsRunLoop();
  clock_now = 1300;
  ComMacEventsRunLoop();
  EXPECT_TRUE(slots.empty()) << "only 150 ms since the last change";
  clock_now = 1350;
  ComMacEventsRunLoop();
  EXPECT_EQ(slots, (std::vector<std::string>{"delete", "create 320x240", "post"}));
  EXPECT_EQ(WIDTH2, 160);
  EXPECT_EQ(HEIGHT2, 120);
  EXPECT_EQ(cmw_gl_setup, 1);
  GLint vp[4] = {};
  glGetIntegerv(GL_VIEWPORT, vp);
  EXPECT_EQ(vp[2], 320);
  EXPECT_EQ(vp[3], 240);
  slots.clear();
  PlatEventsPushResize(1, 1);
  clock_now = 2000;
  ComMacEventsRunLoop();
  EXPECT_TRUE(slots.empty()) << "sizes below 2x2 are dropped";
}

TEST_F(Resize, HeightOfZeroFallsBackTo640x480) {
  // Called directly, so no waiting time applies. The log names [1,1] for this call with (1, 0):
  // the zero height counts as 1 by the time the size is judged.
  ComMacWinResizeCB(1, 0);
  EXPECT_EQ(slots, (std::vector<std::string>{"delete", "create 640x480", "post"}));
  std::ifstream in(log_, std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Searched for rather than compared whole, since opening the window and the rebuild may log
  // lines of their own.
  EXPECT_NE(all.find(" <ERROR>  ( main )    Invalid window dimensions [1,1] - setting to 640x480\r\n"), std::string::npos)
      << all;
}

TEST_F(Resize, FailedRebuildKeepsRunningWithAnAlert) {
  // Replaces the fixture's callback with one that reports failure; the context itself is still
  // rebuilt.
  cmw_create_graphics_cb = [] { return static_cast<char>(0); };
  ComMacWinResizeCB(300, 200);
  std::vector<TestAlert> alerts = TestTakeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, "Error");
  EXPECT_EQ(alerts[0].text, "Internal Error [Resize - Create Graphics - MAC]");
  EXPECT_EQ(cmw_gl_setup, 1) << "only slot 4 failed: frames go on";
}

TEST(GlWindowSize, LargerThanTheDesktopIsShrunk) {
  ASSERT_TRUE(TestGlWindowOpen(4000, 3000));
  // Xvfb's screen is 1280 x 1024; the top bar takes 50 pixels.
  EXPECT_EQ(WIDTH, 1280);
  EXPECT_EQ(HEIGHT, 974);
  EXPECT_EQ(WIDTH2, 640);
  EXPECT_EQ(HEIGHT2, 487);
  TestGlWindowClose();
}

TEST(GlWindowSize, AntiAliasingAsksForTwoOrFourSamples) {
  EXPECT_EQ(ComMacWinSamplesFor(0), 0);
  // A setting of 1 is raised to 2, the smallest number of samples that smooths anything.
  EXPECT_EQ(ComMacWinSamplesFor(1), 2);
  EXPECT_EQ(ComMacWinSamplesFor(2), 2);
  EXPECT_EQ(ComMacWinSamplesFor(4), 4);
  TestGlWindowClose();
  // The window is built by hand here because ANTI_ALIASING has to be set after the reset and
  // before the graphics are created.
  ComEntryReset();
  run_windowed = 1;
  WIDTH = 96;
  HEIGHT = 64;
  cmw_style_can_resize = 0;
  ANTI_ALIASING = 4;
  ASSERT_TRUE(ComMacWinCreateWindow());
  // Either result passes, depending on the driver, but a failure has to come with exactly one
  // alert.
  if (ComMacWinCreateGraphics()) {
    int buffers = 0, samples = 0;
    PlatGlSamples(&buffers, &samples);
    EXPECT_EQ(buffers, 1);
    EXPECT_EQ(samples, 4);
  } else {
    // The driver has no multisampled format: the display-context alert says so.
    std::vector<TestAlert> alerts = TestTakeAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "Error setting up display context");
  }
  TestGlWindowClose();
}

TEST(GlWindowPointer, WarpAndVisibility) {
  ASSERT_TRUE(TestGlWindowOpen(200, 150));
  static int warped_x = -1, warped_y = -1;
  // Records the target instead of moving the real pointer, which also makes the test independent
  // of whether the server allows warps.
  cmm_warp_pointer = [](int x, int y) {
    warped_x = x;
    warped_y = y;
    return static_cast<char>(1);
  };
  cmw_corner_x = 100;
  cmw_corner_y = 80;
  ComWinSetCursorPos(WIDTH2, HEIGHT2);
  // Window positions become screen positions by adding the window's corner: 100 + 100 = 200 across
  // and 80 + 75 = 155 down.
  EXPECT_EQ(warped_x, 100 + WIDTH2);
  EXPECT_EQ(warped_y, 80 + HEIGHT2);
  ComWinTurnOffCursor();
  ComWinTurnOffCursor();
  EXPECT_EQ(cmw_cursor_on, 0);
  // One call shows the pointer after two that hid it: the state is a flag, not a count of calls.
  ComWinTurnOnCursor();
  EXPECT_EQ(cmw_cursor_on, 1);
  ComMacMiscReset();
  TestGlWindowClose();
}

// Where the system refuses warps, relative mode holds the hidden pointer in
// play and is left as soon as the pointer is shown, so the menus have theirs.
TEST(GlWindowPointer, RelativeModeOnlyHoldsAHiddenPointer) {
  ASSERT_TRUE(TestGlWindowOpen(200, 150));
  ComMacMiscReset();
  static int relative = 0, switches = 0;
  // The two hooks are globals shared with other tests, so they are saved here and put back at the
  // end.
  char (*saved_refused)() = plat_warps_refused;
  int (*saved_relative)(char) = plat_set_relative_mode;
  plat_warps_refused = [] { return static_cast<char>(1); };
  plat_set_relative_mode = [](char on) {
    relative = on;
    switches++;
    return 0;
  };
  ComWinTurnOffCursor();
  EXPECT_EQ(ComMacMiscIOSetCursorPosition(100, 75), 1);
  // The same warp is asked for again, as happens in play on frame after frame; relative mode must
  // not be switched a second time.
  EXPECT_EQ(ComMacMiscIOSetCursorPosition(100, 75), 1);
  EXPECT_EQ(relative, 1);
  EXPECT_EQ(switches, 1) << "switched on once";
  EXPECT_EQ(PlatCursorIsRelative(), 1);
  ComWinTurnOnCursor();
  EXPECT_EQ(relative, 0);
  EXPECT_EQ(PlatCursorIsRelative(), 0);
  // A warp of the shown pointer (the menus) leaves it free.
  EXPECT_EQ(ComMacMiscIOSetCursorPosition(10, 10), 1);
  EXPECT_EQ(relative, 0);
  // One switch on and one off. The warp of the shown pointer added none.
  EXPECT_EQ(switches, 2);
  plat_warps_refused = saved_refused;
  plat_set_relative_mode = saved_relative;
  ComMacMiscReset();
  TestGlWindowClose();
}

// In relative mode the held pointer reads as where warps would have put it: the
// last warp's target moved by the motion since (a run of motions adding up).
TEST(GlWindowPointer, RelativeModeReadsAWarpAndItsMotionAsAPosition) {
  ASSERT_TRUE(TestGlWindowOpen(200, 150));
  ComMacMiscReset();
  char (*saved_refused)() = plat_warps_refused;
  int (*saved_relative)(char) = plat_set_relative_mode;
  plat_warps_refused = [] { return static_cast<char>(1); };
  plat_set_relative_mode = [](char) { return 0; };
  static std::vector<std::pair<int, int>> moves;
  // The vector is static because the input callback cannot capture, so it may still hold an
  // earlier run's moves.
  moves.clear();
  ComMacEventsReset();
  ASSERT_TRUE(ComMacEventsSetupHandler());
  ComMacWinSetInputCallbacks([](int x, int y) { moves.push_back({x, y}); }, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr);
  ASSERT_TRUE(ComMacEventsRunLoop());  // what the server sent since the window opened
  ComWinTurnOffCursor();
  ComWinSetCursorPos(100, 75);
  ASSERT_EQ(PlatCursorIsRelative(), 1);
  // The last position read after each pass.
  auto read = [] {
    moves.clear();
    EXPECT_TRUE(ComMacEventsRunLoop());
    return moves.empty() ? std::make_pair(-1, -1) : moves.back();
  };
  ASSERT_TRUE(PlatEventsPushMotionRel(0, 0, 4, -2));
  ASSERT_TRUE(PlatEventsPushMotionRel(0, 0, 3, 1));
  // The motions add to the warp's target: 100 + 4 + 3 = 107 and 75 - 2 + 1 = 74. The absolute
  // position pushed with them, (0, 0), must not count.
  EXPECT_EQ(read(), std::make_pair(107, 74));
  ASSERT_TRUE(PlatEventsPushMotionRel(0, 0, -10, 0));
  // Motion builds on the previous reading, not on the warp: 107 - 10 = 97.
  EXPECT_EQ(read(), std::make_pair(97, 74));
  ComWinSetCursorPos(100, 75);
  ASSERT_TRUE(PlatEventsPushMotionRel(0, 0, 1, 1));
  // A new warp replaces the base, dropping the motion gathered before it: 100 + 1 and 75 + 1.
  EXPECT_EQ(read(), std::make_pair(101, 76));
  ComWinTurnOnCursor();
  ComMacWinSetInputCallbacks(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  ComMacEventsReset();
  plat_warps_refused = saved_refused;
  plat_set_relative_mode = saved_relative;
  ComMacMiscReset();
  TestGlWindowClose();
}

}  // namespace

namespace {

// Fresh display settings for a full screen of 640 x 480 at 60 Hz.
void AskForFullScreen() {
  TestGlWindowClose();
  ComEntryReset();
  run_windowed = 0;
  WIDTH = 640;
  HEIGHT = 480;
  FREQUENCY = 60;
}

// The display may not offer 640 x 480, so WIDTH and HEIGHT are compared with the size the context
// reports and not with the one asked for.
TEST(GlFullScreen, SwitchesInAndOutAndReadsTheSizeBack) {
  AskForFullScreen();
  ASSERT_TRUE(ComMacWinCreateWindow());
  EXPECT_EQ(cmw_corner_x, 0);
  EXPECT_EQ(cmw_corner_y, 0);
  ASSERT_TRUE(ComMacWinCreateGraphics());
  int w = 0, h = 0;
  PlatGlDrawableSize(&w, &h);
  EXPECT_EQ(WIDTH, w);
  EXPECT_EQ(HEIGHT, h);
  EXPECT_EQ(WIDTH2, w / 2);
  glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  unsigned char px[3] = {};
  glReadPixels(WIDTH2, HEIGHT2, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, px);
  EXPECT_EQ(px[2], 255) << w << "x" << h;
  ComMacWinDeleteGraphics();
  EXPECT_EQ(cmw_gl_setup, 0);
  EXPECT_EQ(cmw_cursor_on, 1) << "the pointer is shown again after the switch";
  TestGlWindowClose();
}

// A clock that steps 50 ms at each read and counts the reads: a fade reads it
// once per step, about twenty times for its second.
uint32_t fade_clock_now = 0;
int fade_clock_reads = 0;
uint32_t FadeClock() {
  fade_clock_reads++;
  // Steps before returning, so the first read gives 1050. At 50 ms a read, a fade of one second
  // needs 1000 / 50 = 20 reads.
  return fade_clock_now += 50;
}

// Where the display takes no gamma ramps, the switches into and out of full
// screen still fade: through a black overlay while a context exists.
TEST(GlFullScreen, SwitchesFadeThroughTheOverlayWithoutGammaRamps) {
  AskForFullScreen();
  // Both hooks report failure, as on a display without gamma ramps, which leaves the overlay as
  // the only way to fade.
  cmw_gamma_save = [] { return static_cast<char>(0); };
  cmw_gamma_set_level = [](float) { return static_cast<char>(0); };
  ASSERT_TRUE(ComMacWinCreateWindow());
  uint32_t (*saved_clock)() = cmw_clock;
  // Installed after the window exists, so the reads counted next come from creating the graphics.
  cmw_clock = FadeClock;
  n3d_last_frame_time = 0;
  fade_clock_now = 1000;
  fade_clock_reads = 0;
  ASSERT_TRUE(ComMacWinCreateGraphics());
  EXPECT_GE(fade_clock_reads, 20) << "the fade back from black after the switch";
  n3d_last_frame_time = 0;
  // Counted afresh, so the fade out must reach twenty reads on its own. It has to run while the
  // context still exists, since the overlay is drawn with it.
  fade_clock_reads = 0;
  ComMacWinDeleteGraphics();
  EXPECT_GE(fade_clock_reads, 20) << "the fade to black before leaving full screen";
  cmw_clock = saved_clock;
  TestGlWindowClose();
  ComMacWinReset();
}

}  // namespace
