// Functions of the game and of the menus that the network screens call and
// that are built elsewhere (stand-ins until they land; PLACEHOLDERS.md).
#pragma once

void GameBeginGame();
void GameLeaveMenus();
char GameTickMuiOff();
void PicturesLoadUserPhotoToButton(char n, int box);
void PicturesReloadUserPhoto(char n, char keep);
char PicturesUserPicOk(char n);
