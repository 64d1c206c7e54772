// The Options bar: the column of ten buttons at the right edge that leads to
// the ten option screens. It is the whole layout of the Options screen and is
// laid over every other option screen, where the button of that screen is
// greyed.
//
// State: the box ids (valid while the bar is in the box table).
#pragma once

extern int muiOptionsBoards, muiOptionsUser, muiOptionsGraphics, muiOptionsSound, muiOptionsControls, muiOptionsCameras,
    muiOptionsAnims, muiOptionsVisuals, muiOptionsStatsbar, muiOptionsMisc;

void DoCreateOptionsMuiBoxes();
// The Options screen's Create callback: an empty table, then the bar.
void CreateOptionsMuiBoxes();
// The bar appended to the current screen's boxes.
void CreateOptionsMuiBoxesNoRemove();
// The Options screen's Starting callback, also run after the bar is laid over
// another option screen: greys that screen's button and ends a camera glide
// (except on the Cameras screen).
void OptionsStartingCB();

void OptionsBoardsCB(signed char);
void OptionsUserCB(signed char);
void OptionsGraphicsCB(signed char);
void OptionsSoundCB(signed char);
void OptionsControlsCB(signed char);
void OptionsCamerasCB(signed char);
void OptionsAnimsCB(signed char);
// Also restarts the thinking bar's preview from nothing.
void OptionsVisualsCB(signed char);
void OptionsStatsbarCB(signed char);
void OptionsMiscCB(signed char);
