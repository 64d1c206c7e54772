// Box texts; see the header. State: the wrap buffers, the preparation flags,
// the saved scale and the font table.
#include "mui/mui_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>

#include "core/com_calls.h"
#include "core/com_debug.h"
#include "core/com_text.h"
#include "graphics/com_freetype.h"
#include "graphics/com_gl_display.h"
#include "mui/com_screen.h"
#include "mui/mui.h"
#include "mui/mui_boxes.h"
#include "mui/mui_choice.h"

char muigl_wrapped_text[MUI_WRAP_MAX_LINES + 1][MUI_WRAP_LINE_SIZE];

namespace {

const _MuiFontSeams kSheetFont = {
    .get_scale = [](_ComFreeTypeFont* f, float* sx, float* sy) { ComFreeTypeGetScale(f, sx, sy); },
    .set_scale = ComFreeTypeSetScale,
    .string_width = [](_ComFreeTypeFont* f, const char* text) { return ComFreeTypeGetStringWidth(f, text); },
    .font_height = [](_ComFreeTypeFont* f, char use_scale) { return ComFreeTypeGetFontHeight(f, use_scale); },
    .is_ready = ComFreeTypeIsReadyForDrawing,
    .prepare = ComFreeTypePrepareForDrawing,
    .restore = ComFreeTypeRestoreAfterDrawing,
    .set_colour = ComFreeTypeSetColour,
    .string_ink = [](_ComFreeTypeFont* f, const char* text, float* top,
                     float* bottom) { ComFreeTypeGetStringInk(f, text, top, bottom); },
    .draw_string_align =
        [](_ComFreeTypeFont* f, float x, float y, int halign, int valign, const char* text, char prepare) {
          ComFreeTypeDrawStringAlign(f, x, y, static_cast<char>(halign), static_cast<char>(valign), text, prepare);
        },
};

// The room a fitted text leaves inside its box above and below; across, the
// text area's own margins keep it clear of the edges.
constexpr float kMarginY = 0.5f;
// The space between the lines of a block, as a share of a line's ink.
constexpr float kLineGap = 0.1f;
// A label wraps only when its lines come out this much larger than one line.
constexpr float kWrapGain = 1.25f;
// The characters whose ink makes a line's height (accents go above it).
const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Different texts cut short that are logged, at most.
constexpr int kMaxCutsLogged = 64;

struct TextState {
  _MuiFontSeams font = kSheetFont;
  uint8_t mdt_prepared = 0;
  uint8_t mt_prepared_freetype = 0;
  float saved_sx = 1.0f, saved_sy = 1.0f;
  bool scale_saved = false;
  int bracket_box = -1;  // the box of the preparation
  int drawing_box = -1;  // the box whose texts MuiDrawText draws
  uint32_t cuts_logged[kMaxCutsLogged] = {};
  int num_cuts_logged = 0;
};
TextState text_state;

_MuiFontSeams& F() { return text_state.font; }

bool HasFont() { return mui_text_type && mui_free_type_font; }

float StringWidth(const char* text) {
  return HasFont() ? ComCall(F().string_width, mui_free_type_font, text) : 0.0f;
}

float LineHeight() { return HasFont() ? ComCall(F().font_height, mui_free_type_font, 1) : 0.0f; }

// Ink above (top) and below (bottom, negative) the pen's line at the current scale.
struct Ink {
  float top = 0.0f, bottom = 0.0f;
  float Height() const { return top - bottom; }
};

Ink StringInk(const char* text) {
  Ink ink;
  if (!HasFont() || !text) return ink;
  if (F().string_ink)
    ComCall(F().string_ink, mui_free_type_font, text, &ink.top, &ink.bottom);
  else if (*text)
    ink.top = LineHeight();
  return ink;
}

// The ink of a line of plain letters: what every line of a block is given.
Ink LineInk() { return StringInk(kLetters); }

// Pen line to pen line in a block.
float Pitch() { return std::max(1.2f * LineHeight(), (1.0f + kLineGap) * LineInk().Height()); }

// The font's scale times f until the object goes; the scale is put back then.
struct ScaledBy {
  float sx = 1.0f, sy = 1.0f;
  bool set = false;
  explicit ScaledBy(float f) {
    if (f == 1.0f || !HasFont() || !F().get_scale || !F().set_scale) return;
    ComCall(F().get_scale, mui_free_type_font, &sx, &sy);
    ComCall(F().set_scale, mui_free_type_font, sx * f, sy * f);
    set = true;
  }
  ~ScaledBy() {
    if (set) ComCall(F().set_scale, mui_free_type_font, sx, sy);
  }
};

// The smallest factor on the current scale that a fitted text may take.
float FloorFactor() {
  float sx = 1.0f, sy = 1.0f;
  if (HasFont()) ComCall(F().get_scale, mui_free_type_font, &sx, &sy);
  const float least = MuiTextMinimumScale();
  return sy > least ? least / sy : 1.0f;
}

bool IsTextBox(int draw_type) {
  return draw_type >= MUI_DRAW_BOX_CENTRED_LEFT && draw_type <= MUI_DRAW_BOX_LEFT_CENTRED;
}

// The one-line draw type of a text box's lines: centred or left-aligned.
int BoxLineType(int draw_type, bool heading) {
  bool centred = heading ? (draw_type == MUI_DRAW_BOX_CENTRED || draw_type == MUI_DRAW_BOX_LEFT_CENTRED)
                         : (draw_type == MUI_DRAW_BOX_CENTRED_LEFT || draw_type == MUI_DRAW_BOX_CENTRED);
  return centred ? MUI_DRAW_CENTRED : MUI_DRAW_LEFT;
}

// The anchor and alignment of a line between x1 and x2.
void Anchor(float x1, float x2, int draw_type, float* x, int* halign) {
  *x = x1 + (x2 - x1) * 0.5f;
  *halign = 1;
  if (draw_type == MUI_DRAW_LEFT) {
    *x = x1;
    *halign = 0;
  } else if (draw_type == MUI_DRAW_RIGHT) {
    *x = x2;
    *halign = 2;
  }
}

// Draws a line at the current scale; y is the line's centre (the pen goes half
// a line height below it).
void Put(float x1, float x2, float y, int draw_type, float r, float g, float b, const char* text) {
  if (!HasFont() || !F().draw_string_align) return;
  float x = 0.0f;
  int halign = 1;
  Anchor(x1, x2, draw_type, &x, &halign);
  ComCall(F().set_colour, mui_free_type_font, r, g, b, 1.0f);
  ComCall(F().draw_string_align, mui_free_type_font, x, y, halign, 1, text, 0);
}

// The box whose texts are being drawn, for a cut's report: the bracket's.
int ReportedBox() {
  int owner = -1;
  const int box = MuiTextDrawingBox(&owner);
  return owner >= 0 ? owner : box;
}

// Logs a text cut short, once for its screen, box, language and text.
void LogCut(const char* text) {
  const int screen = ComScreenGetCurrent(), box = ReportedBox();
  uint32_t key = 2166136261u;
  auto mix = [&key](uint32_t v) { key = (key ^ v) * 16777619u; };
  mix(static_cast<uint32_t>(screen));
  mix(static_cast<uint32_t>(box));
  mix(current_language);
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; p++) mix(*p);
  TextState& t = text_state;
  for (int i = 0; i < t.num_cuts_logged; i++)
    if (t.cuts_logged[i] == key) return;
  if (t.num_cuts_logged == kMaxCutsLogged) return;
  t.cuts_logged[t.num_cuts_logged++] = key;
  DebugWarning("MuiDrawText", "Text cut to fit: screen %d, box %d, language %s: %s", screen, box,
               LangGetCurrentShortName(), text);
}

