// Fuzz harness of the "Options.dat" load with its sanitising pass.
// Input: the default record with patches, in the form of fuzz_options_input.h
// (raw offsets, or the numbers of the fields of the profile's range list),
// taken by OptionsLoadFromMemory: the checks, the pass and the taking of
// OptionsLoad without the file (the file itself, never changed by loading and
// copied aside whole when it is not taken as it was, is the unit tests').
// Properties:
// - a file is taken exactly when it is empty, or is a whole record whose
//   version check is 2.1; a refused file leaves the defaults in the record;
// - after a load that took the file, every field of the profile's range list
//   (game/options_ranges.h, the list the pass reads) lies inside its range:
//   every field that a table or a loop is indexed by inside its table, every
//   text ended within its field; so a second sanitising pass changes nothing
//   (a pass changes exactly the fields that the list finds outside their
//   ranges, as tests/game/record_checks_test.cpp shows);
// - a record that was already in range passes unchanged, byte for byte;
// - the load says the pass changed the file (so that it is kept aside)
//   exactly when the record was out of range.
#include "core/com_pref.h"
#include "core/com_text.h"
#include "game/options.h"
#include "shell/com_mac_win.h"
#include "shell/com_mac_win.h"
#include "tests/fuzz/fuzz_options_fields.h"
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

std::unique_ptr<_Options> defaults;
std::vector<FuzzOptionsSpan> fields;
std::unique_ptr<FuzzOptionsFile> file;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    FuzzInit();
    PrefFolderSetup("Quillmere", 0, nullptr);
    FuzzProfileResetGlobals();
    OptionsSetDefaults(2);
    defaults = std::make_unique<_Options>(options);
    fields = FuzzOptionsFieldSpans(*defaults);
    file = std::make_unique<FuzzOptionsFile>(*defaults);
    FUZZ_CHECK(InRange(*defaults).ok(), "the defaults are out of range: %s", InRange(*defaults).first);
    return true;
  }();
  (void)ready;

  file->Make(data, size, fields);
  FuzzProfileResetGlobals();
  const bool whole = file->size() == sizeof(_Options);
  float version = 0;
  if (whole) std::memcpy(&version, file->data() + offsetof(_Options, version_check), sizeof version);
  const bool acceptable = file->empty() || (whole && version == OPTIONS_VERSION);
  // The defaults leave some fields (the ladder's stored games) as they were, so
  // the record starts as the defaults: whatever differs afterwards came from
  // the file. A record taken replaces every byte, compared with the file below.
  if (!(whole && acceptable)) options = *defaults;

  const char taken = OptionsLoadFromMemory(file->data(), file->size());

  FUZZ_CHECK((taken != OPTIONS_FILE_REFUSED) == acceptable, "load gave %d for a file of %zu bytes", taken,
             file->size());
  if (!acceptable) {
    long at = FirstDifference(&options, defaults.get());
    FUZZ_CHECK(at < 0, "a refused file left some of itself in the record, at byte %ld", at);
    return 0;
  }
  Ranges after = InRange(options);
  FUZZ_CHECK(after.ok(), "out of range after loading: %s", after.first);
  const long changed_at = whole ? FirstDifference(&options, file->data()) : -1;
  if (changed_at < 0) {
    // Taken as it was: so it was in range (else the pass would have changed it).
    FUZZ_CHECK(taken == OPTIONS_FILE_TAKEN, "load gave %d for a record it did not change", taken);
    return 0;
  }
  const Ranges given = InRange(file->record(), true);
  FUZZ_CHECK(!given.ok(), "a record in range was changed at byte %ld", changed_at);
  FUZZ_CHECK(taken == OPTIONS_FILE_MENDED, "load gave %d for a record it changed", taken);
  return 0;
}
