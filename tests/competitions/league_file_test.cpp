// The league file: the bytes of a saved league, a slot opened on the screen it
// was left on, deleting, and broken files refused with nothing saved lost.
#include "tests/competitions/competitions_fixture.h"
#include "tests/core/log_capture.h"
#include "tests/game/game_helpers.h"
#include "tests/support/file_size_limit.h"

#include <cstring>
#include <dirent.h>
#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {

// Checks the league file both as raw bytes and through LeagueSave, LeagueLoad and LeagueLoadAll.
// SaveLeague writes a known league, Reread drops it from play and fills the slots from disk again,
// and File and Bad give the bytes to compare or damage. Offsets such as s + 8440 are written out
// as numbers, so a changed layout of _LeagueData fails here before it makes saved leagues
// unreadable.
class LeagueFile : public CompetitionsTest {
 protected:
  // A league of the user and three computers in slot, saved from the screen shown.
  void SaveLeague(int slot, int screen, const char* name) {
    // Row 0 is the user and row n is computer n - 1, so these are the user and computers 1, 6 and
    // 14. Four entrants with one match per pair give 4 * 3 / 2 = 6 matches, and the offsets and
    // limits in the tests count on that number.
    NewLeague({0, 2, 7, 15}, 1, 3);
    std::snprintf(ldata[slot].name, sizeof ldata[slot].name, "%s", name);
    ldata[slot].board_type = 0;
    ldata[slot].difficulty = 2;
    league_in_progress = 1;
    league_save_slot = slot;
    // LeagueSave takes the screen to reopen from the current one, so this must be set before the
    // call.
    rec.current = screen;
    LeagueSave();
  }

  // Leaves the league and reads the slots as the select screen does.
  void Reread() {
    league_in_progress = 0;
    LeagueReset();
    LeagueLoadAll();
    // Cleared last, so that the gotos and checks a test counts afterwards come from its own calls
    // and not from this read.
    rec = {};
  }

  std::string File() { return TestReadFile(league_path_); }
  std::string Bad() { return TestReadFile(league_path_ + ".bad"); }
  bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
  }

  // The file is a four-byte version followed by nine slots of equal size. With 32,480 bytes to a
  // slot, slot 2 starts at 4 + 2 * 32480 = 64964 and the file ends at 4 + 9 * 32480 = 292324.
  static size_t SlotAt(int k) { return 4 + k * sizeof(_LeagueData); }
};

// Copies the bytes out because an offset need not suit the alignment of T, and a cast pointer
// would break the aliasing rules. Nothing checks the range: offset plus sizeof v must lie within
// bytes, which is why the layout test asserts the file size before it reads.
template <typename T>
T At(const std::string& bytes, size_t offset) {
  T v;
  std::memcpy(&v, bytes.data() + offset, sizeof v);
  return v;
}

