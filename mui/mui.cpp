// Mui's lifecycle and settings; see the header. State: the globals of the
// header and the first-start flag.
#include "mui/mui.h"

#include "core/com_debug.h"
#include "graphics/com_gl_display.h"
#include "mui/com_screen.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_boxes.h"
#include "mui/mui_charts.h"
#include "mui/mui_checkbox.h"
#include "mui/mui_colour.h"
#include "mui/mui_graph.h"
#include "mui/mui_input.h"
#include "mui/mui_list.h"
#include "mui/mui_multisel.h"
#include "mui/mui_panel.h"
#include "mui/mui_picture.h"
#include "mui/mui_platform.h"
#include "mui/mui_popup.h"
#include "mui/mui_range.h"
#include "mui/mui_scrollbar.h"
#include "mui/mui_statsbar.h"
#include "mui/mui_text.h"
#include "mui/mui_text_entry.h"
#include "mui/mui_textures.h"

// Keeps the toolkit's global switches, pointer state and standard sizes, and carries Mui from one
// screen to the next. MuiPre3dInit derives the sizes and clears the drawing records; MuiStartup
// loads the textures and empties the box table. A layout then adds its boxes, MuiBoxesCreated
// places the pointer, and MuiShutdown takes it all down again. Most setters just store a global
// that other modules read. Changes to the standard sizes also recompute the margins of the boxes
// already in the table.
uint8_t mouseui_on;
uint8_t mui_enabled;
uint8_t mui_allow_keys;
int mouse_pos_x, mouse_pos_y;
int save_pos_x, save_pos_y;
int box_highlighted;
uint8_t dragging;
int dragging_extra_x, dragging_extra_y;
uint8_t mui_can_turn_on_cursor, mui_can_turn_off_cursor, mui_can_center_cursor;
uint8_t mui_sounds_on;
uint8_t mui_dont_play_next_sound;
uint8_t mui_dont_play_button_over_sound;
void (*mui_play_sound_id_func)(int id);
void (*mui_after_create_textures_cb)(char);
uint8_t mui_use_disabld_text_colour;
float mui_disabled_text_col[3];
int32_t mui_using_alpha_texs;
int32_t mui_std_button_blend_type;
int32_t mui_button_blend_type;
_ComFreeTypeFont* mui_free_type_font;
uint8_t mui_text_type;
uint8_t mui_highlight_texts;
int32_t mui_font_tex_num;
int32_t mui_std_w, mui_std_h;
float mui_std_xmargin_perc, mui_std_ymargin_perc;
int32_t mui_std_min_xmargin, mui_std_min_ymargin;
_MuiStandardDimensions mui_std_dim;

