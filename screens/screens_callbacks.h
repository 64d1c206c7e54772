// The callbacks that the screen table registers, by screen: each screen's
// Create callback (its Mui boxes), its Starting callback and, for some, its
// Tick callback. The screens of the menus (screens/) are registered straight
// from these names; those of the competitions and the network lie above the
// menus and reach the table through _ScreensUpperCalls (screens/screens.h),
// which the executable fills with the names below them. Each screen's own
// header may declare its callbacks again.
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

// Above the menus (filled into _ScreensUpperCalls): the ladder and league
// screens (competitions/), the matchup and multiplayer screens (net/).
void CreateLadderMuiBoxes();
void LadderStartingCB();
void CreateTbSelectMuiBoxes();
void TbSelectControlStartingCB();
void TbSelectControlTickCB();
void CreateTbGetIpMuiBoxes();
void TbGetIpControlStartingCB();
void TbGetIpControlTickCB();
void CreateTbServerMuiBoxes();
void TbServerControlStartingCB();
void TbServerControlTickCB();
void CreateMpMuiBoxes();
void MpStartingCB();
void CreateMpServerMuiBoxes();
void MpServerControlStartingCB();
void MpServerControlTickCB();
void CreateMpClientMuiBoxes();
void MpClientControlStartingCB();
void MpClientControlTickCB();
void CreateMpPregameMuiBoxes();
void MpPregameStartingCB();
void MpPregameTickCB();
void CreateMpPausedMuiBoxes();
void MpPausedStartingCB();
void MpPausedTickCB();
void CreateLeagueSelectMuiBoxes();
void LeagueSelectStartingCB();
void CreateLeaguePlayersMuiBoxes();
void LeaguePlayersStartingCB();
void CreateLeagueNewMuiBoxes();
void LeagueNewStartingCB();
void CreateLeagueTableMuiBoxes();
void LeagueTableStartingCB();
void LeagueTableTickCB();
void CreateLeagueScheduleMuiBoxes();
void LeagueScheduleStartingCB();
void LeagueScheduleTickCB();
void CreateLeagueUsergameMuiBoxes();
void LeagueUsergameStartingCB();
void LeagueUsergameTickCB();

// The other-games screen (net/): registers screen_game_ads after the table.
void GameAdsAddScreen();

// What the Menu bar and the main menu call above the menus (filled into
// _ScreensUpperCalls). Box callbacks take Mui's signed char.
void MpQuitCB(signed char);
void MpServerQuitCB(signed char);
void MpClientQuitCB(signed char);
void MpPregameQuitCB(signed char);
void MpPausedQuitCB(signed char);
void LeagueSelectQuitCB(signed char);
void LeagueSelectOptionsCB(signed char);
// The other-games screen: text scales (negative keeps one), link data, the
// next enabled entry after *ad (stored back and returned), the picture-name
// callback, an entry that is never shown, and an entry's short name for its
// pictures (null outside the catalogue).
void GameAdsCustomiseAppearence(float scale_x, float scale_y);
void GameAdsSetInternetLinksPath(const char* base, const char* program_id, const char* user_name);
int GameAdsGoOnToNextGameAd(int* ad);
void GameAdsSetGetPicFilenameCB(char* (*cb)(int ad, int picture));
void GameAdsDisable(int ad);
const char* GameAdsGetPicName(int ad);

// Set-up blocks and graphics tests, used by the main menu and the first run.
void PlayersLoadGame();
