// Fuzz harness of the ".usr" user-file load with its sanitising pass.
// Input: the default record with patches, in the form of fuzz_options_input.h
// (a user file is the whole profile record, like "Options.dat"), taken by
// UserLoadFromMemory: the checks, the pass and the taking of UserLoad without
// the file (the file itself, never changed by loading and copied aside whole
// when it is not taken as it was, and the other files of the Users folder,
// untouched, are the unit tests').
// Properties:
// - a file is taken exactly when it is a whole record whose version check is
//   2.1; a refused file leaves the record in memory as it was byte for byte,
//   leaves no user set and gives a reason that ends within its 512 bytes;
// - after a load, the machine block (bytes 8..103) is the one from before,
//   every field of the profile's range list (game/options_ranges.h, the list
//   the pass reads) lies inside its range, so that a second sanitising pass
//   changes nothing (a pass changes exactly the fields that the list finds
//   outside their ranges, as tests/game/record_checks_test.cpp shows), and
//   the setting that an old file left at 0 is 60;
// - a record that was already in range is taken unchanged, apart from the
//   machine block and that setting;
// - the load says the pass changed the file (so that it is kept aside)
//   exactly when the record was out of range.
#include "core/com_pref.h"
#include "game/options.h"
#include "game/user.h"
#include "tests/fuzz/fuzz_options_input.h"
#include "tests/fuzz/fuzz_profile.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<_Options> defaults, before;
std::vector<FuzzOptionsSpan> fields;
std::unique_ptr<FuzzOptionsFile> file;
std::string path;

constexpr size_t kMachineStart = 8, kMachineEnd = 104;

void ResetGlobals() {
  FuzzProfileResetGlobals();
  UserReset();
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
    file = std::make_unique<FuzzOptionsFile>(*defaults);
    path = std::string(PrefFolderGetSubFolder("Users")) + "/Fuzz.usr";
    return true;
  }();
  (void)ready;

  file->Make(data, size, fields);
  ResetGlobals();
  const bool whole = file->size() == sizeof(_Options);
  float version = 0;
  if (whole) std::memcpy(&version, file->data() + offsetof(_Options, version_check), sizeof version);
  const bool acceptable = whole && version == OPTIONS_VERSION;
  // The record before the load; one taken replaces every byte but the machine
  // block's, compared with the file below.
  if (acceptable)
    std::memcpy(reinterpret_cast<uint8_t*>(&options) + kMachineStart,
                reinterpret_cast<const uint8_t*>(before.get()) + kMachineStart, kMachineEnd - kMachineStart);
  else
    options = *before;

  char reason[512];
  std::memset(reason, 'r', sizeof reason);
  const char taken = UserLoadFromMemory(file->data(), file->size(), path.c_str(), reason);

  FUZZ_CHECK((taken != OPTIONS_FILE_REFUSED) == acceptable, "load gave %d for a file of %zu bytes", taken,
             file->size());
  FUZZ_CHECK(UserIsSet() == (taken != OPTIONS_FILE_REFUSED), "user set %d after a load that gave %d", UserIsSet(),
             taken);
  if (!acceptable) {
    long at = FirstDifference(&options, before.get());
    FUZZ_CHECK(at < 0, "a refused file changed the record, at byte %ld", at);
    FUZZ_CHECK(std::memchr(reason, 0, sizeof reason) && reason[0], "no reason, or one without an end");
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

  // The record against the file, apart from the machine block and the setting
  // set to 60; the file as the pass left it (options_copy, the machine block
  // too) against the file.
  const size_t spare = offsetof(_Options, music_spare);
  const long changed_at =
      FirstDifference(&options, file->data(), kMachineStart, kMachineEnd, spare, sizeof options.music_spare);
  const long mended_at = FirstDifference(&options_copy, file->data());
  if (mended_at < 0) {
    FUZZ_CHECK(changed_at < 0, "the record differs from a file the pass left alone, at byte %ld", changed_at);
    FUZZ_CHECK(taken == OPTIONS_FILE_TAKEN, "load gave %d for a record it did not change", taken);
    return 0;
  }
  const Ranges given = InRange(file->record(), true);
  FUZZ_CHECK(!given.ok(), "a record in range was changed at byte %ld", mended_at);
  FUZZ_CHECK(taken == OPTIONS_FILE_MENDED, "load gave %d for a record it changed", taken);
  return 0;
}
