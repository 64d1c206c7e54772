// Display modes (placeholders until the display modes land): three modes are
// reported and every display setting passes. State: none.
#include "graphics/com_gl_res_modes.h"

#include "core/com_placeholder.h"

int ComGlMiscGetResolutionModes(char) {
  QM_PLACEHOLDER("ComGlMiscGetResolutionModes");
  return 3;
}

void ComGlResModesEnsureCurrentResModeOk() { QM_PLACEHOLDER("ComGlResModesEnsureCurrentResModeOk"); }
