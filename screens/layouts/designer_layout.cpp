// The board designer's layout: the top bar, then the four sections in the
// order 0, 2, 1, 3, each a run of ids (panel, headings, labels, controls, file
// rows) created where it stands in the right-hand column, so that placing a
// section shifts it by nothing. Labels are gold, the light's position labels
// yellow; only boxes with a callback have a tab stop.
//
// State: the box ids.
#include "mui/mui_boxes.h"
#include "screens/designer.h"
#include "screens/layouts/layout_rows.h"

// Builds the top bar from full rows, then the four sections from short rows that give only what
// differs: kind, top and bottom, text and callback. Each section table goes through AddRows to
// AddRow, which takes the left and right edges from ColumnX and the look from the kind, and
// creates one box at a time. The sections are alternatives for the same space: their panels share
// one column and overlap, starting at different heights and all ending at y 478.
int muiDesignBgMain, muiDesignNameText, muiDesignName, muiDesignEdit, muiDesignInfo, muiDesignDone;
// The names stand in the same order as the rows of the section's table. It is the table that
// decides the order of creation, so keep the two in step when adding a box, and keep a section's
// rows together: another section's box in between would break the run.
int muiDesignBgBoard, muiDesignFrameText, muiDesignBoardText, muiDesignFrameModelText, muiDesignFrameTypeText,
    muiDesignFrameFileText, muiDesignFrameColourText, muiDesignFrameHighlighText, muiDesignFrameShineText,
    muiDesignBoardTypeText, muiDesignBoardFileText, muiDesignBoardColourText, muiDesignBoardTransText,
    muiDesignBoardTransLevelText, muiDesignBoardTransTypeText, muiDesignFrameModel, muiDesignFrameType,
    muiDesignFrameColour, muiDesignFrameHighlight, muiDesignFrameShine, muiDesignBoardType, muiDesignBoardColour,
    muiDesignBoardTrans, muiDesignBoardTransLevel, muiDesignBoardTransType, muiDesignFrameFile, muiDesignFrameBrowse,
    muiDesignBoardFile, muiDesignBoardBrowse;
// This run has no file rows: it goes from the panel to the borders' colour box.
int muiDesignBgGrid, muiDesignGridTitleText, muiDesignGridText, muiDesignGridWidthText, muiDesignGridTransText,
    muiDesignGridSpotsText, muiDesignGridColourText, muiDesignBordersText, muiDesignBordersWidthText,
    muiDesignBordersTransText, muiDesignBordersLockText, muiDesignBorderColourText, muiDesignGrid, muiDesignGridWidth,
    muiDesignGridTrans, muiDesignGridSpots, muiDesignGridColour, muiDesignBorders, muiDesignBordersWidth,
    muiDesignBordersTrans, muiDesignBordersLock, muiDesignBordersColour;
// Here the run ends with the two file rows, black then white, each a name box followed by its
// Browse button.
int muiDesignBgPieces, muiDesignPiecesText, muiDesignBlackSideText, muiDesignWhiteSideText, muiDesignPieceModelText,
    muiDesignPieceHighlighText, muiDesignPieceShineText, muiDesignBlackTypeText, muiDesignBlackFileText,
    muiDesignBlackColourText, muiDesignInvertText, muiDesignWhiteTypeText, muiDesignWhiteFileText,
    muiDesignWhiteColourText, muiDesignPieceModel, muiDesignPieceHighlight, muiDesignPieceShine, muiDesignBlackType,
    muiDesignBlackColour, muiDesignWhiteType, muiDesignWhiteColour, muiDesignPieceInvert, muiDesignBlackFile,
    muiDesignBlackBrowse, muiDesignWhiteFile, muiDesignWhiteBrowse;
