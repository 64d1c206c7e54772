// Text for the raster canvas: a TrueType font read with FreeType, strings
// measured and turned into paths (raster_shape.h), which are then filled,
// stroked, shadowed or bevelled like any other shape. Outlines are taken
// unhinted at the font's own resolution and scaled exactly, with the font's
// kerning; strings are UTF-8.
//
// The generators use the DejaVu fonts of Debian's fonts-dejavu-core, the
// same files the build copies into the resource folder; the build passes
// their paths to each generator.
#pragma once

#include "tools/common/raster_shape.h"

#include <string>

// An open font; closes itself. Not copyable.
struct RasterFont {
  RasterFont() = default;
  ~RasterFont();
  RasterFont(const RasterFont&) = delete;
  RasterFont& operator=(const RasterFont&) = delete;
  void* library = nullptr;  // FT_Library
  void* face = nullptr;     // FT_Face
};

// Opens the font file (closing whatever the record held); false when FreeType
// cannot read it as a scalable font.
bool RasterFontLoad(RasterFont& font, const std::string& path);

struct RasterTextMetrics {
  float width = 0;    // advance of the whole string, pixels
  float ascent = 0;   // the font's ascender above the baseline, pixels
  float descent = 0;  // its descender below the baseline (positive), pixels
  float cap = 0;      // height of a capital letter ("H") above the baseline
};

// Metrics of the string at size pixels per em, with spacing pixels added
// after every character but the last.
RasterTextMetrics RasterTextMeasure(const RasterFont& font, const std::string& utf8, float size,
                                    float spacing = 0.0f);
// The string's outlines at size pixels per em, its baseline at y; align 0
// starts it at x, 0.5 centres it on x, 1 ends it at x. Characters the font
// lacks are left out. Fill the result with the non-zero rule.
RasterPath RasterTextPath(const RasterFont& font, const std::string& utf8, float size, float x, float y,
                          float align = 0.0f, float spacing = 0.0f);
