// The modal popup; see the header. State: the settings, the popup state with
// its saved copy, and the eight box ids.
#include "mui/mui_popup.h"

#include <array>
#include <cstring>
#include <initializer_list>

#include "core/com_debug.h"
#include "core/com_frame_clock.h"
#include "core/com_math.h"
#include "graphics/com_gl_dim.h"
#include "mui/mui.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_boxes.h"
#include "mui/mui_checkbox.h"
#include "mui/mui_input.h"
#include "mui/mui_layout_rows.h"
#include "mui/mui_render.h"
#include "mui/mui_text.h"
#include "mui/mui_text_entry.h"

// Appends eight boxes behind the screen's own, fits them to a message and removes them when a
// button, the timer or the caller ends the popup. The starting functions lead to Start, which
// checks the request, keeps a copy, creates and lays out the boxes and arms the timer. The endings
// lead to MuiPopupFinished, which hands over entered text, takes the boxes down and calls the
// callback last. Popup boxes are told from screen boxes by id alone, from mp_old_num_boxes
// upwards, so the screen must not add or remove boxes while one is up.
int muiMuiPopupMain = -1, muiMuiPopupButton1 = -1, muiMuiPopupButton2 = -1, muiMuiPopupButton3 = -1,
    muiMuiPopupTitle = -1, muiMuiPopupText = -1, muiMuiPopupGetText = -1, muiMuiPopupShowAgain = -1;

