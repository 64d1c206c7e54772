// TrueType text through texture sheets (prefix ComFreeType): a font file is
// turned once, with FreeType, into luminance-alpha sheets of glyph cells (with
// an optional margin, outline gradient, drop shadow and blur) and one display
// list per character code that binds the glyph's sheet, draws its quad from the
// baseline and moves the pen by its advance. Strings are byte strings
// (Windows-1252 codes); a code's glyph is the font's glyph of its Unicode
// character. Drawing happens in window pixels (mode 0), on the virtual 640x480
// screen (mode 1, y from the top) or in the caller's coordinates (mode 2).
// State: the sheet size and creation effects for the next creation, and the
// one text-drawing preparation. Main thread only, with the GL context current.
#pragma once

#include <cstdint>

// One created font. The caller owns the record and zeroes it before creation;
// the tables and GL objects belong to the font until ComFreeTypeRelease.
struct _ComFreeTypeFont {
  uint8_t ok;            // 1 while created
  float font_height;     // point size times the creation y scale
  uint32_t* sheet_names;  // num_sheets GL textures
  uint32_t list_base;     // the list of code c is list_base + c
  int* sheet_of_char;     // num_chars entries; -1: the code has no glyph
  int num_chars;          // last code + 1
  int cell_size;          // glyph cell side in pixels
  int cells_per_row;
  int cells_per_sheet;
  int num_sheets;
  float scale_x, scale_y;  // drawing scale
  uint8_t scaled;          // 1 when the drawing scale applies
  float colour[4];         // r, g, b, a
  uint8_t colour_set;      // 1 when drawing sets the colour
  uint32_t gl_format;      // GL_RGBA once a glyph has been placed
  float line_gap;          // top-to-top distance of wrapped lines; 0: the font height
  float advance[256];      // pen advance of each code in drawing units; 0 without a glyph
  // Each code's ink above the pen's line and its lowest point (y up, negative
  // below the line), in drawing units; 0, 0 without ink.
  float ink_top[256], ink_bottom[256];
};

// Applied to every font created after ComFreeTypeSetCreationEffects. Distances
// are in cell pixels; factors multiply luminance or alpha.
struct _ComFreeTypeCreationEffects {
  int margin;                  // empty border on every side of the glyph in its cell
  int shadow_dx, shadow_dy;    // shadow offset, right and down, 0 or more
  float shadow_lum, shadow_alpha;
  int blur_lum_passes, blur_alpha_passes;
  int outline_width;           // 0: no outline; at most 253
  float outline_lum[4];        // interior, edge, middle, inner end of the gradient
  float outline_alpha[4];
};

// Drawing modes of the preparation.
enum {
  CFT_MODE_PIXELS = 0,   // window pixels, y from the top
  CFT_MODE_VIRTUAL = 1,  // virtual 640x480 screen, y from the top
  CFT_MODE_PURE = 2,     // the caller's matrices as they are
};

// Creation. file: a TrueType font file; size: points (at 96 dpi); cell: glyph
// cell side, 8 to the sheet size; codes min_char..max_char (max_char 32..255);
// wanted: optional, one byte per code below wanted_count, 0 leaves that code
// out; xs, ys: drawing units per glyph pixel; yoff: moves every glyph up;
// extra_height: added to the size for the glyphs' vertical size; insets: shrink
// each glyph's texture coordinates, in fractions of its cell; quads: nonzero.
// A code that cannot be made is left out and creation goes on. 1 on success.
char ComFreeTypeCreate(const char* file, int size, int cell, int min_char, int max_char,
                       const unsigned char* wanted, int wanted_count, float xs, float ys, float yoff,
                       float extra_height, float inset_left, float inset_right, float inset_top,
                       float inset_bottom, char quads, _ComFreeTypeFont* font);
// Deletes the lists and sheets, frees the tables, clears ok.
void ComFreeTypeRelease(_ComFreeTypeFont* font);
// Copies the effects; null clears them.
void ComFreeTypeSetCreationEffects(const _ComFreeTypeCreationEffects* effects);
// Sheet side in pixels for later creations (512 at start).
void ComFreeTypeSetSheetSize(int size);
void ComFreeTypeUseTransparentFonts(char flag);  // does nothing
// The face's family and style names, each copied (cut to fit, terminated) into
// a buffer of the given size; either buffer may be null. 0 when FreeType cannot
// open the file.
char ComFreeTypeGetFontFileDetails(const char* file, char* family, int family_size, char* style,
                                   int style_size);
