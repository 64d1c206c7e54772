// Fuzz harness of the "Options.dat" load with its sanitising pass.
// Input: the default record with patches, in the form of fuzz_options_input.h
// (raw offsets, or the numbers of the fields that the properties name).
// Properties:
// - a file is taken exactly when it is empty, or is a whole record whose
//   version check is 2.1; a refused file leaves the defaults in the record and
//   a copy of itself as "Options.dat.bad";
// - the file on disk is never changed by loading it;
// - after a load that took the file, every field that a table or a loop is
//   indexed by lies inside its table and every text ends within its field
//   (fuzz_options_fields.h, written from the records' own ranges, not from the pass);
// - a second sanitising pass changes nothing;
// - a record that was already in range passes unchanged, byte for byte;
// - a file that the pass changed is kept aside whole as "Options.dat.bad"
//   (the next save replaces the file); one taken unchanged is not.
#include "core/com_pref.h"
#include "core/com_text.h"
#include "game/options.h"
#include "shell/com_mac_win.h"
#include "tests/fuzz/fuzz_options_fields.h"
#include "tests/fuzz/fuzz_options_input.h"
#include "tests/fuzz/fuzz_profile.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

std::unique_ptr<_Options> defaults;
std::vector<FuzzOptionsSpan> fields;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    FuzzInit();
    PrefFolderSetup("Quillmere", 0, nullptr);
    FuzzProfileResetGlobals();
    OptionsSetDefaults(2);
    defaults = std::make_unique<_Options>(options);
    fields = FuzzOptionsFieldSpans(*defaults);
    FUZZ_CHECK(InRange(*defaults).ok(), "the defaults are out of range: %s", InRange(*defaults).first);
    return true;
  }();
  (void)ready;

  const std::string file = FuzzOptionsFile(data, size, *defaults, fields);
  OptionsSetupFilename();
  const std::string path = options_file_name, bad = path + ".bad";
  std::remove(bad.c_str());
  FuzzWritePath(path, file.data(), file.size());
  FuzzProfileResetGlobals();
  // The defaults leave some fields (the ladder's stored games) as they were, so
  // the record starts as the defaults: whatever differs afterwards came from the file.
  options = *defaults;

  char taken = OptionsLoad();

  FUZZ_CHECK(FuzzReadFile(path) == file, "loading changed the file");
  auto input = std::make_unique<_Options>();
  const bool whole = file.size() == sizeof(_Options);
  if (whole) std::memcpy(input.get(), file.data(), sizeof *input);
  const bool acceptable = file.empty() || (whole && input->version_check == OPTIONS_VERSION);
  FUZZ_CHECK(taken == acceptable, "load gave %d for a file of %zu bytes", taken, file.size());
  if (!acceptable) {
    long at = FirstDifference(options, *defaults);
    FUZZ_CHECK(at < 0, "a refused file left some of itself in the record, at byte %ld", at);
    FUZZ_CHECK(FuzzReadFile(bad) == file, "the refused file was not kept aside whole");
    return 0;
  }
  Ranges after = InRange(options);
  FUZZ_CHECK(after.ok(), "out of range after loading: %s", after.first);
  if (!whole) return 0;
  const long changed_at = FirstDifference(options, *input);
  if (InRange(*input).ok()) FUZZ_CHECK(changed_at < 0, "a record in range was changed at byte %ld", changed_at);
  if (changed_at >= 0)
    FUZZ_CHECK(FuzzReadFile(bad) == file, "a file the pass changed was not kept aside whole");
  else
    FUZZ_CHECK(access(bad.c_str(), F_OK) != 0, "a file taken unchanged was copied aside");
  // A pass that changed nothing would change nothing again.
  if (changed_at >= 0) {
    auto again = std::make_unique<_Options>(options);
    int changed = OptionsSanitise(again.get());
    FUZZ_CHECK(changed == 0, "a second pass changed %d fields", changed);
  }
  return 0;
}
