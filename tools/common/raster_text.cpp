// Text through FreeType: glyph outlines decomposed into raster paths. State:
// none beyond the font records the callers own.
#include "tools/common/raster_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <vector>

namespace {

// Reads a font with FreeType and turns strings into paths. Text is decoded to code points, then
// Layout walks the glyphs in font units and hands each to a callback. RasterTextPath runs it
// twice: first for the width that alignment needs, then to decompose each outline through the
// callbacks that take an Emit. Each load overwrites the face's single glyph slot, so even a const
// font is changed by measuring and must not be used from two threads at once.
FT_Face Face(const RasterFont& font) { return static_cast<FT_Face>(font.face); }

void Close(RasterFont& font) {
  // The face goes first, because FT_Done_FreeType also destroys the faces of its library and the
  // handle would then be dead. The nulls make a second call harmless.
  if (font.face) FT_Done_Face(static_cast<FT_Face>(font.face));
  if (font.library) FT_Done_FreeType(static_cast<FT_Library>(font.library));
  font.face = nullptr;
  font.library = nullptr;
}

// Code points of a UTF-8 string; a malformed byte stands for itself.
std::vector<uint32_t> Decode(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    uint8_t c = static_cast<uint8_t>(s[i]);
    int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
    // Keeps the payload bits of the lead byte: 5, 4 or 3 for one, two or three further bytes. C3
    // A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    uint32_t cp = extra == 0 ? c : c & (0x3f >> extra);
    bool ok = i + extra < s.size() || extra == 0;
    for (int k = 1; ok && k <= extra; k++) {
      uint8_t n = static_cast<uint8_t>(s[i + k]);
      if ((n & 0xc0) != 0x80) ok = false;
      cp = (cp << 6) | (n & 0x3f);
    }
    if (!ok) {
      out.push_back(c);
      // Steps one byte, not the whole announced length, so a good character right after a broken
      // lead byte is still read.
      i++;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

struct Emit {
  RasterPath* path;
  float scale, x, y;  // pixels per font unit; the glyph origin in pixels
  // Font y points up and canvas y down, hence the minus. At 2048 units per em and size 16, a point
  // 1024 units up lands 8 pixels above the baseline.
  RasterPoint Map(const FT_Vector* v) const { return {x + v->x * scale, y - v->y * scale}; }
};

int MoveTo(const FT_Vector* to, void* user) {
  Emit* e = static_cast<Emit*>(user);
  // FreeType reports no end of contour, so the start of the next one closes the last. The final
  // contour is left to the caller.
  if (!e->path->contours.empty()) RasterPathClose(*e->path);
  RasterPoint p = e->Map(to);
  RasterPathMoveTo(*e->path, p.x, p.y);
  // Any non-zero result would make FT_Outline_Decompose stop.
  return 0;
}

int LineTo(const FT_Vector* to, void* user) {
  Emit* e = static_cast<Emit*>(user);
  RasterPoint p = e->Map(to);
  RasterPathLineTo(*e->path, p.x, p.y);
  return 0;
}

int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  Emit* e = static_cast<Emit*>(user);
  RasterPoint c = e->Map(control), p = e->Map(to);
  RasterPathQuadTo(*e->path, c.x, c.y, p.x, p.y);
  return 0;
}

int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  Emit* e = static_cast<Emit*>(user);
  RasterPoint a = e->Map(c1), b = e->Map(c2), p = e->Map(to);
  RasterPathCubicTo(*e->path, a.x, a.y, b.x, b.y, p.x, p.y);
  return 0;
}

// Walks the string's glyphs: for each, its index and pen position in font
// units (kerning applied). Returns the advance of the whole string.
template <typename F>
float Layout(const RasterFont& font, const std::vector<uint32_t>& text, float spacing_units, F each) {
  FT_Face face = Face(font);
  float pen = 0;
  FT_UInt previous = 0;
  bool first = true;
  for (uint32_t cp : text) {
    FT_UInt glyph = FT_Get_Char_Index(face, cp);
    // A skipped character leaves previous alone, so its two neighbours are kerned as if adjacent.
    if (glyph == 0) continue;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) continue;
    // Spacing goes in front of each glyph but the first, which leaves none after the last.
    if (!first) pen += spacing_units;
    if (previous && FT_HAS_KERNING(face)) {
      FT_Vector kern;
      if (FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNSCALED, &kern) == 0) pen += kern.x;
    }
    each(face->glyph, pen);
    pen += face->glyph->advance.x;
    previous = glyph;
    first = false;
  }
  return pen;
}

}  // namespace

RasterFont::~RasterFont() { Close(*this); }

bool RasterFontLoad(RasterFont& font, const std::string& path) {
  // Done before anything can fail, so after a false return the record is empty rather than holding
  // the old font.
  Close(font);
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return false;
  FT_Face face = nullptr;
  // The em size is a divisor in the scale, so a font with 0 is refused here.
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0 || !FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
    if (face) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return false;
  }
  font.library = library;
  font.face = face;
  return true;
}

RasterTextMetrics RasterTextMeasure(const RasterFont& font, const std::string& utf8, float size, float spacing) {
  RasterTextMetrics m;
  FT_Face face = Face(font);
  if (!face) return m;
  float scale = size / face->units_per_EM;
  // Spacing is divided by scale because Layout counts in font units and the sum is scaled back.
  // Size must therefore be above 0.
  m.width = Layout(font, Decode(utf8), spacing / scale, [](FT_GlyphSlot, float) {}) * scale;
  m.ascent = face->ascender * scale;
  m.descent = -face->descender * scale;
  FT_UInt h = FT_Get_Char_Index(face, 'H');
  if (h && FT_Load_Glyph(face, h, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) == 0) {
    FT_BBox box;
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    m.cap = box.yMax * scale;
  }
  return m;
}

RasterPath RasterTextPath(const RasterFont& font, const std::string& utf8, float size, float x, float y, float align,
                          float spacing) {
  RasterPath path;
  FT_Face face = Face(font);
  if (!face) return path;
  float scale = size / face->units_per_EM;
  std::vector<uint32_t> text = Decode(utf8);
  float width = Layout(font, text, spacing / scale, [](FT_GlyphSlot, float) {}) * scale;
  // A width of 80 centred on x = 100 starts at 60.
  float start = x - width * align;
  FT_Outline_Funcs funcs = {MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
  Layout(font, text, spacing / scale, [&](FT_GlyphSlot slot, float pen) {
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return;
    RasterPath glyph;
    Emit e{&glyph, scale, start + pen * scale, y};
    FT_Outline_Decompose(&slot->outline, &funcs, &e);
    // Closes the last contour, which would otherwise lack its final side when stroked.
    for (RasterContour& c : glyph.contours) c.closed = true;
    RasterPathAppend(path, glyph);
  });
  return path;
}
