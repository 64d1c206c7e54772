// The profile record: its byte layout and the defaults of every block,
// checked on the raw image at the offsets of the file format.
#include "core/com_text.h"
#include "game/options.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The record in memory has the same bytes as the file, so an offset in this image is also an
// offset in the file.
const uint8_t* Image() { return reinterpret_cast<const uint8_t*>(&options); }

// The bytes are copied out, not read through a cast pointer, so the type need not match what is
// declared there and the offset need not be aligned. Nothing checks the range: offset plus the
// size of T must stay within the record.
template <typename T>
T At(size_t offset) {
  T v;
  memcpy(&v, Image() + offset, sizeof v);
  return v;
}

// Reads up to the first zero byte, so the field must be terminated. An expected empty text
// therefore proves only that its first byte is zero.
std::string TextAt(size_t offset) { return reinterpret_cast<const char*>(Image() + offset); }

// The file is a raw image, so a member added or a change of padding moves the fields behind it,
// and profiles saved before no longer fit. The embedded records are checked too, which helps to
// find where a wrong total comes from.
TEST(OptionsLayout, RecordSizes) {
  struct Size {
    const char* name;
    size_t size, expected;
  } sizes[] = {
      // The records of the upper layers that the profile embeds: tests/records.
      {"_Options", sizeof(_Options), 2136060},        {"_CameraSetting", sizeof(_CameraSetting), 40},
      {"_BoardDesign", sizeof(_BoardDesign), 5404},   {"_UserDetails", sizeof(_UserDetails), 2176},
  };
  for (const Size& s : sizes) EXPECT_EQ(s.size, s.expected) << s.name;
}

class OptionsDefaultsTest : public testing::Test {
 protected:
  void SetUp() override {
    LangSetCurrentLanguage(0);
    // The fill must come before the defaults. A field that they forget then shows as 0xAA, 170 in
    // a single byte, where a zeroed record would hide it behind a believable 0. It also lets tests
    // prove that bytes were left alone.
    memset(&options, 0xAA, sizeof options);
    OptionsSetDefaults(2);
  }
};