// The three position boxes keep the order Z, X, Y, in the labels as in the sliders.
int muiDesignBgLights, muiDesignLightsText, muiDesignMainLightsText, muiDesignLightPosZText, muiDesignLightPosXText,
    muiDesignLightPosYText, muiDesignAmbientLightsText, muiDesignLightCol, muiDesignLightPosZ, muiDesignLightPosX,
    muiDesignLightPosY, muiDesignLightAmbientCol;

namespace {

// The kind settles the left and right edges in ColumnX and the type, bitmap, text size and colour
// in AddRow. A new kind without cases of its own would get the x range of a choice or slider and
// the look of plain white text.
enum Kind { PANEL, HEADING, SUB_HEADING, LABEL, YELLOW_LABEL, CHOICE, SLIDER, COLOUR, CHECK, FILE_NAME, BROWSE };

// One box of a section: its kind, rows (y), language text or fixed text.
struct Row {
  int* id;
  Kind kind;
  // Top and bottom only; the x range follows from the kind.
  int y1, y2;
  // 0 when the row has a fixed text or starts with none. No row sets both this and text.
  unsigned int text_id;
  const char* text;
  // Null for panels, headings, labels and file names, which also costs them their tab stop
  // (AddRow).
  MuiBoxCallback callback;
};

// Colours are red, green and blue from 0 to 1. This one also serves the Name caption in the top
// bar, which does not pass through AddRow.
constexpr std::array<float, 3> kGold = {0.749f, 0.635f, 0};
constexpr std::array<float, 3> kYellow = {1, 0.847f, 0};
constexpr std::array<float, 3> kLightGreen = {0.6f, 1, 0.6f};
constexpr std::array<float, 3> kHeading = {1, 1, 1};

// The column's x by kind: every section is created at its place in the column.
void ColumnX(Kind k, int y1, int y2, int* x1, int* x2) {
  // Every path writes both edges, so AddRow can start with zeros in their place.
  switch (k) {
    case PANEL:
    case HEADING:
    case SUB_HEADING: *x1 = 394, *x2 = 638; return;
    case LABEL:
    // Ends at 476, where most controls begin, so that a label meets its control without a gap.
    case YELLOW_LABEL: *x1 = 400, *x2 = 476; return;
    // Reaches 2 further out on both sides than a choice or slider, and so overlaps the end of the
    // label column by 2.
    case COLOUR: *x1 = 474, *x2 = 633; return;
    // As wide as it is high: the invert box, from y 327 to 345, is 18 high and so runs from x 476
    // to 494.
    case CHECK: *x1 = 476, *x2 = 476 + (y2 - y1); return;
    // Shares its line with a Browse button: the name ends at 585, the button starts at 586, and
    // together they span the 476 to 631 of a choice.
    case FILE_NAME: *x1 = 476, *x2 = 585; return;
    case BROWSE: *x1 = 586, *x2 = 631; return;
    // Choices and sliders.
    default: *x1 = 476, *x2 = 631; return;
  }
}

void AddRow(const Row& r) {
  // Starts as a white, centred text button without a background; the switch below changes only
  // what the kind needs. Flags are left out here and gathered further down.
  _MuiBoxRow b = {r.id, 0, r.y1, 0, r.y2, MUI_TYPE_BUTTON, r.callback, "bmp_none", MUI_DRAW_CENTRED, 9, 6,
                  kLayoutWhite, kLayoutWhite, r.text, r.text_id};
  ColumnX(r.kind, r.y1, r.y2, &b.x1, &b.x2);
  switch (r.kind) {
    // This assigns the flags where the later lines add to them, so it has to stay ahead of those,
    // or it would wipe out the no-tab flag that a panel gets for having no callback.
    case PANEL: b.bitmap = "bmp_back"; b.flags = MUI_LAYOUT_BLEND; break;
    case HEADING: b.text_h = 10, b.text_w = 16; b.colour0 = b.colour1 = kHeading; break;
    case SUB_HEADING: b.text_h = 10, b.text_w = 10; b.colour0 = b.colour1 = kLightGreen; break;
    case LABEL: b.colour0 = b.colour1 = kGold; b.draw_type = MUI_DRAW_LEFT; break;
    case YELLOW_LABEL: b.colour0 = b.colour1 = kYellow; b.draw_type = MUI_DRAW_LEFT; break;
    case CHOICE: b.type = MUI_TYPE_CHOICE; b.bitmap = "bmp_option"; break;
    case SLIDER: b.type = MUI_TYPE_SCROLLBAR; b.bitmap = "bmp_option"; break;
    // Keeps "bmp_none", unlike the other controls.
    case COLOUR: b.type = MUI_TYPE_COLOUR; break;
    case CHECK: b.type = MUI_TYPE_CHECKBOX; b.bitmap = "bmp_option2"; break;
    // Smaller characters than the default 9 by 6, which leaves room for more of a file name: 109
    // units of width hold 27 characters at 4, but 18 at 6.
    case FILE_NAME: b.bitmap = "bmp_option"; b.text_h = 8, b.text_w = 4; break;
    case BROWSE: b.bitmap = "bmp_option"; break;
  }
  // Tests the type after the switch has set it, so it catches choices, sliders, colours and the
  // check box. Browse buttons and file names are still of button type and are passed over.
  if (b.type != MUI_TYPE_BUTTON) b.flags |= MUI_LAYOUT_ARROWS_OFF;
  // The two tests are independent. A choice with a callback gets only the arrows flag, a file name
  // only the no-tab flag, and a Browse button neither.
  if (!r.callback) b.flags |= MUI_LAYOUT_NO_TAB;
  // One box per call, so boxes are created strictly in table order. The row is a local and is gone
  // after the call; the id it points to is a global and stays.
  MuiLayoutCreate(&b, 1);
}

// N is deduced from the table, so a row can be added without keeping a count anywhere.
template <size_t N>
void AddRows(const Row (&rows)[N]) {
  for (const Row& r : rows) AddRow(r);
}

}  // namespace