// Back to the start state: sheet size 512, no effects, nothing prepared (tests).
void ComFreeTypeResetState();

// Scale, colour and measures; nothing (or 0) for a font that is not created.
// Scale 1, 1 or a 0 in either direction draws unscaled.
void ComFreeTypeSetScale(_ComFreeTypeFont* font, float sx, float sy);
void ComFreeTypeGetScale(const _ComFreeTypeFont* font, float* sx, float* sy);
// A negative component keeps its value.
void ComFreeTypeSetColour(_ComFreeTypeFont* font, float r, float g, float b, float a);
// 1, 1, 1, 1 until a colour is set.
void ComFreeTypeGetColour(const _ComFreeTypeFont* font, float* r, float* g, float* b, float* a);
void ComFreeTypeSetMultilineYgap(_ComFreeTypeFont* font, float gap);
// In drawing units, times the scale when it applies; 0 for a null text.
float ComFreeTypeGetStringWidth(const _ComFreeTypeFont* font, const char* text);
float ComFreeTypeGetFontHeight(const _ComFreeTypeFont* font, char use_scale);
// The highest and the lowest ink of a string's glyphs from the pen's line (y
// up), times the vertical scale when it applies; 0, 0 for a string without ink.
void ComFreeTypeGetStringInk(const _ComFreeTypeFont* font, const char* text, float* top, float* bottom);
float ComFreeTypeGetCharWidth(const _ComFreeTypeFont* font, unsigned char ch);
float ComFreeTypeGetScaledCharWidth(const _ComFreeTypeFont* font, unsigned char ch);
char ComFreeTypeIsCharWhitespace(char ch);  // a space or a tab
// Not built: logs and returns 0.
char ComFreeTypeGetCharDrawingDimensions(const _ComFreeTypeFont* font, unsigned char ch, float* w, float* h,
                                         float* yoff);

// The drawing state: prepare, draw any number of strings, restore. Modes 0 and
// 1 enter the 2D mode (lighting off) unless it is on, and set an orthographic
// projection; every mode selects blend type 0 and keeps the blending to put back.
void ComFreeTypePrepareForDrawing(int mode);
void ComFreeTypePrepareForDrawingPure();
void ComFreeTypeRestoreAfterDrawing();
char ComFreeTypeIsReadyForDrawing();
// Prepares in mode when not ready (*did_prepare 1, returns 0); re-prepares when
// window pixels meet another mode ("Ratio mix problem"); else *did_prepare 0
// and returns 1. did_prepare may be null.
char ComFreeTypePrepareForDrawingIfNeeded(int mode, char* did_prepare);
// 1 when it restored.
char ComFreeTypeRestoreAfterDrawingIfNeeded();
// save 1: remembers the preparation and undoes it; save 0: prepares it again.
void ComFreeTypeSaveAndUnPrepareStateOrRestoreAndPrepareState(char save);
void ComFreeTypeRestoreColour();  // opaque white

// (x, y) names the pen on the baseline; in modes 0 and 1 y counts from the top.
// Codes without a glyph are skipped without moving the pen.
void ComFreeTypeDrawString(const _ComFreeTypeFont* font, float x, float y, const char* text);
// halign 0 left, 1 centre, 2 right of x; valign 2 baseline at y, 1 half a line
// below y, else a whole line below y (the text hangs from y). prepare: prepares
// in mode 1 when needed and restores what it prepared.
void ComFreeTypeDrawStringAlign(const _ComFreeTypeFont* font, float x, float y, char halign, char valign,
                                const char* text, char prepare);
void ComFreeTypeDrawStringAlignInt(const _ComFreeTypeFont* font, int x, int y, char halign, char valign,
                                   const char* text, char prepare);
// Word-wraps text into the box (x, y, w, h), y the top of the first line, the
// lines starting at line first_line (counted from 0); draws them with
// ComFreeTypeDrawStringAlign (the caller prepares) when draw is set. Reports
// the widest line, the height used, the lines laid out from first_line and
// whether the text ended inside the box; each output may be null.
void ComFreeTypeDrawMultilineText(const _ComFreeTypeFont* font, float x, float y, float w, float h, char halign,
                                  char valign, const char* text, char draw, int first_line, float* max_width,
                                  float* used_height, int* lines, char* finished);
