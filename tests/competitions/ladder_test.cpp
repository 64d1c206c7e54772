// The ladder: the user's rung and rows, the record made ready for a match,
// the level changes of decided matches, colours within a match, the stored
// game and score across a restart, and the top of the ladder.
#include "tests/competitions/competitions_fixture.h"
#include "tests/game/game_helpers.h"

#include <cstring>

namespace {

// Plays whole matches without a screen: Fill makes the record and players ready, Game ends one
// game with a given result, and LadderNextMatchCB goes on to the next match through the recorder.
class Ladder : public CompetitionsTest {
 protected:
  // Another type of game is current at the start, so the first preparation meets the record as
  // when the user arrives from elsewhere.
  void SetUp() override {
    CompetitionsTest::SetUp();
    game_type = GAME_TYPE_SINGLE;
  }

  static float S(int i) { return CompPlayersGetLevel(i, options.computer_level); }
  static _LadderRecord& R() { return *LadderGetCurrentRecord(); }
  // The level the user has earned on this board type, as distinct from the record's rung_level,
  // which is the level the current match was set up with.
  static float& Level() { return options.user.levels[options.board_type]; }

  // The screen is filled: the record is made ready and the players set.
  static void Fill() {
    // The opponent must be settled by the preparation before the players are set from it.
    LadderPrepareCurrentRecord();
    LadderSetupForGame();
  }

  // A game of the match ends: 'u' the user wins, 'c' the computer, 'd' a draw.
  static void Game(char result) {
    // The winner is given by colour, so the user's index follows colours_swapped: when swapped,
    // 'u' gives winner 1 and 'c' gives 0. It is worked out before LadderGameOver, which may swap
    // the colours for the next game.
    const int user = R().colours_swapped ? 1 : 0;
    winner = (uint8_t)(result == 'd' ? WINNER_DRAW : result == 'u' ? user : 1 - user);
    game_over = 1;
    LadderGameOver();
  }