namespace {

struct MuiState {
  bool refreshed_once = false;  // the window is refreshed at the first start only
};
MuiState mui_state;

// Runs during static initialisation through start_values_set and again from MuiResetAll. It only
// assigns globals and calls no other module, so it does not depend on the order in which source
// files are initialised.
void SetStartValues() {
  mouseui_on = 0;
  mui_enabled = 1;
  mui_allow_keys = 1;
  mouse_pos_x = save_pos_x = 320;
  mouse_pos_y = save_pos_y = 240;
  box_highlighted = -1;
  dragging = 0;
  dragging_extra_x = dragging_extra_y = 0;
  mui_can_turn_on_cursor = mui_can_turn_off_cursor = mui_can_center_cursor = 1;
  mui_sounds_on = 1;
  mui_dont_play_next_sound = 0;
  mui_dont_play_button_over_sound = 0;
  mui_play_sound_id_func = nullptr;
  mui_after_create_textures_cb = nullptr;
  mui_use_disabld_text_colour = 0;
  mui_disabled_text_col[0] = mui_disabled_text_col[1] = mui_disabled_text_col[2] = 0.7f;
  mui_using_alpha_texs = MUI_ALPHA_TEXTURES_NONE;
  mui_std_button_blend_type = 1;
  // With -1 here and no alpha textures, MuiBitmapBlendChoice draws boxes that take the default
  // blend without blending.
  mui_button_blend_type = -1;
  mui_free_type_font = nullptr;
  mui_text_type = 0;
  mui_highlight_texts = 0;
  mui_font_tex_num = -1;
  mui_std_w = mui_std_h = 12;
  mui_std_xmargin_perc = mui_std_ymargin_perc = 0.02f;
  mui_std_min_xmargin = mui_std_min_ymargin = 1;
  // The sizes stay zero until MuiSetupStandardButtonsDimensions fills them, which MuiPre3dInit
  // does.
  mui_std_dim = {};
  mui_state = {};
}

// The start values hold before main runs.
const bool start_values_set = (SetStartValues(), true);

// Box margins are derived from the standard sizes, so this must follow each change to them. Hidden
// boxes are included, so they are right when shown later.
void RecalcAllMargins() {
  for (int id = 0; id < num_mouse_boxes; id++) MuiCalcBoxMargins(&mouse_box[id]);
}

// Moves every shown box from first on by (dx, dy); keep_y leaves y alone.
void MoveShownBoxes(int first, int dx, int dy, bool keep_y) {
  for (int id = first; id < num_mouse_boxes; id++) {
    // b refers to the live box, but the new corners are all worked out before MuiSetDimensions is
    // entered. Adding the same shift to both edges keeps the box's size.
    const _MouseBox& b = mouse_box[id];
    if (!b.shown) continue;
    if (keep_y)
      MuiSetDimensions(id, b.x1 + dx, -1, b.x2 + dx, -1);
    else
      MuiSetDimensions(id, b.x1 + dx, b.y1 + dy, b.x2 + dx, b.y2 + dy);
  }
}

// Finds the rectangle around the shown boxes and shifts them together, so their layout relative to
// each other is kept.
void CenterBoxes(bool vertically) {
  // The minima start at the far edge and the maxima at 0, so the first shown box replaces them.
  // With no box shown, dx is 640 - (320 + 320) = 0 and nothing moves.
  int min_x1 = 640, max_x2 = 0, min_y1 = 480, max_y2 = 0;
  for (int id = 0; id < num_mouse_boxes; id++) {
    const _MouseBox& b = mouse_box[id];
    if (!b.shown) continue;
    if (b.x1 < min_x1) min_x1 = b.x1;
    if (b.x2 > max_x2) max_x2 = b.x2;
    if (b.y1 < min_y1) min_y1 = b.y1;
    if (b.y2 > max_y2) max_y2 = b.y2;
  }
  // dx is how far the group lies right of its centred place, hence the minus sign in the move.
  // Boxes spanning x 100 to 300 are 200 wide and belong at 320 - 100 = 220; dx is -120, so they
  // move right by 120 to 220..420.
  int dx = min_x1 - (320 - (max_x2 - min_x1) / 2);
  int dy = min_y1 - (240 - (max_y2 - min_y1) / 2);
  MoveShownBoxes(0, -dx, -dy, !vertically);
}

}  // namespace