// The longest start of text that, followed by an ellipsis, is at most width wide
// at the current scale.
void Cut(const char* text, float width, char* out, size_t size) {
  size_t n = strnlen(text, size - 2);
  for (;; n--) {
    while (n > 0 && text[n - 1] == ' ') n--;
    std::memcpy(out, text, n);
    out[n] = '\x85';
    out[n + 1] = '\0';
    if (n == 0 || StringWidth(out) <= width) return;
  }
}

// Where a line goes that must fit a room: the factor on the current scale, the
// ends it is aligned between and the y to draw it at.
struct Fit {
  float f = 1.0f;
  float x1 = 0.0f, x2 = 0.0f;
  float y = 0.0f;
  bool cut = false;
};

// The room of a line: across x1..x2 (a text area), within outer_x1..outer_x2
// (its box, whose margins a line at the smallest size may use); down
// top..bottom when given. A room of its own (recentre) takes the line's ink to
// its middle when it does not fit where it stands; a line that shares its room
// (one of a box's two lines, a row) shrinks towards its own place.
struct Room {
  float x1, x2;
  float outer_x1, outer_x2;
  bool has_height = false;
  float top = 0.0f, bottom = 0.0f;
  bool recentre = false;
};

Fit FitLine(const char* text, const Room& room, float y) {
  Fit fit;
  fit.x1 = room.x1;
  fit.x2 = room.x2;
  fit.y = y;
  const Ink own = StringInk(text);
  if (own.Height() <= 0.0f) return fit;
  // Measured as a line of the font, widened by any mark of its own, so that
  // lines of one size come out alike whatever their letters.
  const Ink line = LineInk();
  const Ink ink{std::max(own.top, line.top), std::min(own.bottom, line.bottom)};
  const float w = StringWidth(text), lh = LineHeight();
  const float across = room.x2 - room.x1;
  if (w > across) fit.f = across > 0.0f ? across / w : 0.0f;
  bool centred = false;
  if (room.has_height) {
    const float top = room.top + kMarginY, bottom = room.bottom - kMarginY;
    // The ink's ends from y, with the pen half a line height below it.
    const float above = lh / 2 - ink.top, below = lh / 2 - ink.bottom;
    if (y + above < top || y + below > bottom) {
      if (room.recentre && bottom > top) {
        fit.f = std::min(fit.f, (bottom - top) / ink.Height());
        centred = true;
      } else {
        if (above < 0.0f) fit.f = std::min(fit.f, std::max(0.0f, y - top) / -above);
        if (below > 0.0f) fit.f = std::min(fit.f, std::max(0.0f, bottom - y) / below);
      }
    }
    if (centred) {
      const float pen = (top + bottom) / 2 + fit.f * (ink.top + ink.bottom) / 2;
      fit.y = pen - fit.f * lh / 2;
    }
  }
  const float least = FloorFactor();
  if (fit.f < least) {
    if (centred) fit.y += (least - fit.f) * ((ink.top + ink.bottom) / 2 - lh / 2);
    fit.f = least;
    // Wider than the text area even so: into the box's margins, or cut.
    const float wide = w * least;
    fit.cut = wide > room.outer_x2 - room.outer_x1;
    if (!fit.cut && wide > across) {
      fit.x1 = std::min(room.x1, room.outer_x2 - wide);
      fit.x2 = std::max(room.x2, room.outer_x1 + wide);
    }
  }
  return fit;
}

