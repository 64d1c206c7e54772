// The board designer's callbacks: showing and binding a section, and
// what each control does to the design and the scene.
//
// State: designer_state.
#include "screens/designer.h"

#include "core/com_calls.h"
#include "core/com_text.h"
#include "data/lang_layout.h"
#include "game/boards.h"
#include "game/options.h"
#include "mui/mui.h"
#include "mui/mui_boxes.h"
#include "mui/mui_checkbox.h"
#include "mui/mui_choice.h"
#include "mui/mui_colour.h"
#include "mui/mui_popup.h"
#include "mui/mui_scrollbar.h"
#include "mui/mui_text_entry.h"
#include "screens/board_scene.h"
#include "screens/picture_chooser.h"
#include "screens/screens.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

// Lets the controls of one section at a time write straight into the current board design and
// makes the scene behind them follow. DesignPositionButtons shows the top bar and the section's
// boxes, then DesignSetupButtons binds most controls to fields of the design. A bound control
// changes its field itself, so the callbacks mainly choose how much of the scene to redo: all of
// it, the pieces, or just materials and lights. While binding, d_setting_up_buttons makes the
// callbacks that touch the scene return at once. Choosing a picture takes two steps: a browse
// callback opens the chooser, and its after-browse callback stores the file.
_DesignerState designer_state;

namespace {

constexpr int kNameChars = 29;       // the name field holds 30 bytes
constexpr int kShownPathChars = 14;  // a picture path as shown in its box

// There must be a current design, as the result is dereferenced at once. The controls are
// registered with addresses inside this record, so when another design becomes current they have
// to be bound again through DesignSetupButtons.
_BoardDesign& Design() { return *BoardGetCurrentDesign(); }
bool SettingUp() { return designer_state.d_setting_up_buttons != 0; }
void Rebuild() { ComCall(BoardScene().setup_current); }
void ReloadPieces() { ComCall(BoardScene().load_pieces); }

const char* ModelName(int i) {
  static const char* const names[5] = {"A", "B", "C", "D", "E"};
  return i >= 0 && i < 5 ? names[i] : "";
}
const char* BlendTypeName(int i) {
  static const char* const names[8] = {"1", "2", "3", "4", "5", "6", "7", "8"};
  return i >= 0 && i < 8 ? names[i] : "";
}

// A choice of count entries keeping a byte of the design; a value outside the
// entries (a damaged profile) becomes the first.
void BindChoice(int box, int count, MuiChoiceValueCallback values, uint8_t* field) {
  MuiChoiceSetValues(box, count, values);
  if (*field >= count) *field = 0;
  MuiChoiceRegisterCharVariable(box, reinterpret_cast<char*>(field), 0);
}
void BindChoiceList(int box, int list, int count, uint8_t* field) {
  const char* block = ListBlock(list);
  // Without the list's texts the choice is left unbound and its field untouched.
  if (!block) return;
  // The block is read as consecutive entries of MUI_TEXT_SIZE bytes, so it must hold at least
  // count of them.
  MuiChoiceSetStrings(box, count, reinterpret_cast<const char(*)[MUI_TEXT_SIZE]>(block));
  if (*field >= count) *field = 0;
  MuiChoiceRegisterCharVariable(box, reinterpret_cast<char*>(field), 0);
}
void BindSlider(int box, float min, float max, float page, float step, float* field) {
  MuiScrollbarSetValuesFloat(box, min, max, page, step);
  MuiSetArrowsState(box, 0, 0);
  MuiScrollbarRegisterFloatVariable(box, field, 1.0f, 0);
}
// A whole-number slider 0..max: coarse step 1, the fine step a hundredth of
// the range, which the rounding of the field takes back.
void BindWholeSlider(int box, int max, int32_t* field) {
  MuiScrollbarSetValuesFloat(box, 0, static_cast<float>(max), 1, 0);
  MuiSetArrowsState(box, 0, 0);
  MuiScrollbarRegisterIntVariable(box, field, 1, 0);
}
void BindColour(int box, float* field) { MuiColourRegisterFloat3Variable(box, reinterpret_cast<_MuiFloat3*>(field)); }

// Puts a whole-number slider back on its field's value.
void SnapWhole(int box, int32_t value) { MuiScrollbarSetPosFloat(box, static_cast<float>(value), 0); }

// The last box of each section's run, and its first (the panel).
void SectionRun(int section, int* first, int* last) {
  // DesignPositionButtons shows every id from first to last, so the order in which the boxes are
  // created matters: a box added to a section has to be created between these two, or it stays
  // hidden.
  switch (section) {
    case DESIGN_EDIT_PIECES: *first = muiDesignBgPieces, *last = muiDesignWhiteBrowse; return;
    case DESIGN_EDIT_GRID: *first = muiDesignBgGrid, *last = muiDesignBordersColour; return;
    case DESIGN_EDIT_LIGHTS: *first = muiDesignBgLights, *last = muiDesignLightAmbientCol; return;
    default: *first = muiDesignBgBoard, *last = muiDesignBoardBrowse; return;
  }
}

int Section() {
  // Works on a reference, so an out-of-range section is corrected in designer_state itself and the
  // choice bound to it sees the corrected value too.
  char& s = designer_state.d_edit_what;
  if (s < 0 || s > DESIGN_EDIT_LIGHTS) s = DESIGN_EDIT_BOARD;
  return s;
}

}  // namespace

