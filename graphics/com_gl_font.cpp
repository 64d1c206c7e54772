// Bitmap fonts (placeholders until the text sheets land): no font is made.
// State: none.
#include "graphics/com_gl_font.h"

#include "core/com_placeholder.h"

void ComGlFontPre3dInit() { QM_PLACEHOLDER("ComGlFontPre3dInit"); }
void ComGlFontExit() { QM_PLACEHOLDER("ComGlFontExit"); }