TEST_F(LeagueFile, ASavedLeagueLiesInItsSlotOfTheFile) {
  SaveLeague(2, kSchedule, "Spring Cup");
  EXPECT_TRUE(league_path_.ends_with("/Users/Ada#Lovelace_League.dat")) << league_path_;
  const std::string f = File();
  ASSERT_EQ(f.size(), 292324u);
  // These four bytes are the float 2.1f, 0x40066666, in little-endian order.
  EXPECT_EQ(f.substr(0, 4), std::string("\x66\x66\x06\x40", 4));
  const size_t s = SlotAt(2);
  EXPECT_EQ(s, 64964u);
  EXPECT_EQ(f.substr(s, 11), std::string("Spring Cup\0", 11));
  // Byte 17 is the in_use mark. The entrant count follows at 20, matches per pair at 24, games per
  // match at 25 and the match count at 28.
  EXPECT_EQ(At<uint8_t>(f, s + 17), 1);
  EXPECT_EQ(At<int32_t>(f, s + 20), 4);
  EXPECT_EQ(At<uint8_t>(f, s + 25), 3);
  EXPECT_EQ(At<int32_t>(f, s + 28), 6);
  // Matches start at 40 and take 28 bytes each. Room for 300 of them ends at 40 + 300 * 28 = 8440,
  // where the entrants begin at 56 bytes each.
  for (int i = 0; i < 6; i++) {
    EXPECT_EQ(At<int8_t>(f, s + 40 + 28 * i), lmatch[i].side_entrant[0]);
    EXPECT_EQ(At<int8_t>(f, s + 41 + 28 * i), lmatch[i].side_entrant[1]);
  }
  EXPECT_EQ(At<int32_t>(f, s + 8440 + 16), LEAGUE_USER);
  EXPECT_EQ(f.substr(s + 8440 + 20, 4), std::string("Ada\0", 4));
  // Entrant 1 was chosen by row 2, so the stored number is 1.
  EXPECT_EQ(At<int32_t>(f, s + 8440 + 56 + 16), 1);
  EXPECT_EQ(At<uint8_t>(f, s + 9840), kSchedule);
  EXPECT_EQ(At<uint8_t>(f, s + 9841), 0);
  // No game was running at the save, so the stored game has to be zeros and not whatever an
  // earlier game left there.
  EXPECT_EQ(f.substr(s + 9844, sizeof(_StoredGame)), std::string(sizeof(_StoredGame), '\0'));
  EXPECT_EQ(At<uint8_t>(f, SlotAt(1) + 17), 0) << "the other slots are empty";

  // Read back and opened: the same league, on the screen it was left on.
  const _LeagueVars vars = lvars;
  auto matches = std::make_unique<_LeagueMatch[]>(LEAGUE_MAX_MATCHES);
  std::memcpy(matches.get(), lmatch, sizeof lmatch);
  Reread();
  // The slot is compared as raw bytes, padding included, so the record in memory must be an exact
  // image of its part of the file.
  EXPECT_EQ(std::memcmp(&ldata[2], f.data() + s, sizeof ldata[2]), 0);
  ASSERT_EQ(LeagueLoad(2), 1);
  EXPECT_EQ(std::memcmp(&lvars, &vars, sizeof vars), 0);
  EXPECT_EQ(std::memcmp(lmatch, matches.get(), sizeof lmatch), 0);
  EXPECT_EQ(league_in_progress, 1);
  EXPECT_EQ(league_save_slot, 2);
  EXPECT_EQ(rec.gotos, std::vector<int>{kSchedule});
  EXPECT_EQ(rec.board_type_checks, 1);
  EXPECT_EQ(rec.ensure_viewing, 1);
  EXPECT_EQ(rec.difficulty_checks, 1);
  EXPECT_EQ(File(), f) << "opening changes nothing on disk";
}

// Each case saves into slot 6, drops the league and opens it again. In these cases a running
// user's game leads to the user-game screen whatever was shown at the save. Without one, the
// schedule reopens as the schedule and the rest fall back to the table.
TEST_F(LeagueFile, ASlotOpensOnTheScreenItWasLeftOn) {
  struct Case {
    const char* what;
    int screen;       // shown at the save; -1: the menus are off (the user's game is played)
    bool finished, user_game;
    int opens_on;
    int loads;        // user-game set-ups
  } cases[] = {
      {"schedule, running", kSchedule, false, false, kSchedule, 0},
      {"table, running", kTable, false, false, kTable, 0},
      {"user-game screen, every match played", kUsergame, true, false, kTable, 0},
      {"user-game screen with the user's game", kUsergame, false, true, kUsergame, 1},
      {"the user's game played with the menus off", -1, false, true, kUsergame, 1},
      {"an option screen with the user's game", kMisc, false, true, kUsergame, 1},
      {"an option screen, no game", kMisc, false, false, kTable, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewLeague({0, 2, 7}, 1, 3);
    // A current match equal to the number of matches, one past the last index, is how a finished
    // league is stored.
    if (c.finished) lvars.current_match = lvars.num_matches;
    _StoredGame* played = nullptr;
    std::unique_ptr<_StoredGame> snapshot;
    if (c.user_game) {
      options.board_type = 0;
      // Works out the board size from options.board_type, so it has to run before the new game
      // lays out its board.
      MiscCalcBoardType();
      ReversiNewGame(0, 0);
      game_type = GAME_TYPE_LEAGUE;
      TestPlayFirstLegal();
      TestPlayFirstLegal();
      // Taken before the save, so that the opened game is compared with the position as it was
      // played and not with the slot it came from.
      snapshot = std::make_unique<_StoredGame>();
      MiscFillStoredGame(snapshot.get());
      played = snapshot.get();
    } else {
      // An earlier case may have left the user's game running, and this case needs none at the
      // save.
      game_in_progress = 0;
    }
    league_in_progress = 1;
    league_save_slot = 6;
    rec.mui_on = c.screen >= 0;
    rec.current = c.screen;
    LeagueSave();
    EXPECT_EQ(ldata[6].has_stored_game, c.user_game ? 1 : 0);

    Reread();
    // A fresh game overwrites the board and the move count. Without it the comparisons at the end
    // could pass on what was still in memory, even if the stored game were not restored.
    ReversiNewGame(1, 0);
    ASSERT_EQ(LeagueLoad(6), 1);
    EXPECT_EQ(rec.gotos, std::vector<int>{c.opens_on});
    EXPECT_EQ(rec.usergame_loads, c.loads);
    if (c.finished) {
      EXPECT_EQ(ldata[6].resume_screen, kTable);
    }
    if (played) {
      EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_LEAGUE);
      EXPECT_EQ(moves_played, played->moves_played);
      EXPECT_EQ(std::memcmp(board_slot, played->board, sizeof board_slot), 0);
    }
  }
}

