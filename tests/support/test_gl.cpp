// GL window helper of the tests.
#include "tests/support/test_gl.h"

#include "core/com_entry.h"
#include "core/com_events.h"
#include "core/com_mac_win.h"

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

void TestGlWindowClose() {
  ComMacWinDeleteGraphics();
  ComMacWinDestroyWindow();
  ComMacWinReset();
  ComMacEventsReset();
}