// Rewrites every field of mui_std_dim from the base size and margin fractions, so values set
// through MuiSetStandardButtonsDimensions are lost when this runs again.
void MuiSetupStandardButtonsDimensions() {
  const int w = mui_std_w, h = mui_std_h;
  const float fx = mui_std_xmargin_perc, fy = mui_std_ymargin_perc;
  _MuiStandardDimensions& d = mui_std_dim;
  d.text_margin_frac = fx;
  d.arrow_w = w;
  d.arrow_h = h;
  d.arrow_margin_frac = fx;
  d.knob_w = 2 * w;
  d.knob_h = h;
  d.scrollbar_margin_frac = fx;
  d.y_margin_frac = fy;
  d.list_button_w = w;
  d.list_button_h = h;
  d.list_margin_frac = fx;
  d.check_w = w;
  d.check_h = h;
  // The divisions are integer ones. With the start width of 12 the gap is 3, the sidebar 15, and
  // the range end and knob 8 each.
  d.check_gap = w / 4;
  d.check_margin_frac = fx;
  d.sidebar_w = 5 * w / 4;
  d.sidebar_knob_w = w;
  const uint8_t pie_layers[3] = {1, 1, 1};
  const float pie_colours[9] = {0.8f, 0.298f, 0.298f, 0.298f, 0.8f, 0.298f, 0.0f, 0.0f, 0.0f};
  const float graph_colours[9] = {0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 1.0f, 1.0f, 1.0f};
  const uint8_t graph_flags[3] = {0, 1, 1};
  const float graph_params[5] = {0.0f, 4.0f, 2.0f, 2.0f, 8.0f};
  for (int i = 0; i < 3; i++) d.pie_layers[i] = pie_layers[i];
  d.pie_blend = -1;
  d.pie_inset = 0.0f;
  d.pie_ring = 0.05f;
  for (int i = 0; i < 9; i++) {
    d.pie_colours[i] = pie_colours[i];
    d.graph_colours[i] = graph_colours[i];
  }
  for (int i = 0; i < 3; i++) d.graph_flags[i] = graph_flags[i];
  for (int i = 0; i < 5; i++) d.graph_params[i] = graph_params[i];
  d.range_end_w = 2 * w / 3;
  d.range_knob_w = 2 * w / 3;
  // Room for one end part and two knobs, 24 at the start width. MuiSetStandardButtonsDimensions
  // keeps the same relation.
  d.range_min_w = 3 * (2 * w / 3);
  RecalcAllMargins();
}

// Each argument is taken or skipped by itself, then the sizes are rebuilt once. For example (18,
// 0, -1, -1, -1, -1) changes only the width: arrows become 18 wide, knobs 36, the sidebar 22 and
// range_min_w 36.
void MuiSetStandardButtonsWidthAndHeightAndMargins(int w, int h, int min_x, float x_frac, int min_y, float y_frac) {
  if (w >= 1) mui_std_w = w;
  if (h >= 1) mui_std_h = h;
  if (min_x >= 0) mui_std_min_xmargin = min_x;
  if (x_frac >= 0.0f) mui_std_xmargin_perc = x_frac;
  if (min_y >= 0) mui_std_min_ymargin = min_y;
  if (y_frac >= 0.0f) mui_std_ymargin_perc = y_frac;
  MuiSetupStandardButtonsDimensions();
}

void MuiGetStandardButtonsDimensions(_MuiStandardDimensions* out) {
  if (out) *out = mui_std_dim;
}

int MuiSetStandardButtonsDimensions(const _MuiStandardDimensions* in) {
  if (in) mui_std_dim = *in;
  // Always derived from the other two range fields, so the range_min_w in the caller's record is
  // ignored.
  mui_std_dim.range_min_w = mui_std_dim.range_end_w + 2 * mui_std_dim.range_knob_w;
  RecalcAllMargins();
  return mui_std_dim.range_min_w;
}

// Clears the bitmap records, so boxes must be given their bitmaps after this, not before.
void MuiPre3dInit() {
  MuiTextForgetCuts();
  MuiSetupStandardButtonsDimensions();
  MuiBitmapPre3dInit();
  MuiPicturePre3dInit();
  MuiPiePre3dInit();
  MuiGraphPre3dInit();
}

char MuiStartup() {
  // A second start without a shutdown releases the old textures first, so that MuiTexturesInit
  // begins from nothing.
  if (mouseui_on) {
    DebugError("MuiStartup", "Mui already on");
    MuiTexturesExit();
  }
  MuiTexturesInit();
  // The callback runs before the box table is emptied below, so boxes it adds would be dropped.
  if (mui_after_create_textures_cb) mui_after_create_textures_cb(0);
  MuiCalcRatios();
  num_mouse_boxes = 0;
  box_highlighted = -1;
  dragging = 0;
  MuiInputDropHeldButtons();
  if (mui_can_turn_on_cursor) MuiPlatformCursorOn();
  MuiMove(0, 0, 1);
  // Set only now, so on a normal start MuiIsOn and MuiGetNumButtons still report off to the
  // callback above.
  mouseui_on = 1;
  if (!mui_state.refreshed_once) {
    // Marked before the call, so a start triggered from within the refresh would not refresh
    // again.
    mui_state.refreshed_once = true;
    MuiPlatformRefreshWindow();
  }
  return 1;
}

