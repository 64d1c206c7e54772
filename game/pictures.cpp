// Player pictures: the picture file of each side (the textures are stand-ins
// until the pictures land: no picture is loaded).
//
// State: pic_file_str, mp_opp_pic_file.
#include "game/pictures.h"

#include "core/com_placeholder.h"
#include "engine/comp_players.h"
#include "game/options.h"
#include "game/reversi_board.h"

#include <cstdio>

char mp_opp_pic_file[1024];

static char pic_file_str[1024];

char* PicturesGetPlayerFilename(char side) {
  pic_file_str[0] = 0;
  if (side != 0 && side != 1) return pic_file_str;
  const char* file = "";
  switch (player_type[(int)side]) {
    case PLAYER_TYPE_COMPUTER:
      if (computer_num[(int)side] >= 0 && computer_num[(int)side] < COMP_PLAYERS_NUM)
        snprintf(pic_file_str, sizeof pic_file_str, "%c.tga", 'a' + computer_num[(int)side]);
      return pic_file_str;
    case PLAYER_TYPE_LOCAL:
      if (game_type == GAME_TYPE_TWO_PLAYERS) {
        int user_side = options.two_players.colours_swapped ? 1 : 0;
        file = side == user_side ? options.user.photo_file : options.opponent.photo_file;
      } else {
        file = options.user.photo_file;
      }
      break;
    case PLAYER_TYPE_NET_LOCAL: file = options.user.photo_file; break;
    case PLAYER_TYPE_NET_OPPONENT: file = mp_opp_pic_file; break;
  }
  snprintf(pic_file_str, sizeof pic_file_str, "%.*s", (int)sizeof pic_file_str - 1, file);
  return pic_file_str;
}

void PicturesDrawTollbrook(char) { QM_PLACEHOLDER("PicturesDrawTollbrook"); }

_ComGlDxTexture* PicturesGetCompPic(int) {
  QM_PLACEHOLDER("PicturesGetCompPic");
  return nullptr;
}

_ComGlDxTexture* PicturesGetUserPic(char) {
  QM_PLACEHOLDER("PicturesGetUserPic");
  return nullptr;
}