namespace {

// Must equal the number of rows in DoCreateMuiPopupMuiBoxes, since StartAllowed reserves room by
// it.
constexpr int kNumPopupBoxes = 8;
constexpr int kLabelSize = 30;  // 29 characters and the end
constexpr int kDefaultMaxWidth = 600;
constexpr int kDefaultButtonWidth = 70;

// A one-shot replacement of a button label.
struct Label {
  // Kept apart from the text so that an empty string can also replace a label.
  bool set = false;
  char text[kLabelSize] = {};
};

// The request in storage of its own, so that a popup can be started again after the caller's
// strings are gone. The entry buffer and the show-again flag are not in here; they stay in
// PopupState, where a restart finds them.
struct SavedState {
  char saved_message[MUI_TEXT_SIZE] = {};
  char saved_title[MUI_TEXT_SIZE] = {};
  char saved_kind = 0;
  float saved_seconds = 0.0f;
  MuiPopupCallback saved_cb = nullptr;
};

struct PopupState {
  // Settings.
  int32_t mp_max_box_width = kDefaultMaxWidth;
  float mp_x_margin = 10.0f, mp_y_margin = 10.0f;
  float mp_scalex = 1.0f, mp_scaley = 1.0f;
  float mp_text_col[3] = {1.0f, 1.0f, 1.0f};
  float mp_title_col[3] = {1.0f, 0.8f, 0.2f};
  float mp_button_col[3] = {1.0f, 1.0f, 1.0f};
  char mp_button_blend = 0;
  float mp_darken_level = 0.5f;
  // One-shot settings.
  float mp_button_width = 0.0f;
  Label mp_ok_str_overwritten, mp_cancel_str_overwritten, mp_yes_str_overwritten, mp_no_str_overwritten;
  // A negative mp_x means centred on the screen; the other three count only with a position.
  int32_t mp_x = -1, mp_y = -1, mp_w = -1, mp_h = -1;
  // The caller's buffer of the text-entry kind and flag of the show-again kind.
  char* mp_get_text_ptr = nullptr;
  // Characters without the terminator, so the caller's buffer holds one byte more than this.
  int32_t mp_get_text_len = 0;
  char* mp_show_again_var = nullptr;
  // The popup.
  uint8_t mp_box_being_shown = 0;
  char mp_box_type = 0;
  int32_t mp_old_num_boxes = 0;  // the first popup box id, and the count to return to
  uint8_t mp_timer_on = 0;
  uint32_t mp_timer_end_time = 0;  // frame clock, ms
  MuiPopupCallback mp_after_box_func = nullptr;
  uint8_t mp_state_saved = 0;
  SavedState mp_saved_state;
};
PopupState popup;

// Copies at most size - 1 characters (src may be dst).
void CopyText(char* dst, const char* src, size_t size) {
  // A null source counts as empty. The bound leaves room for the terminator, so size must be at
  // least 1; a label of 30 bytes takes 29 characters.
  size_t n = strnlen(src ? src : "", size - 1);
  // A restart passes the saved strings as their own source, which memcpy would not allow.
  std::memmove(dst, src ? src : "", n);
  dst[n] = '\0';
}

// Sets a box's corners (negative ones too) and what follows from them.
void Place(int id, float x1, float y1, float x2, float y2) {
  if (!MuiIsValidId(id)) return;
  _MouseBox& b = mouse_box[id];
  b.x1 = ComMathRound(x1);
  b.y1 = ComMathRound(y1);
  b.x2 = ComMathRound(x2);
  b.y2 = ComMathRound(y2);
  // The corners are already written, so this call is there for the values derived from them;
  // Layout reads the main box's cx straight after placing it.
  MuiSetDimensions(id, -1, -1, -1, -1);
}

// The message measured in the message box made width units wide: the widest line
// with the box's insets, and the block's height. 0 when it cannot be measured
// (no font).
bool Measure(int width, const char* message, float* tw, float* th) {
  int id = muiMuiPopupText;
  // Resizes the real message box for the measurement, so its own insets count; Layout gives it its
  // final place afterwards.
  MuiSetDimensions(id, 0, 0, width < 0 ? 0 : width, 480);
  int xl = 0, xr = 0;
  MuiGetButtonTextXLimits(id, &xl, &xr);
  // The insets are what the text limits leave of the width. At width 560 with limits 8 and 552
  // they are 16, so a widest line of 300 gives a tw of 316, and a box that wide has 300 left for
  // text. On failure tw and th stay untouched.
  float w = 0.0f, h = 0.0f;
  if (!MuiTextDrawMultilinedString(static_cast<float>(xl), 0.0f, static_cast<float>(xr), 480.0f, MUI_DRAW_CENTRED,
                                   1.0f, 1.0f, 1.0f, message, 0, nullptr, nullptr, nullptr, &w, &h))
    return false;
  *tw = w + static_cast<float>(width - (xr - xl));
  *th = h;
  return true;
}

// The width the buttons of a kind need.
float ButtonsNeed(char kind, int bw) {
  int n = 1, gaps = 0;
  if (kind == MUI_POPUP_OK_CANCEL || kind == MUI_POPUP_YES_NO) {
    n = 2;
    gaps = 1;
  } else if (kind == MUI_POPUP_YES_NO_CANCEL) {
    n = 3;
    gaps = 2;
  }
  // Three buttons of 70 with a margin of 10 need 210 + 20 + 20 = 250.
  float need = static_cast<float>(n * bw + gaps * 10) + 2.0f * popup.mp_x_margin;
  // One button of 70 needs only 90, less than the check box, which Layout places from 80 left to
  // 79 right of the centre; 199 leaves it room at both sides.
  if (kind == MUI_POPUP_SHOW_AGAIN && need < 159.0f) need = 199.0f;
  return need;
}

// Sizes the popup to its message and places the eight boxes, centred on the
// screen or on the custom rectangle.
void Layout(const char* message, char kind, bool has_title, int bw) {
  const bool custom = popup.mp_x >= 0;
  const int maxw = popup.mp_max_box_width;
  const float ym = popup.mp_y_margin;
  float tw = 0.0f, th = 0.0f, bwid = 0.0f;
  bool measured;
  if (custom) {
    bwid = static_cast<float>(popup.mp_w);
    // The 40 taken off leaves the message 20 units free at each side.
    measured = Measure(popup.mp_w - 40, message, &tw, &th);
  } else {
    measured = Measure(maxw - 40, message, &tw, &th);
    if (measured) {
      // Shrinks the popup to its text. With a maximum of 600 the message is measured at 560; a tw
      // of 300 gives a width of 340, while anything from 560 up gives 600. The second measurement
      // takes the height at the final width, where lines may break differently, and leaves tw as
      // it was.
      bwid = tw + 40.0f < static_cast<float>(maxw) ? tw + 40.0f : static_cast<float>(maxw);
      float unused = 0.0f;
      measured = Measure(static_cast<int>(bwid) - 40, message, &unused, &th);
    }
  }
  if (!measured) {
    // Without a font the popup is sized for its buttons around one line.
    DebugError("MuiPopupStart", "No font to measure the message");
    // With no width from the text, the button width below decides, and one line of the box's text
    // height stands for the message.
    tw = 0.0f;
    th = static_cast<float>(mouse_box[muiMuiPopupText].text_h);
    bwid = 0.0f;
  }
  float need = ButtonsNeed(kind, bw);
  // The buttons win over both the maximum width and a custom width. The wider box may need fewer
  // lines, so the message is measured again.
  if (need > bwid) {
    if (measured) Measure(static_cast<int>(need) - 40, message, &tw, &th);
    bwid = need;
  }

  const float title_h = has_title ? 26.0f : 0.0f, gap = has_title ? 20.0f : 10.0f;
  const bool show_again = kind == MUI_POPUP_SHOW_AGAIN && !custom;
  const float check_h = show_again ? 25.0f : 0.0f, check_extra = show_again ? 5.0f : 0.0f;
  // With a title, a margin of 10 and a message 20 high, an OK popup is 26 + 10 + 20 + 20 + 20 + 30
  // + 10 = 136 high. A notice has no button row and stops at 96.
  float bh;
  if (kind == MUI_POPUP_NOTICE)
    bh = title_h + ym + gap + th + 20.0f;
  else if (kind == MUI_POPUP_GET_TEXT)
    bh = title_h + ym + gap + th + 20.0f + 26.0f + 20.0f + 30.0f + ym;
  else
    bh = title_h + ym + gap + th + 20.0f + check_h + check_extra + 30.0f + ym;

  float cx0 = 320.0f, cy0 = 240.0f;
  if (custom) {
    // A custom rectangle gives the centre and the preferred width; the height still follows from
    // the contents, so mp_h only moves the centre.
    cx0 = static_cast<float>(popup.mp_x) + static_cast<float>(popup.mp_w) / 2.0f;
    cy0 = static_cast<float>(popup.mp_y) + static_cast<float>(popup.mp_h) / 2.0f;
  }
  // r is the distance from the popup's top to its button row. In a popup 136 high with a margin of
  // 10 it is 96, which is 20 below a message ending at 76.
  const float top = cy0 - bh / 2.0f, r = bh - ym - 30.0f;
  const float px = cx0 - bwid / 2.0f;
  Place(muiMuiPopupMain, px, top, px + bwid, top + bh);
  Place(muiMuiPopupTitle, px, top + ym, px + bwid, top + ym + title_h);
  const float tx = cx0 - tw / 2.0f, ty = top + title_h + ym + gap;
  Place(muiMuiPopupText, tx, ty, tx + tw, ty + th);
  // Placed upwards from the button row, 20 above it, and as wide as the message. This and the
  // check box are placed for all kinds; Start decides which are shown.
  Place(muiMuiPopupGetText, tx, top + r - 20.0f - 26.0f, tx + tw, top + r - 20.0f);
  Place(muiMuiPopupShowAgain, cx0 - 80.0f, ty + th + 20.0f, cx0 + 79.0f, ty + th + 20.0f + 25.0f);

  const int cx = mouse_box[muiMuiPopupMain].cx;
  // With cx 320 and a width of 70 the buttons start at 240, 285 and 330. The middle one overlaps
  // its neighbours, which does not matter because kinds with one or two buttons never show it
  // together with them. Three buttons are spread out to 205, 285 and 365.
  int x2 = cx - bw / 2, x1 = cx - 10 - bw, x3 = cx + 10;
  if (kind == MUI_POPUP_YES_NO_CANCEL) {
    x1 = x2 - 10 - bw;
    x3 = x2 + bw + 10;
  }
  const int buttons[3] = {muiMuiPopupButton1, muiMuiPopupButton2, muiMuiPopupButton3};
  const int xs[3] = {x1, x2, x3};
  for (int i = 0; i < 3; i++)
    Place(buttons[i], static_cast<float>(xs[i]), top + r, static_cast<float>(xs[i] + bw), top + r + 30.0f);
}

const char* LabelText(const Label& l, const char* standard) { return l.set ? l.text : standard; }

void SetLabel(Label* l, const char* text) {
  // Null takes an earlier replacement back, so the standard label returns.
  l->set = text != nullptr;
  if (text) CopyText(l->text, text, sizeof l->text);
}

// The refusals of a start, each logged; true when the start may go on.
bool StartAllowed(const char* title, const char* message, char kind) {
  const char* f = "MuiPopupStart";
  if (popup.mp_box_being_shown) {
    DebugError(f, "Already a box being displayed");
    return false;
  }
  // All eight boxes are created whatever the kind, so room for all of them is needed even by a
  // plain message.
  if (num_mouse_boxes + kNumPopupBoxes > MUI_MAX_SCREEN_BOXES) {
    DebugError(f, "Not enough mouse boxes free");
    return false;
  }
  if (!message || !message[0]) {
    DebugError(f, "No message set");
    return false;
  }
  // The bounded length keeps the check from reading far into an unterminated string, and what
  // passes fits the saved copy with its terminator.
  if (strnlen(message, MUI_TEXT_SIZE) >= MUI_TEXT_SIZE) {
    DebugError(f, "Message too long");
    return false;
  }
  if (title && strnlen(title, MUI_TEXT_SIZE) >= MUI_TEXT_SIZE) {
    DebugError(f, "Title too long");
    return false;
  }
  // Relies on the kinds being consecutive numbers from MUI_POPUP_OK to MUI_POPUP_SHOW_AGAIN.
  if (kind < MUI_POPUP_OK || kind > MUI_POPUP_SHOW_AGAIN) {
    DebugError(f, "Unknown box type : %d", kind);
    return false;
  }
  if (popup.mp_x >= 0) {
    if (popup.mp_w < 1 && popup.mp_h < 1) {
      DebugError(f, "Custom positioning not supported");
      return false;
    }
    if (popup.mp_y < 0 || popup.mp_w < 0 || popup.mp_h < 0) {
      DebugError(f, "Parameter error");
      return false;
    }
    if (kind == MUI_POPUP_SHOW_AGAIN) {
      DebugError(f, "dimensions and show again not supported");
      return false;
    }
  } else if (popup.mp_w >= 0) {
    // A width without a position is refused, because a negative mp_x would otherwise drop it
    // silently.
    DebugError(f, "Parameter error");
    return false;
  }
  return true;
}

// The start; true when the popup went up.
bool Start(const char* title, const char* message, char kind, float seconds, MuiPopupCallback cb) {
  // A refusal comes before anything is changed, so a popup already up keeps its saved copy, and
  // the one-shot settings stay for the next start.
  if (!StartAllowed(title, message, kind)) return false;
  SavedState& s = popup.mp_saved_state;
  // A null title becomes an empty string here, which lets the code below test title[0] without a
  // null check.
  CopyText(s.saved_title, title, sizeof s.saved_title);
  CopyText(s.saved_message, message, sizeof s.saved_message);
  s.saved_kind = kind;
  s.saved_seconds = seconds;
  s.saved_cb = cb;
  // From here on the saved copy is what is shown (the arguments may be that copy).
  title = s.saved_title;
  message = s.saved_message;

  // Up from here, so that a callback below cannot start a second popup.
  popup.mp_box_being_shown = 1;
  // The popup takes the keys: an entry of the screen being edited ends without
  // committing, as a press on another box ends it.
  if (box_editing >= 0 && box_editing < num_mouse_boxes) MuiTextEntryTurnOffEditing(box_editing, 0);
  // Must be read before the boxes are created, since it marks where they begin and what TakeDown
  // returns to.
  popup.mp_old_num_boxes = num_mouse_boxes;
  popup.mp_box_type = kind;
  popup.mp_darken_level = 0.5f;
  popup.mp_timer_on = 0;
  const int bw = popup.mp_button_width != 0.0f ? static_cast<int>(popup.mp_button_width) : kDefaultButtonWidth;

  MuiClearWorkingVariables();
  CreateMuiPopupMuiBoxesNoRemove();
  const int first = popup.mp_old_num_boxes;
  // All start out shown; the title test and the switch on the kind below then hide what is not
  // used.
  for (int id = first; id < num_mouse_boxes; id++) mouse_box[id].shown = 2;
  for (int id : {muiMuiPopupMain, muiMuiPopupButton1, muiMuiPopupButton2, muiMuiPopupButton3, muiMuiPopupGetText,
                 muiMuiPopupShowAgain})
    if (popup.mp_button_blend) MuiSetButtonBlendType(id, popup.mp_button_blend);
  for (int id = first; id < num_mouse_boxes; id++) {
    _MouseBox& b = mouse_box[id];
    // Scaled before Layout, which measures with these sizes. The result is cut to a whole number:
    // 10 at 1.25 becomes 12.
    b.text_w = static_cast<int>(static_cast<float>(b.text_w) * popup.mp_scalex);
    b.text_h = static_cast<int>(static_cast<float>(b.text_h) * popup.mp_scaley);
  }
  auto colour = [](int id, int which, const float* c) {
    float* dst = which ? mouse_box[id].colour1 : mouse_box[id].colour0;
    for (int i = 0; i < 3; i++) dst[i] = c[i];
  };
  colour(muiMuiPopupMain, 0, popup.mp_text_col);
  colour(muiMuiPopupMain, 1, popup.mp_text_col);
  for (int id : {muiMuiPopupButton1, muiMuiPopupButton2, muiMuiPopupButton3}) colour(id, 0, popup.mp_button_col);
  for (int id : {muiMuiPopupText, muiMuiPopupGetText, muiMuiPopupShowAgain}) colour(id, 0, popup.mp_text_col);
  colour(muiMuiPopupTitle, 0, popup.mp_title_col);

  const _MouseBox& text_box = mouse_box[muiMuiPopupText];
  // The message has to be measured at its own text size, so the scale is set around Layout and
  // given back after it. A text_w of 8 and a text_h of 10 mean a scale of 1 each way, 16 and 20 a
  // scale of 2.
  MuiTextSetOrRestoreScale(1, text_box.text_w * 0.125f, text_box.text_h / 10.0f);
  Layout(message, kind, title[0] != '\0', bw);
  MuiTextSetOrRestoreScale(0, 0.0f, 0.0f);

  if (!title[0])
    MuiShowButton(muiMuiPopupTitle, 0);
  else
    MuiSetText(muiMuiPopupTitle, title);
  MuiSetText(muiMuiPopupText, message);
  MuiShowButton(muiMuiPopupShowAgain, 0);
  for (int id = first; id < num_mouse_boxes; id++) MuiCalcBoxMargins(&mouse_box[id]);

  const char* ok = LabelText(popup.mp_ok_str_overwritten, "OK");
  const char* cancel = LabelText(popup.mp_cancel_str_overwritten, "CANCEL");
  const char* yes = LabelText(popup.mp_yes_str_overwritten, "YES");
  const char* no = LabelText(popup.mp_no_str_overwritten, "NO");
  // Cleared on all three first; the kinds then mark button 2 when it stands alone and button 3 of
  // a pair. The three-button kind and the notice mark none.
  for (int id : {muiMuiPopupButton1, muiMuiPopupButton2, muiMuiPopupButton3}) MuiSetEscape(id, 0);
  switch (kind) {
    case MUI_POPUP_OK:
    case MUI_POPUP_GET_TEXT:
    case MUI_POPUP_CANCEL:
    case MUI_POPUP_SHOW_AGAIN:
      // Kinds with a single button use the middle one, which Layout centres.
      MuiSetText(muiMuiPopupButton2, kind == MUI_POPUP_CANCEL ? cancel : ok);
      MuiShowButton(muiMuiPopupButton1, 0);
      MuiShowButton(muiMuiPopupButton3, 0);
      MuiShowButton(muiMuiPopupGetText, 0);
      // The buffer comes from MuiPopupGetText, or is still in place from it when a saved popup is
      // restored. Without one the entry stays hidden.
      if (kind == MUI_POPUP_GET_TEXT && popup.mp_get_text_ptr) {
        MuiTextEntrySetLength(muiMuiPopupGetText, popup.mp_get_text_len);
        MuiTextEntrySetText(muiMuiPopupGetText, popup.mp_get_text_ptr);
        // Shown before the pointer goes there, so that the highlight lands on it.
        MuiShowButton(muiMuiPopupGetText, 2);
        MuiSetCursorToButton(muiMuiPopupGetText);
        MuiTextEntryTurnOnEditing(muiMuiPopupGetText);
      }
      if (kind == MUI_POPUP_SHOW_AGAIN) {
        // With no flag the check box is still shown, but is bound to nothing.
        if (popup.mp_show_again_var) MuiCheckboxRegisterCharVariable(muiMuiPopupShowAgain, popup.mp_show_again_var, 1);
        MuiShowButton(muiMuiPopupShowAgain, 2);
      }
      MuiSetEscape(muiMuiPopupButton2, 1);
      break;
    case MUI_POPUP_OK_CANCEL:
    case MUI_POPUP_YES_NO:
      MuiSetText(muiMuiPopupButton1, kind == MUI_POPUP_YES_NO ? yes : ok);
      MuiSetText(muiMuiPopupButton3, kind == MUI_POPUP_YES_NO ? no : cancel);
      MuiShowButton(muiMuiPopupButton2, 0);
      MuiShowButton(muiMuiPopupGetText, 0);
      MuiSetEscape(muiMuiPopupButton3, 1);
      break;
    case MUI_POPUP_YES_NO_CANCEL:
      MuiSetText(muiMuiPopupButton1, yes);
      MuiSetText(muiMuiPopupButton2, no);
      MuiSetText(muiMuiPopupButton3, cancel);
      MuiShowButton(muiMuiPopupGetText, 0);
      break;
    case MUI_POPUP_NOTICE:
      for (int id : {muiMuiPopupButton1, muiMuiPopupButton2, muiMuiPopupButton3, muiMuiPopupGetText})
        MuiShowButton(id, 0);
      break;
  }

  // Zero or a negative time leaves the popup without a timer; 2.5 seconds ends it 2500 ms from now
  // on the frame clock.
  if (seconds > 0.0f) {
    popup.mp_timer_on = 1;
    popup.mp_timer_end_time = n3d_current_time + static_cast<uint32_t>(seconds * 1000.0f);
  }
  // The one-shot settings end here, after Layout and the labels have used them, so the next popup
  // starts from the standard ones.
  popup.mp_button_width = 0.0f;
  popup.mp_ok_str_overwritten = popup.mp_cancel_str_overwritten = {};
  popup.mp_yes_str_overwritten = popup.mp_no_str_overwritten = {};
  popup.mp_x = popup.mp_y = popup.mp_w = popup.mp_h = -1;
  popup.mp_after_box_func = cb;
  return true;
}

// The popup's boxes go (count back, editing of its entry ended), no callback.
void TakeDown() {
  const int first = popup.mp_old_num_boxes;
  // Ended while the entry still counts as a box, before its id falls out of range.
  if (box_editing >= first) MuiTextEntryEndEditingSilently();
  popup.mp_box_being_shown = 0;
  popup.mp_timer_on = 0;
  // Only ever lowers the count: if the screen's boxes were removed meanwhile, a smaller count
  // stays.
  if (num_mouse_boxes > first) num_mouse_boxes = first;
  // A highlighted or held popup box is gone with it.
  if (box_highlighted >= first) MuiCalcBoxHighlighted(-1, -1);
}

// The result a button gives by kind; -1 for none.
int Result(char kind, int button) {
  // Timer and close are answered before the kind is looked at, so a notice, which has no case
  // below, can report them too.
  if (button == MUI_POPUP_END_TIMER) return MUI_POPUP_RESULT_TIMER;
  if (button == MUI_POPUP_END_CLOSED) return MUI_POPUP_RESULT_CLOSED;
  switch (kind) {
    case MUI_POPUP_OK:
    case MUI_POPUP_GET_TEXT:
    case MUI_POPUP_SHOW_AGAIN:
      return MUI_POPUP_RESULT_OK;
    case MUI_POPUP_OK_CANCEL:
      return button == 1 ? MUI_POPUP_RESULT_OK : MUI_POPUP_RESULT_CANCEL;
    case MUI_POPUP_YES_NO:
      return button == 1 ? MUI_POPUP_RESULT_OK : MUI_POPUP_RESULT_NO;
    case MUI_POPUP_YES_NO_CANCEL:
      // Here the button number itself is the result, so the codes for yes, no and cancel have to
      // be 1, 2 and 3.
      return button;
    case MUI_POPUP_CANCEL:
      return MUI_POPUP_RESULT_CANCEL;
  }
  // Reached by a button number for a notice; the -1 keeps MuiPopupFinished from calling the
  // callback.
  DebugError("MuiPopupFinished", "Unknown box type : %d", kind);
  return -1;
}

// A popup start that keeps the caller's buffer or flag only when it went up.
template <typename T>
void StartWith(T* slot, T value, const char* title, const char* message, char kind, float seconds,
               MuiPopupCallback cb) {
  // Start reads the slot from the popup state, so it has to be filled beforehand. When a popup is
  // already up and the new one is refused, the old value must return, because the running popup
  // still writes to it.
  T old = *slot;
  *slot = value;
  if (!Start(title, message, kind, seconds, cb)) *slot = old;
}

}  // namespace

