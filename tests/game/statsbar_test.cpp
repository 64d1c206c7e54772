// The status bar's arithmetic: its viewport and the game's beside it at the top
// and the bottom, the replay player's two viewports, the column aspect, and
// where each group of texts goes with its highlight.
#include "game/statsbar.h"

#include "core/com_text.h"
#include "game/board_geometry.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_clock.h"
#include "graphics/com_gl_display.h"
#include "mui/mui.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Each test sets the window size, the options and the game's globals, lets the status bar work out
// its viewports or its layout, and compares the numbers. Setup starts from a default profile on
// the 8x8 board in language 0. Teardown puts back the language, the mover and the game-over flag,
// since tests here change them and later ones read the same globals.
class Statsbar : public testing::Test {
 protected:
  void SetUp() override {
    OptionsSetDefaults(2);
    options.board_type = 0;
    MiscCalcBoardType();
    ReversiSetModelPositions();
    StatsbarReset();
    LangSetCurrentLanguage(0);
  }
  void TearDown() override {
    ComGlDisplayReset();
    StatsbarReset();
    game_over = 0;
    player = 0;
    LangSetCurrentLanguage(0);
  }
  // Call this before StatsbarUpdateViewports: the bar's height in pixels depends on the ratios,
  // which follow from WIDTH and HEIGHT.
  static void Window(int w, int h) {
    WIDTH = w;
    HEIGHT = h;
    MuiCalcRatios();
  }
  static bool Is(const _ComGlDxViewport& v, int x, int y, int w, int h) {
    return v.x == x && v.y == y && v.w == w && v.h == h;
  }
};

