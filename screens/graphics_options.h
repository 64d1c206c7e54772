// The Graphics option screen: the display options that cost rendering time
// (background picture, piece holders, piece resolution, transparent menus,
// title in the menus), the frame rate in the menus (refreshed twice a second)
// and in the game (measured on request), and the way to the graphics tests.
//
// State: the box ids, the measured rate and the readout's last refresh.
#pragma once

#include <cstdint>

extern int muiGraphicsFrame2, muiGraphicsFrame3, muiGraphicsBackgroundText, muiGraphicsBackground,
    muiGraphicsHoldersText, muiGraphicsHolders, muiGraphicsPieceResText, muiGraphicsPieceRes, muiGraphicsFrame4,
    muiGraphicsTransparentMenusText, muiGraphicsTransparentMenus, muiGraphicsShowTitleText, muiGraphicsShowTitle,
    muiGraphicsFrameRateFrame, muiGraphicsFrameRateGameText, muiGraphicsFrameRateGame, muiGraphicsCalcFrameRate,
    muiGraphicsFrameRateMenusText, muiGraphicsFrameRateMenus, muiGraphicsTests, muiGraphicsLights, muiGraphicsInfo;

extern int gr_frame_rate;                 // the last measured rate in the game
extern uint8_t gr_frame_rate_calculated;  // measured during this visit

// What the measurements leave for tests: frames drawn by the last one, and the
// time of the menu readout's last refresh.
struct _GraphicsState {
  int frames_measured = 0;
  uint32_t menu_readout_time = 0;
};
extern _GraphicsState graphics_state;

void DoCreateGraphicsMuiBoxes();
void CreateGraphicsMuiBoxes();
void CreateGraphicsMuiBoxesNoRemove();
void GraphicsStartingCB();
// Binds the choices and refreshes the in-game readout (also after a change of
// window size while the screen is shown).
void GraphicsDoStartingCB();
// Refreshes the menu readout when more than 500 ms have passed.
void GraphicsTickCB();

void GraphicsPieceResCB(signed char);
void GraphicsTransparentMenusCB(signed char);
void GraphicsCalcFrameRateCB(signed char);
void GraphicsTestsCB(signed char);
void GraphicsLightsCB(signed char);
void GraphicsInfoCB(signed char);
// Back to the previous screen (no box has it).
void GraphicsBackCB(signed char);

// A rate as "%d (word)" in its band's colour (text colour 1 black).
void GraphicsSetFrameRateText(int box, int fps);
void GraphicsUpdateFrameRateButton();
void GraphicsCalcFrameRate();
// One measurement: the scene as the status-bar options screen shows it, up to
// 200 frames or until more than 2,000 ms have passed, each frame followed by
// the power setting's pause; the result is the frame rate of the last frame
// (n3d_frame_rate). It takes no input while it runs.
void GraphicsTestsCalcCurFrameRate();