// Draws a line fitted into its room.
void DrawFitted(const Room& room, float y, int draw_type, float r, float g, float b, const char* text) {
  const Fit fit = FitLine(text, room, y);
  ScaledBy scaled(fit.f);
  if (!fit.cut) {
    Put(fit.x1, fit.x2, fit.y, draw_type, r, g, b, text);
    return;
  }
  char cut[MUI_WRAP_LINE_SIZE];
  Cut(text, room.x2 - room.x1, cut, sizeof cut);
  LogCut(text);
  Put(fit.x1, fit.x2, fit.y, draw_type, r, g, b, cut);
}

// Ends the current wrap line: measured into widest and counted.
void EndLine(int* lines, float* widest) {
  float w = StringWidth(muigl_wrapped_text[*lines]);
  if (w > *widest) *widest = w;
  (*lines)++;
  muigl_wrapped_text[*lines][0] = '\0';
}

// The wrap of MuiWrapText; dropped: text was left out past the last line.
int Wrap(const char* text, float max_width, float* widest, bool* dropped) {
  *dropped = false;
  if (!HasFont() || !text) return 0;
  float wide = 0.0f;
  int lines = 0;
  bool ended = false;
  muigl_wrapped_text[0][0] = '\0';
  // Where each character of the current line came from in the text.
  int source[MUI_WRAP_LINE_SIZE];
  int len = 0;
  auto end_line = [&](int resume_at, int* i) {
    EndLine(&lines, &wide);
    ended = true;
    len = 0;
    *i = resume_at;
    if (lines < MUI_WRAP_MAX_LINES) return false;
    *dropped = text[resume_at] != '\0';
    return true;
  };
  for (int i = 0; text[i];) {
    char c = text[i];
    bool written_break = c == '\\' && text[i + 1] == 'n';
    if (written_break || c == '\n' || c == '\r') {
      if (end_line(i + (written_break ? 2 : 1), &i)) break;
      continue;
    }
    if (c == ' ' && len == 0) {
      i++;
      continue;
    }
    char* line = muigl_wrapped_text[lines];
    if (len < MUI_WRAP_LINE_SIZE - 1) {
      line[len] = c;
      source[len] = i;
      line[++len] = '\0';
    }
    ended = false;
    if (StringWidth(line) > max_width && len > 1) {
      int space = len - 1;
      while (space > 0 && line[space] != ' ') space--;
      if (space > 0) {
        // The words behind the last space move to the next line.
        const int resume = source[space] + 1;
        line[space] = '\0';
        if (end_line(resume, &i)) break;
        continue;
      }
      // One word wider than the line: broken after its last hyphen or slash, else
      // before the character that overflows.
      int cut = len - 2;
      while (cut > 0 && line[cut] != '-' && line[cut] != '/') cut--;
      const int keep = cut > 0 ? cut + 1 : len - 1;
      const int resume = source[keep];
      line[keep] = '\0';
      if (end_line(resume, &i)) break;
      continue;
    }
    i++;
  }
  if (!ended) EndLine(&lines, &wide);
  if (widest) *widest = wide;
  return lines;
}

