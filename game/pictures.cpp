// Player pictures (placeholder until the pictures land): no picture is loaded.
//
// State: none.
#include "game/pictures.h"

#include "core/com_placeholder.h"

_ComGlDxTexture* PicturesGetCompPic(int) {
  QM_PLACEHOLDER("PicturesGetCompPic");
  return nullptr;
}

_ComGlDxTexture* PicturesGetUserPic(char) {
  QM_PLACEHOLDER("PicturesGetUserPic");
  return nullptr;
}