void MuiBoxesCreated() {
  for (int id = 0; id < num_mouse_boxes; id++) {
    const _MouseBox& b = mouse_box[id];
    // The first box that is default, shown and active gets the pointer. The return then skips both
    // the pointer query and the bounds check below.
    if (b.is_default && b.shown && b.active) {
      MuiSetCursorToCenterOfBox(&b);
      return;
    }
  }
  // Without a default box the pointer stays where the user has it, and MuiMove is told that
  // position in place of the (0, 0) given by MuiStartup.
  int x = 0, y = 0;
  MuiPlatformGetCursorPos(&x, &y);
  MuiMove(x, y, 0);
  MuiBoundsCheck();
}

void MuiBoundsCheck() {
  for (int id = 0; id < num_mouse_boxes; id++) {
    const _MouseBox& b = mouse_box[id];
    // Edges exactly on 640 or 480 are allowed. Hidden boxes are tested too, and a box outside is
    // only logged, not moved.
    if (b.x1 >= 0 && b.x2 <= 640 && b.y1 >= 0 && b.y2 <= 480) continue;
    if (b.text[0][0])
      DebugError("MuiBoundsCheck", "Box: %d (%s)", id, b.text[0]);
    else
      DebugError("MuiBoundsCheck", "Box: %d", id);
  }
}

void MuiShutdown() {
  if (!mouseui_on) return;
  // Cleared first, so a nested or repeated call returns at once.
  mouseui_on = 0;
  MuiRemoveAllBoxes();
  dragging = 0;
  // WIDTH and HEIGHT are the real display size, not the 640x480 virtual units that boxes use.
  if (mui_can_center_cursor) MuiPlatformSetCursorPos(WIDTH / 2, HEIGHT / 2);
  if (mui_can_turn_off_cursor) MuiPlatformCursorOff();
  // The bitmap records hold pointers to the button textures, so they are cleared before the
  // texture module exits.
  MuiBitmapExit();
  MuiTexturesExit();
}

void MuiExit() {
  if (mouseui_on) MuiShutdown();
  // MuiShutdown leaves the pictures alone, so they are removed here even when Mui is already off.
  MuiPictureRemoveAll();
}

char MuiIsOn() { return static_cast<char>(mouseui_on); }

void MuiCalcRatios() {
  x_ratio = static_cast<float>(WIDTH) / 640.0f;
  y_ratio = static_cast<float>(HEIGHT) / 480.0f;
  // Guards the division when the size is 0, as the inverse then falls back to 1. At 1280x960 the
  // ratios are 2 and the inverses 0.5.
  x_ratio_inv = WIDTH > 0 ? 640.0f / static_cast<float>(WIDTH) : 1.0f;
  y_ratio_inv = HEIGHT > 0 ? 480.0f / static_cast<float>(HEIGHT) : 1.0f;
}

void MuiEnable() { mui_enabled = 1; }
void MuiDisable() { mui_enabled = 0; }
void MuiAllowKeyPresses(char flag) { mui_allow_keys = static_cast<uint8_t>(flag); }
void MuiAllowCursorToBeTurnedOn(char flag) { mui_can_turn_on_cursor = static_cast<uint8_t>(flag); }
void MuiAllowCursorToBeTurnedOff(char flag) { mui_can_turn_off_cursor = static_cast<uint8_t>(flag); }
void MuiAllowCursorToBeCentered(char flag) { mui_can_center_cursor = static_cast<uint8_t>(flag); }
void MuiUseDisabledTextColour(char flag) { mui_use_disabld_text_colour = static_cast<uint8_t>(flag); }
void MuiSetDisabledTextColour(float r, float g, float b) {
  mui_disabled_text_col[0] = r;
  mui_disabled_text_col[1] = g;
  mui_disabled_text_col[2] = b;
}
void MuiSetDefaultButtonBlendType(int type) { mui_button_blend_type = type; }
void MuiSetStandardButtonBlendType(int type) { mui_std_button_blend_type = type; }
void MuiSetUsingAlphaTextures(int type) { mui_using_alpha_texs = type; }

