// The callbacks that the screen table registers, by screen: each screen's
// Create callback (its Mui boxes), its Starting callback and, for some, its
// Tick callback. The screens of the menus (screens/) are registered straight
// from these names; those of the competitions and the network lie above the
// menus and reach the table through _ScreensUpperCalls (screens/screens.h),
// which the executable fills from their own headers. Each screen's own header
// may declare its callbacks again.
#pragma once

// Main menu, set-up, saved games, credits.
void CreateMainMuiBoxes();
void MainStartingCB();
void CreatePlayersMuiBoxes();
void PlayersStartingCB();
void PlayersTickCB();
void CreateLoadMuiBoxes();
void LoadStartingCB();
void CreateCreditsMuiBoxes();
void CreditsStartingCB();
void CreditsTickCB();

// Option screens.
void CreateOptionsMuiBoxes();
void CreateOptionsMuiBoxesNoRemove();
void OptionsStartingCB();
void CreateGraphicsMuiBoxes();
void GraphicsStartingCB();
void GraphicsTickCB();
void CreateSoundMuiBoxes();
void SoundStartingCB();
void CreateControlsMuiBoxes();
void ControlsStartingCB();
void CreateCamerasMuiBoxes();
void CamerasStartingCB();
void CreateVisualsMuiBoxes();
void VisualsStartingCB();
void CreateAnimsMuiBoxes();
void AnimsStartingCB();
void CreateBoardMuiBoxes();
void BoardStartingCB();
void CreateStatsbarMuiBoxes();
void StatsbarStartingCB();
void CreateMiscMuiBoxes();
void MiscStartingCB();
void CreateUserDetailsMuiBoxes();
void UserDetailsStartingCB();

// Blank screens, designer, in-game menu, first-run question, replay, tests.
void CreateBlankMuiBoxes();
void CreateDesignMuiBoxes();
void DesignStartingCB();
void CreateInGameMuiBoxes();
void InGameStartingCB();
void CreateAskCompLevelMuiBoxes();
void AskCompLevelStartingCB();
void CreateReplayMuiBoxes();
void ReplayStartingCB();
void ReplayTickCB();
void CreateReplaySettingsMuiBoxes();
void ReplaySettingsStartingCB();
void CreateGraphicsTestsMuiBoxes();
void GraphicsTestsStartingCB();
