// Bitmap fonts: the fonts made before the first GL context and released with
// every context.
#pragma once

// Start-up, before the first context.
void ComGlFontPre3dInit();
// Releases every font's sheets and display lists (before a context goes).
void ComGlFontExit();
