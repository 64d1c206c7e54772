// The records shared by the game and the menus: their sizes as the file formats
// give them (every offset is checked by the records' own static_asserts).
#include "records/ladder_record.h"
#include "records/mp_player_details.h"
#include "records/player_controls.h"
#include "records/players_options.h"
#include "records/stored_game.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordsLayout, RecordSizes) {
  struct Size {
    const char* name;
    size_t size, expected;
  } sizes[] = {
      {"_PlayersOptions", sizeof(_PlayersOptions), 226492}, {"_LadderRecord", sizeof(_LadderRecord), 22660},
      {"_StoredGame", sizeof(_StoredGame), 22636},          {"_UndoState", sizeof(_UndoState), 212},
      {"_FlipState", sizeof(_FlipState), 892},              {"_PlayerControls", sizeof(_PlayerControls), 568},
      {"_ControlSetting", sizeof(_ControlSetting), 128},    {"_MpPlayerDetails", sizeof(_MpPlayerDetails), 42},
  };
  for (const Size& s : sizes) EXPECT_EQ(s.size, s.expected) << s.name;
}

}  // namespace