// Back to the board section, with the binding flag cleared.
void DesignerReset() { designer_state = {}; }

const char* DesignFillEditStrings(int i) {
  switch (i) {
    case DESIGN_EDIT_BOARD: return LT(33);    // "BOARD"
    case DESIGN_EDIT_PIECES: return LT(315);  // "PIECES"
    case DESIGN_EDIT_GRID: return LT(180);    // "GRID"
    case DESIGN_EDIT_LIGHTS: return "LIGHTS";
    default: return "";
  }
}

const char* DesignFillFrameTypeList(int i) {
  switch (i) {
    case 0: return LT(297);  // "Off"
    case 1: return "Solid";
    case 2: return "Textured";
    default: return "";
  }
}

void DesignStartingCB() {
  MuiChoiceSetValues(muiDesignEdit, 4, DesignFillEditStrings);
  // Called for its correction of d_edit_what, before that variable is handed to the choice.
  Section();
  MuiChoiceRegisterCharVariable(muiDesignEdit, &designer_state.d_edit_what, 0);
  DesignPositionButtons();
}

void DesignPositionButtons() {
  // Keeps a callback that fires during binding from starting the hiding and binding again halfway
  // through.
  if (SettingUp()) return;
  const int n = MuiGetNumButtons();
  // Hiding everything first means the section shown before needs no tracking; the top bar and the
  // new section are then switched on again.
  for (int id = 0; id < n; id++) MuiShowButton(id, 0);
  for (int id : {muiDesignBgMain, muiDesignNameText, muiDesignName, muiDesignEdit, muiDesignInfo, muiDesignDone})
    MuiShowButton(id, 1);
  int first = 0, last = -1;
  SectionRun(Section(), &first, &last);
  for (int id = first; id <= last; id++) MuiShowButton(id, 1);
  // Binding comes last and covers just the section now shown; the hidden sections keep whatever
  // binding they had until they are shown again.
  DesignSetupButtons();
}