// A wrapped block at the current scale: its lines in muigl_wrapped_text, and
// where the first line's ink starts above its pen and the last one's ends.
struct Block {
  int lines = 0;
  float widest = 0.0f;
  float pitch = 0.0f;
  float above = 0.0f, below = 0.0f;  // ink of the first line over its pen, of the last under its pen
  bool dropped = false;
  float Height() const { return lines > 0 ? above + (lines - 1) * pitch + below : 0.0f; }
};

// With a font and a text, as every caller has: at least one line.
Block Lay(const char* text, float width) {
  Block k;
  k.lines = Wrap(text, width, &k.widest, &k.dropped);
  const Ink line = LineInk();
  k.pitch = Pitch();
  k.above = std::max(line.top, StringInk(muigl_wrapped_text[0]).top);
  k.below = std::max(-line.bottom, -StringInk(muigl_wrapped_text[k.lines - 1]).bottom);
  return k;
}

// Draws the lines of the last Lay as a block centred between top and bottom.
void PutBlock(const Block& k, float x1, float x2, float top, float bottom, int draw_type, float r, float g,
              float b) {
  const float lh = LineHeight();
  const float pen = (top + bottom) / 2 - k.Height() / 2 + k.above;
  // Each line is drawn from a copy: drawing may measure, and the buffers are the wrap's.
  for (int i = 0; i < k.lines; i++) {
    char line[MUI_WRAP_LINE_SIZE];
    std::memcpy(line, muigl_wrapped_text[i], sizeof line);
    Put(x1, x2, pen + i * k.pitch - lh / 2, draw_type, r, g, b, line);
  }
}

// A block fitted into x1..x2 by top..bottom: the factor on the current scale,
// as large as lets it fit whole (a word longer than a line is broken, as its
// measure for a popup breaks it), at least the floor; whole: it fits whole
// there; lines: its lines there.
struct BlockFit {
  float f = 1.0f;
  bool whole = false;
  int lines = 0;
};

