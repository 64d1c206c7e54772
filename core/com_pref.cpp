// Preferences folders: builds and creates the product's folder and its sub
// folders, finds the user's standard folders. The listing is in com_pref_dirlist.cpp.
// State: the product folder name and the result buffers.
#include "core/com_pref.h"

#include "core/com_cp1252.h"
#include "core/com_debug.h"
#include "core/com_file.h"
#include "platform_base/plat_paths.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Paths are built as std::string, names are checked, missing folders are created one level at a
// time, and the result is copied into the caller's buffer or a static one. PrefFolderSetup has to
// run first, because PrefFolderGetMainFolder yields "." while the product folder name is empty.
// Pointers returned by the PrefFolder functions refer to static buffers, so a later call can
// overwrite an earlier result. On failure the ComMacMisc functions report and return 0, while the
// PrefFolder functions report and fall back to a parent folder or ".".
constexpr int kNameMax = 127;
constexpr int kPathSize = 1024;

char pf_folder_name[kNameMax + 1];
// Holds the main folder. The longest path that fits is 511 characters; a longer one makes
// PrefFolderGetMainFolder fall back to ".".
char pf_buffer[512];
// Shared by PrefFolderGetSubFolder, PrefFolderGetMyDocsSubFolder and
// PrefFolderGetDesktopSubFolder: a result lasts only until the next call of any of the three.
char pf_buffer2[kPathSize];
char pf_buffer3[kPathSize];
char pf_docs_buffer[kPathSize];

bool IsDirectory(const char* path) { return PlatIsFolder(path) != 0; }

// A folder name that stays one path component: 1 to 127 characters, no "/",
// no leading ".", no control characters.
bool ValidFolderName(const char* name) { return ComFileIsNameValid(name, kNameMax + 1, 0) != 0; }

// "<folder>/<name>": the folder is a path (file-system bytes), the name the
// program's own (Windows-1252), converted as it joins the path.
std::string Join(const std::string& folder, const char* name) {
  return folder + "/" + ComCp1252ToUtf8String(name);
}

// Copies text into a caller's buffer; false when it does not fit.
bool Fill(char* buffer, int size, const std::string& text) {
  // The terminator needs a byte too, so a text of 5 characters needs a size of 6. On failure the
  // buffer is left untouched.
  if (!buffer || size <= 0 || text.size() >= static_cast<size_t>(size)) return false;
  memcpy(buffer, text.c_str(), text.size() + 1);
  return true;
}