void DesignSetupButtons() {
  // Stays set until the last line of the function. Filling a control could otherwise be taken for
  // a change by the user and cause a rebuild for each control.
  designer_state.d_setting_up_buttons = 1;
  _BoardDesign& d = Design();
  // Ends the name within its field before it is handed on as a string, even if the stored bytes
  // have no terminator.
  d.name[sizeof d.name - 1] = 0;
  MuiTextEntrySetLength(muiDesignName, kNameChars);
  MuiTextEntrySetText(muiDesignName, d.name);

  switch (Section()) {
    case DESIGN_EDIT_BOARD:
      BindChoice(muiDesignFrameModel, 5, ModelName, &d.frame_model);
      BindChoiceList(muiDesignFrameType, LIST_SOLID, 2, &d.frame_texture_type);
      BindColour(muiDesignFrameColour, d.frame_colour);
      BindColour(muiDesignFrameHighlight, d.frame_highlight);
      BindSlider(muiDesignFrameShine, 0, 128, 1, 0.1f, &d.frame_shine);
      BindChoiceList(muiDesignBoardType, LIST_SOLID, 2, &d.board_texture_type);
      BindColour(muiDesignBoardColour, d.board_colour);
      BindChoiceList(muiDesignBoardTrans, LIST_OFF_ON, 2, &d.board_transparent);
      BindSlider(muiDesignBoardTransLevel, 0, 1, 0.1f, 0.01f, &d.board_alpha);
      BindChoice(muiDesignBoardTransType, 8, BlendTypeName, &d.board_blend);
      DesignSetFilename(muiDesignFrameFile, d.frame_texture_file);
      DesignSetFilename(muiDesignBoardFile, d.board_texture_file);
      // These two states are set here and not in DesignShowCorrectButtons, which is why
      // DesignBoardTransCB runs the whole binding again.
      MuiSetActiveState(muiDesignBoardTransLevel, d.board_transparent ? 1 : 0);
      MuiSetActiveState(muiDesignBoardTransType, d.board_transparent ? 1 : 0);
      break;
    case DESIGN_EDIT_PIECES:
      BindChoice(muiDesignPieceModel, 5, ModelName, &d.piece_model);
      BindColour(muiDesignPieceHighlight, d.piece_highlight);
      BindSlider(muiDesignPieceShine, 0, 128, 1, 0.1f, &d.piece_shine);
      BindChoiceList(muiDesignBlackType, LIST_SOLID, 2, &d.black_texture_type);
      BindColour(muiDesignBlackColour, d.black_colour);
      BindChoiceList(muiDesignWhiteType, LIST_SOLID, 2, &d.white_texture_type);
      BindColour(muiDesignWhiteColour, d.white_colour);
      // The checkbox is only set, not bound to the field, so DesignPieceInvertCB has to store its
      // value.
      MuiCheckboxSet(muiDesignPieceInvert, d.white_inverts_black ? 1 : 0, 0);
      DesignSetFilename(muiDesignBlackFile, d.black_texture_file);
      DesignSetFilename(muiDesignWhiteFile, d.white_texture_file);
      break;
    case DESIGN_EDIT_GRID: {
      BindChoiceList(muiDesignGrid, LIST_OFF_ON, 2, &d.grid_on);
      BindWholeSlider(muiDesignGridWidth, 2, &d.grid_width);
      BindSlider(muiDesignGridTrans, 0, 1, 0.1f, 0.01f, &d.grid_opacity);
      BindWholeSlider(muiDesignGridSpots, 2, &d.grid_spots);
      BindColour(muiDesignGridColour, d.grid_colour);
      BindChoiceList(muiDesignBorders, LIST_OFF_ON, 2, &d.borders_on);
      BindWholeSlider(muiDesignBordersWidth, 4, &d.border_width);
      BindSlider(muiDesignBordersTrans, 0, 1, 0.1f, 0.01f, &d.border_opacity);
      BindChoiceList(muiDesignBordersLock, LIST_NO_YES, 2, &d.border_lock_to_grid);
      BindColour(muiDesignBordersColour, d.border_colour);
      // The grid and border states are likewise set only while binding, so the switches for them
      // go through DesignSetupButtons.
      const char grid = d.grid_on ? 1 : 0, borders = d.borders_on ? 1 : 0;
      for (int id : {muiDesignGridWidth, muiDesignGridTrans, muiDesignGridSpots, muiDesignGridColour})
        MuiSetActiveState(id, grid);
      for (int id : {muiDesignBordersWidth, muiDesignBordersTrans, muiDesignBordersLock})
        MuiSetActiveState(id, borders);
      // The border colour can be edited only with borders on and the lock off: borders 1 with lock
      // 1 gives 0, borders 1 with lock 0 gives 1.
      MuiSetActiveState(muiDesignBordersColour, borders && !d.border_lock_to_grid ? 1 : 0);
      break;
    }
    // Section() yields 0 to 3 and the other three have their own cases, so this is the lights
    // section.
    default:
      BindColour(muiDesignLightCol, d.light_colour);
      // The coarse and fine steps are a tenth and a hundredth of the range: 4 and 0.4 for 0..40,
      // and 6 and 0.6 for the 60 units of -30..30.
      BindSlider(muiDesignLightPosZ, 0, 40, 4, 0.4f, &d.light_position[2]);
      BindSlider(muiDesignLightPosX, -30, 30, 6, 0.6f, &d.light_position[0]);
      BindSlider(muiDesignLightPosY, -30, 30, 6, 0.6f, &d.light_position[1]);
      BindColour(muiDesignLightAmbientCol, d.ambient_colour);
      break;
  }
  // Runs while the flag is still set, and after the choices have put any out-of-range type back to
  // 0, so the states follow the corrected values.
  DesignShowCorrectButtons();
  designer_state.d_setting_up_buttons = 0;
}

