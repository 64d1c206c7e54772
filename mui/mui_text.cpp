// Box texts; see the header. State: the wrap buffers, the preparation flags,
// the saved scale and the font table.
#include "mui/mui_text.h"

#include <cstring>
#include <functional>

#include "core/com_debug.h"
#include "graphics/com_freetype.h"
#include "mui/mui.h"
#include "mui/mui_boxes.h"
#include "mui/mui_choice.h"

char muigl_wrapped_text[MUI_WRAP_MAX_LINES + 1][MUI_WRAP_LINE_SIZE];

namespace {

const _MuiFontCalls sheet_calls = {
    .get_scale = [](_ComFreeTypeFont* f, float* sx, float* sy) { ComFreeTypeGetScale(f, sx, sy); },
    .set_scale = ComFreeTypeSetScale,
    .string_width = [](_ComFreeTypeFont* f, const char* text) { return ComFreeTypeGetStringWidth(f, text); },
    .font_height = [](_ComFreeTypeFont* f, char use_scale) { return ComFreeTypeGetFontHeight(f, use_scale); },
    .is_ready = ComFreeTypeIsReadyForDrawing,
    .prepare = ComFreeTypePrepareForDrawing,
    .restore = ComFreeTypeRestoreAfterDrawing,
    .set_colour = ComFreeTypeSetColour,
    .draw_string_align =
        [](_ComFreeTypeFont* f, float x, float y, int halign, int valign, const char* text, char prepare) {
          ComFreeTypeDrawStringAlign(f, x, y, static_cast<char>(halign), static_cast<char>(valign), text, prepare);
        },
};

struct TextState {
  _MuiFontCalls font = sheet_calls;
  uint8_t mdt_prepared = 0;
  uint8_t mt_prepared_freetype = 0;
  float saved_sx = 1.0f, saved_sy = 1.0f;
  bool scale_saved = false;
  int bracket_box = -1;  // the box of the preparation
  int drawing_box = -1;  // the box whose texts MuiDrawText draws
};
TextState text_state;

_MuiFontCalls& F() { return text_state.font; }

bool HasFont() { return mui_text_type && mui_free_type_font; }

float StringWidth(const char* text) {
  return (HasFont() && F().string_width) ? F().string_width(mui_free_type_font, text) : 0.0f;
}

float LineHeight() { return (HasFont() && F().font_height) ? F().font_height(mui_free_type_font, 1) : 0.0f; }

bool IsTextBox(int draw_type) {
  return draw_type >= MUI_DRAW_BOX_CENTRED_LEFT && draw_type <= MUI_DRAW_BOX_LEFT_CENTRED;
}

// The one-line draw type of a text box's lines: centred or left-aligned.
int BoxLineType(int draw_type, bool heading) {
  bool centred = heading ? (draw_type == MUI_DRAW_BOX_CENTRED || draw_type == MUI_DRAW_BOX_LEFT_CENTRED)
                         : (draw_type == MUI_DRAW_BOX_CENTRED_LEFT || draw_type == MUI_DRAW_BOX_CENTRED);
  return centred ? MUI_DRAW_CENTRED : MUI_DRAW_LEFT;
}

// Ends the current wrap line: measured into widest and counted.
void EndLine(int* lines, float* widest) {
  float w = StringWidth(muigl_wrapped_text[*lines]);
  if (w > *widest) *widest = w;
  (*lines)++;
  muigl_wrapped_text[*lines][0] = '\0';
}

}  // namespace

void MuiSetFontCalls(const _MuiFontCalls* calls) { text_state.font = calls ? *calls : sheet_calls; }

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
  float anchor = x1 + (x2 - x1) * 0.5f;
  int halign = 1;
  if (draw_type == MUI_DRAW_LEFT) {
    anchor = x1;
    halign = 0;
  } else if (draw_type == MUI_DRAW_RIGHT) {
    anchor = x2;
    halign = 2;
  }
  bool shrunk = false;
  float sx = 1.0f, sy = 1.0f;
  if (!IsTextBox(draw_type) && F().get_scale && F().set_scale) {
    float width = StringWidth(text);
    if (width > x2 - x1 && width > 0.0f) {
      F().get_scale(mui_free_type_font, &sx, &sy);
      F().set_scale(mui_free_type_font, sx * (x2 - x1) / width, sy);
      shrunk = true;
    }
  }
  if (F().set_colour) F().set_colour(mui_free_type_font, r, g, b, 1.0f);
  F().draw_string_align(mui_free_type_font, anchor, y1 + (y2 - y1) * 0.5f, halign, 1, text, 0);
  if (shrunk) F().set_scale(mui_free_type_font, sx, sy);
}

void MuiDrawTextStringInt(int x1, int y1, int x2, int y2, float r, float g, float b, int draw_type, char ignored,
                          const char* text) {
  MuiDrawTextStringFloat(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2),
                         r, g, b, draw_type, ignored, text);
}