// HOME wins only when it is an absolute path; otherwise the user database is asked, and an empty
// string means neither gave a folder.
std::string HomeFolder() {
  const char* home = getenv("HOME");
  if (home && home[0] == '/') return home;
  struct passwd pw, *found = nullptr;
  // Backs the strings that pw points to. The return value copies pw_dir before this array goes out
  // of scope.
  char scratch[4096];
  // getpwuid_r also returns 0 when the user has no entry, and then found is null, so both are
  // tested.
  if (getpwuid_r(getuid(), &pw, scratch, sizeof scratch, &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return "";
}

// Stops at one character so that the root "/" survives; "/a//" becomes "/a".
std::string StripTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The XDG user directory of key (such as "XDG_DESKTOP_DIR") from user-dirs.dirs,
// else "<home>/<fallback>" when it exists, else the home folder.
std::string UserDirectory(const char* key, const char* fallback) {
  std::string home = HomeFolder();
  const char* config = getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored in favour of .config in the home folder.
  std::string file = (config && config[0] == '/') ? std::string(config) : home + "/.config";
  file += "/user-dirs.dirs";
  if (FILE* f = static_cast<FILE*>(ComFileOpenForReadingIfExists(file.c_str()))) {
    char line[2048];
    size_t key_len = strlen(key);
    std::string found;
    while (fgets(line, sizeof line, f)) {
      // The key must start the line and be followed directly by "=", which skips comment lines and
      // longer keys with the same beginning. Reading line[key_len] stays inside the string because
      // the first key_len characters have just matched.
      if (strncmp(line, key, key_len) != 0 || line[key_len] != '=') continue;
      // With home "/home/u", the line XDG_DESKTOP_DIR="$HOME/Desk" loses its line end, then its
      // quotes, and becomes "/home/u/Desk".
      std::string value = line + key_len + 1;
      while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
      // rfind with position 0 tests only the start of the value, and 5 is the length of "$HOME".
      // Other values must be absolute or the line is skipped.
      if (value.rfind("$HOME", 0) == 0)
        value = home + value.substr(5);
      else if (value.empty() || value[0] != '/')
        continue;
      // Reading goes on, so the last usable line for the key wins.
      found = StripTrailingSlashes(value);
    }
    fclose(f);
    // A configured folder that does not exist is passed over, and the fallback name is tried next.
    if (!found.empty() && IsDirectory(found.c_str())) return found;
  }
  std::string guess = home + "/" + fallback;
  if (IsDirectory(guess.c_str())) return guess;
  return home;
}

// The fallback name also serves as the folder's name in the error message.
char FillUserDirectory(const char* function, const char* key, const char* fallback, char* buffer, int size) {
  if (!Fill(buffer, size, UserDirectory(key, fallback))) {
    DebugError(function, "Could not get %s folder", fallback);
    return 0;
  }
  return 1;
}

// "<base>/<name>" into out, created when missing. An invalid name or a failure
// reports under function and yields base.
const char* SubFolderOf(const char* function, const char* base, const char* name, const char* invalid_msg,
                        char* out, int size) {
  // On each failure path base is copied to out, so a caller can detect failure by comparing the
  // result with base.
  if (!ValidFolderName(name)) {
    DebugError(function, "%s", invalid_msg);
    Fill(out, size, base);
    return out;
  }
  std::string path = Join(base, name);
  // mkdir makes a single level, so base must already exist. Mode 0700 gives access to the owner
  // alone.
  if (!IsDirectory(path.c_str()) && mkdir(path.c_str(), 0700) != 0) {
    DebugError(function, "Could not create directory <%s>", path.c_str());
    Fill(out, size, base);
    return out;
  }
  // By now the folder exists; a path too long for out still yields base.
  if (!Fill(out, size, path)) {
    DebugError(function, "Could not create directory <%s>", path.c_str());
    Fill(out, size, base);
  }
  return out;
}

// One level below a folder of the preferences tree: present, created, or reported.
bool PrefLevel(const char* function, const std::string& path, char create, const char* create_msg,
               const char* missing_msg) {
  if (IsDirectory(path.c_str())) return true;
  if (!create) {
    // The message is used as the format, so it must hold exactly one %s, for the path. The same
    // goes for create_msg.
    DebugError(function, missing_msg, path.c_str());
    return false;
  }
  if (mkdir(path.c_str(), 0700) != 0) {
    DebugError(function, create_msg, path.c_str());
    return false;
  }
  return true;
}

}  // namespace

char ComMacMiscGetPreferencesFolder(char* buffer, int size) {
  char data_home[kPathSize];
  // A failed lookup becomes an empty path, which the next test reports.
  std::string path = PlatDataHome(data_home, sizeof data_home) ? std::string(data_home) : std::string();
  if (path.empty() || !PlatMakeFolders(path.c_str())) {
    DebugError("ComMacMiscGetPreferencesFolder", "Could not get preferences folder");
    return 0;
  }
  if (!Fill(buffer, size, path)) {
    DebugError("ComMacMiscGetPreferencesFolder", "Could not get path");
    return 0;
  }
  return 1;
}

char ComMacMiscGetPreferencesSubSubFolder(const char* sub1, const char* sub2, char* buffer, int size, char create1,
                                          char create2) {
  const char* fn = "ComMacMiscGetPreferencesSubSubFolder";
  char prefs[kPathSize];
  if (!ComMacMiscGetPreferencesFolder(prefs, sizeof prefs)) {
    DebugError(fn, "Could not get preferences folder");
    return 0;
  }
  // Both names and the final length are checked before either level is created, so a bad sub2 or a
  // short buffer does not leave a lone main folder behind.
  if (!ValidFolderName(sub1) || !ValidFolderName(sub2)) {
    DebugError(fn, "Invalid folder name");
    return 0;
  }
  std::string main = Join(prefs, sub1);
  std::string sub = Join(main, sub2);
  if (!buffer || size <= 0 || sub.size() >= static_cast<size_t>(size)) {
    DebugError(fn, "Could not get preferences folder");
    return 0;
  }
  // The main folder has to come first, since the sub folder is made inside it. With create1 zero
  // and no main folder, the sub folder is not attempted.
  if (!PrefLevel(fn, main, create1, "Could not create main directory <%s>", "Main directory does not exist <%s>"))
    return 0;
  if (!PrefLevel(fn, sub, create2, "Could not create sub directory <%s>", "Sub directory does not exist <%s>"))
    return 0;
  return Fill(buffer, size, sub) ? 1 : 0;
}

char ComMacMiscGetPreferencesSubFolder(const char* sub, char* buffer, int size, char create) {
  const char* fn = "ComMacMiscGetPreferencesSubFolder";
  char prefs[kPathSize];
  // No second report here: the called function has already logged the failure.
  if (!ComMacMiscGetPreferencesFolder(prefs, sizeof prefs)) return 0;
  if (!ValidFolderName(sub)) {
    DebugError(fn, "Invalid folder name");
    return 0;
  }
  std::string path = Join(prefs, sub);
  // Checked ahead of PrefLevel so that no folder is created for a path that cannot be returned.
  if (!buffer || size <= 0 || path.size() >= static_cast<size_t>(size)) {
    DebugError(fn, "Could not get path");
    return 0;
  }
  if (!PrefLevel(fn, path, create, "Could not create directory <%s>", "Directory does not exist <%s>")) return 0;
  return Fill(buffer, size, path) ? 1 : 0;
}

char ComMacMiscGetDesktopDirectory(char* buffer, int size) {
  return FillUserDirectory("ComMacMiscGetDesktopDirectory", "XDG_DESKTOP_DIR", "Desktop", buffer, size);
}

char ComMacMiscGetDocumentsDirectory(char* buffer, int size) {
  return FillUserDirectory("ComMacMiscGetDocumentsDirectory", "XDG_DOCUMENTS_DIR", "Documents", buffer, size);
}

char ComMacMiscGetApplicationsDirectory(char* buffer, int size) {
  // A fixed path; whether it exists is not checked.
  if (!Fill(buffer, size, "/usr/share/applications")) {
    DebugError("ComMacMiscGetApplicationsDirectory", "Could not get Applications folder");
    return 0;
  }
  return 1;
}

char ComMacMiscGetTempFolder(char* buffer, int size, char create) {
  const char* tmp = getenv("TMPDIR");
  // A relative or unset TMPDIR gives "/tmp".
  std::string path = (tmp && tmp[0] == '/') ? StripTrailingSlashes(tmp) : std::string("/tmp");
  // With create zero the path is returned without checking that the folder exists.
  if (create && !PlatMakeFolders(path.c_str())) {
    DebugError("ComMacMiscGetTempFolder", "Could not get temp folder");
    return 0;
  }
  if (!Fill(buffer, size, path)) {
    DebugError("ComMacMiscGetTempFolder", "Could not get path");
    return 0;
  }
  return 1;
}

const char* PrefFolderSetup(const char* folder, char set_log, const char* log_name) {
  if (!ValidFolderName(folder)) {
    DebugError("PrefFolderSetup", "Invalid folder name");
    // Clearing the name drops any earlier product folder, so the main folder becomes "." until a
    // valid setup.
    pf_folder_name[0] = 0;
  } else {
    memcpy(pf_folder_name, folder, strlen(folder) + 1);
  }
  // This call also creates the folder, which has to exist before the log file is placed in it.
  const char* main = PrefFolderGetMainFolder();
  if (set_log) {
    char path[kPathSize];
    if (log_name)
      snprintf(path, sizeof path, "%s/%s.txt", main, ComCp1252ToUtf8String(log_name).c_str());
    else
      snprintf(path, sizeof path, "%s/LogFile.txt", main);
    DebugSetLogFilename(path, 1);
  }
  return main;
}

const char* PrefFolderGetMainFolder() {
  if (!pf_folder_name[0]) {
    DebugError("PrefFolderGetMainFolder", "Folder name is empty");
    strcpy(pf_buffer, ".");
    return pf_buffer;
  }
  // Both levels are created on demand at each call, so a folder deleted while the program runs
  // comes back.
  if (!ComMacMiscGetPreferencesSubSubFolder(PREF_MAKER_FOLDER, pf_folder_name, pf_buffer, sizeof pf_buffer, 1, 1)) {
    DebugError("PrefFolderGetMainFolder", "Could not create/get directory");
    strcpy(pf_buffer, ".");
  }
  return pf_buffer;
}

const char* PrefFolderGetSubFolder(const char* name) {
  std::string main = PrefFolderGetMainFolder();
  return SubFolderOf("PrefFolderGetSubFolder", main.c_str(), name, "Invalid sub folder name", pf_buffer2,
                     sizeof pf_buffer2);
}

const char* PrefFolderGetMyDocsFolder() {
  if (!ComMacMiscGetDocumentsDirectory(pf_docs_buffer, sizeof pf_docs_buffer)) {
    DebugError("PrefFolderGetMyDocsFolder", "Could not get directory");
    strcpy(pf_docs_buffer, ".");
  }
  return pf_docs_buffer;
}

const char* PrefFolderGetMyDocsSubFolder(const char* name) {
  std::string docs = PrefFolderGetMyDocsFolder();
  return SubFolderOf("PrefFolderGetMyDocsSubFolder", docs.c_str(), name, "Invalid sub folder name", pf_buffer2,
                     sizeof pf_buffer2);
}

const char* PrefFolderGetDesktopSubFolder(const char* name) {
  char desktop[kPathSize];
  // Without a desktop folder the sub folder is made in the current directory.
  if (!ComMacMiscGetDesktopDirectory(desktop, sizeof desktop)) strcpy(desktop, ".");
  return SubFolderOf("PrefFolderGetDesktopSubFolder", desktop, name, "Invalid sub folder name", pf_buffer2,
                     sizeof pf_buffer2);
}

const char* PrefFolderGetMyDocsSubSubFolder(const char* sub, const char* subsub) {
  std::string docs = PrefFolderGetMyDocsFolder();
  // Copied into a string because pf_buffer3 is written again below.
  std::string sub_path =
      SubFolderOf("PrefFolderGetMyDocsSubSubFolder", docs.c_str(), sub, "Invalid sub folder name", pf_buffer3,
                  sizeof pf_buffer3);
  // SubFolderOf returns its base on failure, so equality means the first level failed and has been
  // reported. A success is longer: "/home/u/Documents" with "Maps" gives "/home/u/Documents/Maps".
  if (sub_path == docs) return pf_buffer3;
  if (!ValidFolderName(subsub)) {
    DebugError("PrefFolderGetMyDocsSubSubFolder", "Invalid sub sub folder name");
    return pf_buffer3;  // the sub folder
  }
  std::string path = Join(sub_path, subsub);
  if ((!IsDirectory(path.c_str()) && mkdir(path.c_str(), 0700) != 0) || !Fill(pf_buffer3, sizeof pf_buffer3, path)) {
    DebugError("PrefFolderGetMyDocsSubSubFolder", "Could not create directory <%s>", path.c_str());
    // A failure to create or store the second level falls back to the documents folder, whereas an
    // invalid name above returns the sub folder.
    Fill(pf_buffer3, sizeof pf_buffer3, docs);
  }
  return pf_buffer3;
}
