// The graphics tests: the game scene's frame rate on a test position with each
// of the twelve combinations of piece holders (off, on), piece resolution
// (low, medium, high) and background picture (off, on), and the one
// combination they recommend. The tests run when the screen starts; the
// screen then offers the recommendation, or says that nothing needs to change.
// The profile's display block, the board, the holders and the camera are left
// as they were; only Ok changes the three settings.
//
// State: the box ids, the saved display block, the last recommendation, the
// saved camera, board and holders, and the seams of the measurement.
#pragma once

#include <cstdint>

extern int muiGraphicsTestsFrame1, muiGraphicsTestsBestConfigText, muiGraphicsTestsBackgroundText,
    muiGraphicsTestsBackground, muiGraphicsTestsHoldersText, muiGraphicsTestsHolders, muiGraphicsTestsPieceResText,
    muiGraphicsTestsPieceRes, muiGraphicsTestsFrame2, muiGraphicsTestsApplyText, muiGraphicsTestsOk,
    muiGraphicsTestsCancel;

// The profile's display block (96 bytes from its screen width); bytes 17, 18
// and 19 are the background, holders and piece-resolution settings.
#define GRAPHICS_BLOCK_SIZE 96
#define GRAPHICS_BLOCK_BACKGROUND 17
#define GRAPHICS_BLOCK_HOLDERS 18
#define GRAPHICS_BLOCK_PIECE_RES 19

extern uint8_t save_graphics_options[GRAPHICS_BLOCK_SIZE];
extern uint8_t gr_test_results[GRAPHICS_BLOCK_SIZE];
extern int32_t save_current_camera;

// The measurement of one run and the reload of the piece models: seams that
// start as the real ones; tests replace them.
struct _GraphicsTestsSeams {
  int (*measure)() = nullptr;       // the frame rate of one run
  char (*load_pieces)() = nullptr;  // the piece models at the profile's resolution
};
// Installs a whole table; null puts the real ones back.
void GraphicsTestsSetSeams(const _GraphicsTestsSeams* seams);

void DoCreateGraphicsTestsMuiBoxes();
void CreateGraphicsTestsMuiBoxes();
void CreateGraphicsTestsMuiBoxesNoRemove();
// Runs the tests, then shows the recommendation or the "nothing to change" popup.
void GraphicsTestsStartingCB();
void GraphicsTestsRun(char);
// The recommendation from the twelve rates fps[holders][resolution][background]:
// 1 with the three values set; 0 (nothing written) when no run qualifies.
char GraphicsTestsRecommend(const int fps[2][3][2], uint8_t* holders, uint8_t* resolution, uint8_t* background);
void GraphicsTestsOkCB(signed char);
// Also what the "nothing to change" popup does when it is closed.
void GraphicsTestsCancelCB(signed char);
