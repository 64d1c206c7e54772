// The GL menu bar (a placeholder until the menu system lands): no bar exists.
// State: none.
#include "graphics/com_gl_menu.h"

#include "core/com_placeholder.h"

int ComMenuGetMenuBarScreenHeight() {
  QM_PLACEHOLDER("ComMenuGetMenuBarScreenHeight");
  return 0;
}
