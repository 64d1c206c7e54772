// The visitor of the range lists: the squares checked eight at a time, and the
// pass over a profile record changing exactly the fields that the same list
// finds outside their ranges, so that a second pass changes nothing.
#include "game/record_checks.h"

#include "game/options.h"
#include "game/options_ranges.h"
#include "game/stored_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Every byte value at every place of rows of several lengths (shorter than a
// word, a word, and lengths whose last word overlaps the one before).
TEST(RecordChecks, SquaresAreValidExactlyWhenEachIsMinusOneZeroOrOne) {
  for (size_t count : {1, 7, 8, 9, 15, 100}) {
    std::vector<int8_t> row(count);
    for (size_t i = 0; i < count; i++) row[i] = static_cast<int8_t>(static_cast<int>(i % 3) - 1);
    ASSERT_TRUE(RecordSquaresValid(row.data(), count)) << count;
    for (size_t at = 0; at < count; at++) {
      const int8_t kept = row[at];
      for (int v = -128; v < 128; v++) {
        row[at] = static_cast<int8_t>(v);
        ASSERT_EQ(RecordSquaresValid(row.data(), count), v >= -1 && v <= 1) << count << " " << at << " " << v;
      }
      row[at] = kept;
    }
  }
  EXPECT_TRUE(RecordSquaresValid(nullptr, 0));
}

TEST(RecordChecks, ThePassChangesWhatTheListFindsAndASecondPassNothing) {
  options = {};  // the defaults leave some bytes as they were
  OptionsSetDefaults(2);
  auto record = std::make_unique<_Options>(options);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  record->level_asked = 9;
  record->exit_picture = -7;
  record->board_type = 20;
  record->cameras[4].fov = nan;
  std::memset(record->net_text1, 'x', sizeof record->net_text1);
  record->singles.stored_games[2].board[99] = 7;
  record->singles.stored_games[2].board[0] = -3;
  record->ladder[1][8].game.undo[50].holders[93] = 64;
  record->demo.stored_games[9].flip.now[2][0] = 4;  // a cell half set
  record->demo.stored_games[9].flip.now[2][1] = -1;
  record->two_players.stored_games[0].pre_msg_game_state = GAME_STATE_MESSAGE;
  record->ladder[3][2].saved_state[0] = 0x80;  // a direction of -128

  RecordRanges found;
  OptionsVisitRanges(found, static_cast<const _Options&>(*record));
  EXPECT_EQ(found.out, 11);
  EXPECT_STREQ(found.first, "game.board");  // the first field in the list's order
  EXPECT_EQ(found.first_index, 2);          // of the singles' game 2

  EXPECT_EQ(OptionsSanitise(record.get()), found.out);
  RecordRanges again;
  OptionsVisitRanges(again, static_cast<const _Options&>(*record));
  EXPECT_TRUE(again.ok()) << again.first;
  auto mended = std::make_unique<_Options>(*record);
  EXPECT_EQ(OptionsSanitise(record.get()), 0);
  EXPECT_EQ(std::memcmp(record.get(), mended.get(), sizeof *record), 0);
  EXPECT_EQ(record->level_asked, 0);
  EXPECT_EQ(record->exit_picture, 0);
  EXPECT_EQ(record->demo.stored_games[9].flip.now[2][0], -1);
  EXPECT_EQ(record->ladder[1][8].game.undo[50].holders[93], -1);
}

}  // namespace
