// The screen of the maker's other games (screen_game_ads), the last one
// before the program ends: one game of a built-in catalogue of 12 with its
// title, four lines and two pictures, and "Get It !" (the game's page),
// "Tell A Friend" (the maker's page) and "Exit". Both pages open once the
// program has ended and left full screen. Each exit shows the next enabled
// entry; the index lives in the profile.
//
// State: the entry shown, the link data, the text scales, the Exit countdown,
// the two pictures and the picture-name callback.
#pragma once

#include <cstdint>

constexpr int GAME_ADS_COUNT = 12;

struct _GameAd {
  uint8_t enabled;
  char title[64];
  char description[4][128];
};

extern _GameAd game_ads[GAME_ADS_COUNT];
extern int32_t cur_game_ad;

extern char game_ads_buffer[512];

extern int muiGameAdsHomePage, muiGameAdsTellAFriend, muiGameAdsExit, muiGameAdsAlsoText, muiGameAdsTitle,
    muiGameAdsDesc1, muiGameAdsPic1, muiGameAdsDesc2, muiGameAdsDesc3, muiGameAdsDesc4, muiGameAdsPic2;

// Registers the screen (the next screen id) with its callbacks.
void GameAdsAddScreen();
void GameAdsSetGetPicFilenameCB(char* (*cb)(int ad, int picture));
// Base address (5..400 characters, ending in "/"), program id (5..63) and user
// name (1..79, else none) of the links; invalid data is refused and kept.
void GameAdsSetInternetLinksPath(const char* base, const char* program_id, const char* user_name);
// Text scales of the screen; a negative value keeps that one.
void GameAdsCustomiseAppearence(float scale_x, float scale_y);
// The next enabled entry after *ad (after cur_game_ad when null; a negative
// index counts as -1), stored in cur_game_ad and *ad, and returned.
int GameAdsGoOnToNextGameAd(int* ad);
char GameAdsSetCurGameAd(int ad);
// An entry that is never shown.
void GameAdsDisable(int ad);
// The short name of an entry's pictures ("<name>1.jpg", "<name>2.jpg" in the
// resource folder); null outside the catalogue.
const char* GameAdsGetPicName(int ad);

void GameAdsCreateGraphics();
void GameAdsDestroyGraphics();

void CreateGameAdsMuiBoxes();
void CreateGameAdsMuiBoxesNoRemove();
void DoCreateGameAdsMuiBoxes();
void GameAdsStartingCB();
void GameAdsTickCB();
void GameAdsHomePageCB(signed char);
void GameAdsTellAFriendCB(signed char);
void GameAdsExitCB(signed char);
// Quits; the link opens after the program has ended.
void GameAdsGoOnline();
void GameAdsDoGoOnline();

// The module back to its start (tests).
void GameAdsReset();