// Defaults of single fields, by their offset in the file image.
TEST_F(OptionsDefaultsTest, FieldsAtTheirFileOffsets) {
  struct IntField {
    size_t offset;
    // Sets how the value is read: one byte as unsigned, four bytes as a signed number in the
    // machine's byte order. Too small a size would miss garbage in the upper bytes.
    int size;  // 1 or 4 bytes
    int64_t value;
  } ints[] = {
      {44, 1, 1},         {45, 1, 1},         {48, 4, 0},         {52, 1, 0},         {104, 4, 0},
      {108, 4, 0},        {1586040, 4, 1024}, {1586044, 4, 768},  {1586048, 4, 32},   {1586052, 4, 85},
      {1586056, 1, 0},    {1586057, 1, 1},    {1586058, 1, 1},    {1586059, 1, 2},    {1586060, 1, 1},
      {1586061, 1, 2},    {1586062, 1, 1},    {1586063, 1, 0},    {1586136, 1, 1},    {1586137, 1, 1},
      {1586140, 4, 2},    {1586156, 1, 2},    {1586157, 1, 1},    {1586158, 1, 2},    {1586159, 1, 0},
      {1586160, 1, 1},    {1586172, 1, 0},    {1586180, 1, 1},    {1586232, 4, 2},    {1586236, 4, 2},
      {1586240, 4, 2},    {1586936, 1, 1},    {1586937, 1, 0},    {1586944, 4, 7},    {2128668, 1, 2},
      {2128672, 4, 20},   {2128676, 1, 1},    {2128682, 1, 0},    {2128683, 1, 0},    {2128756, 1, 1},
      {2128764, 1, 1},    {2128772, 1, 1},    {2128773, 1, 0},    {2128774, 1, 1},    {2128828, 4, 3001},
      {2130208, 1, 0},    {2130210, 1, 1},    {2130213, 1, 1},    {2130264, 1, 1},    {2130265, 1, 1},
      {2130266, 1, 1},    {2130267, 1, 0},    {2130290, 1, 0},    {2130291, 1, 1},    {2130292, 1, 0},
      {2130296, 1, 0},    {2130297, 1, 0},    {2130298, 1, 1},    {2130299, 1, 1},    {2130300, 1, 0},
      {2130301, 1, 2},    {2130308, 4, 10},   {2130312, 1, 0},    {2130314, 1, 1},    {2130315, 1, 0},
      {2130316, 1, 1},    {2130317, 1, 0},    {2134720, 1, 1},    {2134728, 1, 1},    {2134736, 1, 0},
      {2134737, 1, 1},    {2134744, 1, 1},    {2134745, 1, 1},    {2134748, 4, 11},
  };
  for (const IntField& f : ints) {
    int64_t v = f.size == 1 ? At<uint8_t>(f.offset) : At<int32_t>(f.offset);
    EXPECT_EQ(v, f.value) << "offset " << f.offset;
  }
  struct FloatField {
    size_t offset;
    float value;
  } floats[] = {
      {0, 2.1f},          {4, 2.1f},          {1586144, 1.0f},    {1586148, 1.0f},    {1586152, 0.0f},
      {1586164, 0.5f},    {1586168, 0.5f},    {1586176, 0.3f},    {2128696, 0.5f},    {2128700, 0.1f},
      {2128736, 0.85f},   {2128760, 0.15f},   {2128768, 0.5f},    {2130304, 0.0f},    {2134724, 0.5f},
      {2134732, 0.5f},    {2134740, 0.1f},    {2134752, 0.5f},
  };
  // The comparison is exact, with no tolerance, because the defaults are stored from
  // single-precision constants and not worked out. 2.1f must come back as the same 2.1f.
  for (const FloatField& f : floats) EXPECT_EQ(At<float>(f.offset), f.value) << "offset " << f.offset;

  // The two version words on disk: 66 66 06 40 twice.
  const uint8_t version_bytes[8] = {0x66, 0x66, 0x06, 0x40, 0x66, 0x66, 0x06, 0x40};
  // At<float> reads in the machine's own byte order and would pass on any. Comparing the bytes
  // fixes the order that the file uses, low byte first.
  EXPECT_EQ(memcmp(Image(), version_bytes, 8), 0);

  EXPECT_EQ(TextAt(8), "");
  EXPECT_EQ(TextAt(26), "");
  // The spelling differs from the UNSET in the user's name, and the comparison minds the case.
  EXPECT_EQ(TextAt(2128832), "Unset");
  EXPECT_EQ(TextAt(2129098), "111.111.111.111");
  EXPECT_EQ(TextAt(2130172), "Player 1");
  // The text after the name starts 18 bytes on, the same distance as between the two texts at 8
  // and 26.
  EXPECT_EQ(TextAt(2130172 + 18), "");
}

TEST_F(OptionsDefaultsTest, UntouchedBytesKeepTheirValue) {
  // The defaults leave the user id, the exit picture, the network game-type
  // byte, the reserved blocks and the ladder's stored games alone.
  EXPECT_EQ(At<uint32_t>(2130368), 0xAAAAAAAAu);
  // Only the fill from SetUp can give 0xAA here, so a default added later for one of these fields
  // will fail this test and has to be moved to the table of values.
  EXPECT_EQ(At<uint8_t>(2130318), 0xAA);
  EXPECT_EQ(At<uint8_t>(2130172 + 37), 0xAA);
  EXPECT_EQ(At<uint8_t>(112), 0xAA);
  EXPECT_EQ(At<uint8_t>(2134992), 0xAA);
  // Offset 679640 is the first ladder record. Its first 13 bytes are cleared, the next 3 are
  // padding, and byte 16 is where the stored game begins.
  EXPECT_EQ(At<uint8_t>(679640 + 16), 0xAA);
}

