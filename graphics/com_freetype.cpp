// Text sheets: creating a font (FreeType set-up, one glyph image per code,
// the cells of the sheets, one display list per code), releasing it, the
// creation settings, the font-file query, and the scale, colour and measures.
// Drawing is in com_freetype_draw.cpp, the glyph images in com_freetype_glyph.cpp.
// State: the sheet size and the creation effects of the next creation.
#include "graphics/com_freetype.h"

#include "core/com_cp1252.h"
#include "core/com_debug.h"
#include "core/com_file.h"
#include "graphics/com_freetype_glyph.h"
#include "graphics/com_gl_misc.h"

#include FT_GLYPH_H

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

// Creating a font turns a font file into texture sheets cut into equal cells, plus display lists
// numbered by character code, so text is later drawn and measured without FreeType.
// ComFreeTypeCreate checks its arguments, lays out the grid, opens the face and reserves the GL
// names; each wanted code is then loaded, made into an image, given the next free cell and
// compiled into its list. Sheet size and effects are module state copied when a creation starts,
// so they must be set before it and do not alter finished fonts. Creation and release need a
// current GL context. The setters and measures act only on a record whose ok flag is set.
void ComFreeTypeDrawResetState();  // com_freetype_draw.cpp

namespace {

const char* const CREATE = "ComFreeTypeCreate";
const char* const PARSE = "ComFreeTypeParseLetter";
const char* const PLACE = "ComFreeTypeCreateGlTextureFromData";

constexpr int kDpi = 96;
constexpr int kMinCell = 8;

struct CreationState {
  int sheet_size = 512;
  _ComFreeTypeCreationEffects effects = {};
};
CreationState cft;

// FreeType's library and face for the length of one call.
struct FtFace {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FtFace() = default;
  FtFace(const FtFace&) = delete;
  FtFace& operator=(const FtFace&) = delete;
  // The face goes first, because closing the library also destroys the faces it still owns. The
  // null checks cover a set-up that stopped halfway, which is why failing callers reset the
  // pointer to null.
  ~FtFace() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

// Owns the glyph copy, so every return of LoadLetter frees it. FT_Glyph_To_Bitmap may swap the
// pointer for a bitmap glyph; the holder then frees that one instead.
struct FtGlyph {
  FT_Glyph glyph = nullptr;
  FtGlyph() = default;
  FtGlyph(const FtGlyph&) = delete;
  FtGlyph& operator=(const FtGlyph&) = delete;
  ~FtGlyph() {
    if (glyph) FT_Done_Glyph(glyph);
  }
};

// What every glyph of one creation shares.
struct Creation {
  _ComFreeTypeFont* font;
  // Library and face are borrowed from the FtFace in ComFreeTypeCreate, which outlives this
  // record.
  FT_Library library;
  FT_Face face;
  int sheet_size;
  _ComFreeTypeCreationEffects effects;
  // xs and ys turn pixels into drawing units; yoff is already in drawing units and is added after
  // scaling.
  float xs, ys, yoff;
  // Fractions of the image's side that the texture coordinates leave out: 0.1 on a 40-pixel image
  // drops 4 pixels.
  float inset_left, inset_right, inset_top, inset_bottom;
  char quads;
  int placed = 0;                    // glyphs in the sheets so far
  std::vector<char> sheet_ready;     // storage specified
};

// One glyph as FreeType gives it: its coverage (absent for a space or a failed
// conversion), its offsets from the pen in pixels (y upward) and its advance.
struct Letter {
  _CftCoverage coverage;
  bool has_coverage = false;
  int left = 0, top = 0;
  int advance = 0;  // whole pixels
};

// Where a placed glyph's image lies in the sheets.
struct Cell {
  int sheet, x, y;
};

// Frees only the tables in memory. The GL textures must be deleted before this, while their names
// can still be read.
void FreeTables(_ComFreeTypeFont* font) {
  std::free(font->sheet_names);
  std::free(font->sheet_of_char);
  font->sheet_names = nullptr;
  font->sheet_of_char = nullptr;
}

// Deletes what a creation made so far and leaves the record zeroed.
void Discard(_ComFreeTypeFont* font) {
  // Works after a creation that stopped at any step, since what was not made is still 0 or null.
  // The counts are needed here, so the record is zeroed last.
  if (font->list_base) glDeleteLists(font->list_base, font->num_chars);
  if (font->sheet_names) glDeleteTextures(font->num_sheets, font->sheet_names);
  FreeTables(font);
  *font = {};
}

// Runs before anything is written, so a refused call leaves the record as it was. A record already
// in use is refused because overwriting it would lose its GL objects. The cell limits guarantee at
// least one cell per row, which keeps the later divisions from dividing by zero, and the code
// limits keep every code within one byte.
char CheckArguments(const char* file, int cell, int min_char, int max_char, const _ComFreeTypeFont* font) {
  if (!file || !file[0]) {
    DebugError(CREATE, "No font file name specified");
    return 0;
  }
  if (!ComFileExists(file)) {
    DebugError(CREATE, "Could not find file <%s>", file);
    return 0;
  }
  if (!font) {
    DebugError(CREATE, "FD is null");
    return 0;
  }
  if (font->ok) {
    DebugError(CREATE, "FD already setup");
    return 0;
  }
  if (min_char < 0 || min_char > max_char) {
    DebugError(CREATE, "Bad min_char_needed [%d]", min_char);
    return 0;
  }
  if (max_char < 32 || max_char > 255) {
    DebugError(CREATE, "Bad max_char_needed [%d]", max_char);
    return 0;
  }
  if (cell < kMinCell || cell > cft.sheet_size) {
    DebugError(CREATE, "Bad max bitmap size [%d]", cell);
    return 0;
  }
  return 1;
}

// 1 with the letter read, 0 after logging why it cannot be made.
char LoadLetter(const Creation& c, FT_UInt index, int code, Letter* letter) {
  if (FT_Load_Glyph(c.face, index, FT_LOAD_DEFAULT) != 0) {
    DebugError(PARSE, "FT_Load_Glyph failed");
    return 0;
  }
  FtGlyph g;
  // A face has a single glyph slot that the next load overwrites, so the glyph is copied out of
  // it.
  if (FT_Get_Glyph(c.face->glyph, &g.glyph) != 0) {
    g.glyph = nullptr;
    DebugError(PARSE, "FT_Get_Glyph failed");
    return 0;
  }
  // The slot's advance is in 1/64 pixel and the shift drops the fraction: 1000 becomes 15.
  letter->advance = static_cast<int>(c.face->glyph->advance.x >> 6);
  // The final 1 lets FreeType destroy the outline once the bitmap replaces it. On failure the
  // outline stays in g and is freed there, and the letter counts as read, with an advance but no
  // coverage.
  if (g.glyph->format != FT_GLYPH_FORMAT_BITMAP && FT_Glyph_To_Bitmap(&g.glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
    // An empty glyph that keeps its advance; spaces have nothing to render.
    if (code != 32 && code != 160) DebugError(PARSE, "FT_Glyph_To_Bitmap failed");
    return 1;
  }
  if (g.glyph->format != FT_GLYPH_FORMAT_BITMAP) return 1;
  const FT_BitmapGlyph bitmap = reinterpret_cast<FT_BitmapGlyph>(g.glyph);
  letter->left = bitmap->left;
  letter->top = bitmap->top;
  letter->has_coverage = ComFreeTypeReadCoverage(c.library, &bitmap->bitmap, &letter->coverage);
  return 1;
}

// Takes the next cell for an image of w x h pixels, specifying its sheet the
// first time; 0 after logging.
char TakeCell(Creation& c, int w, int h, Cell* cell) {
  // Cells fill row by row, then sheet by sheet. With a 512 sheet and 64-pixel cells there are 8
  // per row and 64 per sheet, so glyph 70 goes to sheet 1, position 6, at x 384, y 0. The count is
  // not advanced here; ParseLetter does that once the list exists.
  _ComFreeTypeFont* f = c.font;
  int k = c.placed;
  int in_sheet = k % f->cells_per_sheet;
  cell->sheet = k / f->cells_per_sheet;
  cell->x = (in_sheet % f->cells_per_row) * f->cell_size;
  cell->y = (in_sheet / f->cells_per_row) * f->cell_size;
  if (cell->sheet >= f->num_sheets || cell->x + w > c.sheet_size || cell->y + h > c.sheet_size) {
    DebugError(PLACE, "Internal Error");
    return 0;
  }
  GLuint name = f->sheet_names[cell->sheet];
  // Storage is specified when a sheet gets its first glyph, so sheets left over because codes were
  // skipped take no texture memory.
  if (!c.sheet_ready[cell->sheet]) {
    ComGlMiscCheckGlError(PLACE, "Pre Create Sheet");
    if (name == 0) {
      DebugError(PLACE, "Could not create sheet tex %d", cell->sheet);
      return 0;
    }
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Mipmapped: labels draw a cell far smaller than its texels, where plain
    // filtering would skip the thin strokes.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Transparent to begin with, so that filtering at a cell's edge never
    // reaches undefined texels.
    std::vector<uint8_t> clear(static_cast<size_t>(c.sheet_size) * c.sheet_size * 2, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, c.sheet_size, c.sheet_size, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                 clear.data());
    ComGlMiscCheckGlError(PLACE, "Post Create Sheet");
    c.sheet_ready[cell->sheet] = 1;
  }
  // Needed for a sheet that was already set up, and left bound on purpose: CompileLetter uploads
  // into whatever texture is bound.
  glBindTexture(GL_TEXTURE_2D, name);
  return 1;
}

// Copies the image into its cell and compiles the code's list.
void CompileLetter(Creation& c, int code, const Letter& letter, const _CftGlyphImage& image, const Cell& cell) {
  _ComFreeTypeFont* f = c.font;
  glTexSubImage2D(GL_TEXTURE_2D, 0, cell.x, cell.y, image.w, image.h, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                  image.la.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  f->gl_format = GL_RGBA;

  // The texture spans the image, which fills its cell whenever an effect is on.
  const float s = static_cast<float>(c.sheet_size);
  const float span_w = static_cast<float>(image.w), span_h = static_cast<float>(image.h);
  // For an image 40 wide at x 64 in a 512 sheet, with both side insets 0.1, s0 is (64 + 4) / 512
  // and s1 is (104 - 4) / 512.
  float s0 = cell.x / s + c.inset_left * span_w / s;
  float s1 = (cell.x + span_w) / s - c.inset_right * span_w / s;
  float t0 = cell.y / s + c.inset_top * span_h / s;
  float t1 = (cell.y + span_h) / s - c.inset_bottom * span_h / s;
  // The drawn size comes from the glyph's coverage, not from the image. Without coverage it is 0,
  // so the quad collapses and only the pen moves.
  float w = letter.has_coverage ? letter.coverage.width * c.xs : 0.0f;
  float h = letter.has_coverage ? letter.coverage.rows * c.ys : 0.0f;
  int rows = letter.has_coverage ? letter.coverage.rows : 0;
  // Where the texture's ends go along one axis: the ink lands where filling
  // its area would have put it, the clear room beside it widens the quad.
  auto ends = [](float span, float in_lo, float in_hi, int area0, int area_n, int ink0, int ink_n, float len,
                 float* lo, float* hi) {
    float p0 = in_lo * span, p1 = span - in_hi * span;
    *lo = 0.0f;
    *hi = len;
    // With no ink or area to go by, or insets that leave nothing, the quad keeps 0 to len; this
    // also avoids dividing by zero below.
    if (area_n <= 0 || ink_n <= 0 || p1 <= p0) return;
    // k is the drawing length of one image pixel, and kn the same after stretching the ink to the
    // area's length. With span 64, no insets, area 0 to 64, ink 8 to 56 and len 32: k is 0.5, a is
    // 0, kn is 0.667, so the quad runs from -5.33 to 37.33 and the ink lands exactly on 0 to 32.
    float k = len / (p1 - p0);
    float a = (area0 - p0) * k, kn = k * area_n / ink_n;
    *lo = a + (p0 - ink0) * kn;
    *hi = a + (p1 - ink0) * kn;
  };
  float x0, x1, y_top, y_bottom;
  ends(span_w, c.inset_left, c.inset_right, image.area_x, image.area_w, image.ink_x, image.ink_w, w, &x0, &x1);
  ends(span_h, c.inset_top, c.inset_bottom, image.area_y, image.area_h, image.ink_y, image.ink_h, h, &y_top,
       &y_bottom);

  // The list number is the base plus the code itself, not the glyph's place in the sheets.
  glNewList(f->list_base + code, GL_COMPILE);
  glBindTexture(GL_TEXTURE_2D, f->sheet_names[cell.sheet]);
  glPushMatrix();
  // Moves to the bitmap's lower left corner relative to the pen: top 20 with 26 rows gives -6, a
  // descender 6 pixels below the baseline. The matrix push keeps this offset out of the advance
  // that follows.
  glTranslatef(letter.left * c.xs, (letter.top - rows) * c.ys + c.yoff, 0.0f);
  if (c.quads) {
    glBegin(GL_QUADS);
    glTexCoord2f(s0, t0);
    // Image rows run downward while drawing y runs upward, hence h minus the row position.
    glVertex2f(x0, h - y_top);
    glTexCoord2f(s0, t1);
    glVertex2f(x0, h - y_bottom);
    glTexCoord2f(s1, t1);
    glVertex2f(x1, h - y_bottom);
    glTexCoord2f(s1, t0);
    glVertex2f(x1, h - y_top);
    glEnd();
  } else {
    DebugError(PLACE, "normal polygon order not finished");
  }
  glPopMatrix();
  // Comes after the pop so that it outlasts the list: lists called in turn set a line of text.
  // Whoever calls them must save the matrix if it is needed afterwards.
  glTranslatef(letter.advance * c.xs, 0.0f, 0.0f);
  glEndList();
}

// One code: 1 made, 0 failed (logged), -1 left out on purpose or without a glyph.
int ParseLetter(Creation& c, int code) {
  int32_t ch = ComCp1252ToUnicode(static_cast<unsigned char>(code));
  // Index 0 is FreeType's missing glyph. A byte with no Unicode value is sent the same way, so
  // both are left out rather than drawn as a box.
  FT_UInt index = ch < 0 ? 0 : FT_Get_Char_Index(c.face, static_cast<FT_ULong>(ch));
  if (index == 0) {
    DebugInfo("ComFreeTypeParseLetter - No char at %d", code);
    return -1;
  }
  Letter letter;
  _CftGlyphImage image;
  try {
    if (!LoadLetter(c, index, code, &letter)) return 0;
    ComFreeTypeMakeGlyphImage(letter.has_coverage ? &letter.coverage : nullptr, c.font->cell_size, c.effects,
                              &image);
  } catch (const std::bad_alloc&) {
    DebugError(PARSE, "no memory");
    return 0;
  }
  Cell cell;
  if (!TakeCell(c, image.w, image.h, &cell)) return 0;
  CompileLetter(c, code, letter, image, cell);
  // Counted only now, so a code that failed earlier leaves its cell to the next one.
  c.placed++;
  c.font->sheet_of_char[code] = cell.sheet;
  // The same product as the list's pen movement, so measured widths match what is drawn.
  c.font->advance[code] = letter.advance * c.xs;
  // Codes without coverage keep equal ink values, which ComFreeTypeGetStringInk takes as having no
  // ink.
  if (letter.has_coverage) {
    c.font->ink_top[code] = letter.top * c.ys + c.yoff;
    c.font->ink_bottom[code] = (letter.top - letter.coverage.rows) * c.ys + c.yoff;
  }
  return 1;
}

// FreeType's library and face at the font's size; 0 after logging.
char OpenFace(const char* file, int size, float extra_height, FtFace* ft) {
  if (FT_Init_FreeType(&ft->library) != 0) {
    ft->library = nullptr;
    DebugError(CREATE, "FT_Init_FreeType Failed");
    return 0;
  }
  if (FT_New_Face(ft->library, file, 0, &ft->face) != 0) {
    ft->face = nullptr;
    DebugError(CREATE, "Problem loading font <%s>", file);
    return 0;
  }
  // Picks the Unicode map where the face has one (FreeType prefers it already).
  FT_Select_Charmap(ft->face, FT_ENCODING_UNICODE);
  // Sizes are points in 1/64 units: 12 is passed as 768, and at 96 dpi becomes 12 * 96 / 72 = 16
  // pixels.
  FT_Set_Char_Size(ft->face, static_cast<FT_F26Dot6>(size) * 64, ComFreeTypeCharHeight26d6(size, extra_height),
                   kDpi, kDpi);
  return 1;
}

// Needs num_chars and num_sheets set. A failure returns with the earlier parts still in the
// record, for Discard to free.
char AllocateTables(_ComFreeTypeFont* font) {
  font->sheet_of_char = static_cast<int*>(std::malloc(sizeof(int) * font->num_chars));
  if (!font->sheet_of_char) {
    DebugError(CREATE, "No memory for sheet number list");
    return 0;
  }
  // -1 marks a code that has no cell.
  std::fill(font->sheet_of_char, font->sheet_of_char + font->num_chars, -1);
  font->sheet_names = static_cast<uint32_t*>(std::calloc(font->num_sheets, sizeof(uint32_t)));
  if (!font->sheet_names) {
    DebugError(CREATE, "No memory for sheet texture ids list");
    return 0;
  }
  // Generated lists start empty, so calling one for a code that was left out draws nothing and
  // does not move the pen.
  font->list_base = glGenLists(font->num_chars);
  if (font->list_base == 0) {
    DebugError(CREATE, "Could not generate %d display lists", font->num_chars);
    return 0;
  }
  glGenTextures(font->num_sheets, font->sheet_names);
  return 1;
}

}  // namespace

// The record must come in zeroed, since an early failure passes it to Discard, which acts on its
// names and pointers. Returns 0 only when the arguments, the face or the tables fail; a single
// code that cannot be made is logged and the font is still usable.
char ComFreeTypeCreate(const char* file, int size, int cell, int min_char, int max_char,
                       const unsigned char* wanted, int wanted_count, float xs, float ys, float yoff,
                       float extra_height, float inset_left, float inset_right, float inset_top,
                       float inset_bottom, char quads, _ComFreeTypeFont* font) {
  if (!CheckArguments(file, cell, min_char, max_char, font)) return 0;
  // Counted from code 0 even when min_char is higher, because tables and lists are indexed by the
  // code itself.
  font->num_chars = max_char + 1;
  font->cell_size = cell;
  font->cells_per_row = cft.sheet_size / cell;
  font->cells_per_sheet = font->cells_per_row * font->cells_per_row;
  // Rounded up: 127 codes at 64 per sheet need 2 sheets. This is enough for every code, as skipped
  // ones take no cell.
  font->num_sheets = font->num_chars / font->cells_per_sheet + (font->num_chars % font->cells_per_sheet ? 1 : 0);
  font->font_height = static_cast<float>(size) * ys;

  FtFace ft;
  if (!OpenFace(file, size, extra_height, &ft) || !AllocateTables(font)) {
    Discard(font);
    return 0;
  }

  Creation c = {font, ft.library, ft.face, cft.sheet_size, cft.effects, xs, ys, yoff,
                inset_left, inset_right, inset_top, inset_bottom, quads, 0, {}};
  c.sheet_ready.assign(font->num_sheets, 0);
  for (int code = min_char; code <= max_char; code++) {
    // The list can only exclude codes it covers: with wanted_count 128, codes from 128 up are made
    // regardless.
    if (wanted && code < wanted_count && wanted[code] == 0) continue;
    // -1, a code without a glyph, is not a failure.
    if (ParseLetter(c, code) == 0)
      DebugError(CREATE, "ComFreeTypeParseLetter Failed <%d - %c>", code, static_cast<char>(code));
  }
  glBindTexture(GL_TEXTURE_2D, 0);

  font->scale_x = font->scale_y = 1.0f;
  font->scaled = 0;
  for (float& v : font->colour) v = 1.0f;
  font->colour_set = 0;
  // Set last, as the measures, setters and ComFreeTypeRelease refuse a record without it.
  font->ok = 1;
  return 1;
}

// Leaves the record zeroed, so it can be used for another creation, and a second release is only
// logged.
void ComFreeTypeRelease(_ComFreeTypeFont* font) {
  if (!font || !font->ok) {
    DebugError("ComFreeTypeRelease", "ComFreeTypeFont not ok");
    return;
  }
  Discard(font);
}

// The effects are copied, so the caller's record need not stay alive; null switches them all off.
void ComFreeTypeSetCreationEffects(const _ComFreeTypeCreationEffects* effects) {
  cft.effects = effects ? *effects : _ComFreeTypeCreationEffects{};
  // Offsets and counts below 0 mean none; level 255 marks the outline's interior.
  _ComFreeTypeCreationEffects& e = cft.effects;
  for (int* v : {&e.margin, &e.shadow_dx, &e.shadow_dy, &e.blur_lum_passes, &e.blur_alpha_passes, &e.outline_width})
    *v = std::max(*v, 0);
  e.outline_width = std::min(e.outline_width, 253);
}

void ComFreeTypeSetSheetSize(int size) { cft.sheet_size = size; }

void ComFreeTypeUseTransparentFonts(char) {}

// Needs no GL context. Names are cut to the given sizes and ended, a missing name gives "", and
// either buffer may be null. On a 0 return the buffers are untouched.
char ComFreeTypeGetFontFileDetails(const char* file, char* family, int family_size, char* style,
                                   int style_size) {
  FtFace ft;
  if (!file || FT_Init_FreeType(&ft.library) != 0) {
    ft.library = nullptr;
    return 0;
  }
  if (FT_New_Face(ft.library, file, 0, &ft.face) != 0) {
    ft.face = nullptr;
    return 0;
  }
  auto copy = [](char* out, int out_size, const char* name) {
    if (!out || out_size <= 0) return;
    std::snprintf(out, static_cast<size_t>(out_size), "%s", name ? name : "");
  };
  copy(family, family_size, ft.face->family_name);
  copy(style, style_size, ft.face->style_name);
  return 1;
}

// Puts back the 512 sheet and no effects; fonts already made are not released.
void ComFreeTypeResetState() {
  cft = {};
  ComFreeTypeDrawResetState();
}

void ComFreeTypeSetScale(_ComFreeTypeFont* font, float sx, float sy) {
  if (!font || !font->ok) return;
  font->scale_x = sx;
  font->scale_y = sy;
  // A factor of 0 in either direction counts as unscaled: with sx 0 and sy 2 the measures return
  // their unscaled values, though ComFreeTypeGetScale still reports 0 and 2.
  font->scaled = !((sx == 1.0f && sy == 1.0f) || sx == 0.0f || sy == 0.0f);
}

void ComFreeTypeGetScale(const _ComFreeTypeFont* font, float* sx, float* sy) {
  if (!font || !font->ok) return;
  if (sx) *sx = font->scale_x;
  if (sy) *sy = font->scale_y;
}

// A negative component keeps its present value, so -1, -1, -1, 0.5 changes only the alpha.
void ComFreeTypeSetColour(_ComFreeTypeFont* font, float r, float g, float b, float a) {
  if (!font || !font->ok) return;
  const float v[4] = {r, g, b, a};
  for (int i = 0; i < 4; i++)
    if (v[i] >= 0.0f) font->colour[i] = v[i];
  font->colour_set = 1;
}

void ComFreeTypeGetColour(const _ComFreeTypeFont* font, float* r, float* g, float* b, float* a) {
  if (!font || !font->ok) return;
  float* out[4] = {r, g, b, a};
  for (int i = 0; i < 4; i++)
    if (out[i]) *out[i] = font->colour_set ? font->colour[i] : 1.0f;
}

void ComFreeTypeSetMultilineYgap(_ComFreeTypeFont* font, float gap) {
  if (font && font->ok) font->line_gap = gap;
}

float ComFreeTypeGetStringWidth(const _ComFreeTypeFont* font, const char* text) {
  if (!font || !font->ok || !text) return 0.0f;
  float w = 0.0f;
  // The cast matters for codes above 127, which a signed char would turn into negative indexes.
  // Line breaks get no special treatment here.
  for (const char* p = text; *p; p++) w += font->advance[static_cast<unsigned char>(*p)];
  return font->scaled ? w * font->scale_x : w;
}

float ComFreeTypeGetFontHeight(const _ComFreeTypeFont* font, char use_scale) {
  if (!font || !font->ok) return 0.0f;
  return use_scale && font->scaled ? font->font_height * font->scale_y : font->font_height;
}

// Heights are relative to the baseline, top and bottom. The first inked character sets both,
// rather than 0, so a lone mark reaching from 14 to 20 reports 14 as its bottom. A text without
// ink gives 0 and 0.
void ComFreeTypeGetStringInk(const _ComFreeTypeFont* font, const char* text, float* top, float* bottom) {
  float hi = 0.0f, lo = 0.0f;
  bool any = false;
  if (font && font->ok && text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; p++) {
      if (font->ink_top[*p] == font->ink_bottom[*p]) continue;
      hi = any ? std::max(hi, font->ink_top[*p]) : font->ink_top[*p];
      lo = any ? std::min(lo, font->ink_bottom[*p]) : font->ink_bottom[*p];
      any = true;
    }
    if (font->scaled) {
      hi *= font->scale_y;
      lo *= font->scale_y;
    }
  }
  if (top) *top = hi;
  if (bottom) *bottom = lo;
}

// Ignores the font's scale; ComFreeTypeGetScaledCharWidth applies it.
float ComFreeTypeGetCharWidth(const _ComFreeTypeFont* font, unsigned char ch) {
  if (!font || !font->ok) return 0.0f;
  return font->advance[ch];
}

float ComFreeTypeGetScaledCharWidth(const _ComFreeTypeFont* font, unsigned char ch) {
  if (!font || !font->ok) return 0.0f;
  return font->scaled ? font->advance[ch] * font->scale_x : font->advance[ch];
}

char ComFreeTypeIsCharWhitespace(char ch) { return ch == ' ' || ch == '\t'; }

char ComFreeTypeGetCharDrawingDimensions(const _ComFreeTypeFont*, unsigned char, float*, float*, float*) {
  DebugError("ComFreeTypeGetCharDrawingDimensions", "Not implemented yet (GL)");
  return 0;
}