BlockFit FitBlock(const char* text, float x1, float x2, float top, float bottom) {
  const float across = x2 - x1, down = bottom - top - 2 * kMarginY;
  const float least = FloorFactor();
  BlockFit fit;
  for (int step = 0; step < 40; step++) {
    Block k;
    {
      ScaledBy scaled(fit.f);
      k = Lay(text, across);
    }
    const float h = k.Height();
    fit.whole = !k.dropped && h <= down;
    fit.lines = k.lines;
    if (fit.whole || fit.f <= least) break;
    // The height goes with about the square of the factor (smaller lines, fewer of them).
    float next = fit.f * 0.97f;
    if (h > down && down > 0.0f) next = std::min(next, fit.f * std::sqrt(down / h));
    fit.f = std::max(least, next);
  }
  return fit;
}

// Draws text as a fitted block; at the floor the lines that do not fit are left
// out, the last one kept cut short.
void DrawFittedBlock(const char* text, float x1, float x2, float top, float bottom, int draw_type, float r,
                     float g, float b) {
  ScaledBy scaled(FitBlock(text, x1, x2, top, bottom).f);
  Block k = Lay(text, x2 - x1);
  const float down = bottom - top - 2 * kMarginY;
  bool cut = k.dropped;
  while (k.lines > 1 && k.Height() > down) {
    k.lines--;
    k.below = std::max(-LineInk().bottom, -StringInk(muigl_wrapped_text[k.lines - 1]).bottom);
    cut = true;
  }
  if (cut) {
    char last[MUI_WRAP_LINE_SIZE];
    std::snprintf(last, sizeof last, "%s ", muigl_wrapped_text[k.lines - 1]);
    Cut(last, x2 - x1, muigl_wrapped_text[k.lines - 1], MUI_WRAP_LINE_SIZE);
    LogCut(text);
  }
  PutBlock(k, x1, x2, top, bottom, draw_type, r, g, b);
}

// The room of a line given as x1..x2 and y1..y2: its own when it has height,
// else the box being drawn, shared.
Room RoomOf(float x1, float y1, float x2, float y2) {
  Room room{x1, x2, x1, x2};
  int owner = -1;
  const int id = MuiTextDrawingBox(&owner);
  const _MouseBox* box = id >= 0 && id < MUI_MAX_BOXES ? &mouse_box[id] : nullptr;
  if (box && box->x1 <= x1 && box->x2 >= x2) {
    room.outer_x1 = static_cast<float>(box->x1);
    room.outer_x2 = static_cast<float>(box->x2);
  }
  if (y2 > y1) {
    room.has_height = true;
    room.top = y1;
    room.bottom = y2;
    room.recentre = true;
  } else if (box) {
    room.has_height = true;
    room.top = static_cast<float>(box->y1);
    room.bottom = static_cast<float>(box->y2);
  }
  return room;
}

// One text of a one-line box alone in it: one fitted line, or wrapped into the
// box when that keeps it clearly larger, or whole where one line is cut.
void DrawLabel(float x1, float y1, float x2, float y2, int draw_type, float r, float g, float b, const char* text) {
  const Room room = RoomOf(x1, y1, x2, y2);
  const float y = y1 + (y2 - y1) * 0.5f;
  const Fit line = FitLine(text, room, y);
  if (line.f < 1.0f && std::strchr(text, ' ') && StringWidth(text) * line.f >= x2 - x1 - 0.01f) {
    const BlockFit block = FitBlock(text, x1, x2, y1, y2);
    if (block.lines > 1 && block.whole && (line.cut || block.f > line.f * kWrapGain)) {
      DrawFittedBlock(text, x1, x2, y1, y2, draw_type, r, g, b);
      return;
    }
  }
  DrawFitted(room, y, draw_type, r, g, b, text);
}

}  // namespace

void MuiSetFontSeams(const _MuiFontSeams* seams) { text_state.font = seams ? *seams : kSheetFont; }

const _MuiFontSeams& MuiGetFontSeams() { return text_state.font; }

