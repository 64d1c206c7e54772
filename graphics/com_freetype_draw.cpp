// Text sheets: the drawing state (preparing in one of the three modes,
// restoring, suspending) and drawing plain, aligned and word-wrapped strings.
// State: the one preparation (its mode, whether it entered the 2D mode, the
// blending it puts back) and the suspended copy.
#include "graphics/com_freetype.h"

#include "core/com_debug.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_misc.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>

void ComFreeTypeDrawResetState();

namespace {

const char* const DRAW = "ComFreeTypeDrawString";
const char* const MULTILINE = "ComFreeTypeDrawMultilineText";
const char* const SUSPEND = "ComFreeTypeSaveAndUnPrepareStateOrRestoreAndPrepareState";

constexpr float kVirtualWidth = 640.0f, kVirtualHeight = 480.0f;
constexpr size_t kMaxLine = 1023;  // bytes of one wrapped line
constexpr size_t kChunk = 256;     // codes per list call

struct DrawState {
  int using_ratio = CFT_MODE_PIXELS;  // mode of the current (or last) preparation
  uint8_t ready_for_drawing = 0;
  uint8_t prepared_2d = 0;            // this preparation entered the 2D mode
  _ComGlBlendingState kept_blending = {};
  uint8_t suspended = 0;              // a preparation is remembered
  uint8_t suspended_ready = 0;
  int suspended_mode = CFT_MODE_PIXELS;
};
DrawState cft_draw;

bool IsSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

// The scale that drawing applies: 1, 1 unless the font is scaled.
float ScaleX(const _ComFreeTypeFont* f) { return f->scaled ? f->scale_x : 1.0f; }
float ScaleY(const _ComFreeTypeFont* f) { return f->scaled ? f->scale_y : 1.0f; }

bool HasGlyph(const _ComFreeTypeFont* f, unsigned char c) { return c < f->num_chars && f->sheet_of_char[c] >= 0; }

// Calls the lists of the codes that have a glyph, in chunks; the others are
// never handed to GL, where their numbers may name other display lists.
void CallGlyphLists(const _ComFreeTypeFont* f, const char* text) {
  unsigned char codes[kChunk];
  size_t n = 0;
  for (const char* p = text; *p; p++) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (!HasGlyph(f, c)) continue;
    codes[n++] = c;
    if (n == kChunk) {
      glCallLists(static_cast<GLsizei>(n), GL_UNSIGNED_BYTE, codes);
      n = 0;
    }
  }
  if (n) glCallLists(static_cast<GLsizei>(n), GL_UNSIGNED_BYTE, codes);
}

// One wrapped line, text[start..end): cut to kMaxLine bytes, a leading line
// feed dropped, and with halign 0 a leading space; drawn unless it is a lone
// line feed.
void DrawWrappedLine(const _ComFreeTypeFont* font, const char* text, size_t start, size_t end, float x, float y,
                     char halign, char valign) {
  size_t len = end - start;
  if (len > kMaxLine) {
    DebugError(MULTILINE, "Line part too long");
    len = kMaxLine;
  }
  if (len == 1 && text[start] == '\n') return;
  char line[kMaxLine + 1];
  std::memcpy(line, text + start, len);
  line[len] = 0;
  const char* from = line;
  if (*from == '\n') from++;
  if (halign == 0 && IsSpaceOrTab(*from)) from++;
  if (*from) ComFreeTypeDrawStringAlign(font, x, y, halign, valign, from, 0);
}

}  // namespace

void ComFreeTypeDrawResetState() { cft_draw = {}; }