TEST_F(LeagueFile, DeletingEmptiesOnlyTheMarkAndANewLeagueClearsTheSlot) {
  SaveLeague(3, kTable, "Old");
  SaveLeague(7, kTable, "Keep");
  const std::string before = File();
  LeagueDelete(3);
  std::string after = File();
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(At<uint8_t>(after, 97444 + 17), 0);
  // With the mark put back in this copy, one comparison of the whole file proves that byte 17 of
  // slot 3 was the sole change.
  after[97444 + 17] = 1;
  EXPECT_EQ(after, before) << "the rest of the slot stays in the file";

  Reread();
  EXPECT_EQ(ldata[3].in_use, 0);
  EXPECT_EQ(ldata[7].in_use, 1);
  // Opening an empty slot is not a failure: it returns 1, makes the slot the current one and goes
  // to the kPlayers screen. The name "Old" is still in the file at this point, so the empty name
  // below shows that the opening clears the record.
  EXPECT_EQ(LeagueLoad(3), 1);
  EXPECT_EQ(rec.gotos, std::vector<int>{kPlayers});
  EXPECT_EQ(league_save_slot, 3);
  EXPECT_STREQ(ldata[3].name, "");
  EXPECT_EQ(ldata[3].vars.num_players, 0);

  LogCapture log;
  // Slots run from 0 to 8, so 9 is the first number past the end.
  LeagueDelete(9);
  EXPECT_TRUE(log.Has("LeagueDelete", "Invalid slot 9"));
}

TEST_F(LeagueFile, NothingIsWrittenWithoutAnOpenLeagueOrAValidSlot) {
  NewLeague({0, 2, 7}, 1, 1);
  // With no league in progress the save does nothing. With one in progress the slot number is
  // still checked, and both times the proof is that no file appears.
  LeagueSave();
  EXPECT_FALSE(Exists(league_path_));
  league_in_progress = 1;
  league_save_slot = 9;
  LogCapture log;
  LeagueSave();
  EXPECT_TRUE(log.Has("LeagueSave", "Slot error - 9"));
  EXPECT_FALSE(Exists(league_path_));

  // LeagueExit saves only on the league screens with matches.
  league_save_slot = 1;
  rec.current = kMisc;
  // LeagueExit goes by the current screen: from kMisc the disk stays as it is, from the user-game
  // screen the league is saved.
  LeagueExit();
  EXPECT_FALSE(Exists(league_path_));
  rec.current = kUsergame;
  LeagueExit();
  EXPECT_TRUE(Exists(league_path_));
}