TEST_F(OptionsDefaultsTest, SetupBlocksAndLadders) {
  for (const _PlayersOptions* b : {&options.singles, &options.two_players, &options.demo}) {
    EXPECT_EQ(b->colours_swapped, 0);
    // A new user never inherits the victory counters of the previous one.
    EXPECT_EQ(b->wins1, 0);
    EXPECT_EQ(b->wins2, 0);
    EXPECT_EQ(b->saved_wins[0], 0);
    EXPECT_EQ(b->saved_wins[1], 0);
    for (uint8_t v : b->stored_valid) EXPECT_EQ(v, 0);
  }
  // Which computer player is chosen is not fixed, so the test checks the range and not a value: 0
  // to 11 here, 0 to 23 for the demo.
  EXPECT_GE(options.singles.computer2, 0);
  EXPECT_LT(options.singles.computer2, 12);
  EXPECT_STREQ(options.two_players.opponent_first_name, "Player 2");
  EXPECT_STREQ(options.two_players.opponent_last_name, "");
  EXPECT_GE(options.demo.computer1, 0);
  EXPECT_LT(options.demo.computer1, 24);
  EXPECT_LT(options.demo.computer2, 24);
  EXPECT_EQ(options.demo.demo_show_anims, 1);
  EXPECT_EQ(options.demo.demo_rotate_view, 1);
  EXPECT_EQ(options.demo.demo_camera, 0);

  // Bytes +0..+12 of every ladder record are cleared.
  for (int l = 0; l < 4; l++)
    for (int t = 0; t < 10; t++) {
      // A ladder is ten records of 22660 bytes, 226600 in all. Ladder 1, record 2 starts at 679640
      // + 226600 + 45320 = 951560. The four ladders end at 1586040, where the table of single
      // values expects 1024.
      size_t at = 679640 + l * 226600 + t * 22660;
      EXPECT_EQ(At<int32_t>(at), 0);
      EXPECT_EQ(At<uint32_t>(at + 4), 0u);
      EXPECT_EQ(At<float>(at + 8), 0.0f);
      EXPECT_EQ(At<uint8_t>(at + 12), 0);
    }
}

TEST_F(OptionsDefaultsTest, TheOpponentNameFollowsTheLanguage) {
  LangSetCurrentLanguage(1);
  // The name is copied into the record as text when the defaults are set, so changing the language
  // has no effect on it until they are set again.
  OptionsSetDefaults(2);
  EXPECT_STREQ(options.two_players.opponent_first_name, ListBlock(7) + 512);
  // Without this check two empty texts would count as equal, and a language block that failed to
  // load would pass.
  EXPECT_STRNE(options.two_players.opponent_first_name, "");
  // The language is shared by the whole process, so it is put back for tests that do not set it
  // themselves.
  LangSetCurrentLanguage(0);
}

TEST_F(OptionsDefaultsTest, CameraPresets) {
  const _CameraSetting& c4 = options.cameras[4];
  EXPECT_FLOAT_EQ(c4.rotation, 3.14159265f);
  EXPECT_FLOAT_EQ(c4.distance, -11.032f);
  EXPECT_FLOAT_EQ(c4.height, 5.4804f);
  EXPECT_FLOAT_EQ(c4.look_at[1], -2.77f);
  EXPECT_FLOAT_EQ(c4.look_at[2], 0.7324f);
  EXPECT_FLOAT_EQ(c4.fov, 45.0f);
  EXPECT_FLOAT_EQ(c4.aspect, 1.4f);
  const _CameraSetting& c14 = options.cameras[14];
  EXPECT_EQ(c14.rotates, 1);
  EXPECT_FLOAT_EQ(c14.rotate_speed, -0.0156f);
  EXPECT_FLOAT_EQ(c14.fov, 54.4068f);
  EXPECT_FLOAT_EQ(options.cameras[13].rotation, -4.0492f);
  for (int n = 0; n < 16; n++) {
    // These four presets turn and the other twelve stand still. A preset without a value would
    // show 170 from the fill, which is neither 1 nor 0.
    bool rotates = n == 9 || n == 10 || n == 11 || n == 14;
    EXPECT_EQ(options.cameras[n].rotates, rotates ? 1 : 0) << n;
    EXPECT_FLOAT_EQ(options.cameras[n].aspect, 1.4f) << n;
  }
}

