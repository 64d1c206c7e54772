// Stand-ins of the game's calls that the set-up and in-game screens make,
// until the game callbacks and the player pictures bring them.
//
// State: none.
#include "screens/players_pending.h"

#include "core/com_placeholder.h"
#include "game/cameras.h"
#include "game/pictures.h"
#include "game/reversi_board.h"
#include "game/reversi_flights.h"
#include "game/reversi_game_state.h"
#include "mui/mui_picture.h"
#include "screens/screens.h"

// Starts or resumes play and puts pictures on the photo boxes. GameBeginGame closes the menus
// first, then stops the logo and the camera glide, and starts the mover's clock when a move is
// awaited. The picture functions take the old texture off a box when they have none to attach.
void GameLeaveMenus() {
  QM_PLACEHOLDER("GameLeaveMenus");
  ScreensEnd();
}

void GameBeginGame() {
  QM_PLACEHOLDER("GameBeginGame");
  GameLeaveMenus();
  AnimStopLogo(1);
  CamerasTurnOffCatchup(-1);
  if (game_state == GAME_STATE_TO_PLAY || game_state == GAME_STATE_AWAIT_NET_MOVE) ReversiStartPlayerTimer();
}

void PicturesLoadCompOpponentToButton(int i, int box) {
  QM_PLACEHOLDER("PicturesLoadCompOpponentToButton");
  // An index outside 0..23, such as -1, gives null and so takes the removing branch.
  _ComGlDxTexture* t = i >= 0 && i < 24 ? PicturesGetCompPic(i) : nullptr;
  if (t)
    MuiPictureAttachTextureToButton(box, t, 0);
  else
    MuiPictureRemoveTextureFromButton(box);
}

void PicturesLoadUserPhotoToButton(char n, int box) {
  QM_PLACEHOLDER("PicturesLoadUserPhotoToButton");
  _ComGlDxTexture* t = n == 0 || n == 1 ? PicturesGetUserPic(n) : nullptr;
  if (t)
    MuiPictureAttachTextureToButton(box, t, 0);
  else
    MuiPictureRemoveTextureFromButton(box);
}

void PicturesReloadUserPhoto(char, char) { QM_PLACEHOLDER("PicturesReloadUserPhoto"); }