// Zero or less goes back to the default of 600.
void MuiPopupSetMaxWidth(int w) { popup.mp_max_box_width = w > 0 ? w : kDefaultMaxWidth; }

void MuiPopupSetMargins(float x, float y) {
  popup.mp_x_margin = x;
  popup.mp_y_margin = y;
}

void MuiPopupSetTextSizes(float sx, float sy) {
  // Zero leaves that direction's scale as it is.
  if (sx != 0.0f) popup.mp_scalex = sx;
  if (sy != 0.0f) popup.mp_scaley = sy;
}

void MuiPopupSetTextColours(const float* text, const float* title, const float* button) {
  for (int i = 0; i < 3; i++) {
    if (text) popup.mp_text_col[i] = text[i];
    if (title) popup.mp_title_col[i] = title[i];
    if (button) popup.mp_button_col[i] = button[i];
  }
}

void MuiPopupSetButtonBlend(char blend) { popup.mp_button_blend = blend; }
// Zero or less means the default of 70; the width holds for the next popup only.
void MuiPopupSetButtonWidths(float w) { popup.mp_button_width = w > 0.0f ? w : 0.0f; }

// Sets all four at once: a null argument drops a replacement made by an earlier call.
void MuiPopupOverwriteButtonTexts(const char* ok, const char* cancel, const char* yes, const char* no) {
  SetLabel(&popup.mp_ok_str_overwritten, ok);
  SetLabel(&popup.mp_cancel_str_overwritten, cancel);
  SetLabel(&popup.mp_yes_str_overwritten, yes);
  SetLabel(&popup.mp_no_str_overwritten, no);
}