void ComFreeTypePrepareForDrawing(int mode) {
  if (cft_draw.ready_for_drawing) {
    // A second preparation would push the matrices twice and lose the kept blending.
    DebugError("ComFreeTypePrepareForDrawing", "Already setup");
    return;
  }
  if (mode != CFT_MODE_PIXELS && mode != CFT_MODE_PURE) mode = CFT_MODE_VIRTUAL;
  char entered = 0;
  if (mode != CFT_MODE_PURE) ComGlMiscPrepareFor2DIfNeeded(1, &entered);
  cft_draw.prepared_2d = entered;
  cft_draw.kept_blending = ComGlMiscKeepBlendingState();
  ComGlMiscEnableBlendingType(0);
  if (mode != CFT_MODE_PURE) {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    if (mode == CFT_MODE_PIXELS)
      glOrtho(0, WIDTH, 0, HEIGHT, -1, 1);
    else
      glOrtho(0, kVirtualWidth, 0, kVirtualHeight, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
  }
  cft_draw.ready_for_drawing = 1;
  cft_draw.using_ratio = mode;
}

void ComFreeTypePrepareForDrawingPure() { ComFreeTypePrepareForDrawing(CFT_MODE_PURE); }

void ComFreeTypeRestoreAfterDrawing() {
  if (!cft_draw.ready_for_drawing) {
    DebugError("ComFreeTypeRestoreAfterDrawing", "Not setup");
    return;
  }
  if (cft_draw.using_ratio != CFT_MODE_PURE) {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
  }
  ComFreeTypeRestoreColour();
  ComGlMiscPutBackBlendingState(&cft_draw.kept_blending);
  if (cft_draw.prepared_2d) ComGlMiscRestoreAfter2D();
  cft_draw.prepared_2d = 0;
  cft_draw.ready_for_drawing = 0;
}

char ComFreeTypeIsReadyForDrawing() { return cft_draw.ready_for_drawing; }

char ComFreeTypePrepareForDrawingIfNeeded(int mode, char* did_prepare) {
  if (cft_draw.ready_for_drawing) {
    if ((cft_draw.using_ratio == CFT_MODE_PIXELS) == (mode == CFT_MODE_PIXELS)) {
      if (did_prepare) *did_prepare = 0;
      return 1;
    }
    DebugError("ComFreeTypePrepareForDrawingIfNeeded", "Ratio mix problem");
    ComFreeTypeRestoreAfterDrawing();
  }
  ComFreeTypePrepareForDrawing(mode);
  if (did_prepare) *did_prepare = 1;
  return 0;
}

char ComFreeTypeRestoreAfterDrawingIfNeeded() {
  if (!cft_draw.ready_for_drawing) return 0;
  ComFreeTypeRestoreAfterDrawing();
  return 1;
}

void ComFreeTypeSaveAndUnPrepareStateOrRestoreAndPrepareState(char save) {
  if (save) {
    if (cft_draw.suspended) {
      DebugError(SUSPEND, "Already saved");
      return;
    }
    cft_draw.suspended_ready = cft_draw.ready_for_drawing;
    cft_draw.suspended_mode = cft_draw.using_ratio;
    if (cft_draw.ready_for_drawing) ComFreeTypeRestoreAfterDrawing();
    cft_draw.suspended = 1;
    return;
  }
  if (!cft_draw.suspended) {
    DebugError(SUSPEND, "Not saved");
    return;
  }
  if (cft_draw.suspended_ready) ComFreeTypePrepareForDrawing(cft_draw.suspended_mode);
  cft_draw.suspended = 0;
}

void ComFreeTypeRestoreColour() { glColor4f(1.0f, 1.0f, 1.0f, 1.0f); }

void ComFreeTypeDrawString(const _ComFreeTypeFont* font, float x, float y, const char* text) {
  if (!font || !font->ok || !text) return;
  const int mode = cft_draw.using_ratio;
  if (mode != CFT_MODE_PURE && !ComGlMiscIs2DPrepared()) {
    DebugError(DRAW, "2D Not setup");
    return;
  }
  if (!cft_draw.ready_for_drawing) {
    DebugError(DRAW, "Not ready for drawings");
    return;
  }
  glListBase(font->list_base);
  glPushMatrix();
  if (mode == CFT_MODE_VIRTUAL)
    glTranslatef(x, kVirtualHeight - y, 0.0f);
  else if (mode == CFT_MODE_PIXELS)
    glTranslatef(x, static_cast<float>(HEIGHT) - y, 0.0f);
  else
    glTranslatef(x, y, 0.0f);
  if (font->scaled) glScalef(font->scale_x, font->scale_y, 1.0f);
  if (font->colour_set) glColor4f(font->colour[0], font->colour[1], font->colour[2], font->colour[3]);
  CallGlyphLists(font, text);
  glBindTexture(GL_TEXTURE_2D, 0);
  glPopMatrix();
  glListBase(0);
}

void ComFreeTypeDrawStringAlign(const _ComFreeTypeFont* font, float x, float y, char halign, char valign,
                                const char* text, char prepare) {
  if (!font || !font->ok || !text) return;
  const float h = font->font_height * ScaleY(font);
  if (valign == 1)
    y += h / 2;
  else if (valign != 2)
    y += h;
  if (halign == 1)
    x -= ComFreeTypeGetStringWidth(font, text) / 2;
  else if (halign == 2)
    x -= ComFreeTypeGetStringWidth(font, text);
  char prepared = 0;
  if (prepare) ComFreeTypePrepareForDrawingIfNeeded(CFT_MODE_VIRTUAL, &prepared);
  ComFreeTypeDrawString(font, x, y, text);
  if (prepared) ComFreeTypeRestoreAfterDrawing();
}

void ComFreeTypeDrawStringAlignInt(const _ComFreeTypeFont* font, int x, int y, char halign, char valign,
                                   const char* text, char prepare) {
  ComFreeTypeDrawStringAlign(font, static_cast<float>(x), static_cast<float>(y), halign, valign, text, prepare);
}

// Walks the text once, ending a line at a line feed, at the end, or where the
// next two characters would reach w (at the last space or tab of the line when
// there is one). A line after a break starts out as wide as the characters it
// already holds, less a leading space or tab, so that no line runs past w. Lines before first_line are neither drawn, counted nor given
// height; the walk stops at the end of the text or when the next line's top
// reaches y + h - line height.
void ComFreeTypeDrawMultilineText(const _ComFreeTypeFont* font, float x, float y, float w, float h, char halign,
                                  char valign, const char* text, char draw, int first_line, float* max_width,
                                  float* used_height, int* lines, char* finished) {
  auto report = [&](int n, float widest, float used, char done) {
    if (lines) *lines = n;
    if (max_width) *max_width = widest;
    if (used_height) *used_height = used;
    if (finished) *finished = done;
  };
  if (!font || !font->ok || !text) {
    report(0, 0.0f, 0.0f, 1);
    return;
  }
  const float sx = ScaleX(font);
  const float lh = font->font_height * ScaleY(font);
  const size_t n = std::strlen(text);
  if (n == 0 || (n == 1 && IsSpaceOrTab(text[0]))) {
    report(1, 0.0f, lh, 1);
    return;
  }
  auto width = [&](size_t i) { return i < n ? font->advance[static_cast<unsigned char>(text[i])] * sx : 0.0f; };
  // Spaces, tabs and line feeds take no room in the overflow test.
  auto room = [&](size_t i) { return i < n && !IsSpaceOrTab(text[i]) && text[i] != '\n' ? width(i) : 0.0f; };

  float run = 0.0f, widest = 0.0f, pen_y = y;
  int line_no = 0, counted = 0;
  size_t start = 0;
  long last_break = -1;
  for (size_t i = 0; i <= n; i++) {
    size_t end = i;
    bool done = i == n;
    if (!done && text[i] != '\n') {
      if (run + room(i) + room(i + 1) < w) {
        run += width(i);
        widest = std::max(widest, run);
        continue;
      }
      if (!(i > 0 && text[i - 1] == '\n')) {
        size_t k = i;
        while (k >= 1 && !IsSpaceOrTab(text[k])) k--;
        if (k >= 1 && k < i && static_cast<long>(k) > last_break) end = k;
      }
    }
    if (end > start) {
      if (line_no >= first_line) {
        if (draw) DrawWrappedLine(font, text, start, end, x, pen_y, halign, valign);
        counted++;
        pen_y += font->line_gap != 0.0f ? font->line_gap : lh;
      }
      line_no++;
    }
    if (done || pen_y >= y + h - lh) {
      report(counted, widest, pen_y - y, done ? 1 : 0);
      return;
    }
    run = 0.0f;
    for (size_t j = end; j <= i; j++)
      if (j > end || !IsSpaceOrTab(text[j])) run += width(j);
    widest = std::max(widest, run);
    start = end;
    last_break = static_cast<long>(end);
  }
  DebugError(MULTILINE, "Internal Error - should not get here");
}
