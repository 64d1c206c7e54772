// The glyph images of the text sheets, made without GL: a FreeType bitmap of
// any pixel mode read into plain grey coverage, resampled into its image, then
// the outline gradient, the drop shadow and the blur. Used by the font
// creation; its own header so that the pipeline is tested apart. No state.
#pragma once

#include "graphics/com_freetype.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <vector>

// A glyph's coverage: width x rows values 0..255, rows from the glyph's top,
// no padding.
struct _CftCoverage {
  int width = 0, rows = 0;
  std::vector<uint8_t> grey;
};

// A glyph image: w x h pixels of luminance then alpha bytes, row 0 the glyph's
// top, as the image goes into its cell.
struct _CftGlyphImage {
  int w = 0, h = 0;
  // The rectangle the coverage was meant to fill, and where its ink went:
  // inside it at the coverage's own proportions.
  int area_x = 0, area_y = 0, area_w = 0, area_h = 0;
  int ink_x = 0, ink_y = 0, ink_w = 0, ink_h = 0;
  std::vector<uint8_t> la;
  uint8_t Lum(int x, int y) const { return la[2 * (y * w + x)]; }
  uint8_t Alpha(int x, int y) const { return la[2 * (y * w + x) + 1]; }
};

// Reads a bitmap of any pixel mode, rows addressed by its pitch (negative for a
// bitmap stored bottom row first); modes other than 8-bit grey are converted
// through library and stretched to 0..255. 0 for an empty or unreadable bitmap.
char ComFreeTypeReadCoverage(FT_Library library, const FT_Bitmap* bitmap, _CftCoverage* out);

// 1 when a coverage of width x rows can be drawn (both 1 to 5000).
char ComFreeTypeIsCoverageUsable(int width, int rows);

// The image of one glyph in a cell of the given side: null coverage (or an
// unusable one) gives an empty 2 x 2 image; else the power-of-two sides of the
// coverage, at most cell, or cell itself when a margin, blur or outline is on;
// the coverage resampled inside the margin, short of the shadow offset (with
// a cell, centred at its own proportions, so that a narrow glyph keeps clear
// room beside its ink); then
// the outline, the shadow and the blur of effects. Throws std::bad_alloc.
void ComFreeTypeMakeGlyphImage(const _CftCoverage* coverage, int cell, const _ComFreeTypeCreationEffects& effects,
                               _CftGlyphImage* out);

// The three effect steps on their own, in the order the image applies them.
void ComFreeTypeApplyOutline(_CftGlyphImage* image, const _ComFreeTypeCreationEffects& effects);
void ComFreeTypeApplyShadow(_CftGlyphImage* image, const _ComFreeTypeCreationEffects& effects);
void ComFreeTypeApplyBlur(_CftGlyphImage* image, int lum_passes, int alpha_passes);

// The vertical character size given to FreeType, in 26.6 units.
long ComFreeTypeCharHeight26d6(int size, float extra_height);