// Stored unchecked; StartAllowed judges the values when the next popup starts.
void MuiPopupSetPos(int x, int y, int w, int h) {
  popup.mp_x = x;
  popup.mp_y = y;
  popup.mp_w = w;
  popup.mp_h = h;
}

void MuiPopupTranslateButtons(char flag) {
  if (flag) DebugError("MuiPopupTranslateButtons", "Project not complied with MUI_POPUP_TRANSLATE_BUTTONS flag");
}

// A refused start is only logged: the callback is not called and nothing is returned.
void MuiPopupStart(const char* title, const char* message, char kind, float seconds, MuiPopupCallback cb) {
  Start(title, message, kind, seconds, cb);
}

void MuiPopupMessage(const char* title, const char* message, float seconds, MuiPopupCallback cb) {
  Start(title, message, MUI_POPUP_OK, seconds, cb);
}
void MuiPopupOkCancel(const char* title, const char* message, float seconds, MuiPopupCallback cb) {
  Start(title, message, MUI_POPUP_OK_CANCEL, seconds, cb);
}
void MuiPopupYesNo(const char* title, const char* message, float seconds, MuiPopupCallback cb) {
  Start(title, message, MUI_POPUP_YES_NO, seconds, cb);
}
void MuiPopupYesNoCancel(const char* title, const char* message, float seconds, MuiPopupCallback cb) {
  Start(title, message, MUI_POPUP_YES_NO_CANCEL, seconds, cb);
}
// Has no buttons, so it ends by its timer or by a call from the program; with zero seconds only
// the latter is left.
void MuiPopupNotice(const char* title, const char* message, float seconds, MuiPopupCallback cb) {
  Start(title, message, MUI_POPUP_NOTICE, seconds, cb);
}
void MuiPopupCancel(const char* title, const char* message, float seconds, MuiPopupCallback cb) {
  Start(title, message, MUI_POPUP_CANCEL, seconds, cb);
}
void MuiPopupSimpleMessage(const char* title, const char* message) {
  Start(title, message, MUI_POPUP_OK, 0.0f, nullptr);
}