TEST_F(OptionsDefaultsTest, BoardDesigns) {
  EXPECT_EQ(options.num_board_designs, 7);
  // The design chosen by default is not fixed either; it must be one of the seven built-in ones,
  // never a spare slot.
  EXPECT_GE(options.current_board_design, 0);
  EXPECT_LT(options.current_board_design, 7);
  const char* names[] = {"Green", "Rose", "Mystic", "Angel", "Discobol", "Bricks", "Glass"};
  for (int n = 0; n < 7; n++) {
    EXPECT_STREQ(options.boards[n].name, names[n]);
    EXPECT_EQ(options.boards[n].user_made, 0);
  }
  const _BoardDesign& green = options.boards[0];
  EXPECT_EQ(green.frame_model, 0);
  EXPECT_EQ(green.frame_texture_type, 2);
  EXPECT_STREQ(green.frame_texture_file, "Frame1.tga");
  EXPECT_EQ(green.board_texture_type, 0);
  EXPECT_FLOAT_EQ(green.frame_shine, 42.667f);
  EXPECT_FLOAT_EQ(green.board_colour[1], 0.472f);
  EXPECT_FLOAT_EQ(green.board_alpha, 0.577f);
  EXPECT_EQ(green.border_width, 2);
  EXPECT_EQ(green.piece_model, 1);
  EXPECT_FLOAT_EQ(green.light_position[2], 12.033f);
  const _BoardDesign& glass = options.boards[6];
  EXPECT_EQ(glass.frame_model, 3);
  EXPECT_FLOAT_EQ(glass.grid_colour[1], 0.819f);
  EXPECT_FLOAT_EQ(glass.ambient_colour[0], 0.142f);
  EXPECT_FLOAT_EQ(glass.light_position[0], -15.366f);
  const _BoardDesign& bricks = options.boards[5];
  EXPECT_STREQ(bricks.board_texture_file, "Streaks.jpg");
  EXPECT_EQ(bricks.white_inverts_black, 1);
  EXPECT_EQ(bricks.board_blend, 4);
  // Slots beyond the built-in ones hold a new design.
  const _BoardDesign& spare = options.boards[50];
  EXPECT_STREQ(spare.name, LT(285));
  EXPECT_EQ(spare.user_made, 1);
  EXPECT_FLOAT_EQ(spare.frame_colour[0], 0.3f);
  EXPECT_FLOAT_EQ(spare.board_alpha, 0.5f);
  EXPECT_EQ(spare.board_blend, 2);
  EXPECT_EQ(spare.grid_spots, 1);
  EXPECT_FLOAT_EQ(spare.light_position[1], -7.0f);
  // Every design's browse folder is the same (the Desktop).
  EXPECT_STREQ(green.browse_folder, spare.browse_folder);
}

