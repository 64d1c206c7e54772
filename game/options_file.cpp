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

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>

char options_file_name[1024];

void OptionsSetupFilename() {
  snprintf(options_file_name, sizeof options_file_name, "%s%sOptions.dat", PrefFolderGetMainFolder(),
           "/");
}

char OptionsLoadFromMemory(const void* bytes, unsigned long size) {
  if (size == 0) {
    OptionsSetDefaults(1);
    return OPTIONS_FILE_TAKEN;
  }
  if (size != OPTIONS_RECORD_SIZE) {
    DebugError("OptionsLoad", "Invalid options file - setting defaults (%d vs %d)", (int)size, OPTIONS_RECORD_SIZE);
    OptionsSetDefaults(1);
    return OPTIONS_FILE_REFUSED;
  }
  float version;
  memcpy(&version, static_cast<const uint8_t*>(bytes) + offsetof(_Options, version_check), sizeof version);
  if (version != OPTIONS_VERSION) {
    DebugError("OptionsLoad", "Old version of options (%1.2f) - updating to %1.2f", (double)version,
               (double)OPTIONS_VERSION);
    OptionsSetDefaults(1);
    return OPTIONS_FILE_REFUSED;
  }
  memcpy(&options, bytes, OPTIONS_RECORD_SIZE);
  int changed = OptionsSanitise(&options);
  if (changed) DebugWarning("OptionsLoad", "%d out-of-range fields brought back into range", changed);
  OptionsAfterLoad();
  return changed ? OPTIONS_FILE_MENDED : OPTIONS_FILE_TAKEN;
}

char OptionsLoad() {
  OptionsSetupFilename();
  void* file = ComFileOpenForReadingIfExists(options_file_name);
  if (!file) {
    OptionsSetDefaults(2);
    return 0;
  }
  // Only a whole record is read: any other size is refused by the size alone.
  const unsigned long size = ComFileGetSize(file);
  std::unique_ptr<_Options> read;
  if (size == OPTIONS_RECORD_SIZE) {
    read = std::make_unique<_Options>();
    if (!ComFileRead(file, read.get(), OPTIONS_RECORD_SIZE)) {
      DebugError("OptionsLoad", "Problem reading options");
      ComFileClose(file);
      ComFileCopyAside(options_file_name);
      OptionsSetDefaults(1);
      return 0;
    }
  }
  ComFileClose(file);
  const char taken = OptionsLoadFromMemory(read.get(), size);
  // The file as read stays aside: the defaults or the next save replace it.
  if (taken != OPTIONS_FILE_TAKEN) ComFileCopyAside(options_file_name);
  return taken == OPTIONS_FILE_REFUSED ? 0 : 1;
}

char OptionsSave() {
  options.version = OPTIONS_VERSION;
  options.version_check = OPTIONS_VERSION;
  OptionsTakeDisplayGlobals();
  options.language = (uint8_t)LangGetCurrentLanguage();

  // The user's own file, once there is a user (none before the first is made).
  const char user_saved = UserIsSet() ? UserSave() : 1;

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
  return user_saved;
}
