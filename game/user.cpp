// Users: creating, saving, loading and removing the user files in the "Users"
// folder, the names of those files, and the user's names as player names.
//
// State: user_set, user_filename, user_league_filename.
#include "game/user.h"

#include "core/com_cp1252.h"
#include "core/com_debug.h"
#include "core/com_file.h"
#include "core/com_misc_utils.h"
#include "core/com_pref.h"
#include "game/options.h"
#include "game/reversi_board.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <string>

// Moves the one profile record, options, to and from a file per user. Names go through
// UserIsNameValid and BuildPath to become a path, or an empty string when they cannot. UserSave
// writes the whole record; UserLoad reads the file and leaves the checks and the copying to
// UserLoadFromMemory. user_set is raised by UserNew or a successful load and must be set before
// UserSave will write. UserGetFileName answers in the shared user_filename, which its next call
// overwrites.
uint8_t user_set = 0;
char user_filename[1024];
char user_league_filename[1024];

namespace {

// The machine block (the last user's names and the machine's own settings)
// and the display block stay with the machine, not with a user.
constexpr size_t kMachineStart = 8, kMachineEnd = 104;
constexpr size_t kDisplayStart = offsetof(_Options, screen_width), kDisplayEnd = kDisplayStart + 96;
// The record goes to disk byte for byte, so a layout change that shifts screen_width stops the
// build here.
static_assert(kDisplayStart == 1586040);

// Reason is not told the buffer's size, so a reason buffer passed in must hold this many bytes.
constexpr size_t kReasonSize = 512;

bool Empty(const char* s) { return !s || !*s; }

// "<Users folder>/<first>[#<last>]<ending>" in UTF-8, or "" for names that
// cannot name a file.
void BuildPath(char* out, size_t size, const char* first, const char* last, const char* ending) {
  // Emptied first so that an early return leaves no path. A path too long for out also becomes
  // empty below, since a shortened one could name another file.
  out[0] = 0;
  if (!UserIsNameValid(first, last)) return;
  std::string first8 = ComCp1252ToUtf8String(first), last8 = Empty(last) ? "" : ComCp1252ToUtf8String(last);
  int n = snprintf(out, size, "%s/%s%s%s%s", PrefFolderGetSubFolder("Users"), first8.c_str(), last8.empty() ? "" : "#",
                   last8.c_str(), ending);
  if (n < 0 || static_cast<size_t>(n) >= size) out[0] = 0;
}

// The sentence for the user, when the caller wants one.
__attribute__((format(printf, 2, 3))) void Reason(char* reason, const char* format, ...) {
  if (!reason) return;
  va_list args;
  va_start(args, format);
  vsnprintf(reason, kReasonSize, format, args);
  va_end(args);
}

// A file that failed its checks: shut, kept aside, and refused.
char Refuse(void* file, const char* path) {
  // Closed before the copy is made; the 0 returned lets UserLoad return this call's result
  // directly.
  if (file) ComFileClose(file);
  ComFileCopyAside(path);
  return 0;
}

// Windows-1252 letters folded to lower case.
unsigned char Fold(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  // 0xC0..0xDE lie 32 below their small letters, so 0xC4 becomes 0xE4; 0xD7 in their midst is the
  // multiplication sign. The letters at 0x8A, 0x8C and 0x8E lie 16 below theirs, and 0x9F pairs
  // with 0xFF.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 16);
  if (c == 0x9F) return 0xFF;
  return c;
}

bool SameIgnoringCase(const char* a, const char* b) {
  for (; *a && *b; a++, b++)
    if (Fold(static_cast<unsigned char>(*a)) != Fold(static_cast<unsigned char>(*b))) return false;
  // Equal here only when both strings have ended, so a name that merely begins the other does not
  // match.
  return *a == *b;
}

}  // namespace

char UserIsNameValid(const char* first, const char* last) {
  if (!ComFileIsNameValid(first, USER_NAME_MAX + 1, 1)) return 0;
  return Empty(last) || ComFileIsNameValid(last, USER_NAME_MAX + 1, 0);
}

char* UserGetFileName(const char* first, const char* last) {
  if (!first) {
    first = options.user.first_name;
    last = options.user.last_name;
  }
  BuildPath(user_filename, sizeof user_filename, first, last, ".usr");
  return user_filename;
}

char* UserGetFilenameFromFirstAndLastNames(const char* first, const char* last, char* out) {
  // The bound is user_filename's 1024 bytes, not a size the caller gave, so out must be that
  // large.
  snprintf(out, sizeof user_filename, "%s", UserGetFileName(first, last));
  return out;
}