// Reads just the design, so it can run after a type or invert change without binding anything
// again. The grid and lights sections have nothing to do here.
void DesignShowCorrectButtons() {
  const _BoardDesign& d = Design();
  switch (Section()) {
    case DESIGN_EDIT_BOARD: {
      const char frame = d.frame_texture_type ? 1 : 0, board = d.board_texture_type ? 1 : 0;
      MuiSetActiveState(muiDesignFrameFile, frame);
      MuiSetActiveState(muiDesignFrameBrowse, frame);
      MuiSetActiveState(muiDesignBoardFile, board);
      MuiSetActiveState(muiDesignBoardBrowse, board);
      // The board's colour is switched off while a texture is used; the frame's colour control is
      // left as it is.
      MuiSetActiveState(muiDesignBoardColour, board ? 0 : 1);
      break;
    }
    case DESIGN_EDIT_PIECES: {
      const char black = d.black_texture_type ? 1 : 0;
      const char invert = d.white_inverts_black ? 1 : 0;
      // Inverting overrides the white side's own look: with a texture chosen and invert on, the
      // file row, the type and the colour are all inactive. The stored values stay, so turning
      // invert off brings them back.
      const char white = d.white_texture_type && !invert ? 1 : 0;
      MuiSetActiveState(muiDesignBlackFile, black);
      MuiSetActiveState(muiDesignBlackBrowse, black);
      MuiSetActiveState(muiDesignWhiteFile, white);
      MuiSetActiveState(muiDesignWhiteBrowse, white);
      MuiSetActiveState(muiDesignWhiteType, invert ? 0 : 1);
      MuiSetActiveState(muiDesignWhiteColour, invert ? 0 : 1);
      break;
    }
    default: break;
  }
}

// A null path shows an empty box. For example, "textures/wood.png" has 17 characters, too many,
// and becomes "wood.png"; "a_very_long_name.png" has no folder to drop and becomes
// "...ng_name.png", exactly 14 characters.
void DesignSetFilename(int box, const char* path) {
  char shown[20] = "";
  if (path) {
    // The length is bounded by the field size and the copies below carry a precision, so a path
    // that fills its field without a terminator is not read past its end.
    const size_t len = strnlen(path, DESIGN_PIC_PATH_SIZE);
    if (len <= kShownPathChars) {
      snprintf(shown, sizeof shown, "%.*s", static_cast<int>(len), path);
    } else {
      // Steps back to just after the last separator, or to 0 when there is none, in which case the
      // whole path counts as the name.
      size_t start = len;
      while (start > 0 && path[start - 1] != '/' && path[start - 1] != '\\') start--;
      if (len - start <= kShownPathChars)
        snprintf(shown, sizeof shown, "%.*s", static_cast<int>(len - start), path + start);
      else
        snprintf(shown, sizeof shown, "...%.11s", path + len - 11);
    }
  }
  MuiSetText(box, shown);
}

// Top bar.

void DesignNameCB(signed char) {
  const char* text = MuiTextEntryGetText(muiDesignName);
  // With no text the design keeps its name.
  if (!text) return;
  _BoardDesign& d = Design();
  snprintf(d.name, sizeof d.name, "%.*s", kNameChars, text);
}

// The bound choice has already changed d_edit_what, so showing the section again is enough.
void DesignEditCB(signed char) { DesignPositionButtons(); }

void DesignInfoCB(signed char) {
  MuiPopupSimpleMessage("Colour Control Extra Info",
                        "You can adjust the brightness of a colour control by holding the shift key down as you "
                        "move any of the three buttons");
}

void DesignDoneCB(signed char) { ScreensGoBack(); }

// Section 0.

void DesignFrameModelCB(signed char) {
  // The bound choice has stored the model by now; the rebuild picks it up from the design.
  if (!SettingUp()) Rebuild();
}

void DesignFrameTypeCB(signed char) {
  if (SettingUp()) return;
  Rebuild();
  // Switches the file rows and the board colour to match the new type; the bindings themselves do
  // not change.
  DesignShowCorrectButtons();
}