  // The first pair of neighbours that share a strength at the current level, or -1.
  static int SharedPair() {
    // Strengths count as equal when they agree after scaling by 10000 and dropping the rest:
    // 0.51234 and 0.51237 would both give 5123. The loop ends one short of the last opponent
    // because it looks at i + 1.
    for (int i = 0; i + 1 < COMP_PLAYERS_NUM; i++)
      if ((int)(S(i) * 10000.0f) == (int)(S(i + 1) * 10000.0f)) return i;
    return -1;
  }
};

// In the expected rows, -1 marks the user's own place. Rung 10 sits in the middle, with 12 and 11
// above and 10 and 9 below. Near either end the window stops at the ladder's edge and the user's
// row moves instead: row 4 below the ladder, row 0 at rung 23.
TEST_F(Ladder, TheRungsRowsFollowTheUsersPlace) {
  struct Case {
    int rung;
    int rows[LADDER_ROWS];
    int user_row;
  } cases[] = {
      {-1, {3, 2, 1, 0, -1}, 4},    {0, {3, 2, 1, -1, 0}, 3},       {1, {3, 2, -1, 1, 0}, 2},
      {10, {12, 11, -1, 10, 9}, 2}, {21, {23, 22, -1, 21, 20}, 2},  {22, {23, -1, 22, 21, 20}, 1},
      {23, {-1, 23, 22, 21, 20}, 0},
  };
  options.computer_level = 2;
  for (const Case& c : cases) {
    // Rung -1 has no opponent to take a strength from, so level 0.0 is used for below the ladder.
    R().rung_level = c.rung < 0 ? 0.0f : S(c.rung);
    LadderCalcUsersPos();
    EXPECT_EQ(ld_user_comp_pos, c.rung);
    EXPECT_EQ(std::vector<int>(ld_comps, ld_comps + LADDER_ROWS), std::vector<int>(c.rows, c.rows + LADDER_ROWS))
        << "rung " << c.rung;
    EXPECT_EQ(ld_user_id, c.user_row);
  }
}

TEST_F(Ladder, ALevelCopiedFromAStrengthReachesThatRungOrTheHigherOfTwoThatShareIt) {
  for (int d = 0; d < 4; d++) {
    options.computer_level = (uint8_t)d;
    for (int i = 0; i < COMP_PLAYERS_NUM; i++) {
      R().rung_level = S(i);
      LadderCalcUsersPos();
      // The bound is tested first so that the strength above the last opponent is never asked for.
      // The comparison is the same as in SharedPair.
      const bool shared_above = i + 1 < COMP_PLAYERS_NUM && (int)(S(i + 1) * 10000.0f) == (int)(S(i) * 10000.0f);
      EXPECT_EQ(ld_user_comp_pos, shared_above ? i + 1 : i) << "level " << d << ", opponent " << i;
    }
    // Just under the lowest strength: below the ladder.
    R().rung_level = S(0) - 0.001f;
    LadderCalcUsersPos();
    EXPECT_EQ(ld_user_comp_pos, -1);
  }
  options.computer_level = 3;
  // Guards the shared-strength cases of the decided-match test, which need a real pair at this
  // level.
  EXPECT_GE(SharedPair(), 0) << "the hardest level has opponents of one strength";
}

// From rung 5 the opponents allowed are 5 and 6: 30 and 7 come down to 6, while -3 and 3 come up
// to 5. A direction is dropped when it points past an end, upwards at rung 23 or downwards from
// below the ladder, and is otherwise kept, as with rungs 5 and 12.
TEST_F(Ladder, TheMatchIsAgainstTheUsersRungOrTheOneAbove) {
  struct Case {
    int opponent, direction, rung;
    int opponent_after, direction_after;
  } cases[] = {
      {0, 0, -1, 0, 0},  {30, 0, 5, 6, 0},  {-3, 0, 5, 5, 0},   {23, 1, 23, 23, 0}, {0, -1, -1, 0, 0},
      {7, 0, 5, 6, 0},   {3, 0, 5, 5, 0},   {6, 0, 5, 6, 0},    {5, 1, 5, 5, 1},    {12, -1, 12, 12, -1},
  };
  options.computer_level = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "opponent " << c.opponent << ", rung " << c.rung);
    _LadderRecord& r = R();
    // A stored game would bring back its own opponent and score over the values set here.
    r.game_saved = 0;
    r.opponent = c.opponent;
    r.direction = (int8_t)c.direction;
    // A leftover win, there to show that the preparation clears the score for a new match.
    r.user_wins = 1;
    r.rung_level = c.rung < 0 ? 0.0f : S(c.rung);
    game_over = game_in_progress = 0;
    game_type = GAME_TYPE_SINGLE;
    LadderPrepareCurrentRecord();
    EXPECT_EQ(r.opponent, c.opponent_after);
    EXPECT_EQ(r.direction, c.direction_after);
    EXPECT_EQ(ld_user_comp_pos, c.rung);
    EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_LADDER);
    EXPECT_EQ(r.user_wins, 0) << "a fresh match";
  }
}

