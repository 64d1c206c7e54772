// The game's window and its GL context under the X server.
#include "tests/support/test_gl.h"
#include "tests/support/test_support.h"

#include "core/com_entry.h"
#include "core/com_mac_win.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {

TEST(GlWindow, ContextRendersAndReadsBack) {
  ASSERT_TRUE(TestGlWindowOpen(160, 120));
  EXPECT_EQ(cmw_gl_setup, 1);
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  ASSERT_NE(version, nullptr);
  int major = 0, minor = 0;
  ASSERT_EQ(std::sscanf(version, "%d.%d", &major, &minor), 2);
  EXPECT_TRUE(major > 2 || (major == 2 && minor >= 1)) << version;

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

  // Fixed-function drawing, as the game uses it.
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glColor3f(0.0f, 1.0f, 0.0f);
  glBegin(GL_QUADS);
  glVertex2f(-1.0f, -1.0f);
  glVertex2f(1.0f, -1.0f);
  glVertex2f(1.0f, 1.0f);
  glVertex2f(-1.0f, 1.0f);
  glEnd();
  glReadPixels(10, 10, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, px);
  EXPECT_EQ(px[1], 255);
  ComMacAglSwapBuffers();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

  TestGlWindowClose();
  EXPECT_EQ(cmw_gl_setup, 0);
}

int delete_calls = 0;
void count_delete() { delete_calls++; }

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
