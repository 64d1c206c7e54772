// The picture file that a saved game takes for each side, by player type.
#include "game/pictures.h"

#include "engine/comp_players.h"
#include "game/options.h"
#include "game/reversi_board.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Runs a table of game and player types and checks the picture name that each side gets. A local
// player takes a photo path from the options, a network opponent the path in mp_opp_pic_file, and
// a computer player a letter made from its number. The lookup reads globals, so each case sets its
// own before it asks for sides 0 and 1.
TEST(PicturesTest, EachSideNamesThePictureOfItsPlayer) {
  OptionsSetDefaults(2);
  snprintf(options.user.photo_file, sizeof options.user.photo_file, "/photos/user.jpg");
  snprintf(options.opponent.photo_file, sizeof options.opponent.photo_file, "/photos/second.bmp");
  snprintf(mp_opp_pic_file, sizeof mp_opp_pic_file, "/prefs/opponent.dat");
  struct Case {
    const char* name;
    uint32_t type, black, white;
    uint8_t swapped;
    int computer;
    const char* want[2];
  } cases[] = {
      {"single game", GAME_TYPE_SINGLE, 0, 1, 0, 2, {"/photos/user.jpg", "c.tga"}},
      {"last opponent", GAME_TYPE_LADDER, 1, 0, 0, 23, {"x.tga", "/photos/user.jpg"}},
      {"two players", GAME_TYPE_TWO_PLAYERS, 0, 0, 0, 0, {"/photos/user.jpg", "/photos/second.bmp"}},
      {"two players swapped", GAME_TYPE_TWO_PLAYERS, 0, 0, 1, 0, {"/photos/second.bmp", "/photos/user.jpg"}},
      {"network", GAME_TYPE_NETWORK, 2, 3, 0, 0, {"/photos/user.jpg", "/prefs/opponent.dat"}},
      {"bad player type", GAME_TYPE_SINGLE, 4, 1, 0, 24, {"", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game_type = c.type;
    player_type[0] = c.black;
    player_type[1] = c.white;
    options.two_players.colours_swapped = c.swapped;
    // Both sides get the number, so it reaches whichever one is the computer: 2 gives c.tga, 23
    // gives x.tga and 24 gives an empty name.
    computer_num[0] = computer_num[1] = c.computer;
    for (int side = 0; side < 2; side++) EXPECT_STREQ(PicturesGetPlayerFilename((char)side), c.want[side]);
  }
  EXPECT_STREQ(PicturesGetPlayerFilename(2), "");
  // These globals outlive the test, so later tests in the same process would otherwise start from
  // the last case.
  game_type = GAME_TYPE_NONE;
  player_type[0] = PLAYER_TYPE_LOCAL;
  player_type[1] = PLAYER_TYPE_COMPUTER;
  computer_num[0] = computer_num[1] = 0;
}

}  // namespace