// The level moves in two stages. When a match is decided the user's level changes, but the
// record's rung_level keeps its old value; LadderNextMatchCB then copies the new level into the
// record and picks the next opponent. For a level earned elsewhere, beating opponent 0 would lead
// to 1, but the user's rung is 10, so the next opponent is 10.
TEST_F(Ladder, ADecidedMatchMovesTheLevelAndTheNextOpponent) {
  struct Case {
    const char* what;
    int computer_level;
    int rung;            // of the record; -1 below the ladder; 100: the first shared pair's upper
    int opponent;        // -1: the shared pair's lower; -2: its upper
    float user_level;    // -1: the rung's strength; -2: opponent 10's; -3: opponent 0's
    const char* games;
    const char* message; // "" for no popup
    int level_of;        // the user's level afterwards is this opponent's strength (-1: 0.0, 99: unchanged)
    int next_opponent;   // -1 / -2 as above
  } cases[] = {
      {"challenge won from below", 2, -1, 0, 0.0f, "uu", "Level Up !", 0, 1},
      {"challenge lost", 2, 4, 5, -1, "cc", "Your level has remained unchanged.", 99, 4},
      {"challenge lost from below", 2, -1, 0, 0.0f, "ucc", "Your level has remained unchanged.", 99, 0},
      {"defence won", 2, 4, 4, -1, "uu", "Level position kept ok.", 99, 5},
      {"defence lost", 2, 4, 4, -1, "cuc", "Your level has gone down.", 3, 3},
      {"defence of rung 0 lost", 2, 0, 0, -1, "cc", "Your level has gone down.", -1, 0},
      {"top defended", 2, 23, 23, -1, "uu", "You have remained at the top of the ladder.", 99, 23},
      {"a record never played, the level earned elsewhere", 2, -1, 0, -2, "uu", "", 99, 10},
      {"a challenge won at the level already held", 2, -1, 0, -3, "uu", "", 99, 1},
      {"shared strengths: the won challenge leads to a defence", 3, 100, -1, 0.0f, "uu", "Level Up !", -3, -2},
      {"shared strengths: a lost defence changes nothing", 3, 100, -2, -1, "cc", "", 99, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before anything else in the loop, because the strengths, the shared pair and the record
    // looked up below depend on it.
    options.computer_level = (uint8_t)c.computer_level;
    const int pair = SharedPair();
    // Turns the table's -1 and -2 into the lower and upper opponent of the shared pair; other
    // numbers stand for themselves.
    auto who = [pair](int v) { return v == -1 ? pair : v == -2 ? pair + 1 : v; };
    const int rung = c.rung == 100 ? (c.opponent == -1 ? pair : pair + 1) : c.rung;
    _LadderRecord& r = R();
    // Several cases use the same record, so it is zeroed to lose the last case's score and stored
    // game.
    std::memset(&r, 0, sizeof r);
    r.rung_level = rung < 0 ? 0.0f : S(rung);
    r.opponent = who(c.opponent);
    // The negative values are markers and not levels. They can be compared exactly because they
    // are small whole numbers, which a float holds without rounding.
    Level() = c.user_level == -1.0f   ? S(rung)
              : c.user_level == -2.0f ? S(10)
              : c.user_level == -3.0f ? S(0)
                                      : c.user_level;
    // The shared pair's challenge is from the rung below it.
    if (c.opponent == -1) {
      // Winning here raises the level to the pair's strength, which counts as the upper rung of
      // the two. The next opponent, one above the one beaten, is then the user's own rung, so the
      // next match is a defence.
      r.rung_level = S(pair - 1);
      Level() = S(pair - 1);
    }
    const float before = Level();
    rec = {};
    Fill();
    // The preparation must accept the case's opponent as it is; otherwise the games below would
    // test a different match.
    ASSERT_EQ(r.opponent, who(c.opponent));
    // Each string stops at the second win of one side. Game looks up the user's colour afresh each
    // time, as it changes between games.
    for (char g : std::string(c.games)) Game(g);

    EXPECT_EQ(rec.starts.back(), kLadder);
    if (c.message[0]) {
      ASSERT_EQ(rec.popups.size(), 1u);
      EXPECT_EQ(rec.popups[0].first, "Ladder Match Over");
      EXPECT_EQ(rec.popups[0].second, c.message);
    } else {
      EXPECT_TRUE(rec.popups.empty());
    }
    // 99 stands for no change, -1 for 0.0 and -3 for the shared pair's strength. The levels are
    // copied and not calculated, so exact equality holds.
    const float expected = c.level_of == 99 ? before : c.level_of == -1 ? 0.0f : c.level_of == -3 ? S(pair) : S(c.level_of);
    EXPECT_EQ(Level(), expected);
    EXPECT_EQ(r.rung_level, before) << "the rows keep this match's rung until the next match";
    EXPECT_TRUE(r.user_wins == 2 || r.computer_wins == 2);

    // The refill goes through the ladder_do_starting seam to RecLadderFill, which counts it and
    // prepares the record for the checks that follow.
    LadderNextMatchCB(0);
    EXPECT_EQ(rec.ladder_fills, 1);
    EXPECT_EQ(r.opponent, who(c.next_opponent));
    EXPECT_EQ(r.user_wins + r.computer_wins, 0);
    EXPECT_EQ(r.direction, 0);
    EXPECT_EQ(r.rung_level, Level());
    EXPECT_EQ(r.game_saved, 1);
    EXPECT_EQ(game_over, 0);
  }
}

// Starting unswapped, the first four results flip the colours to 1, 0, 1 and 0, draws included.
// The last win makes it 2 to 1 and decides the match, so the colours stay at 0.
TEST_F(Ladder, ColoursChangeAfterEveryUndecidedGameAndDrawsCountForNobody) {
  options.computer_level = 1;
  Fill();
  _LadderRecord& r = R();
  struct Step {
    char result;
    int user_wins, computer_wins, swapped;
  } steps[] = {{'u', 1, 0, 1}, {'d', 1, 0, 0}, {'d', 1, 0, 1}, {'c', 1, 1, 0}, {'u', 2, 1, 0}};
  for (const Step& s : steps) {
    // The user plays the record's colour against the opponent.
    Fill();
    // Read before the game ends, because the result may flip the colours.
    const int user = r.colours_swapped;
    EXPECT_EQ(player_type[user], (uint32_t)PLAYER_TYPE_LOCAL);
    EXPECT_EQ(player_type[1 - user], (uint32_t)PLAYER_TYPE_COMPUTER);
    EXPECT_EQ(computer_num[1 - user], r.opponent);
    EXPECT_STREQ(player_first_name[user], "Ada");
    EXPECT_STREQ(player_first_name[1 - user], comp_players[r.opponent].first_name);
    Game(s.result);
    game_over = 0;
    EXPECT_EQ(r.user_wins, s.user_wins);
    EXPECT_EQ(r.computer_wins, s.computer_wins);
    EXPECT_EQ(r.colours_swapped, s.swapped) << "after '" << s.result << "'";
  }
  EXPECT_EQ(rec.popups.size(), 1u) << "only the decided match says anything";
}

TEST_F(Ladder, TheGameAndScoreSurviveLeavingAndARestart) {
  options.computer_level = 2;
  // Level, rung and opponent agree on 6, a defence of the user's own rung, so the preparation has
  // nothing to correct.
  Level() = S(6);
  R().rung_level = S(6);
  R().opponent = 6;
  Fill();
  // A game under way is left with Escape: stored, then played elsewhere.
  ReversiNewGame(0, 0);
  game_type = GAME_TYPE_LADDER;
  TestPlayFirstLegal();
  TestPlayFirstLegal();
  TestPlayFirstLegal();
  // The score is set after Fill, which would clear it for a fresh match, and before LadderSave,
  // which stores it with the game.
  R().user_wins = 1;
  R().colours_swapped = 1;
  LadderSave();
  // A copy, so that the board can still be compared after the current game has been replaced.
  _StoredGame stored = R().game;
  ReversiNewGame(1, 0);
  game_type = GAME_TYPE_SINGLE;
  // The live values are spoiled on purpose: 6, 1 and 1 can only return from the saved ones.
  R().opponent = 9;
  R().user_wins = 0;
  R().colours_swapped = 0;

  Fill();
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_LADDER);
  EXPECT_EQ(moves_played, 3u);
  EXPECT_EQ(std::memcmp(board_slot, stored.board, sizeof board_slot), 0);
  EXPECT_EQ(R().opponent, 6);
  EXPECT_EQ(R().user_wins, 1);
  EXPECT_EQ(R().colours_swapped, 1);
  EXPECT_EQ(player_type[1], (uint32_t)PLAYER_TYPE_LOCAL);

  // A decided match is still decided after a restart: its game keeps its
  // game-over flag and the score comes back with it.
  game_in_progress = 0;
  game_over = 1;
  R().user_wins = 2;
  LadderSave();
  // A new game replaces the finished one, so the game-over flag seen after Fill must come from the
  // record.
  ReversiNewGame(1, 0);
  R().user_wins = 0;
  Fill();
  EXPECT_EQ(game_over, 1);
  EXPECT_EQ(R().user_wins, 2);

  // Another board type has its own record.
  options.board_type = 3;
  // The new board type has to reach the board's dimensions before a new game is laid out.
  MiscCalcBoardType();
  game_over = 0;
  ReversiNewGame(1, 0);
  Fill();
  EXPECT_EQ(LadderGetCurrentRecord(), &options.ladder[2][3]);
  EXPECT_EQ(R().user_wins, 0);
  EXPECT_EQ(R().opponent, 0);
}

