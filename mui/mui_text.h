// Box texts, drawn with the one TrueType font attached to Mui (MuiSetFreeTypeFont):
// each box scales the font by its text size (text_w / 8, text_h / 10), lays out
// its two texts by its draw type (one line centred, left or right; two lines;
// or a text box with word wrap and a heading), and keeps them clear of its
// arrows and check mark. Also the word wrap that popups size themselves by.
// Coordinates are virtual units; the font draws in its virtual-screen mode.
//
// A text that does not fit its box is scaled down, height and width alike,
// until its ink lies inside the box with a small margin; a one-line label whose
// box has room for more lines is wrapped when that keeps it larger. Lines of a
// block are spaced by the font's ink, so that they never touch. A text that
// would have to go below MUI_TEXT_MIN_SIZE is drawn at that size and cut with
// an ellipsis, and logged once (its screen, box and language).
//
// The font is reached through a table (the text sheets' functions by default),
// so that layout and measurement can be tested with a font of fixed metrics.
//
// State: the wrap buffers, the preparation flags, the saved scale. Main thread,
// in the frame's render step.
#pragma once

struct _ComFreeTypeFont;
struct _MouseBox;

#define MUI_WRAP_MAX_LINES 20
// The smallest text size to which a text that does not fit is scaled down, as
// a box's text_h (10 draws the font at its own size) in a 640x480 window, and
// as that many window pixels in another: a text that needs less is cut
// instead. A box whose own size is smaller keeps its size.
#define MUI_TEXT_MIN_SIZE 5
#define MUI_WRAP_LINE_SIZE 512

// What the text drawing needs of a font: seams that start as the graphics'
// FreeType text sheets; tests put a fake font here. The drawing skips a text
// whose font lacks draw_string_align, and the scaling one without get_scale
// and set_scale.
struct _MuiFontSeams {
  void (*get_scale)(_ComFreeTypeFont* font, float* sx, float* sy) = nullptr;
  void (*set_scale)(_ComFreeTypeFont* font, float sx, float sy) = nullptr;
  // Width of a string at the font's current scale.
  float (*string_width)(_ComFreeTypeFont* font, const char* text) = nullptr;
  // The character height, times the vertical scale when use_scale is set.
  float (*font_height)(_ComFreeTypeFont* font, char use_scale) = nullptr;
  char (*is_ready)() = nullptr;
  // Into drawing mode (mode 1: the virtual 640x480 screen) and out of it.
  void (*prepare)(int mode) = nullptr;
  void (*restore)() = nullptr;
  void (*set_colour)(_ComFreeTypeFont* font, float r, float g, float b, float a) = nullptr;
  // The highest and lowest ink of a string from the pen's line (y up, lowest
  // negative below it), at the font's current scale.
  void (*string_ink)(_ComFreeTypeFont* font, const char* text, float* top, float* bottom) = nullptr;
  // halign 0 left, 1 centre, 2 right at x; valign 1 puts the baseline half a line
  // height below y.
  void (*draw_string_align)(_ComFreeTypeFont* font, float x, float y, int halign, int valign, const char* text,
                            char prepare) = nullptr;
};

// Installs a whole font; null puts the text sheets' functions back.
void MuiSetFontSeams(const _MuiFontSeams* seams);
// The table in use.
const _MuiFontSeams& MuiGetFontSeams();

// The lines of the last wrap.
extern char muigl_wrapped_text[MUI_WRAP_MAX_LINES + 1][MUI_WRAP_LINE_SIZE];

void MuiPrepareAndDrawText(int id);
void MuiTextPrepareToDrawTexts(const _MouseBox* box);
void MuiTextRestoreAfterDrawingTexts(const _MouseBox* box);
// The texts of a box, inside the bracket above.
void MuiDrawText(int id);
// The text area of a box (ids below 500, the scratch record included).
void MuiGetButtonTextXLimits(int id, int* xl, int* xr);
// One line between x1 and x2, centred on the middle of y1..y2 and fitted into
// that room (into the box being drawn when y1 equals y2).
void MuiDrawTextStringFloat(float x1, float y1, float x2, float y2, float r, float g, float b, int draw_type,
                            char ignored, const char* text);
void MuiDrawTextStringInt(int x1, int y1, int x2, int y2, float r, float g, float b, int draw_type, char ignored,
                          const char* text);
// Word wrap at max_width into muigl_wrapped_text; a word wider than a line is
// broken where it overflows. Returns the number of lines (1..20; 0 without
// font). widest may be null.
int MuiWrapText(const char* text, int ignored, float max_width, float* widest);
// A wrapped block centred between y1 and y2, its lines spaced by the font's
// ink; 1 on success, 0 when there is nothing to lay out. Each out-pointer may
// be null; width and height (measured without drawing) are rounded up, and the
// height includes the margin that a box fitted to it keeps above and below.
char MuiTextDrawMultilinedString(float x1, float y1, float x2, float y2, int draw_type, float r, float g, float b,
                                 const char* text, char draw, int* lines, int* reserved, float* line_height,
                                 float* width, float* height);
// The text-box layout of a box (draw types 1 to 4).
void MuiTextDrawButtonsMultilinedText(int id, float r0, float g0, float b0, float r1, float g1, float b1, char draw,
                                      float* width, float* height);
// With set: saves the font's scale and sets (sx, sy); without: restores it.
void MuiTextSetOrRestoreScale(char set, float sx, float sy);
float MuiTextGetStringWidth(int id, const char* text);
float MuiTextGetTextBoxStringsHeight(int id, char resize);

// The least vertical scale of the font that a fitted text takes in the window.
float MuiTextMinimumScale();

// While texts are drawn: the box whose texts they are (the scratch record for a
// choice's segment) and, in owner when given, the box of the bracket, whose
// scale is in use; -1 for both outside a bracket.
int MuiTextDrawingBox(int* owner);

// The module back to its start (tests; MuiResetAll).
void MuiTextReset();
// Each program start begins a new log: the texts cut short are reported again.
void MuiTextForgetCuts();