void MuiGetButtonTextXLimits(int id, int* xl, int* xr) {
  if (id < 0 || id >= MUI_MAX_BOXES || !xl || !xr) return;
  const _MouseBox& b = mouse_box[id];
  int left = b.x1 + b.margin[0], right = b.x2 - b.margin[0];
  int arrow = mui_std_dim.arrow_w + b.margin[1];
  if (b.type == MUI_TYPE_SCROLLBAR || (b.type == MUI_TYPE_CHOICE && MuiChoiceIsUsingArrows(id))) {
    left += arrow;
    right -= arrow;
  } else {
    if (b.left_arrow == MUI_ARROW_ON) left += arrow;
    if (b.right_arrow == MUI_ARROW_ON) right -= arrow;
  }
  if (b.type == MUI_TYPE_CHECKBOX) right -= mui_std_dim.check_w + mui_std_dim.check_gap;
  int t = b.draw_type;
  if (t == MUI_DRAW_CENTRED || t == MUI_DRAW_BOX_CENTRED_LEFT || t == MUI_DRAW_BOX_CENTRED || t == MUI_DRAW_SELECTED) {
    // Centred text stays centred on the box.
    int inset = left - b.x1 > b.x2 - right ? left - b.x1 : b.x2 - right;
    left = b.x1 + inset;
    right = b.x2 - inset;
  }
  *xl = left;
  *xr = right;
}

void MuiDrawTextStringFloat(float x1, float y1, float x2, float y2, float r, float g, float b, int draw_type, char,
                            const char* text) {
  if (!HasFont() || !text || !F().draw_string_align) return;
  const float y = y1 + (y2 - y1) * 0.5f;
  if (IsTextBox(draw_type)) {
    Put(x1, x2, y, draw_type, r, g, b, text);
    return;
  }
  DrawFitted(RoomOf(x1, y1, x2, y2), y, draw_type, r, g, b, text);
}

void MuiDrawTextStringInt(int x1, int y1, int x2, int y2, float r, float g, float b, int draw_type, char ignored,
                          const char* text) {
  MuiDrawTextStringFloat(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2),
                         r, g, b, draw_type, ignored, text);
}

int MuiWrapText(const char* text, int, float max_width, float* widest) {
  bool dropped = false;
  return Wrap(text, max_width, widest, &dropped);
}

char MuiTextDrawMultilinedString(float x1, float y1, float x2, float y2, int draw_type, float r, float g, float b,
                                 const char* text, char draw, int* lines, int* reserved, float* line_height,
                                 float* width, float* height) {
  if (width) *width = 0.0f;
  if (height) *height = 0.0f;
  float lh = LineHeight();
  if (!text || !*text || !HasFont() || lh <= 0.0f) return 0;
  const Block k = Lay(text, x2 - x1);
  if (lines) *lines = k.lines;
  if (reserved) *reserved = 0;
  if (line_height) *line_height = lh;
  if (width) *width = std::ceil(k.widest);
  if (draw)
    PutBlock(k, x1, x2, y1, y2, draw_type, r, g, b);
  else if (height)
    *height = std::ceil(k.Height() + 2 * kMarginY);
  return 1;
}