void MuiPopupGetText(const char* title, const char* message, char* buffer, int length, MuiPopupCallback cb) {
  if (!buffer || length <= 0) {
    DebugError("MuiPopupGetText", "Invalid parameters");
    return;
  }
  // The length travels with the buffer: if the start is refused and StartWith has put a different
  // pointer back, the old length returns as well.
  int32_t old_len = popup.mp_get_text_len;
  popup.mp_get_text_len = length;
  StartWith(&popup.mp_get_text_ptr, buffer, title, message, MUI_POPUP_GET_TEXT, 0.0f, cb);
  if (popup.mp_get_text_ptr != buffer) popup.mp_get_text_len = old_len;
}

void MuiPopupMessageWithShowAgain(const char* title, const char* message, char* flag, float seconds,
                                  MuiPopupCallback cb) {
  StartWith(&popup.mp_show_again_var, flag, title, message, MUI_POPUP_SHOW_AGAIN, seconds, cb);
}

char MuiPopupIsOn() { return static_cast<char>(popup.mp_box_being_shown); }

char MuiPopupProcessButton(int id) {
  // Tells whether a box may react. With 12 screen boxes and a popup up, ids 0 to 11 get 0 and the
  // popup's 12 to 19 get 1; without a popup each id gets 1.
  return (!popup.mp_box_being_shown || id >= popup.mp_old_num_boxes) ? 1 : 0;
}

