// GL window helper of the tests.
#include "tests/support/test_gl.h"

#include "graphics/com_gl_display.h"
#include "graphics/com_gl_lights.h"
#include "graphics/com_gl_misc.h"
#include "graphics/xfile/com_gl_xfile.h"
#include "shell/com_entry.h"
#include "shell/com_events.h"
#include "shell/com_mac_win.h"
#include "tests/support/test_support.h"
#include "tools/common/image_write.h"

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

// Settings are written after the close and the resets, so that neither can undo them, and before
// the window is made. A failed open cleans up nothing itself; the next open does, as it closes
// first.
bool TestGlWindowOpen(int width, int height) {
  TestGlWindowClose();
  ComEntryReset();
  run_windowed = 1;
  WIDTH = width;
  HEIGHT = height;
  ANTI_ALIASING = 0;
  cmw_style_can_resize = 0;
  if (!ComMacWinCreateWindow()) return false;
  return ComMacWinCreateGraphics() != 0;
}

bool TestGlWindowOpenForModels(int width, int height) {
  // The lights are set up before the window opens; the calls below wait for a successful open,
  // which leaves a context current.
  ComGlLightsPre3dInit();
  if (!TestGlWindowOpen(width, height)) return false;
  ComGlMiscSetDefaultGraphicParamaters();
  ComGlXfileSetListSink(nullptr);
  ComGlXfileResetSettings();
  ComGlMaterialsUseAdvancedMaterials(1);
  ComGlMaterialsApplyAdvancedMaterialsSetting();
  ComGlXfileUseAdvancedMaterials(1);
  return true;
}

void TestGlWindowCloseForModels() {
  ComGlXfileResetSettings();
  ComGlMaterialsUseAdvancedMaterials(0);
  TestGlWindowClose();
}

void TestGlWindowClose() {
  ComMacWinDeleteGraphics();
  ComMacWinDestroyWindow();
  ComMacWinReset();
  ComMacEventsReset();
}

std::vector<uint8_t> TestGlReadWindow() {
  const int w = WIDTH, h = HEIGHT;
  const size_t stride = static_cast<size_t>(w) * 3;
  std::vector<uint8_t> up(stride * h), rows(stride * h);
  glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, up.data());
  // GL hands over the bottom row first, so the rows are turned over: at a height of 240, row 0
  // comes from row 239.
  for (int y = 0; y < h; y++) std::memcpy(&rows[y * stride], &up[(h - 1 - y) * stride], stride);
  return rows;
}

std::string TestScreenshotPath(const std::string& file) {
  // Worked out once, on the first call, so a later change of the variable has no effect. An empty
  // variable counts as unset.
  static const std::string dir = [] {
    const char* keep = std::getenv("QM_SCREENSHOT_DIR");
    std::string d = keep && keep[0] ? keep : TestMakeTempDir("screenshots");
    std::error_code ec;
    std::filesystem::create_directories(d, ec);
    return d;
  }();
  return dir + "/" + file;
}

std::string TestGlSaveScreenshot(const char* name) {
  std::string path = TestScreenshotPath(std::string(name) + ".bmp");
  // The temporary pixel vector lives until the whole expression ends, so its data stays valid
  // while it is encoded.
  return ImageWriteFile(path, ImageEncodeBmp24(WIDTH, HEIGHT, TestGlReadWindow().data())) ? path : "";
}