// The board's type shares the frame's handler, since that one rebuilds everything and refreshes
// the states of both.
void DesignBoardTypeCB(signed char v) { DesignFrameTypeCB(v); }

// The full rebuilds wait for the end of a drag (1 while dragged, 0 final).
void DesignFrameColourCB(signed char dragging) {
  if (!SettingUp() && !dragging) Rebuild();
}
void DesignBoardColourCB(signed char dragging) { DesignFrameColourCB(dragging); }
void DesignGridColourCB(signed char dragging) { DesignFrameColourCB(dragging); }
void DesignBordersColourCB(signed char dragging) { DesignFrameColourCB(dragging); }
void DesignGridTransCB(signed char dragging) { DesignFrameColourCB(dragging); }
void DesignBordersTransCB(signed char dragging) { DesignFrameColourCB(dragging); }

void DesignGridWidthCB(signed char dragging) {
  if (SettingUp()) return;
  // The bar moves in fractions while the field holds whole numbers, so the bar is put back on the
  // stored value at every movement: a bar at 1.3 with 1 in the field jumps back to 1. The rebuild
  // still waits for the final call.
  SnapWhole(muiDesignGridWidth, Design().grid_width);
  if (!dragging) Rebuild();
}
void DesignGridSpotsCB(signed char dragging) {
  if (SettingUp()) return;
  SnapWhole(muiDesignGridSpots, Design().grid_spots);
  if (!dragging) Rebuild();
}
void DesignBordersWidthCB(signed char dragging) {
  if (SettingUp()) return;
  SnapWhole(muiDesignBordersWidth, Design().border_width);
  if (!dragging) Rebuild();
}

// Materials and lights follow every movement.
void DesignFrameHighlightCB(signed char) {
  // The lighter path, which renews the materials without a full rebuild and so can run during a
  // drag. The shine and the board's transparency level use it as well.
  if (!SettingUp()) ComCall(BoardScene().setup_highlight);
}
void DesignFrameShineCB(signed char v) { DesignFrameHighlightCB(v); }
void DesignBoardTransLevelCB(signed char v) { DesignFrameHighlightCB(v); }

void DesignBoardTransCB(signed char) {
  // Binds the section again to switch the transparency level and type on or off.
  if (!SettingUp()) DesignSetupButtons();
}

// The choice is already in the design through its bound variable; no scene call is made.
void DesignBoardTransTypeCB(signed char) {}

void DesignGridCB(signed char) {
  if (SettingUp()) return;
  Rebuild();
  // The full binding is needed here, because DesignShowCorrectButtons does not handle the grid and
  // border controls. It follows the rebuild.
  DesignSetupButtons();
}
void DesignBordersCB(signed char v) { DesignGridCB(v); }

void DesignBordersLockCB(signed char value) {
  if (SettingUp()) return;
  _BoardDesign& d = Design();
  if (value == 1) {
    // Locking overwrites the border's own colour with the grid's, so unlocking later does not
    // bring the old one back.
    memcpy(d.border_colour, d.grid_colour, sizeof d.border_colour);
    // The copy went straight to memory, so the colour control has to be told to read its variable
    // again.
    MuiColourUpdateFromFloatVar(muiDesignBordersColour, 0);
  }
  MuiSetActiveState(muiDesignBordersColour, value == 0 ? 1 : 0);
  // Comes after the copy, so that the scene is built from the new border colour.
  Rebuild();
}

// Section 1.

void DesignPieceModelCB(signed char) {
  // Model, texture and invert changes need the pieces loaded again; colours and shine take the
  // lighter path of DesignPieceHighlightCB.
  if (!SettingUp()) ReloadPieces();
}

void DesignBlackTypeCB(signed char) {
  if (SettingUp()) return;
  ReloadPieces();
  DesignShowCorrectButtons();
}
void DesignWhiteTypeCB(signed char v) { DesignBlackTypeCB(v); }

void DesignPieceInvertCB(signed char value) {
  if (SettingUp()) return;
  // Stored before the reload and the state update, as DesignShowCorrectButtons reads this field.
  Design().white_inverts_black = value ? 1 : 0;
  ReloadPieces();
  DesignShowCorrectButtons();
}

