// The Menu bar laid over most menu screens: Exit and Help at the top left,
// Options at the top right, Back at the bottom right and an invisible area
// over the maker's logo. Its callbacks carry the navigation the screens share;
// it sets the camera of the menus and saves the set-up screens' games before
// they are left.
//
// State: the box ids (valid for the screen change that made them).
#pragma once

extern int muiMenuOptions, muiMenuHelp, muiMenuExitGame, muiMenuLogo, muiMenuBack;

// The camera in use to restore after the menus: 0..11 the player's cameras,
// 12 the menu camera.
#define MENU_CAMERA 12
// The maker's web site, opened by the logo: the build's server host.
const char* MenuGetSiteAddress();

void DoCreateMenuMuiBoxes();
void CreateMenuMuiBoxes();
void CreateMenuMuiBoxesNoRemove();
// Forgets the box ids (before each change lays the bar afresh).
void MenuForgetBoxes();

void MenuStartingCB();
void MenuControlRestoreCamera();
void MenuSaveCurrentGame();

void MenuOptionsCB(signed char);
void MenuHelpCB(signed char);
void MenuExitGameCB(signed char);
void MenuLogoCB(signed char);
void MenuBackCB(signed char);
void MenuLogoAfterMsgCB(char result);
void MenuLogoGoOnline();
// The file name of picture 0 or 1 of an entry of the other-games table, in a
// buffer that the next call overwrites; null with an error for another pair.
char* MenuGetGameAdsPicFilenameCB(int ad, int picture);