void MuiSetFreeTypeFont(_ComFreeTypeFont* font) {
  mui_free_type_font = font;
  mui_text_type = font ? 1 : 0;
}

void MuiHighlightTexts(char flag) { mui_highlight_texts = static_cast<uint8_t>(flag); }
void MuiSetFontTexNumber(int n) { mui_font_tex_num = n; }
void MuiSetAfterCreateTexturesCB(void (*cb)(char)) { mui_after_create_textures_cb = cb; }

void MuiSetSoundPlayIdFunction(void (*f)(int id)) { mui_play_sound_id_func = f; }
void MuiTurnOnSound() { mui_sounds_on = 1; }
void MuiTurnOffSound() { mui_sounds_on = 0; }
void MuiDontPlayNextSound() { mui_dont_play_next_sound = 1; }
// No function here turns this sound on again except MuiResetAll, through SetStartValues.
void MuiDisableButtonOverSound() { mui_dont_play_button_over_sound = 1; }
int MuiGetNumMuiSounds() { return MUI_NUM_SOUNDS; }

void MuiPlaySoundId(int id) {
  // The one-shot flag is used up by the next call whatever its id, even if that sound would have
  // been silent because sounds are off or no player is set.
  if (mui_dont_play_next_sound) {
    mui_dont_play_next_sound = 0;
    return;
  }
  if (mui_sounds_on && (id != MUI_SOUND_HIGHLIGHT || !mui_dont_play_button_over_sound) && mui_play_sound_id_func)
    mui_play_sound_id_func(id);
}

int MuiGetNumButtons() { return mouseui_on ? num_mouse_boxes : 0; }

void MuiSetPressedOffset(int) { DebugError("MuiSetPressedOffset", "Not supported for GL yet"); }

void MuiMouseLeavingWindow(char flag) { DebugInfo("Warning: MuiMouseLeavingWindow() not implemented yet (%d)", flag); }

void MuiCenterAllBoxes() { CenterBoxes(true); }
void MuiCenterAllBoxesHorizontally() { CenterBoxes(false); }

void MuiMoveBoxesToCorner(int first, int cx, int cy) {
  if (cx != 1 || cy != 1) {
    DebugError("MuiMoveAllBoxesToCorner", "%d:%d not supported yet", cx, cy);
    return;
  }
  // The group's furthest right and bottom edges decide the shift. With edges at 400 and 300 the
  // boxes move by 240 and 180, so those edges land on 640 and 480.
  int max_x2 = 0, max_y2 = 0;
  for (int id = first < 0 ? 0 : first; id < num_mouse_boxes; id++) {
    const _MouseBox& b = mouse_box[id];
    if (!b.shown) continue;
    if (b.x2 > max_x2) max_x2 = b.x2;
    if (b.y2 > max_y2) max_y2 = b.y2;
  }
  MoveShownBoxes(first < 0 ? 0 : first, 640 - max_x2, 480 - max_y2, false);
}

void MuiResetAll() {
  (void)start_values_set;
  // Sets mouseui_on to 0 directly instead of going through MuiShutdown, so the cursor is neither
  // centred nor hidden.
  SetStartValues();
  MuiBoxesReset();
  MuiInputReset();
  MuiBitmapPre3dInit();
  MuiTexturesReset();
  MuiTextReset();
  MuiListResetAll();
  MuiPanelResetAll();
  MuiMultiselResetAll();
  MuiScrollbarModuleReset();
  MuiRangeModuleReset();
  MuiColourModuleReset();
  MuiPopupResetAll();
  MuiTextEntryResetAll();
  MuiCheckboxResetAll();
  MuiStatsbarResetAll();
  MuiPictureRemoveAll();
  // Comes last, so the resets above still run with the seams that were set.
  MuiSetPlatformSeams(nullptr);
}
