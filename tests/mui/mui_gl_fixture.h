// The toolkit's GL tests: the headless harness (mui_fixture.h) over one 640x480
// window with a GL 2.1 context for the whole suite, the GL state caches back at
// their defaults before each test, Mui stopped after it, and pixels read back
// from the top left.
#pragma once

#include <GL/gl.h>

#include <array>

#include "graphics/com_gl_misc.h"
#include "tests/mui/mui_fixture.h"
#include "tests/support/test_gl.h"

class MuiGlTest : public MuiTest {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(TestGlWindowOpen(640, 480)); }
  static void TearDownTestSuite() { TestGlWindowClose(); }
  void SetUp() override {
    MuiTest::SetUp();
    ComGlMiscResetState();
    ComGlMiscSetDefaultGraphicParamaters();
  }
  void TearDown() override {
    MuiShutdown();
    MuiTest::TearDown();
  }
  // The pixel at window (x, y_top), y counted from the top.
  static std::array<int, 3> At(int x, int y_top) {
    unsigned char px[3] = {0, 0, 0};
    glReadPixels(x, HEIGHT - 1 - y_top, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, px);
    return {px[0], px[1], px[2]};
  }
};