char* UserGetLeagueFileName() {
  BuildPath(user_league_filename, sizeof user_league_filename, options.user.first_name, options.user.last_name,
            "_League.dat");
  return user_league_filename;
}

char UserExtractFirstAndLastNameFromFilename(const char* name, unsigned len, char* first, char* last) {
  if (!name || !first || !last || !*name) return 0;
  size_t n = len ? len : strlen(name);
  // With len given, the name needs no terminating zero. For "Ann#Lee.usr" n goes from 11 to 7, the
  // "#" lies at 3, and the last name gets 7 - 3 - 1 = 3 bytes.
  if (n < 4 || memcmp(name + n - 4, ".usr", 4) != 0) return 0;
  n -= 4;
  const char* hash = static_cast<const char*>(memchr(name, '#', n));
  if (!hash) {
    if (n > USER_NAME_MAX) return 0;
    memcpy(first, name, n);
    first[n] = 0;
    last[0] = 0;
    return 1;
  }
  size_t first_len = hash - name, last_len = n - first_len - 1;
  if (first_len > 15 || last_len > 15) return 0;
  memcpy(first, name, first_len);
  first[first_len] = 0;
  memcpy(last, hash + 1, last_len);
  last[last_len] = 0;
  return 1;
}

char UserFileExists(const char* first, const char* last) {
  char wanted[1024];
  BuildPath(wanted, sizeof wanted, first, last, ".usr");
  if (!wanted[0]) return 0;
  std::string wanted_name = ComCp1252FromUtf8String(strrchr(wanted, '/') + 1, nullptr);
  // The folder is listed rather than the path opened, because a case-sensitive file system would
  // not find "ann.usr" under "Ann". The comparison runs in Windows-1252, where Fold can work byte
  // by byte.
  DIR* dir = opendir(PrefFolderGetSubFolder("Users"));
  if (!dir) return 0;
  char found = 0;
  while (struct dirent* entry = readdir(dir)) {
    int dropped = 0;
    std::string entry_name = ComCp1252FromUtf8String(entry->d_name, &dropped);
    // An entry that lost characters in the conversion is passed over, as its remains could equal
    // the wanted name by accident.
    if (!dropped && SameIgnoringCase(entry_name.c_str(), wanted_name.c_str())) {
      found = 1;
      break;
    }
  }
  closedir(dir);
  return found;
}

void UserNew(const char* first, const char* last) {
  if (Empty(first)) return;
  uint8_t machine[kMachineEnd - kMachineStart], display[kDisplayEnd - kDisplayStart];
  uint8_t* record = reinterpret_cast<uint8_t*>(&options);
  memcpy(machine, record + kMachineStart, sizeof machine);
  memcpy(display, record + kDisplayStart, sizeof display);
  // Overwrites the record, hence the two blocks saved before and put back after. first and last
  // are read later, so they must not point into options.
  OptionsSetDefaults(0);
  _UserDetails& u = options.user;
  snprintf(u.first_name, sizeof u.first_name, "%s", first);
  snprintf(u.last_name, sizeof u.last_name, "%s", last ? last : "");
  snprintf(u.country, sizeof u.country, "%s", "Unset");
  snprintf(options.mp_details.first_name, sizeof options.mp_details.first_name, "%s", u.first_name);
  snprintf(options.mp_details.last_name, sizeof options.mp_details.last_name, "%s", u.last_name);
  u.user_id = ComMiscRand() % 65535;
  memcpy(record + kMachineStart, machine, sizeof machine);
  memcpy(record + kDisplayStart, display, sizeof display);
  user_set = 1;
}

char UserSave() {
  if (!user_set) {
    DebugError("UserSave", "User not set");
    return 0;
  }
  if (!options.user.first_name[0]) {
    DebugError("UserSave", "Empty User Name");
    return 0;
  }
  const char* path = UserGetFileName(nullptr, nullptr);
  if (!path[0]) {
    DebugError("UserSave", "Invalid user name <%s>", options.user.first_name);
    return 0;
  }
  // The new contents take the old file's place at the commit, so a write that fails before it
  // leaves the user's earlier save as it was.
  _ComFileAtomic out{};
  if (!ComFileAtomicBegin(&out, path)) {
    DebugError("UserSave", "Could not write to file %s", path);
    return 0;
  }
  if (!ComFileWrite(out.file, &options, OPTIONS_RECORD_SIZE)) {
    DebugError("UserSave", "Problem saving user to file %s", path);
    ComFileAtomicAbort(&out);
    return 0;
  }
  if (!ComFileAtomicCommit(&out, 0)) {
    DebugError("UserSave", "Problem saving user to file %s", path);
    return 0;
  }
  return 1;
}