char MuiPopupTick() {
  if (!popup.mp_box_being_shown || !popup.mp_timer_on) return 0;
  // The signed difference survives a wrap of the 32-bit clock: an end time of 0x10 seen from
  // 0xFFFFFFF0 gives -32, so not yet due. It holds for spans below 2^31 ms.
  if (static_cast<int32_t>(n3d_current_time - popup.mp_timer_end_time) >= 0) {
    popup.mp_timer_on = 0;
    MuiPopupFinished(MUI_POPUP_END_TIMER);
  }
  // Also 1 on the tick that ends the popup; 0 means that no timer was running.
  return 1;
}

void MuiPopupDrawButtons() {
  if (!popup.mp_box_being_shown) return;
  // Darkens what is already drawn, so this has to run after the screen's own boxes; the popup's
  // are drawn on top at full brightness.
  ComGlDimDarkenScreen(popup.mp_darken_level);
  for (int id = popup.mp_old_num_boxes; id < num_mouse_boxes; id++) MuiRenderDrawButton(id);
}

void MuiPopupClose(char flag) {
  if (!popup.mp_box_being_shown) {
    DebugError("MuiPopupClose", "No info box being displayed");
    return;
  }
  // A nonzero flag tells the callback that the popup was closed; zero ends it without a callback.
  MuiPopupFinished(flag ? MUI_POPUP_END_CLOSED : MUI_POPUP_END_SILENTLY);
}