void DesignPieceHighlightCB(signed char) {
  // Shared by the highlight, shine and colour controls of both sides; it runs at every movement,
  // as no piece is loaded again.
  if (!SettingUp()) ComCall(BoardScene().setup_piece_colours);
}
void DesignPieceShineCB(signed char v) { DesignPieceHighlightCB(v); }
void DesignBlackColourCB(signed char v) { DesignPieceHighlightCB(v); }
void DesignWhiteColourCB(signed char v) { DesignPieceHighlightCB(v); }
void DesignWhiteGlowCB(signed char v) { DesignPieceHighlightCB(v); }
void DesignWhiteShineCB(signed char v) { DesignPieceHighlightCB(v); }

// Section 3.

void DesignLightColCB(signed char) {
  // The argument tells the scene which part of the light changed: 1 here for the light's colour, 2
  // for the ambient colour and 0 for the position.
  if (!SettingUp()) ComCall(BoardScene().update_lights, 1);
}
void DesignLightAmbientColCB(signed char) {
  if (!SettingUp()) ComCall(BoardScene().update_lights, 2);
}
void DesignLightPosXCB(signed char) {
  if (!SettingUp()) ComCall(BoardScene().update_lights, 0);
}
void DesignLightPosYCB(signed char v) { DesignLightPosXCB(v); }
void DesignLightPosZCB(signed char v) { DesignLightPosXCB(v); }

// Pictures.

void DesignFrameBrowseCB(signed char) {
  // Nothing in the design's picture fields changes yet; the after-browse callback does that once
  // the chooser reports a result. All four browse buttons pass the design's one browse folder.
  DesignGetPicFilename("Choose Frame Texture", Design().browse_folder, DesignFrameAfterBrowseCB);
}
void DesignBoardBrowseCB(signed char) {
  DesignGetPicFilename("Choose Board Texture", Design().browse_folder, DesignBoardAfterBrowseCB);
}
void DesignBlackBrowseCB(signed char) {
  DesignGetPicFilename("Choose Black Piece Texture", Design().browse_folder, DesignBlackAfterBrowseCB);
}
void DesignWhiteBrowseCB(signed char) {
  DesignGetPicFilename("Choose White Piece Texture", Design().browse_folder, DesignWhiteAfterBrowseCB);
}

namespace {

// Takes the chosen file into a design field (both 1024 bytes).
void TakePicture(char* field) { snprintf(field, DESIGN_PIC_PATH_SIZE, "%s", d_picked_file_name); }

}  // namespace

void DesignFrameAfterBrowseCB(char result) {
  // A zero result leaves the design, the scene and the shown name as they were.
  if (!result) return;
  // The path is stored before the rebuild, which works from the design. The texture type is not
  // touched.
  TakePicture(Design().frame_texture_file);
  Rebuild();
  DesignSetFilename(muiDesignFrameFile, Design().frame_texture_file);
}

void DesignBoardAfterBrowseCB(char result) {
  if (!result) return;
  TakePicture(Design().board_texture_file);
  // A picture that does not load paints nothing and leaves the size at 0, so
  // that the size check never reads the size of an earlier picture.
  pic_last_loaded_size = 0;
  board_last_loaded_pic_size = 0;
  Rebuild();
  DesignSetFilename(muiDesignBoardFile, Design().board_texture_file);
  // Read after the rebuild, which may have set it. A size of 0 gives no message, 128 or 2048 gives
  // one, and 129 to 1024 passes. The message is just a notice: the chosen picture stays in the
  // design either way.
  const int size = board_last_loaded_pic_size;
  if (size > 0 && (size < 129 || size > 1024))
    MuiPopupSimpleMessage(LT(36) /* "Board Size Problem" */, LT(35));
}

void DesignBlackAfterBrowseCB(char result) {
  if (!result) return;
  TakePicture(Design().black_texture_file);
  // Only the pieces are loaded again; the board and frame are not rebuilt for a piece texture.
  ReloadPieces();
  DesignSetFilename(muiDesignBlackFile, Design().black_texture_file);
}

void DesignWhiteAfterBrowseCB(char result) {
  if (!result) return;
  TakePicture(Design().white_texture_file);
  // The file is stored and the pieces reloaded in the same way as for black, without looking at
  // the invert field.
  ReloadPieces();
  DesignSetFilename(muiDesignWhiteFile, Design().white_texture_file);
}