void MuiTextDrawButtonsMultilinedText(int id, float r0, float g0, float b0, float r1, float g1, float b1, char draw,
                                      float* width, float* height) {
  if (width) DebugError("MuiTextDrawButtonsMultilinedText", "width not supported");
  if (height) *height = 0.0f;
  float lh = LineHeight();
  if (id < 0 || id >= MUI_MAX_BOXES || !HasFont() || lh <= 0.0f) return;
  const _MouseBox& b = mouse_box[id];
  int xl = 0, xr = 0;
  MuiGetButtonTextXLimits(id, &xl, &xr);
  const float left = static_cast<float>(xl), right = static_cast<float>(xr);
  const float y1 = static_cast<float>(b.y1), y2 = static_cast<float>(b.y2);
  bool heading = b.text[0][0] && b.text[1][0];
  float top = y1;
  if (heading) {
    // In virtual units, as the body below: the same layout at every window size.
    const float y = y1 + 1.5f * lh;
    const Room room = RoomOf(left, y, right, y);
    const Fit fit = FitLine(b.text[0], room, y);
    if (draw) DrawFitted(room, y, BoxLineType(b.draw_type, true), r0, g0, b0, b.text[0]);
    // The body starts under the heading's ink.
    float below = 0.0f;
    {
      ScaledBy scaled(fit.f);
      below = fit.y + LineHeight() / 2 - std::min(LineInk().bottom, StringInk(b.text[0]).bottom);
    }
    top = std::max(y1 + lh, below + kLineGap * lh);
    if (!draw && height) *height = top - y1;
  }
  const char* body = heading ? b.text[1] : (b.text[0][0] ? b.text[0] : b.text[1]);
  if (!body[0]) return;
  const float r = body == b.text[0] ? r0 : r1, g = body == b.text[0] ? g0 : g1, bl = body == b.text[0] ? b0 : b1;
  const int type = BoxLineType(b.draw_type, false);
  if (draw) {
    DrawFittedBlock(body, left, right, top, y2, type, r, g, bl);
  } else if (height) {
    const Block k = Lay(body, right - left);
    *height = (top - y1) + std::ceil(k.Height() + 2 * kMarginY);
  }
}

void MuiDrawText(int id) {
  if (!text_state.mdt_prepared) {
    DebugError("MuiDrawText", "Not prepared for drawing texts");
    return;
  }
  if (!HasFont() || id < 0 || id >= MUI_MAX_BOXES) return;
  const _MouseBox& b = mouse_box[id];
  if (!b.text[0][0] && !b.text[1][0]) return;
  struct Drawing {
    int kept;
    explicit Drawing(int id) : kept(text_state.drawing_box) { text_state.drawing_box = id; }
    ~Drawing() { text_state.drawing_box = kept; }
  } drawing(id);
  const float* c0 = b.colour0;
  const float* c1 = b.colour1;
  if (!b.active && mui_use_disabld_text_colour) c0 = c1 = mui_disabled_text_col;
  if (IsTextBox(b.draw_type)) {
    MuiTextDrawButtonsMultilinedText(id, c0[0], c0[1], c0[2], c1[0], c1[1], c1[2], 1, nullptr, nullptr);
    return;
  }
  if (!b.text[0][0]) return;
  int xl = 0, xr = 0;
  MuiGetButtonTextXLimits(id, &xl, &xr);
  if (b.text[1][0]) {
    int d = static_cast<int>(b.text_h * 5 * 0.125f);
    if (b.type == MUI_TYPE_SCROLLBAR) d += mui_std_dim.knob_h / 2;
    MuiDrawTextStringInt(xl, b.cy - d, xr, b.cy - d, c0[0], c0[1], c0[2], b.draw_type, 0, b.text[0]);
    MuiDrawTextStringInt(xl, b.cy + d, xr, b.cy + d, c1[0], c1[1], c1[2], b.draw_type, 0, b.text[1]);
  } else {
    DrawLabel(static_cast<float>(xl), static_cast<float>(b.y1), static_cast<float>(xr), static_cast<float>(b.y2),
              b.draw_type, c0[0], c0[1], c0[2], b.text[0]);
  }
}

void MuiPrepareAndDrawText(int id) {
  if (id < 0 || id >= MUI_MAX_BOXES) return;
  bool bracket = !text_state.mdt_prepared;
  if (bracket) MuiTextPrepareToDrawTexts(&mouse_box[id]);
  MuiDrawText(id);
  if (bracket) MuiTextRestoreAfterDrawingTexts(&mouse_box[id]);
}

void MuiTextPrepareToDrawTexts(const _MouseBox* box) {
  if (!box) return;
  if (text_state.mdt_prepared) {
    DebugError("MuiTextPrepareToDrawTexts", "Already prepared");
    return;
  }
  MuiTextSetOrRestoreScale(1, box->text_w * 0.125f, box->text_h / 10.0f);
  if (ComCall(F().is_ready)) {
    DebugError("MuiTextPrepareToDrawTexts", "Should un-prepare FreeType before calling this function");
    ComCall(F().restore);
  }
  ComCall(F().prepare, CFT_MODE_VIRTUAL);
  text_state.mt_prepared_freetype = 1;
  text_state.mdt_prepared = 1;
  const std::less<const _MouseBox*> before;
  const bool in_table = !before(box, mouse_box) && before(box, mouse_box + MUI_MAX_BOXES);
  text_state.bracket_box = in_table ? static_cast<int>(box - mouse_box) : -1;
}