// Opponent 23 with direction 1 asks for a 24th rung that doesn't exist, so the callback
// congratulates the user and the preparation then returns the opponent to 23.
TEST_F(Ladder, PassingTheTopSaysSoByTheComputerLevel) {
  struct Case {
    int level;
    const char* title;
    const char* starts;
  } cases[] = {{3, "Amazing !", "You have reached the maximum level possible in this game.\n\n\nCongratulations !"},
               {2, "Wow !", "You have beaten the best normal computer players"},
               {1, "Congratulations !", "You have beaten the top easy computer player"},
               {0, "Congratulations !", "You have beaten the top very easy computer player"}};
  for (const Case& c : cases) {
    options.computer_level = (uint8_t)c.level;
    rec = {};
    R().opponent = 23;
    R().direction = 1;
    Level() = S(23);
    game_type = GAME_TYPE_LADDER;
    LadderNextMatchCB(0);
    ASSERT_EQ(rec.popups.size(), 1u);
    EXPECT_EQ(rec.popups[0].first, c.title);
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // message's opening words.
    EXPECT_EQ(rec.popups[0].second.rfind(c.starts, 0), 0u) << rec.popups[0].second;
    EXPECT_EQ(R().opponent, 23) << "the preparation brings it back";
  }
  // The recorder still holds the last case's message, that of level 0, which must also point to
  // the menu.
  EXPECT_NE(rec.popups[0].second.find("\n\nGo to the \"Options\" -> \"Misc.\" menu"), std::string::npos);
}

