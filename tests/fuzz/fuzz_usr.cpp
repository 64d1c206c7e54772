// Fuzz harness of the ".usr" user-file load with its sanitising pass.
// Input: the default record with patches, in the form of fuzz_options_input.h
// (a user file is the whole profile record, like "Options.dat"), stored as
// "Users/Fuzz.usr" in the preferences folder and loaded by UserLoad.
// Properties:
// - a file is taken exactly when it is a whole record whose version check is
//   2.1; a refused file leaves the record in memory as it was byte for byte,
//   leaves no user set, gives a reason that ends within its 512 bytes and is
//   kept aside whole as "Fuzz.usr.bad";
// - the file on disk is never changed by loading it, and no other file of the
//   Users folder appears or changes (the league file stays as it was);
// - after a load, the machine block (bytes 8..103) is the one from before,
//   every field that a table or a loop is indexed by lies inside its table and
//   every text ends within its field (fuzz_options_fields.h), and the setting
//   that an old file left at 0 is 60;
// - a record that was already in range is taken unchanged, apart from the
//   machine block and that setting;
// - a file that the pass changed is kept aside whole; one taken unchanged is not;
// - a second sanitising pass changes nothing.
#include "core/com_pref.h"
#include "game/options.h"
#include "game/user.h"
#include "tests/fuzz/fuzz_options_input.h"
#include "tests/fuzz/fuzz_profile.h"
#include "tests/fuzz/fuzz_support.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <dirent.h>
#include <unistd.h>

namespace {

std::unique_ptr<_Options> defaults, before;
std::vector<FuzzOptionsSpan> fields;

constexpr size_t kMachineStart = 8, kMachineEnd = 104;

void ResetGlobals() {
  FuzzProfileResetGlobals();
  UserReset();
}

// The names of the Users folder, sorted.
std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* d = opendir(folder.c_str())) {
    while (struct dirent* e = readdir(d))
      if (e->d_name[0] != '.') names.push_back(e->d_name);
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    FuzzInit();
    PrefFolderSetup("Quillmere", 0, nullptr);
    ResetGlobals();
    OptionsSetDefaults(2);
    defaults = std::make_unique<_Options>(options);
    // The record in memory before a load: another user on another machine.
    before = std::make_unique<_Options>(*defaults);
    std::snprintf(before->last_user_first_name, sizeof before->last_user_first_name, "Machine");
    std::snprintf(before->user.first_name, sizeof before->user.first_name, "Before");
    before->board_type = 3;
    fields = FuzzOptionsFieldSpans(*defaults);
    return true;
  }();
  (void)ready;

  const std::string file = FuzzOptionsFile(data, size, *defaults, fields);
  const std::string users = PrefFolderGetSubFolder("Users");
  const std::string path = users + "/Fuzz.usr", bad = path + ".bad", league = users + "/Fuzz_League.dat";
  std::remove(bad.c_str());
  FuzzWritePath(path, file.data(), file.size());
  FuzzWritePath(league, "league", 6);
  const std::vector<std::string> listed = Listing(users);
  ResetGlobals();
  options = *before;

  char reason[512];
  std::memset(reason, 'r', sizeof reason);
  char taken = UserLoad("Fuzz", nullptr, reason);

  FUZZ_CHECK(FuzzReadFile(path) == file, "loading changed the file");
  FUZZ_CHECK(FuzzReadFile(league) == "league", "loading changed the league file");
  auto input = std::make_unique<_Options>();
  const bool whole = file.size() == sizeof(_Options);
  if (whole) std::memcpy(input.get(), file.data(), sizeof *input);
  const bool acceptable = whole && input->version_check == OPTIONS_VERSION;
  FUZZ_CHECK(taken == acceptable, "load gave %d for a file of %zu bytes", taken, file.size());
  FUZZ_CHECK(UserIsSet() == taken, "user set %d after a load that gave %d", UserIsSet(), taken);
  std::vector<std::string> now = Listing(users);
  if (!acceptable) {
    long at = FirstDifference(options, *before);
    FUZZ_CHECK(at < 0, "a refused file changed the record, at byte %ld", at);
    FUZZ_CHECK(std::memchr(reason, 0, sizeof reason) && reason[0], "no reason, or one without an end");
    FUZZ_CHECK(FuzzReadFile(bad) == file, "the refused file was not kept aside whole");
    now.erase(std::remove(now.begin(), now.end(), "Fuzz.usr.bad"), now.end());
    FUZZ_CHECK(now == listed, "a refused load left other files in the Users folder");
    return 0;
  }
  FUZZ_CHECK(reason[0] == 'r', "a load that succeeded wrote a reason");
  FUZZ_CHECK(std::memcmp(reinterpret_cast<const uint8_t*>(&options) + kMachineStart,
                         reinterpret_cast<const uint8_t*>(before.get()) + kMachineStart,
                         kMachineEnd - kMachineStart) == 0,
             "the machine block came from the file");
  FUZZ_CHECK(options.music_spare != 0, "music_spare left at 0");
  Ranges after = InRange(options);
  FUZZ_CHECK(after.ok(), "out of range after loading: %s", after.first);

  // Compare with the file, apart from the machine block and the setting set to 60.
  const size_t spare = offsetof(_Options, music_spare);
  const long changed_at =
      FirstDifference(options, *input, kMachineStart, kMachineEnd, spare, sizeof input->music_spare);
  if (InRange(*input).ok()) FUZZ_CHECK(changed_at < 0, "a record in range was changed at byte %ld", changed_at);
  auto passed = std::make_unique<_Options>(*input);
  if (OptionsSanitise(passed.get()) > 0)
    FUZZ_CHECK(FuzzReadFile(bad) == file, "a file the pass changed was not kept aside whole");
  else
    FUZZ_CHECK(access(bad.c_str(), F_OK) != 0, "a file taken unchanged was copied aside");
  auto again = std::make_unique<_Options>(options);
  int changed = OptionsSanitise(again.get());
  FUZZ_CHECK(changed == 0, "a second pass changed %d fields", changed);
  now.erase(std::remove(now.begin(), now.end(), "Fuzz.usr.bad"), now.end());
  FUZZ_CHECK(now == listed, "the load left other files in the Users folder");
  return 0;
}