// Null leaves a text as it is. Only the texts change: the boxes keep the size and place that Start
// worked out for the first message.
void MuiPopupUpdateTexts(const char* title, const char* message) {
  if (!popup.mp_box_being_shown) {
    DebugError("MuiPopupUpdateTexts", "No info box being displayed");
    return;
  }
  // The saved copy follows, so that a restart shows the texts of now.
  SavedState& s = popup.mp_saved_state;
  if (title) {
    MuiSetText(muiMuiPopupTitle, title);
    CopyText(s.saved_title, title, sizeof s.saved_title);
  }
  if (message) {
    MuiSetText(muiMuiPopupText, message);
    CopyText(s.saved_message, message, sizeof s.saved_message);
  }
}

void MuiPopupFinished(int button) {
  if (!popup.mp_box_being_shown) return;
  const char kind = popup.mp_box_type;
  // The caller's buffer gets the text when a button or the entry's Enter ends it.
  if (kind == MUI_POPUP_GET_TEXT && popup.mp_get_text_ptr && button >= 1 && button <= 3) {
    // Read before TakeDown, while the entry is still a box.
    const char* text = MuiTextEntryGetText(muiMuiPopupGetText);
    // Writes up to the length plus a terminator, so the caller's buffer needs length + 1 bytes.
    CopyText(popup.mp_get_text_ptr, text, static_cast<size_t>(popup.mp_get_text_len) + 1);
  }
  // The popup is gone before the callback runs, so the callback may start the next one. For the
  // same reason the function pointer is taken into a local: a new start overwrites the field.
  TakeDown();
  MuiPopupCallback cb = popup.mp_after_box_func;
  if (!cb || button == MUI_POPUP_END_SILENTLY) return;
  int result = Result(kind, button);
  if (result >= 0) cb(static_cast<char>(result));
}