TEST_F(LeagueFile, ARecordRetrievedOnlyFromAUsedSlot) {
  SaveLeague(1, kTable, "One");
  const _LeagueVars vars = lvars;
  // Emptied first, so that a refused call which still copied something would show as an entrant
  // count other than 0.
  lvars = {};
  LogCapture log;
  // Where char is signed this argument is -56. The log has to say 200 all the same, so the slot
  // number is treated as an unsigned byte.
  LeagueRetrieveFromLeagueData((char)200);
  EXPECT_TRUE(log.Has("LeagueRetrieveFromLeagueData", "Invalid Slot 200"));
  LeagueRetrieveFromLeagueData(4);
  EXPECT_TRUE(log.Has("LeagueRetrieveFromLeagueData", "Empty slot 4"));
  EXPECT_EQ(lvars.num_players, 0);
  LeagueRetrieveFromLeagueData(1);
  EXPECT_EQ(std::memcmp(&lvars, &vars, sizeof vars), 0);
  // The version must match exactly: 2.1000001f is the next float above 2.1f and is already
  // refused.
  EXPECT_TRUE(LeagueCheckVersion(2.1f));
  EXPECT_FALSE(LeagueCheckVersion(2.1000001f));
  EXPECT_FALSE(LeagueCheckVersion(2.0f));
}