void DoCreateDesignMuiBoxes() {
  constexpr int B = MUI_TYPE_BUTTON, M = MUI_DRAW_CENTRED;
  constexpr std::array<float, 3> W = kLayoutWhite;
  constexpr uint8_t A = MUI_LAYOUT_ARROWS_OFF;
  // These are full rows because the bar lies outside the column and ColumnX has no edges for it.
  // The controls run from y 3 to 22 inside a bar 25 high, and Done ends at x 638, level with the
  // right edge of the section panels.
  const _MuiBoxRow top[] = {
      {&muiDesignBgMain, 0, 0, 640, 25, B, nullptr, "bmp_back", M, 9, 6, W, W, " ", 0, MUI_LAYOUT_FRAME},
      {&muiDesignNameText, 6, 3, 29, 22, B, nullptr, "bmp_none", M, 9, 6, kGold, kGold, nullptr, 279 /* "Name" */,
       MUI_LAYOUT_LABEL},
      {&muiDesignName, 29, 3, 163, 22, MUI_TYPE_TEXT_ENTRY, DesignNameCB, "bmp_option", MUI_DRAW_LEFT, 9, 6, W, W,
       nullptr, 0, A},
      {&muiDesignEdit, 191, 3, 525, 22, MUI_TYPE_CHOICE, DesignEditCB, "bmp_option", M, 9, 6, W, W, nullptr, 0, A},
      {&muiDesignInfo, 548, 3, 565, 22, B, DesignInfoCB, "bmp_option2", M, 9, 6, W, W, "?", 0},
      {&muiDesignDone, 592, 3, 638, 22, B, DesignDoneCB, "bmp_main", M, 9, 6, W, W, nullptr, 124 /* "Done" */,
       MUI_LAYOUT_ESCAPE},
  };
  MuiLayoutCreate(top);

  // Two groups, frame from y 87 and board from y 293, share one panel. The rows are sorted by
  // kind, not by height, so the file rows come last although they stand between type and colour. A
  // colour box is 35 high against 18 for other controls, and its label starts 8 below its top to
  // sit level with its middle: 172 to 207 with the label at 180 to 198.
  const Row board[] = {
      {&muiDesignBgBoard, PANEL, 80, 478, 0, " ", nullptr},
      {&muiDesignFrameText, HEADING, 87, 97, 0, "FRAME", nullptr},
      {&muiDesignBoardText, HEADING, 293, 303, 33 /* "BOARD" */, nullptr, nullptr},
      {&muiDesignFrameModelText, LABEL, 112, 130, 264 /* "Model" */, nullptr, nullptr},
      {&muiDesignFrameTypeText, LABEL, 132, 150, 456 /* "Type" */, nullptr, nullptr},
      {&muiDesignFrameFileText, LABEL, 152, 170, 0, "File", nullptr},
      {&muiDesignFrameColourText, LABEL, 180, 198, 57 /* "Colour" */, nullptr, nullptr},
      {&muiDesignFrameHighlighText, LABEL, 217, 235, 0, "Highlight", nullptr},
      {&muiDesignFrameShineText, LABEL, 246, 264, 0, "Shine", nullptr},
      {&muiDesignBoardTypeText, LABEL, 319, 337, 456 /* "Type" */, nullptr, nullptr},
      {&muiDesignBoardFileText, LABEL, 341, 359, 0, "File", nullptr},
      {&muiDesignBoardColourText, LABEL, 371, 389, 57 /* "Colour" */, nullptr, nullptr},
      {&muiDesignBoardTransText, LABEL, 413, 431, 452 /* "Transparency" */, nullptr, nullptr},
      {&muiDesignBoardTransLevelText, LABEL, 432, 450, 228 /* "Level" */, nullptr, nullptr},
      {&muiDesignBoardTransTypeText, LABEL, 451, 469, 456 /* "Type" */, nullptr, nullptr},
      {&muiDesignFrameModel, CHOICE, 112, 130, 0, nullptr, DesignFrameModelCB},
      {&muiDesignFrameType, CHOICE, 132, 150, 0, nullptr, DesignFrameTypeCB},
      {&muiDesignFrameColour, COLOUR, 172, 207, 0, nullptr, DesignFrameColourCB},
      {&muiDesignFrameHighlight, COLOUR, 209, 244, 0, nullptr, DesignFrameHighlightCB},
      {&muiDesignFrameShine, SLIDER, 246, 264, 0, nullptr, DesignFrameShineCB},
      {&muiDesignBoardType, CHOICE, 319, 337, 0, nullptr, DesignBoardTypeCB},
      {&muiDesignBoardColour, COLOUR, 363, 398, 0, nullptr, DesignBoardColourCB},
      {&muiDesignBoardTrans, CHOICE, 413, 431, 0, nullptr, DesignBoardTransCB},
      {&muiDesignBoardTransLevel, SLIDER, 432, 450, 0, nullptr, DesignBoardTransLevelCB},
      {&muiDesignBoardTransType, CHOICE, 451, 469, 0, nullptr, DesignBoardTransTypeCB},
      {&muiDesignFrameFile, FILE_NAME, 152, 170, 0, nullptr, nullptr},
      {&muiDesignFrameBrowse, BROWSE, 152, 170, 42 /* "Browse..." */, nullptr, DesignFrameBrowseCB},
      {&muiDesignBoardFile, FILE_NAME, 341, 359, 0, nullptr, nullptr},
      {&muiDesignBoardBrowse, BROWSE, 341, 359, 42 /* "Browse..." */, nullptr, DesignBoardBrowseCB},
  };
  AddRows(board);

  // The border half repeats the grid half 132 lower: 226 becomes 358, and the colour box at 306
  // becomes 438. A change of spacing in one half needs the same change in the other to keep them
  // alike.
  const Row grid[] = {
      {&muiDesignBgGrid, PANEL, 197, 478, 0, " ", nullptr},
      {&muiDesignGridTitleText, HEADING, 201, 211, 180 /* "GRID" */, nullptr, nullptr},
      {&muiDesignGridText, LABEL, 226, 244, 180 /* "GRID" */, nullptr, nullptr},
      {&muiDesignGridWidthText, LABEL, 246, 264, 487 /* "Width" */, nullptr, nullptr},
      {&muiDesignGridTransText, LABEL, 266, 284, 452 /* "Transparency" */, nullptr, nullptr},
      {&muiDesignGridSpotsText, LABEL, 286, 304, 428 /* "Spots" */, nullptr, nullptr},
      {&muiDesignGridColourText, LABEL, 314, 332, 57 /* "Colour" */, nullptr, nullptr},
      {&muiDesignBordersText, LABEL, 358, 376, 41 /* "Borders" */, nullptr, nullptr},
      {&muiDesignBordersWidthText, LABEL, 378, 396, 487 /* "Width" */, nullptr, nullptr},
      {&muiDesignBordersTransText, LABEL, 398, 416, 452 /* "Transparency" */, nullptr, nullptr},
      {&muiDesignBordersLockText, LABEL, 418, 436, 236 /* "Lock Colours" */, nullptr, nullptr},
      {&muiDesignBorderColourText, LABEL, 446, 464, 57 /* "Colour" */, nullptr, nullptr},
      {&muiDesignGrid, CHOICE, 226, 244, 0, nullptr, DesignGridCB},
      {&muiDesignGridWidth, SLIDER, 246, 264, 0, nullptr, DesignGridWidthCB},
      {&muiDesignGridTrans, SLIDER, 266, 284, 0, nullptr, DesignGridTransCB},
      {&muiDesignGridSpots, SLIDER, 286, 304, 0, nullptr, DesignGridSpotsCB},
      {&muiDesignGridColour, COLOUR, 306, 341, 0, nullptr, DesignGridColourCB},
      {&muiDesignBorders, CHOICE, 358, 376, 0, nullptr, DesignBordersCB},
      {&muiDesignBordersWidth, SLIDER, 378, 396, 0, nullptr, DesignBordersWidthCB},
      {&muiDesignBordersTrans, SLIDER, 398, 416, 0, nullptr, DesignBordersTransCB},
      {&muiDesignBordersLock, CHOICE, 418, 436, 0, nullptr, DesignBordersLockCB},
      {&muiDesignBordersColour, COLOUR, 438, 473, 0, nullptr, DesignBordersColourCB},
  };
  AddRows(grid);

  // The settings common to both sides come first, then a block for each side under its own
  // sub-heading. The invert box at y 327 stands between the black and the white block, but its row
  // follows the white controls.
  const Row pieces[] = {
      {&muiDesignBgPieces, PANEL, 56, 478, 0, " ", nullptr},
      {&muiDesignPiecesText, HEADING, 63, 73, 315 /* "PIECES" */, nullptr, nullptr},
      {&muiDesignBlackSideText, SUB_HEADING, 193, 211, 32 /* "Black Part" */, nullptr, nullptr},
      {&muiDesignWhiteSideText, SUB_HEADING, 368, 386, 486 /* "White Part" */, nullptr, nullptr},
      {&muiDesignPieceModelText, LABEL, 86, 104, 264 /* "Model" */, nullptr, nullptr},
      {&muiDesignPieceHighlighText, LABEL, 117, 135, 0, "Highlight", nullptr},
      {&muiDesignPieceShineText, LABEL, 147, 165, 0, "Shine", nullptr},
      {&muiDesignBlackTypeText, LABEL, 220, 238, 456 /* "Type" */, nullptr, nullptr},
      {&muiDesignBlackFileText, LABEL, 242, 260, 0, "File", nullptr},
      {&muiDesignBlackColourText, LABEL, 271, 289, 57 /* "Colour" */, nullptr, nullptr},
      {&muiDesignInvertText, LABEL, 327, 345, 194 /* "Invert for White" */, nullptr, nullptr},
      {&muiDesignWhiteTypeText, LABEL, 390, 408, 456 /* "Type" */, nullptr, nullptr},
      {&muiDesignWhiteFileText, LABEL, 412, 430, 0, "File", nullptr},
      {&muiDesignWhiteColourText, LABEL, 441, 459, 57 /* "Colour" */, nullptr, nullptr},
      {&muiDesignPieceModel, CHOICE, 86, 104, 0, nullptr, DesignPieceModelCB},
      {&muiDesignPieceHighlight, COLOUR, 109, 144, 0, nullptr, DesignPieceHighlightCB},
      {&muiDesignPieceShine, SLIDER, 147, 165, 0, nullptr, DesignPieceShineCB},
      {&muiDesignBlackType, CHOICE, 220, 238, 0, nullptr, DesignBlackTypeCB},
      {&muiDesignBlackColour, COLOUR, 263, 298, 0, nullptr, DesignBlackColourCB},
      {&muiDesignWhiteType, CHOICE, 390, 408, 0, nullptr, DesignWhiteTypeCB},
      {&muiDesignWhiteColour, COLOUR, 433, 468, 0, nullptr, DesignWhiteColourCB},
      {&muiDesignPieceInvert, CHECK, 327, 345, 0, nullptr, DesignPieceInvertCB},
      {&muiDesignBlackFile, FILE_NAME, 242, 260, 0, nullptr, nullptr},
      {&muiDesignBlackBrowse, BROWSE, 242, 260, 42 /* "Browse..." */, nullptr, DesignBlackBrowseCB},
      {&muiDesignWhiteFile, FILE_NAME, 412, 430, 0, nullptr, nullptr},
      {&muiDesignWhiteBrowse, BROWSE, 412, 430, 42 /* "Browse..." */, nullptr, DesignWhiteBrowseCB},
  };
  AddRows(pieces);

  // The shortest panel, from y 301. The three position sliders are 20 apart, at 369, 389 and 409,
  // each with the same top and bottom as its label, so a slider and its label have to be moved
  // together.
  const Row lights[] = {
      {&muiDesignBgLights, PANEL, 301, 478, 0, " ", nullptr},
      {&muiDesignLightsText, HEADING, 306, 316, 0, "LIGHTS", nullptr},
      {&muiDesignMainLightsText, LABEL, 335, 353, 320 /* "Colour" */, nullptr, nullptr},
      {&muiDesignLightPosZText, YELLOW_LABEL, 369, 387, 183 /* "Height" */, nullptr, nullptr},
      {&muiDesignLightPosXText, YELLOW_LABEL, 389, 407, 0, "Horz. Pos", nullptr},
      {&muiDesignLightPosYText, YELLOW_LABEL, 409, 427, 0, "Vert. Pos", nullptr},
      {&muiDesignAmbientLightsText, LABEL, 447, 465, 0, "Ambient", nullptr},
      {&muiDesignLightCol, COLOUR, 327, 362, 0, nullptr, DesignLightColCB},
      {&muiDesignLightPosZ, SLIDER, 369, 387, 0, nullptr, DesignLightPosZCB},
      {&muiDesignLightPosX, SLIDER, 389, 407, 0, nullptr, DesignLightPosXCB},
      {&muiDesignLightPosY, SLIDER, 409, 427, 0, nullptr, DesignLightPosYCB},
      {&muiDesignLightAmbientCol, COLOUR, 439, 474, 0, nullptr, DesignLightAmbientColCB},
  };
  AddRows(lights);
}

void CreateDesignMuiBoxes() {
  // Must precede the build, as it takes away every box, the top bar included.
  MuiRemoveAllBoxes();
  DoCreateDesignMuiBoxes();
}

// Leaves the boxes already present in place and adds the bar and all four sections to them.
void CreateDesignMuiBoxesNoRemove() { DoCreateDesignMuiBoxes(); }