// Computer level 7 has no record, so each entry point must return early, without starting a screen
// or showing a popup.
TEST_F(Ladder, NothingHappensWithoutARecord) {
  options.computer_level = 7;
  EXPECT_EQ(LadderGetCurrentRecord(), nullptr);
  game_type = GAME_TYPE_LADDER;
  winner = 0;
  LadderGameOver();
  LadderNextMatchCB(0);
  Fill();
  LadderSave();
  EXPECT_TRUE(rec.starts.empty());
  EXPECT_TRUE(rec.popups.empty());
}

TEST_F(Ladder, AGameIsStoredInTheRecordOfItsLevelAndBoardType) {
  options.computer_level = 1;
  options.board_type = 2;
  MiscCalcBoardType();
  ReversiNewGame(0, 0);
  game_type = GAME_TYPE_SINGLE;
  // With a Singles game current nothing may be written to the ladder's record; the same call
  // stores it once the type is changed below.
  LadderSave();
  EXPECT_EQ(options.ladder[1][2].game_saved, 0);
  game_type = GAME_TYPE_LADDER;
  _LadderRecord& r = options.ladder[1][2];
  r.opponent = 7;
  r.direction = 1;
  r.user_wins = 1;
  r.computer_wins = 0;
  r.colours_swapped = 1;
  LadderSave();
  EXPECT_EQ(r.game_saved, 1);
  EXPECT_EQ(r.saved_opponent, 7);
  // The direction, the user's wins, the computer's wins and the swapped colours, with the values
  // set above.
  const uint8_t state[4] = {1, 1, 0, 1};
  EXPECT_EQ(memcmp(r.saved_state, state, 4), 0);
  EXPECT_EQ(r.game.board_type, 2);
  EXPECT_EQ(options.ladder[0][2].game_saved, 0);
}

}  // namespace