// Each case damages a copy of one good file and reads it with LeagueLoad(-1), which opens no slot.
// Damage to the file as a whole gives 0 and leaves the slots in memory untouched. A bad field in
// slot 5 gives 1 and empties that slot alone, with slot 1 still usable.
TEST_F(LeagueFile, BrokenFilesAreRefusedWithNothingSavedLost) {
  SaveLeague(1, kTable, "Good");
  SaveLeague(5, kTable, "Other");
  const std::string good = File();
  const size_t s5 = SlotAt(5);
  using Edit = std::function<void(std::string&)>;
  // Builds an edit that overwrites sizeof value bytes at one offset, so the type of the value must
  // have the width of the field: int32_t for the entrant count, uint8_t for the games per match.
  auto put = [](size_t at, auto value) {
    return Edit([at, value](std::string& f) { std::memcpy(&f[at], &value, sizeof value); });
  };
  struct Case {
    const char* what;
    Edit edit;
    char read;         // what reading the file gives
    bool whole;        // 0: every slot refused; 1: only slot 5
    bool kept;         // the file stays on disk
    const char* log;
  } cases[] = {
      {"empty", [](std::string& f) { f.clear(); }, 0, false, true, "is too short"},
      {"three bytes", [](std::string& f) { f.resize(3); }, 0, false, true, "is too short"},
      {"another version", put(0, 2.2f), 0, false, false, "has version 2.2, not 2.1"},
      {"the version only", [](std::string& f) { f.resize(4); }, 0, false, false, "is corrupt."},
      {"cut inside slot 8", [](std::string& f) { f.resize(f.size() - 100); }, 0, false, false, "is corrupt."},
      {"eleven entrants", put(s5 + 20, int32_t{11}), 1, true, true, "refused: 11 entrants"},
      {"two entrants", put(s5 + 20, int32_t{2}), 1, true, true, "refused: 2 entrants"},
      {"301 matches", put(s5 + 28, int32_t{301}), 1, true, true, "refused: 301 matches"},
      {"negative matches", put(s5 + 28, int32_t{-1}), 1, true, true, "refused: -1 matches"},
      {"current match past the last", put(s5 + 32, int32_t{7}), 1, true, true, "refused: current match 7"},
      {"schedule page off its grid", put(s5 + 36, int32_t{5}), 1, true, true, "refused: schedule page 5"},
      {"schedule page below 0", put(s5 + 36, int32_t{-8}), 1, true, true, "refused: schedule page -8"},
      {"three matches per pair", put(s5 + 24, uint8_t{3}), 1, true, true, "refused: 3 matches per pair"},
      {"four games per match", put(s5 + 25, uint8_t{4}), 1, true, true, "refused: 4 games per match"},
      {"a side past the entrants", put(s5 + 40 + 28 * 2 + 1, int8_t{4}), 1, true, true,
       "refused: match 2 side 1 entrant 4"},
      {"a negative side", put(s5 + 40, int8_t{-3}), 1, true, true, "refused: match 0 side 0 entrant -3"},
      {"a match against itself", Edit([s5](std::string& f) { f[s5 + 41] = f[s5 + 40]; }), 1, true, true,
       "refused: match 0 against itself"},
      {"too many wins", put(s5 + 40 + 12, int32_t{3}), 1, true, true, "refused: match 0 side 0 wins 3"},
      {"computer 24", put(s5 + 8440 + 56 + 16, int32_t{24}), 1, true, true, "refused: entrant 1 is 24"},
      {"computer -2", put(s5 + 8440 + 16, int32_t{-2}), 1, true, true, "refused: entrant 0 is -2"},
      {"an entrant's wins past any league", put(s5 + 8440 + 56 + 8, INT32_MAX), 1, true, true,
       "refused: entrant 1 has a count of 2147483647"},
      {"negative losses", put(s5 + 8440 + 12, int32_t{-1}), 1, true, true, "refused: entrant 0 has a count of -1"},
      {"a name without its end", Edit([s5](std::string& f) { std::memset(&f[s5], 'A', 15); }), 1, true, true,
       "refused: name not ended"},
      {"an entrant's name without its end", Edit([s5](std::string& f) { std::memset(&f[s5 + 8440 + 20], 'B', 18); }),
       1, true, true, "refused: entrant 0 name not ended"},
      {"board type 10", put(s5 + 15, int8_t{10}), 1, true, true, "refused: board type 10"},
      {"difficulty 4", put(s5 + 16, int8_t{4}), 1, true, true, "refused: difficulty 4"},
      {"stored game flag 2", put(s5 + 9841, uint8_t{2}), 1, true, true, "refused: stored game flag 2"},
      {"a stored single game", Edit([s5](std::string& f) {
         // Flag 1 makes the check look at the stored game, whose type lies four bytes into it.
         // Without the flag the wrong type would go unnoticed.
         f[s5 + 9841] = 1;
         uint32_t type = GAME_TYPE_SINGLE;
         std::memcpy(&f[s5 + 9844 + 4], &type, 4);
       }),
       1, true, true, "refused: stored game of type 2"},
      {"a stored game on board type 12", Edit([s5](std::string& f) {
         // The type is right this time, so the check goes on to the stored game's contents and
         // meets board type 12 in its first byte.
         f[s5 + 9841] = 1;
         uint32_t type = GAME_TYPE_LEAGUE;
         std::memcpy(&f[s5 + 9844 + 4], &type, 4);
         f[s5 + 9844] = 12;
       }),
       1, true, true, "refused: stored game refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string broken = good;
    c.edit(broken);
    TestWriteFile(league_path_, broken);
    // A copy that differs from an earlier one goes beside it under another name, so the last
    // case's copy has to go or Bad() would read the old bytes.
    std::remove((league_path_ + ".bad").c_str());
    // The slots in memory before the read: a refused file leaves them so.
    LeagueReset();
    // A good slot is marked 0 or 1, so a mark of 0x5A after the read proves that the slot was not
    // written.
    std::memset(ldata, 0x5A, sizeof ldata);
    LogCapture log;
    EXPECT_EQ(LeagueLoad(-1), c.read);
    EXPECT_TRUE(log.HasText(c.log)) << log.Text();
    EXPECT_EQ(Bad(), broken) << "kept aside whole";
    EXPECT_EQ(Exists(league_path_), c.kept);
    if (c.kept) {
      EXPECT_EQ(File(), broken);
    }
    if (!c.whole) {
      EXPECT_EQ(ldata[1].in_use, 0x5A);
      continue;
    }
    EXPECT_EQ(ldata[1].in_use, 1);
    EXPECT_EQ(std::memcmp(&ldata[1], good.data() + SlotAt(1), sizeof ldata[1]), 0);
    EXPECT_EQ(ldata[5].in_use, 0) << "the refused slot shows as empty";
    EXPECT_EQ(ldata[5].vars.num_players, 0);
    // The good league still opens; the file is not rewritten by opening it.
    ASSERT_EQ(LeagueLoad(1), 1);
    EXPECT_EQ(File(), broken);
    EXPECT_EQ(lvars.num_players, 4);
  }

  // A file without damage, longer than nine slots, reads whole and is not put aside.
  TestWriteFile(league_path_, good + "tail");
  // The last case of the loop left a copy here, which would make the check below fail.
  std::remove((league_path_ + ".bad").c_str());
  EXPECT_EQ(LeagueLoadAll(), 1);
  EXPECT_FALSE(Exists(league_path_ + ".bad"));
  EXPECT_EQ(std::memcmp(&ldata[5], good.data() + s5, sizeof ldata[5]), 0);
}

TEST_F(LeagueFile, ASlotThatBrokeSinceTheGridWasFilledIsNotOpened) {
  SaveLeague(1, kTable, "Good");
  SaveLeague(5, kTable, "Other");
  const std::string good = File();
  const size_t s5 = SlotAt(5);

  // Another entrant count in slot 5: the slot is refused, and the file stays.
  Reread();
  // The file changes after Reread, so slot 5 is good in memory and bad on disk. LeagueLoad reads
  // the file again and goes by what it finds there.
  std::string f = good;
  int32_t twelve = 12;
  std::memcpy(&f[s5 + 20], &twelve, 4);
  TestWriteFile(league_path_, f);
  EXPECT_EQ(LeagueLoad(5), 0);
  EXPECT_EQ(league_in_progress, 0);
  EXPECT_TRUE(rec.gotos.empty());
  EXPECT_EQ(File(), f);

  // Slot 5 emptied in the file: the file goes, its copy aside stays.
  TestWriteFile(league_path_, good);
  Reread();
  f = good;
  // Memory has slot 5 in use while the file says it is empty. LeagueLoad takes this as a corrupt
  // file and removes it once its copy is made, unlike the refused slot above, where the file
  // stays.
  f[s5 + 17] = 0;
  TestWriteFile(league_path_, f);
  LogCapture log;
  EXPECT_EQ(LeagueLoad(5), 0);
  EXPECT_TRUE(log.Has("LeagueLoad", "Loading from and empty slot: 5 (corrupt league file <" + league_path_ + ">)"));
  EXPECT_FALSE(Exists(league_path_));
  EXPECT_TRUE(TestReadFile(CopyAside(2)) == f);  // beside the first damaged file's copy

  // A slot marked other than 0 or 1 is never opened.
  f = good;
  f[s5 + 17] = 7;
  TestWriteFile(league_path_, f);
  Reread();
  // Reading keeps the odd mark as it is. It is the opening that turns the slot down, and the file
  // stays.
  EXPECT_EQ(ldata[5].in_use, 7);
  EXPECT_EQ(LeagueLoad(5), 0);
  EXPECT_EQ(league_in_progress, 0);
  EXPECT_EQ(File(), f);

  // No file at all: nothing to open.
  std::remove(league_path_.c_str());
  EXPECT_EQ(LeagueLoad(1), 0);
  EXPECT_EQ(LeagueLoadAll(), 0);
}

// A file that would be deleted stays while its copy aside cannot be made, and
// no save replaces it until the copy is made.
TEST_F(LeagueFile, ARefusedFileGoesOnlyOnceItsCopyIsMade) {
  SaveLeague(1, kTable, "Good");
  SaveLeague(5, kTable, "Other");
  const std::string good = File();
  const struct {
    const char* what;
    std::function<void(std::string&)> edit;
    int slot;  // opened, or -1 for the reading alone
  } cases[] = {
      {"another version", [](std::string& f) { f[3] = 0x41; }, -1},
      {"cut inside slot 8", [](std::string& f) { f.resize(f.size() - 100); }, -1},
      {"the opened slot empty in the file", [](std::string& f) { f[SlotAt(5) + 17] = 0; }, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestWriteFile(league_path_, good);
    Reread();
    std::string broken = good;
    c.edit(broken);
    TestWriteFile(league_path_, broken);
    {
      // The limit lasts for this block, so the copy fails here while SaveLeague below can write
      // again. No partial copy may be left under the final name.
      TestFileSizeLimit full(65536);  // the league file (292,324 bytes) cannot be copied
      LogCapture log;
      EXPECT_EQ(LeagueLoad(c.slot), 0);
      EXPECT_TRUE(File() == broken);
      EXPECT_FALSE(Exists(CopyAside(1)));
      EXPECT_TRUE(log.HasText("could not be kept aside")) << log.Text();
    }
    // A league saved later makes the copy first, then writes the file.
    SaveLeague(0, kTable, "New");
    EXPECT_TRUE(TestReadFile(CopyAside(1)) == broken);
    ASSERT_EQ(File().size(), good.size());
    EXPECT_EQ(At<uint8_t>(File(), SlotAt(0) + 17), 1);
    // Every case expects its copy under the first name, so this case's files are removed before
    // the next one.
    RemoveLeagueFiles();
  }

  // The file mended before the next read: read whole, it is no longer held back,
  // and a save replaces it without a copy aside.
  TestWriteFile(league_path_, good);
  Reread();
  std::string broken = good;
  broken[3] = 0x41;
  TestWriteFile(league_path_, broken);
  {
    TestFileSizeLimit full(65536);
    // This failed copy holds the file back. Reading a whole file afterwards has to lift that, or
    // the save below would put a good file aside.
    EXPECT_EQ(LeagueLoadAll(), 0);
  }
  TestWriteFile(league_path_, good);
  EXPECT_EQ(LeagueLoadAll(), 1);
  SaveLeague(0, kTable, "New");
  EXPECT_FALSE(Exists(CopyAside(1)));
  EXPECT_EQ(At<uint8_t>(File(), SlotAt(0) + 17), 1);
}

// Each damaged file keeps its own copy aside; the same bytes are kept once.
TEST_F(LeagueFile, EveryRefusedFileKeepsItsOwnCopy) {
  SaveLeague(1, kTable, "Good");
  std::string first = File();
  first[3] = 0x41;  // another version
  TestWriteFile(league_path_, first);
  EXPECT_EQ(LeagueLoadAll(), 0);
  EXPECT_FALSE(Exists(league_path_));

  SaveLeague(1, kTable, "Good");
  // 1000 bytes end inside slot 0, so the file is refused as a whole and removed.
  const std::string second = File().substr(0, 1000);  // cut short
  TestWriteFile(league_path_, second);
  EXPECT_EQ(LeagueLoadAll(), 0);

  SaveLeague(1, kTable, "Good");
  std::string third = File();
  const int32_t eleven = 11;
  std::memcpy(&third[SlotAt(1) + 20], &eleven, 4);  // slot 1 refused, the file stays
  TestWriteFile(league_path_, third);
  EXPECT_EQ(LeagueLoadAll(), 1);
  // A file with one refused slot stays on disk and is met again at each read. The second read must
  // recognise its bytes, or a fourth copy would appear.
  EXPECT_EQ(LeagueLoadAll(), 1);

  EXPECT_TRUE(TestReadFile(CopyAside(1)) == first);
  EXPECT_TRUE(TestReadFile(CopyAside(2)) == second);
  EXPECT_TRUE(TestReadFile(CopyAside(3)) == third);
  EXPECT_FALSE(Exists(CopyAside(4)));
  EXPECT_TRUE(File() == third);
}

TEST_F(LeagueFile, AFailedWriteLeavesTheFileAndTheRecordsAsTheyWere) {
  // A folder where the file should be: nothing replaces it and no temporary file stays.
  ASSERT_EQ(mkdir(league_path_.c_str(), 0700), 0);
  SaveLeague(0, kTable, "Lost");
  // The failed write does not undo the record in memory: slot 0 still holds the league.
  EXPECT_EQ(ldata[0].in_use, 1);
  struct stat st;
  ASSERT_EQ(stat(league_path_.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  const std::string folder = league_path_.substr(0, league_path_.rfind('/'));
  DIR* d = opendir(folder.c_str());
  ASSERT_NE(d, nullptr);
  while (dirent* e = readdir(d)) EXPECT_EQ(std::string(e->d_name).find(".tmp"), std::string::npos) << e->d_name;
  closedir(d);
  rmdir(league_path_.c_str());
}

}  // namespace
