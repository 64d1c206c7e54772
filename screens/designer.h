// The board designer: edits the current board design of the profile (frame
// and surface, grid and borders, pieces, the scene light) in four sections,
// one shown at a time in a column at the right edge, so that the board behind
// the menus stays visible. Every change goes straight into the design and the
// scene is rebuilt, or only re-lit or re-coloured, at once: a full rebuild
// only when a change is final, never while a bar is dragged. Reached from the
// board list (Edit, Create New Board); Done or Escape goes back there.
//
// State: the box ids (muiDesign*), designer_state (the section shown, kept
// from one visit to the next; the binding flag).
#pragma once

#include <cstdint>

enum { DESIGN_EDIT_BOARD = 0, DESIGN_EDIT_PIECES = 1, DESIGN_EDIT_GRID = 2, DESIGN_EDIT_LIGHTS = 3 };

struct _DesignerState {
  char d_edit_what = DESIGN_EDIT_BOARD;  // the section shown, 0..3
  uint8_t d_setting_up_buttons = 0;      // set while the controls are bound
};
extern _DesignerState designer_state;

// Top bar.
extern int muiDesignBgMain, muiDesignNameText, muiDesignName, muiDesignEdit, muiDesignInfo, muiDesignDone;
// Section 0: frame and board surface.
extern int muiDesignBgBoard, muiDesignFrameText, muiDesignBoardText, muiDesignFrameModelText, muiDesignFrameTypeText,
    muiDesignFrameFileText, muiDesignFrameColourText, muiDesignFrameHighlighText, muiDesignFrameShineText,
    muiDesignBoardTypeText, muiDesignBoardFileText, muiDesignBoardColourText, muiDesignBoardTransText,
    muiDesignBoardTransLevelText, muiDesignBoardTransTypeText, muiDesignFrameModel, muiDesignFrameType,
    muiDesignFrameColour, muiDesignFrameHighlight, muiDesignFrameShine, muiDesignBoardType, muiDesignBoardColour,
    muiDesignBoardTrans, muiDesignBoardTransLevel, muiDesignBoardTransType, muiDesignFrameFile, muiDesignFrameBrowse,
    muiDesignBoardFile, muiDesignBoardBrowse;
// Section 2: grid and borders.
extern int muiDesignBgGrid, muiDesignGridTitleText, muiDesignGridText, muiDesignGridWidthText, muiDesignGridTransText,
    muiDesignGridSpotsText, muiDesignGridColourText, muiDesignBordersText, muiDesignBordersWidthText,
    muiDesignBordersTransText, muiDesignBordersLockText, muiDesignBorderColourText, muiDesignGrid, muiDesignGridWidth,
    muiDesignGridTrans, muiDesignGridSpots, muiDesignGridColour, muiDesignBorders, muiDesignBordersWidth,
    muiDesignBordersTrans, muiDesignBordersLock, muiDesignBordersColour;
// Section 1: pieces.
extern int muiDesignBgPieces, muiDesignPiecesText, muiDesignBlackSideText, muiDesignWhiteSideText,
    muiDesignPieceModelText, muiDesignPieceHighlighText, muiDesignPieceShineText, muiDesignBlackTypeText,
    muiDesignBlackFileText, muiDesignBlackColourText, muiDesignInvertText, muiDesignWhiteTypeText,
    muiDesignWhiteFileText, muiDesignWhiteColourText, muiDesignPieceModel, muiDesignPieceHighlight,
    muiDesignPieceShine, muiDesignBlackType, muiDesignBlackColour, muiDesignWhiteType, muiDesignWhiteColour,
    muiDesignPieceInvert, muiDesignBlackFile, muiDesignBlackBrowse, muiDesignWhiteFile, muiDesignWhiteBrowse;
// Section 3: lights.
extern int muiDesignBgLights, muiDesignLightsText, muiDesignMainLightsText, muiDesignLightPosZText,
    muiDesignLightPosXText, muiDesignLightPosYText, muiDesignAmbientLightsText, muiDesignLightCol, muiDesignLightPosZ,
    muiDesignLightPosX, muiDesignLightPosY, muiDesignLightAmbientCol;

// The layout (95 boxes; the sections are created at their places in the
// column, in the order 0, 2, 1, 3, each a run of ids: panel, headings,
// labels, controls, file rows).
void DoCreateDesignMuiBoxes();
void CreateDesignMuiBoxes();
void CreateDesignMuiBoxesNoRemove();
void DesignStartingCB();

// Shows the current section alone, then binds it (not while binding).
void DesignPositionButtons();
// Binds the current section's controls to the design, without callbacks.
void DesignSetupButtons();
// The active states that follow the fill and invert fields.
void DesignShowCorrectButtons();
// Shows a picture path in a box in at most 14 characters: the whole path, else
// the part after its last "/" or "\", else "..." and its last 11 characters.
void DesignSetFilename(int box, const char* path);
// The section choice's entry texts.
const char* DesignFillEditStrings(int i);
// The three-entry fill list's texts ("Off", "Solid", "Textured"); bound to no box.
const char* DesignFillFrameTypeList(int i);

// Box callbacks.
void DesignNameCB(signed char);
void DesignEditCB(signed char);
void DesignInfoCB(signed char);
void DesignDoneCB(signed char);
void DesignFrameModelCB(signed char);
void DesignFrameTypeCB(signed char);
void DesignBoardTypeCB(signed char);
void DesignFrameColourCB(signed char dragging);
void DesignBoardColourCB(signed char dragging);
void DesignGridColourCB(signed char dragging);
void DesignBordersColourCB(signed char dragging);
void DesignGridTransCB(signed char dragging);
void DesignBordersTransCB(signed char dragging);
void DesignGridWidthCB(signed char dragging);
void DesignGridSpotsCB(signed char dragging);
void DesignBordersWidthCB(signed char dragging);
void DesignFrameHighlightCB(signed char);
void DesignFrameShineCB(signed char);
void DesignBoardTransLevelCB(signed char);
void DesignBoardTransCB(signed char);
void DesignBoardTransTypeCB(signed char);
void DesignGridCB(signed char);
void DesignBordersCB(signed char);
void DesignBordersLockCB(signed char value);
void DesignPieceModelCB(signed char);
void DesignBlackTypeCB(signed char);
void DesignWhiteTypeCB(signed char);
void DesignPieceInvertCB(signed char value);
void DesignPieceHighlightCB(signed char);
void DesignPieceShineCB(signed char);
void DesignBlackColourCB(signed char);
void DesignWhiteColourCB(signed char);
void DesignWhiteGlowCB(signed char);
void DesignWhiteShineCB(signed char);
void DesignLightColCB(signed char);
void DesignLightAmbientColCB(signed char);
void DesignLightPosXCB(signed char);
void DesignLightPosYCB(signed char);
void DesignLightPosZCB(signed char);
void DesignFrameBrowseCB(signed char);
void DesignBoardBrowseCB(signed char);
void DesignBlackBrowseCB(signed char);
void DesignWhiteBrowseCB(signed char);
// After a picture choice: a non-zero result takes the chosen file.
void DesignFrameAfterBrowseCB(char result);
void DesignBoardAfterBrowseCB(char result);
void DesignBlackAfterBrowseCB(char result);
void DesignWhiteAfterBrowseCB(char result);

// Back to the start state (tests).
void DesignerReset();