int MuiWrapText(const char* text, int, float max_width, float* widest) {
  if (!HasFont() || !text) return 0;
  float wide = 0.0f;
  int lines = 0;
  bool ended = false;
  muigl_wrapped_text[0][0] = '\0';
  // Where each character of the current line came from in the text.
  int source[MUI_WRAP_LINE_SIZE];
  int len = 0;
  for (int i = 0; text[i];) {
    char c = text[i];
    bool written_break = c == '\\' && text[i + 1] == 'n';
    if (written_break || c == '\n' || c == '\r') {
      EndLine(&lines, &wide);
      ended = true;
      len = 0;
      if (lines == MUI_WRAP_MAX_LINES) break;
      i += written_break ? 2 : 1;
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
    if (StringWidth(line) > max_width) {
      int space = len - 1;
      while (space > 0 && line[space] != ' ') space--;
      if (space > 0) {
        // The words behind the last space move to the next line.
        int resume = source[space] + 1;
        line[space] = '\0';
        EndLine(&lines, &wide);
        ended = true;
        len = 0;
        if (lines == MUI_WRAP_MAX_LINES) break;
        i = resume;
        continue;
      }
    }
    i++;
  }
  if (!ended) EndLine(&lines, &wide);
  if (widest) *widest = wide;
  return lines;
}

char MuiTextDrawMultilinedString(float x1, float y1, float x2, float y2, int draw_type, float r, float g, float b,
                                 const char* text, char draw, int* lines, int* reserved, float* line_height,
                                 float* width, float* height) {
  if (width) *width = 0.0f;
  if (height) *height = 0.0f;
  float lh = LineHeight();
  if (!text || !*text || !HasFont() || lh <= 0.0f) return 0;
  float widest = 0.0f;
  int n = MuiWrapText(text, 0, x2 - x1, &widest);
  float spacing = 1.2f * lh;
  float top = static_cast<float>(static_cast<int>(y1 + (y2 - y1) / 2)) - n * spacing / 2 + lh / 2;
  if (lines) *lines = n;
  if (reserved) *reserved = 0;
  if (line_height) *line_height = lh;
  if (width) *width = widest;
  if (draw) {
    for (int k = 0; k < n; k++) {
      float y = static_cast<float>(static_cast<int>(k * spacing + top));
      MuiDrawTextStringFloat(x1, y, x2, y, r, g, b, draw_type, 0, muigl_wrapped_text[k]);
    }
  } else if (height) {
    *height = static_cast<float>(static_cast<int>((n - 1) * spacing + top)) + lh - top;
  }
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
  const float y1 = static_cast<float>(b.y1), y2 = static_cast<float>(b.y2), cy = static_cast<float>(b.cy);
  bool heading = b.text[0][0] && b.text[1][0];
  float top = y1;
  if (heading) {
    // In virtual units, as the body below: the same layout at every window size.
    float y = y1 + 1.5f * lh;
    if (draw)
      MuiDrawTextStringFloat(left, y, right, y, r0, g0, b0, BoxLineType(b.draw_type, true), 0, b.text[0]);
    else if (height)
      *height = y - y1;
    top = y1 + lh;
  }
  for (int which = heading ? 1 : 0; which < 2; which++) {
    const char* text = b.text[which];
    if (!text[0]) continue;
    float r = which ? r1 : r0, g = which ? g1 : g0, bl = which ? b1 : b0;
    int type = BoxLineType(b.draw_type, false);
    int lines = 0;
    if (!MuiTextDrawMultilinedString(left, top, right, y2, type, r, g, bl, text, 0, &lines, nullptr, nullptr, nullptr,
                                     nullptr))
      return;
    if (which == 1 && !b.text[0][0] && type == MUI_DRAW_CENTRED && (lines == 1 || lines == 2)) {
      if (lines == 1) {
        if (draw)
          MuiDrawTextStringFloat(left, y1, right, y2, r, g, bl, type, 0, text);
        else if (height)
          *height = cy + lh;
      } else if (draw) {
        // The wrap above left the two lines in the buffers.
        char second[MUI_WRAP_LINE_SIZE];
        std::memcpy(second, muigl_wrapped_text[1], sizeof second);
        char first[MUI_WRAP_LINE_SIZE];
        std::memcpy(first, muigl_wrapped_text[0], sizeof first);
        MuiDrawTextStringFloat(left, cy - 0.65f * lh, right, cy - 0.65f * lh, r, g, bl, type, 0, first);
        MuiDrawTextStringFloat(left, cy + 0.65f * lh, right, cy + 0.65f * lh, r, g, bl, type, 0, second);
      } else if (height) {
        *height = y2 + lh;
      }
      continue;
    }
    MuiTextDrawMultilinedString(left, top, right, y2, type, r, g, bl, text, draw, nullptr, nullptr, nullptr, nullptr,
                                height);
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
    MuiDrawTextStringInt(xl, b.y1, xr, b.y2, c0[0], c0[1], c0[2], b.draw_type, 0, b.text[0]);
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
  if (F().is_ready && F().is_ready()) {
    DebugError("MuiTextPrepareToDrawTexts", "Should un-prepare FreeType before calling this function");
    if (F().restore) F().restore();
  }
  if (F().prepare) F().prepare(1);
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
  if (text_state.mt_prepared_freetype && F().restore) F().restore();
  text_state.mt_prepared_freetype = 0;
  text_state.mdt_prepared = 0;
  text_state.bracket_box = -1;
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
    F().get_scale(mui_free_type_font, &text_state.saved_sx, &text_state.saved_sy);
    text_state.scale_saved = true;
    F().set_scale(mui_free_type_font, sx, sy);
  } else {
    if (!text_state.scale_saved) {
      DebugError("MuiTextSetOrRestoreScale", "Scale not set");
      return;
    }
    F().set_scale(mui_free_type_font, text_state.saved_sx, text_state.saved_sy);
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

void MuiTextReset() {
  text_state = {};
  std::memset(muigl_wrapped_text, 0, sizeof muigl_wrapped_text);
}