TEST_F(OptionsDefaultsTest, ControlsOfBothPlayers) {
  const int32_t mouse[11] = {-2, -2, -2, -2, -2, -2, -2, -2, 253, 254, 27};
  const int32_t keys[11] = {246, 247, 244, 245, 250, 248, 251, 249, 13, 9, 27};
  for (int p = 0; p < 2; p++) {
    // One player's block is 568 bytes: 4 at the start, four settings of 128 each up to 516, and 52
    // reserved. Player 0 starts at 2127480 and player 1 at 2128048.
    size_t base = 2127480 + 568 * p;
    EXPECT_EQ(At<uint8_t>(base), p == 0 ? 0 : 1);
    EXPECT_EQ(At<uint8_t>(base + 1), 1);
    EXPECT_EQ(At<uint8_t>(base + 2), 0xAA);  // padding untouched
    EXPECT_EQ(At<uint8_t>(base + 516), 0xAA);  // reserved untouched
    for (int s = 0; s < 4; s++) {
      // The last setting, s = 3, starts at base + 388 and ends at base + 516, just where the
      // reserved bytes begin.
      size_t at = base + 4 + 128 * s;
      EXPECT_FLOAT_EQ(At<float>(at), 1.6f);
      EXPECT_EQ(At<uint16_t>(at + 4), 0);
      EXPECT_EQ(At<uint8_t>(at + 6), 0xAA);
      // Bytes 8 to 31 must be cleared, while the two padding bytes before them keep the fill. The
      // test therefore fails if the defaults clear the block as a whole.
      for (int i = 8; i < 32; i++) EXPECT_EQ(At<uint8_t>(at + i), 0) << i;
      // Setting 0 has its own table and the other three share the second. Eleven values of four
      // bytes fill 32 to 75, so byte 76 is the first one left alone.
      for (int a = 0; a < 11; a++) EXPECT_EQ(At<int32_t>(at + 32 + 4 * a), s == 0 ? mouse[a] : keys[a]) << a;
      EXPECT_EQ(At<uint8_t>(at + 76), 0xAA);
    }
  }
  EXPECT_EQ(At<uint8_t>(2127476), 0xAA);  // the shown player is left alone
}

TEST_F(OptionsDefaultsTest, SoundMusicAndUsers) {
  EXPECT_EQ(options.sound_on, 1);
  EXPECT_EQ(options.sound_system, 0);
  EXPECT_EQ(options.sound_3d, 1);
  EXPECT_FLOAT_EQ(options.sound_3d_distance, 0.25f);
  EXPECT_EQ(options.board_sounds, 1);
  EXPECT_EQ(options.board_sound_set, 0);
  EXPECT_FLOAT_EQ(options.board_sound_volume, 1.0f);
  EXPECT_EQ(options.menu_sounds, 1);
  EXPECT_FLOAT_EQ(options.menu_sound_volume, 1.0f);

  EXPECT_EQ(options.music_on, 1);
  EXPECT_EQ(options.music_asked, 0);
  EXPECT_EQ(options.music_in_game, 1);
  EXPECT_EQ(options.music_game_volume, 80);
  EXPECT_EQ(options.music_menu_volume, 80);
  EXPECT_EQ(options.music_song, 0);
  for (int i = 0; i < 20; i++) {
    EXPECT_EQ(options.music_positions[i], 0u);
    EXPECT_EQ(options.music_lengths[i], 0u);
  }
  EXPECT_EQ(options.music_game_over, 1);
  EXPECT_EQ(options.music_spare, 60);

  EXPECT_STREQ(options.user.first_name, "UNSET");
  EXPECT_STREQ(options.user.country, "");
  EXPECT_STREQ(options.user.photo_file, "User_NoPic.bmp");
  // The folder depends on the machine and the account, so its length is checked and not its text.
  EXPECT_LE(strlen(options.user.picture_folder), 974u);
  EXPECT_EQ(options.user.exit_counter, 0u);
  EXPECT_STREQ(options.opponent.first_name, "UNSET");
  // The two user records get different defaults: the user's country is empty and the opponent's
  // has a text, so one block cannot simply be copied from the other.
  EXPECT_STREQ(options.opponent.country, "not specified");
  EXPECT_STREQ(options.opponent.photo_file, "");
  for (int t = 0; t < 10; t++) {
    EXPECT_EQ(options.user.levels[t], 0.0f);
    EXPECT_EQ(options.opponent.levels[t], 0.0f);
  }
}

}  // namespace
