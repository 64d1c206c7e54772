// Stand-ins for functions of the game and of the menus that the network
// screens call, until their own modules land.
//
// State: none.
#include "net/net_pending.h"

#include "core/com_placeholder.h"

void GameBeginGame() { QM_PLACEHOLDER("GameBeginGame"); }
void GameLeaveMenus() { QM_PLACEHOLDER("GameLeaveMenus"); }
char GameTickMuiOff() {
  QM_PLACEHOLDER("GameTickMuiOff");
  return 1;
}
void PicturesLoadUserPhotoToButton(char, int) { QM_PLACEHOLDER("PicturesLoadUserPhotoToButton"); }
void PicturesReloadUserPhoto(char, char) { QM_PLACEHOLDER("PicturesReloadUserPhoto"); }
char PicturesUserPicOk(char) {
  QM_PLACEHOLDER("PicturesUserPicOk");
  return 0;
}