TEST_F(Statsbar, ViewportsAtTheTopAndTheBottom) {
  // In the bottom case the game keeps 768 - 32 = 736 rows and the bar starts there, one row taller
  // than its 32. The replay takes off its buttons first: 768 - 38 - 32 = 698 is the bar's top, and
  // the board gets 699 rows, so the two share one. Without a replay bar only the buttons count:
  // 480 - 24 + 1 = 457, though the bar's own viewport is still filled in.
  struct Case {
    const char* name;
    int w, h, height;
    uint8_t position, mode, replay_bar;
    int main[4], bar[4], replay_main[4], replay_bar_vp[4];
  } cases[] = {
      // 1024 x 768: y_ratio 1.6, a height of 20 is 32 pixels; the replay's buttons take 38.
      {"bottom", 1024, 768, 20, 1, 2, 1, {0, 0, 1024, 736}, {0, 736, 1024, 33}, {0, 0, 1024, 699}, {0, 698, 1024, 32}},
      {"top", 1024, 768, 20, 0, 2, 1, {0, 32, 1024, 736}, {0, 0, 1024, 33}, {0, 32, 1024, 699}, {0, 0, 1024, 32}},
      // Blended over the game, the replay's board keeps the whole height above its buttons.
      {"bottom blended", 1024, 768, 20, 1, 1, 1, {0, 0, 1024, 736}, {0, 736, 1024, 33}, {0, 0, 1024, 731},
       {0, 698, 1024, 32}},
      {"top, no replay bar", 640, 480, 30, 0, 2, 0, {0, 30, 640, 450}, {0, 0, 640, 31}, {0, 0, 640, 457},
       {0, 0, 640, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window(c.w, c.h);
    options.statsbar_height = c.height;
    options.statsbar_position = c.position;
    options.statsbar_mode = c.mode;
    options.replay_statsbar = c.replay_bar;
    StatsbarUpdateViewports();
    EXPECT_TRUE(Is(main_viewport, c.main[0], c.main[1], c.main[2], c.main[3]));
    EXPECT_TRUE(Is(sb_viewport, c.bar[0], c.bar[1], c.bar[2], c.bar[3]));
    EXPECT_TRUE(Is(replay_main_viewport, c.replay_main[0], c.replay_main[1], c.replay_main[2], c.replay_main[3]))
        << replay_main_viewport.x << " " << replay_main_viewport.y << " " << replay_main_viewport.w << " "
        << replay_main_viewport.h;
    EXPECT_TRUE(Is(replay_statsbar_viewport, c.replay_bar_vp[0], c.replay_bar_vp[1], c.replay_bar_vp[2],
                   c.replay_bar_vp[3]));
    EXPECT_EQ(sb_state.sb_needs_updating, 4);
  }
}

TEST_F(Statsbar, ColumnAspectAndIconScales) {
  Window(640, 480);
  // The aspect fits height / 30 with a ceiling of 1: 60 and 30 both give 1, and 15 gives 0.5. The
  // scales checked after the loop are those for the last height, 15.
  for (auto [height, aspect] : {std::pair{60, 1.0f}, {30, 1.0f}, {15, 0.5f}}) {
    options.statsbar_height = height;
    StatsbarUpdateViewports();
    EXPECT_FLOAT_EQ(sb_state.sb_col_aspect, aspect) << height;
  }
  EXPECT_FLOAT_EQ(sb_state.sb_piece_size_mult_x, 8 * 0.12f * 0.125f);
  EXPECT_FLOAT_EQ(sb_state.sb_piece_size_mult_yz, 2.0f);
}

TEST_F(Statsbar, GroupsMoveInwardsOnlyForWhatIsShown) {
  Window(640, 480);
  options.statsbar_height = 30;
  StatsbarUpdateViewports();
  std::strcpy(player_first_name[0], "Ada");
  std::strcpy(player_last_name[0], "Lovelace");
  std::strcpy(player_first_name[1], "Bruno");
  // An empty last name makes the layout fall back to the first name for this player.
  player_last_name[1][0] = 0;
  ReversiNewGame(0, 0);
  options.first_names_only = 0;

  _StatsbarLayout l;
  StatsbarGetLayout(&l);
  // Offsets are in units of half the window's width, hence the factor 320 for 640 pixels. The
  // right side mirrors the left, as 640 minus the same offset.
  const float s = piece_width * sb_state.sb_piece_size_mult_x * 1.3f;
  EXPECT_FLOAT_EQ(l.icon_size, s);
  EXPECT_FLOAT_EQ(l.counts_x[0], s * 2.6f * 320);
  EXPECT_FLOAT_EQ(l.counts_x[1], 640 - s * 2.6f * 320);
  EXPECT_FLOAT_EQ(l.clocks_x[0], (s * 2.6f + 0.065f) * 320);
  EXPECT_FLOAT_EQ(l.names_x[0], (s * 2.6f + 0.065f + 0.22f) * 320);
  EXPECT_STREQ(l.counts[0], "2");
  EXPECT_STREQ(l.counts[1], " 2");
  EXPECT_STREQ(l.clocks[1], "00:00:00");
  EXPECT_STREQ(l.names[0], "Lovelace");  // the last name, unless it is empty
  EXPECT_STREQ(l.names[1], "Bruno");
  EXPECT_EQ(l.last_move_label, nullptr);

  // Without icons and counts the clocks start at the edge's margin.
  options.statsbar_piece_icons = 0;
  // With both groups hidden the clocks move to 0.03 x 320 = 9.6 pixels, and the names follow 0.22
  // further in, at 0.25 x 320 = 80.
  options.statsbar_piece_counts = 0;
  options.statsbar_last_move = 1;
  options.first_names_only = 1;
  ReversiUpdateLastMove();
  StatsbarGetLayout(&l);
  EXPECT_EQ(l.counts[0], nullptr);
  EXPECT_FLOAT_EQ(l.clocks_x[0], 0.03f * 320);
  EXPECT_FLOAT_EQ(l.clocks_x[1], 640 - 0.03f * 320);
  EXPECT_FLOAT_EQ(l.names_x[0], (0.03f + 0.22f) * 320);
  EXPECT_STREQ(l.names[0], "Ada");
  EXPECT_STREQ(l.last_move_label, "Last Move");
  EXPECT_STREQ(l.last_move, last_move_str);
  LangSetCurrentLanguage(2);
  StatsbarGetLayout(&l);
  EXPECT_STREQ(l.last_move_label, LT(208));
  EXPECT_STRNE(l.last_move_label, "Last Move");
}

TEST_F(Statsbar, TheMoverOrTheWinnerIsHighlighted) {
  // While a game runs the mover is highlighted, and once it is over the winner, whoever the mover
  // is. A draw gives 2, which is neither player's index.
  struct Case {
    uint8_t over;
    int8_t mover;
    uint8_t winner;
    int highlighted;
  } cases[] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {1, 0, 1, 1}, {1, 1, 0, 0}, {1, 0, WINNER_DRAW, 2}};
  for (const Case& c : cases) {
    game_over = c.over;
    player = c.mover;
    winner = c.winner;
    _StatsbarLayout l;
    StatsbarGetLayout(&l);
    EXPECT_EQ(l.highlighted, c.highlighted) << int(c.over) << " " << int(c.mover) << " " << int(c.winner);
  }
}

}  // namespace