void MuiTextRestoreAfterDrawingTexts(const _MouseBox*) {
  if (!text_state.mdt_prepared) {
    DebugError("MuiTextRestoreAfterDrawingTexts", "Not prepared");
    return;
  }
  MuiTextSetOrRestoreScale(0, 0.0f, 0.0f);
  if (text_state.mt_prepared_freetype) ComCall(F().restore);
  text_state.mt_prepared_freetype = 0;
  text_state.mdt_prepared = 0;
  text_state.bracket_box = -1;
}

float MuiTextMinimumScale() {
  const float pixels_per_unit = y_ratio > 0.0f ? y_ratio : 1.0f;
  return MUI_TEXT_MIN_SIZE / 10.0f / pixels_per_unit;
}

int MuiTextDrawingBox(int* owner) {
  const int bracket = text_state.mdt_prepared ? text_state.bracket_box : -1;
  if (owner) *owner = bracket;
  return bracket < 0 ? -1 : (text_state.drawing_box >= 0 ? text_state.drawing_box : bracket);
}

void MuiTextSetOrRestoreScale(char set, float sx, float sy) {
  if (!HasFont() || !F().get_scale || !F().set_scale) return;
  if (set) {
    if (text_state.scale_saved) {
      DebugError("MuiTextSetOrRestoreScale", "Scale already set");
      return;
    }
    ComCall(F().get_scale, mui_free_type_font, &text_state.saved_sx, &text_state.saved_sy);
    text_state.scale_saved = true;
    ComCall(F().set_scale, mui_free_type_font, sx, sy);
  } else {
    if (!text_state.scale_saved) {
      DebugError("MuiTextSetOrRestoreScale", "Scale not set");
      return;
    }
    ComCall(F().set_scale, mui_free_type_font, text_state.saved_sx, text_state.saved_sy);
    text_state.scale_saved = false;
  }
}

float MuiTextGetStringWidth(int id, const char* text) {
  if (!HasFont() || id < 0 || id >= MUI_MAX_BOXES || !text) return 0.0f;
  const _MouseBox& b = mouse_box[id];
  MuiTextSetOrRestoreScale(1, b.text_w * 0.125f, b.text_h / 10.0f);
  float w = StringWidth(text);
  MuiTextSetOrRestoreScale(0, 0.0f, 0.0f);
  return w;
}

float MuiTextGetTextBoxStringsHeight(int id, char resize) {
  if (!MuiIsValidId(id)) return 0.0f;
  _MouseBox& b = mouse_box[id];
  if (!IsTextBox(b.draw_type)) {
    DebugError("MuiTextGetTextBoxHeight", "not a textbox");
    return 0.0f;
  }
  const int y1 = b.y1, y2 = b.y2, cy = b.cy, h = b.h;
  b.y1 = 0;
  b.y2 = 480;
  b.cy = 240;
  b.h = 480;
  MuiTextSetOrRestoreScale(1, b.text_w * 0.125f, b.text_h / 10.0f);
  float height = 0.0f;
  MuiTextDrawButtonsMultilinedText(id, 0, 0, 0, 0, 0, 0, 0, nullptr, &height);
  MuiTextSetOrRestoreScale(0, 0.0f, 0.0f);
  b.y1 = y1;
  if (resize) {
    b.h = static_cast<int>(height);
    b.y2 = y1 + b.h;
    b.cy = y1 + b.h / 2;
  } else {
    b.y2 = y2;
    b.cy = cy;
    b.h = h;
  }
  return height;
}

void MuiTextForgetCuts() {
  text_state.num_cuts_logged = 0;
}

void MuiTextReset() {
  text_state = {};
  std::memset(muigl_wrapped_text, 0, sizeof muigl_wrapped_text);
}
