// Set-up blocks: their game stored and restored, victories, a new board type.
#include "game/cameras.h"
#include "game/options.h"
#include "game/players_options.h"
#include "game/reversi_board.h"
#include "tests/core/log_capture.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

namespace {

// Checks the set-up block that belongs to the current game type: how it is found, how it counts
// victories, stores a game, takes over restored computers and reacts to a new board type. The
// functions under test work on globals, chiefly options, game_type and the live board, so the
// fixture puts these into a known state before each test. The order in the set-up matters: the
// board type comes first, MiscCalcBoardType derives the size and rules from it, and only then can
// a new game lay its pieces.
class SetupBlockTest : public testing::Test {
 protected:
  void SetUp() override {
    OptionsSetDefaults(2);
    options.board_type = 0;
    MiscCalcBoardType();
    ReversiNewGame(1, 0);
  }
};

TEST_F(SetupBlockTest, EachGameTypeHasItsBlock) {
  game_type = GAME_TYPE_SINGLE;
  EXPECT_EQ(PlayersGetOptionsPtr(), &options.singles);
  game_type = GAME_TYPE_TWO_PLAYERS;
  EXPECT_EQ(PlayersGetOptionsPtr(), &options.two_players);
  game_type = GAME_TYPE_DEMO;
  EXPECT_EQ(PlayersGetOptionsPtr(), &options.demo);
  // The capture starts after the three valid lookups, so the message it finds can only come from
  // the ladder lookup.
  LogCapture log;
  game_type = GAME_TYPE_LADDER;
  EXPECT_EQ(PlayersGetOptionsPtr(), nullptr);
  EXPECT_TRUE(log.Has("PlayersGetOptionsPtr", "Invalid game type 1"));
}

TEST_F(SetupBlockTest, VictoriesCountForThePanelThatPlayedTheWinner) {
  struct Case {
    // The panel is the winning colour, exchanged when the colours are swapped: swapped 1 with
    // winner 1 counts for wins1, swapped 1 with winner 0 for wins2. A winner of 2 is neither
    // colour and counts for no one.
    uint8_t colours_swapped, winner;
    int wins1, wins2;
  } cases[] = {{0, 0, 1, 0}, {0, 1, 0, 1}, {1, 1, 1, 0}, {1, 0, 0, 1}, {0, 2, 0, 0}, {1, 2, 0, 0}};
  game_type = GAME_TYPE_SINGLE;
  for (const Case& c : cases) {
    options.singles.colours_swapped = c.colours_swapped;
    options.singles.wins1 = options.singles.wins2 = 0;
    winner = c.winner;
    PlayersAddGameStats();
    EXPECT_EQ(options.singles.wins1, c.wins1) << (int)c.colours_swapped << " " << (int)c.winner;
    EXPECT_EQ(options.singles.wins2, c.wins2) << (int)c.colours_swapped << " " << (int)c.winner;
  }
}

TEST_F(SetupBlockTest, AStoredGameKeepsItsBoardTypeSlotAndScore) {
  game_type = GAME_TYPE_SINGLE;
  options.board_type = 3;
  // The size must follow the new type before the new game starts, or the pieces would be laid for
  // the board of type 0.
  MiscCalcBoardType();
  ReversiNewGame(0, 0);
  options.singles.wins1 = 4;
  options.singles.wins2 = 2;
  PlayersSaveGame();
  EXPECT_EQ(options.singles.stored_valid[3], 1);
  EXPECT_EQ(options.singles.stored_valid[0], 0);
  // The board type is also the index of the slot, so a block holds one stored game for each type.
  const _StoredGame& g = options.singles.stored_games[3];
  EXPECT_EQ(g.board_type, 3);
  EXPECT_EQ(g.game_type, (uint32_t)GAME_TYPE_SINGLE);
  EXPECT_EQ(memcmp(g.board, board_slot, sizeof g.board), 0);
  EXPECT_EQ(options.singles.saved_wins[0], 4);
  EXPECT_EQ(options.singles.saved_wins[1], 2);
  // Another game type's block is untouched; ladder and league games store nothing here.
  EXPECT_EQ(options.demo.stored_valid[3], 0);
  // Type 4 is used because slot 3 is already valid and could not show whether this save wrote
  // anything.
  game_type = GAME_TYPE_LADDER;
  options.board_type = 4;
  PlayersSaveGame();
  EXPECT_EQ(options.singles.stored_valid[4], 0);
  // The first board type has its slot too.
  game_type = GAME_TYPE_SINGLE;
  options.board_type = 0;
  PlayersSaveGame();
  EXPECT_EQ(options.singles.stored_valid[0], 1);
}

// After a demo under the rotating camera the camera used before it comes back;
// one outside the presets (a profile file's) gives the first.
TEST_F(SetupBlockTest, TheDemoGivesBackTheCameraUsedBeforeIt) {
  game_type = GAME_TYPE_DEMO;
  options.demo.demo_rotate_view = 1;
  // The pairs sit on both edges of the valid range: the last preset is kept, while the number just
  // after it and -1 both fall back to 0.
  for (auto [stored, back] : {std::pair{3, 3}, {CAMERA_NUM_PRESETS - 1, CAMERA_NUM_PRESETS - 1},
                              {CAMERA_NUM_PRESETS, 0}, {-1, 0}}) {
    // Set again for each pair, because the last two both expect 0 and a call that did nothing
    // would otherwise pass on the result before it.
    options.current_camera = 11;
    options.demo.demo_camera = stored;
    PlayersRestoreCameraAfterDemo();
    EXPECT_EQ(options.current_camera, back) << stored;
  }
}

TEST_F(SetupBlockTest, ARestoredGameTakesItsComputersIntoTheBlock) {
  game_type = GAME_TYPE_DEMO;
  computer_num[0] = 5;
  computer_num[1] = 17;
  options.demo.wins1 = 3;
  options.demo.wins2 = 1;
  options.demo.colours_swapped = 0;
  EXPECT_EQ(PlayersAfterLoadedGame(), 0u);
  EXPECT_EQ(options.demo.computer1, 5);
  EXPECT_EQ(options.demo.computer2, 17);
  EXPECT_EQ(options.demo.wins1, 0);
  EXPECT_EQ(options.demo.wins2, 0);
  // The block is kept by panel and computer_num by colour. With the colours swapped, black's
  // computer 5 therefore goes to computer2 and white's 17 to computer1.
  options.demo.colours_swapped = 1;
  PlayersAfterLoadedGame();
  EXPECT_EQ(options.demo.computer1, 17);
  EXPECT_EQ(options.demo.computer2, 5);
  // Other game types change nothing.
  game_type = GAME_TYPE_LEAGUE;
  // A nonzero count is planted in another block, since a call that wrongly cleared it could not be
  // seen from 0.
  options.singles.wins1 = 9;
  PlayersAfterLoadedGame();
  EXPECT_EQ(options.singles.wins1, 9);
}

// A changed board type always starts a new game of its size and rules, also
// when the size stays (Reversi to Anti-Reversi on the same board).
TEST_F(SetupBlockTest, ANewBoardTypeStartsANewGameOfItsSizeAndRules) {
  struct Case {
    int from, to, size;
  } cases[] = {{0, 5, 8}, {5, 0, 8}, {2, 7, 10}, {0, 2, 10}, {4, 3, 7}, {8, 9, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    options.board_type = (int8_t)c.from;
    MiscCalcBoardType();
    ReversiNewGame(0, 0);
    // This and the next three lines make the old game look half played, so that each value checked
    // below has something to be reset from.
    board_slot[0] = 1;
    moves_played = 7;
    game_state = GAME_STATE_FLIPPING;
    game_in_progress = 1;
    options.board_type = (int8_t)c.to;
    PlayersNewBoardType();
    EXPECT_EQ(BOARD_SIZE, c.size);
    EXPECT_EQ(calc_anti, c.to >= 5 ? 1 : 0);
    // Half the squares rounded up, which matters on odd boards: 7 x 7 gives (49 + 1) / 2 = 25.
    EXPECT_EQ(space_in_holder, (c.size * c.size + 1) / 2);
    EXPECT_EQ(moves_played, 0u);
    EXPECT_EQ(game_state, (uint32_t)GAME_STATE_NEW);
    EXPECT_EQ(game_in_progress, 0);
    EXPECT_EQ(board_slot[0], SQUARE_EMPTY);
    int pieces = 0;
    for (int i = 0; i < BOARD_SQUARES; i++) pieces += board_slot[i] != SQUARE_EMPTY;
    // Odd boards start with a filled 3 x 3 centre, even ones with 2 x 2.
    EXPECT_EQ(pieces, c.size % 2 ? 9 : 4);
  }
}

}  // namespace
