// The options file "Options.dat" in the preferences folder: loading with its
// checks (a file that fails one is kept aside and the defaults are used) and
// saving through a temporary file.
//
// State: options_file_name.
#include "core/com_debug.h"
#include "core/com_file.h"
#include "core/com_text.h"
#include "core/com_pref.h"
#include "game/options.h"
#include "game/user.h"

#include <cstdio>
#include <memory>

char options_file_name[1024];

void OptionsSetupFilename() {
  snprintf(options_file_name, sizeof options_file_name, "%s%sOptions.dat", PrefFolderGetMainFolder(),
           "/");
}

// A file that failed its checks: kept aside as "<name>.bad", then defaults.
static char RejectFile(void* file) {
  if (file) ComFileClose(file);
  ComFileCopyAside(options_file_name);
  OptionsSetDefaults(1);
  return 0;
}

char OptionsLoad() {
  OptionsSetupFilename();
  void* file = ComFileOpenForReadingIfExists(options_file_name);
  if (!file) {
    OptionsSetDefaults(2);
    return 0;
  }
  unsigned long size = ComFileGetSize(file);
  if (size == 0) {
    OptionsSetDefaults(1);
    ComFileClose(file);
    return 1;
  }
  if (size != OPTIONS_RECORD_SIZE) {
    DebugError("OptionsLoad", "Invalid options file - setting defaults (%d vs %d)", (int)size, OPTIONS_RECORD_SIZE);
    return RejectFile(file);
  }
  // Read aside, so that a file that fails a check leaves nothing in the record.
  std::unique_ptr<_Options> loaded = std::make_unique<_Options>();
  if (!ComFileRead(file, loaded.get(), OPTIONS_RECORD_SIZE)) {
    DebugError("OptionsLoad", "Problem reading options");
    return RejectFile(file);
  }
  ComFileClose(file);
  if (loaded->version_check != OPTIONS_VERSION) {
    DebugError("OptionsLoad", "Old version of options (%1.2f) - updating to %1.2f", (double)loaded->version_check,
               (double)OPTIONS_VERSION);
    return RejectFile(nullptr);
  }
  options = *loaded;
  int changed = OptionsSanitise(&options);
  if (changed) {
    DebugWarning("OptionsLoad", "%d out-of-range fields brought back into range", changed);
    // The file as read stays aside: the next save replaces it.
    ComFileCopyAside(options_file_name);
  }
  OptionsAfterLoad();
  return 1;
}

char OptionsSave() {
  options.version = OPTIONS_VERSION;
  options.version_check = OPTIONS_VERSION;
  OptionsTakeDisplayGlobals();
  options.language = (uint8_t)LangGetCurrentLanguage();

  UserSave();

  OptionsSetupFilename();
  _ComFileAtomic out{};
  if (!ComFileAtomicBegin(&out, options_file_name)) {
    DebugError("OptionsSave", "Could not open options file - trying to create one");
    OptionsSetupFilename();
    if (!ComFileAtomicBegin(&out, options_file_name)) {
      DebugError("OptionsSave", "Could not create options file");
      return 0;
    }
  }
  if (!ComFileWrite(out.file, &options, OPTIONS_RECORD_SIZE)) {
    DebugError("OptionsSave", "Could not write options to file");
    ComFileAtomicAbort(&out);
    return 0;
  }
  if (!ComFileAtomicCommit(&out, 0)) {
    DebugError("OptionsSave", "Could not write options to file");
    return 0;
  }
  return 1;
}