void MuiPopupButton1CB(signed char) { MuiPopupFinished(1); }
void MuiPopupButton2CB(signed char) { MuiPopupFinished(2); }
void MuiPopupButton3CB(signed char) { MuiPopupFinished(3); }

void MuiPopupGetTextCB(signed char commit) {
  // An entry ended without a commit leaves the popup up. Counting as button 1 is fine although
  // that button is hidden, since Result gives OK for any button of this kind.
  if (commit) MuiPopupFinished(1);
}

void MuiPopupEndSilently() {
  if (popup.mp_box_being_shown) MuiPopupFinished(MUI_POPUP_END_SILENTLY);
}

char MuiPopupSaveStateAndTurnOffIfOn() {
  if (!popup.mp_box_being_shown) return 0;
  // Start has already filled the saved copy, so the flag is all that is needed. No callback runs,
  // and text typed so far is not written to the caller's buffer.
  popup.mp_state_saved = 1;
  // Its boxes go as well: the restart appends them again.
  TakeDown();
  return 1;
}

char MuiPopupRestoreFromSavedState() {
  if (!popup.mp_state_saved) return 0;
  // Cleared first, so one save gives one restore even if the start is refused; the 1 returned says
  // that there was a saved popup, not that it went up.
  popup.mp_state_saved = 0;
  const SavedState& s = popup.mp_saved_state;
  // The timer begins again with the full time, and labels, position and button width are the
  // standard ones unless set anew.
  Start(s.saved_title, s.saved_message, s.saved_kind, s.saved_seconds, s.saved_cb);
  return 1;
}

void DoCreateMuiPopupMuiBoxes() {
  // Placed by the popup when it opens; the plain boxes have no arrows and,
  // without a callback, are no tab stop.
  constexpr std::array<float, 3> kWhite = {1, 1, 1};
  // The order of the rows matters: ids are handed out in it and MuiPopupDrawButtons draws by
  // rising id, so the main box comes first and lies under the others. The zero corners stand until
  // Layout places the boxes.
  const _MuiBoxRow rows[kNumPopupBoxes] = {
      {&muiMuiPopupMain, 0, 0, 0, 0, MUI_TYPE_BUTTON, nullptr, "bmp_back", MUI_DRAW_BOX_LEFT, 16, 10, kWhite, kWhite, nullptr, 0, MUI_LAYOUT_LABEL},
      {&muiMuiPopupButton1, 0, 0, 0, 0, MUI_TYPE_BUTTON, MuiPopupButton1CB, "bmp_option", MUI_DRAW_CENTRED, 14, 10, kWhite, kWhite, nullptr, 0},
      {&muiMuiPopupButton2, 0, 0, 0, 0, MUI_TYPE_BUTTON, MuiPopupButton2CB, "bmp_option", MUI_DRAW_CENTRED, 14, 10, kWhite, kWhite, nullptr, 0},
      {&muiMuiPopupButton3, 0, 0, 0, 0, MUI_TYPE_BUTTON, MuiPopupButton3CB, "bmp_option", MUI_DRAW_CENTRED, 14, 10, kWhite, kWhite, nullptr, 0},
      {&muiMuiPopupTitle, 0, 0, 0, 0, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 20, 12, kWhite, kWhite, nullptr, 0, MUI_LAYOUT_LABEL},
      {&muiMuiPopupText, 0, 0, 0, 0, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_BOX_CENTRED_LEFT, 16, 10, kWhite, kWhite, nullptr, 0, MUI_LAYOUT_LABEL},
      {&muiMuiPopupGetText, 0, 0, 0, 0, MUI_TYPE_TEXT_ENTRY, MuiPopupGetTextCB, "bmp_option", MUI_DRAW_CENTRED, 16, 10, kWhite, kWhite, nullptr, 0, MUI_LAYOUT_ARROWS_OFF},
      {&muiMuiPopupShowAgain, 0, 0, 0, 0, MUI_TYPE_CHECKBOX, nullptr, "bmp_high", MUI_DRAW_BOX_CENTRED_LEFT, 16, 10, kWhite, kWhite, nullptr, 0},
  };
  MuiLayoutCreate(rows);
  MuiDoSetText(muiMuiPopupShowAgain, 0, "Show this message again");
}

void CreateMuiPopupMuiBoxes() {
  // Unlike the variant below, which Start uses, this one clears the screen's boxes first.
  MuiRemoveAllBoxes();
  DoCreateMuiPopupMuiBoxes();
}

void CreateMuiPopupMuiBoxesNoRemove() { DoCreateMuiPopupMuiBoxes(); }

void MuiPopupResetAll() {
  // Puts the defaults of the member initialisers back and forgets a saved popup; boxes still in
  // the list are not removed and no callback runs.
  popup = {};
  muiMuiPopupMain = muiMuiPopupButton1 = muiMuiPopupButton2 = muiMuiPopupButton3 = -1;
  muiMuiPopupTitle = muiMuiPopupText = muiMuiPopupGetText = muiMuiPopupShowAgain = -1;
}
