// The replay settings screen, opened from the replay bar over a running replay:
// whether the pick-up flight and the flips are shown and how fast, the flip
// type, the delay between moves and its length, and whether the status bar and
// the photos are shown. Every control is bound to the profile's replay block.
// It has no Tick callback, so the replay behind it stands still.
//
// State: the box ids.
#pragma once

extern int muiReplaySettingsFrame, muiReplaySettingsPickupAnim, muiReplaySettingsPickupAnimSpeed,
    muiReplaySettingsFlipAnim, muiReplaySettingsFlipAnimSpeed, muiReplaySettingsFlipAnimType, muiReplaySettingsDelay,
    muiReplaySettingsDelayLength, muiReplaySettingsStatsbar, muiReplaySettingsPictures, muiReplaySettingsBack,
    muiReplaySettingsTitle, muiReplaySettingsTopFrame;

void CreateReplaySettingsMuiBoxes();
void CreateReplaySettingsMuiBoxesNoRemove();
void DoCreateReplaySettingsMuiBoxes();
void ReplaySettingsStartingCB();
// Both animations off turn the delay on; each slider (and the flip type) is
// active only while its switch is on.
void ReplaySettingsEnableButtons();
void ReplaySettingsPickupAnimCB(signed char);
void ReplaySettingsFlipAnimCB(signed char);
void ReplaySettingsDelayCB(signed char);
void ReplaySettingsStatsbarCB(signed char);
void ReplaySettingsDelayLengthCB(signed char);
void ReplaySettingsBackCB(signed char);