char UserLoadFromMemory(const void* bytes, unsigned long size, const char* path, char* reason) {
  const uint8_t* in = static_cast<const uint8_t*>(bytes);
  if (size < 12) {
    DebugError("UserLoad", "Could not read version <%s>", path);
    Reason(reason, "Corrupt file '%s'", path);
    return OPTIONS_FILE_REFUSED;
  }
  float version;
  memcpy(&version, in + 4, sizeof version);
  // Tested before the size, so a file of another version is reported as incompatible and not as
  // invalid.
  if (version != OPTIONS_VERSION) {
    DebugInfo("UserLoad - Incompatible version (%2.02f) in file <%s>", (double)version, path);
    Reason(reason, "Incompatible version (%2.02f) in file '%s'.", (double)version, path);
    return OPTIONS_FILE_REFUSED;
  }
  if (size != OPTIONS_RECORD_SIZE) {
    DebugError("UserLoad", "Invalid file <%s>", path);
    Reason(reason, "Invalid file '%s'", path);
    return OPTIONS_FILE_REFUSED;
  }
  // The bytes are mended in options_copy, so that options receives values already brought into
  // range.
  memcpy(&options_copy, in, OPTIONS_RECORD_SIZE);
  int changed = OptionsSanitise(&options_copy);
  if (changed) DebugWarning("UserLoad", "%d out-of-range fields brought back into range in <%s>", changed, path);
  uint8_t* to = reinterpret_cast<uint8_t*>(&options);
  const uint8_t* from = reinterpret_cast<const uint8_t*>(&options_copy);
  // Bytes 8 to 103, the machine block, are skipped and keep their present values. The display
  // block lies beyond 104 and is taken from the file.
  memcpy(to, from, kMachineStart);
  memcpy(to + kMachineEnd, from + kMachineEnd, OPTIONS_RECORD_SIZE - kMachineEnd);
  if (options.music_spare == 0) options.music_spare = 60;
  user_set = 1;
  return changed ? OPTIONS_FILE_MENDED : OPTIONS_FILE_TAKEN;
}

char UserLoad(const char* first, const char* last, char* reason) {
  if (Empty(first) || !UserIsNameValid(first, last)) {
    DebugError("UserLoad", "Invalid name");
    if (reason) snprintf(reason, kReasonSize, "%s", "Invalid User Name");
    return 0;
  }
  char path[1024];
  UserGetFilenameFromFirstAndLastNames(first, last, path);
  void* file = ComFileOpenForReading(path);
  if (!file) {
    DebugError("UserLoad", "Could not read from file %s", path);
    Reason(reason, "Problem opening file '%s'", path);
    return 0;
  }
  // A whole record is read; of any other file, the version word and what lies before it.
  const unsigned long size = ComFileGetSize(file);
  // A 5-byte file is read whole, a 40000-byte one for 12 bytes, a full record entirely; the buffer
  // thus stays bounded whatever the file's size.
  const unsigned long wanted = size == OPTIONS_RECORD_SIZE ? size : size < 12 ? size : 12;
  std::unique_ptr<uint8_t[]> bytes = std::make_unique_for_overwrite<uint8_t[]>(wanted ? wanted : 1);
  if (!ComFileRead(file, bytes.get(), wanted)) {
    DebugError("UserLoad", "Error loading file <%s>", path);
    Reason(reason, "Could not read from file '%s'", path);
    return Refuse(file, path);
  }
  ComFileClose(file);
  const char taken = UserLoadFromMemory(bytes.get(), size, path, reason);
  // The file as read stays aside: the user may delete it, or the next save replaces it.
  if (taken != OPTIONS_FILE_TAKEN) ComFileCopyAside(path);
  return taken == OPTIONS_FILE_REFUSED ? 0 : 1;
}

char UserRemove(const char* first, const char* last) {
  if (Empty(first)) return 0;
  if (!UserIsNameValid(first, last)) {
    DebugError("UserRemove", "Invalid name");
    return 0;
  }
  char path[1024];
  // The result of the deletion is not looked at, so 1 also comes back when there was no file.
  // user_set and options stay as they are.
  ComFileDelete(UserGetFilenameFromFirstAndLastNames(first, last, path));
  return 1;
}

char UserIsSet() { return user_set; }

void UserSetPlayerNames(char side) {
  int s = side == 1 ? 1 : 0;
  ReversiCopyName(player_first_name[s], options.user.first_name, sizeof options.user.first_name);
  ReversiCopyName(player_last_name[s], options.user.last_name, sizeof options.user.last_name);
}

void UserReset() {
  user_set = 0;
  user_filename[0] = 0;
  user_league_filename[0] = 0;
}
