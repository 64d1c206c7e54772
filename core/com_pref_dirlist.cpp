// Directory listing: the names of one folder, one at a time, with an optional
// filter; "." and ".." are skipped, sub folders listed like files, no sorting.
// State: the listed folder, the filter, the count of accepted names, the open
// listing, the last name and joined path, and the state dl_setup (0 nothing,
// 1 folder remembered, 2 listing in progress).
#include "core/com_pref.h"

#include "core/com_cp1252.h"
#include "core/com_debug.h"

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>

namespace {

constexpr size_t kPathMax = 1024;

char dl_path[kPathMax + 1];
DirListFilterCb dl_name_match_cb = nullptr;
int dl_count = 0;
DIR* dl_dir = nullptr;
char dl_file_str[256 + 1];
char dl_file_str2[kPathMax + 256 + 2];
int dl_setup = 0;

void CloseListing() {
  if (dl_dir) closedir(dl_dir);
  dl_dir = nullptr;
}

// The next accepted name of an open listing into out, or false at the end.
// Names come from the file system as UTF-8 and reach the game in Windows-1252;
// one without a Windows-1252 form (or too long for out) is skipped.
bool NextAccepted(DIR* dir, int accepted, char* out, size_t size) {
  while (struct dirent* entry = readdir(dir)) {
    if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0) continue;
    int dropped = 0;
    if (!ComCp1252FromUtf8(entry->d_name, out, size, &dropped) || dropped) continue;
    if (dl_name_match_cb && !dl_name_match_cb(accepted, out, dl_path)) continue;
    return true;
  }
  return false;
}

// Whether every code of a Windows-1252 name has a character.
bool HasCharacters(const char* name) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; p++)
    if (ComCp1252ToUnicode(*p) < 0) return false;
  return true;
}

// The checks shared by preparing and counting; reports under function.
bool ReadyToList(const char* function) {
  if (dl_setup == 0) {
    DebugError(function, "Directory not opened - call DirListOpenDir() first.");
    return false;
  }
  if (dl_setup == 2) {
    DebugError(function, "Error - get filenames in progress");
    return false;
  }
  return true;
}

}  // namespace

char DirListOpenDir(const char* path, DirListFilterCb filter) {
  DirListCloseDir();
  size_t len = path ? strlen(path) : 0;
  if (len < 1 || len > kPathMax) {
    DebugError("DirListOpenDir", "Invalid Path Passed In");
    return 0;
  }
  struct stat st;
  if (stat(path, &st) != 0 || !S_ISDIR(st.st_mode)) {
    DebugError("DirListOpenDir", "Directory does not exist");
    return 0;
  }
  memcpy(dl_path, path, len + 1);
  dl_name_match_cb = filter;
  dl_count = 0;
  dl_setup = 1;
  return 1;
}

char DirListPrepareToGetFilenamesInDir() {
  const char* fn = "DirListPrepareToGetFilenamesInDir";
  if (!ReadyToList(fn)) return 0;
  dl_dir = opendir(dl_path);
  if (!dl_dir) {
    DebugError(fn, "Could not open directory");
    return 0;
  }
  dl_count = 0;
  dl_setup = 2;
  return 1;
}

const char* DirListGetNextFilenameInDir() {
  if (dl_setup != 2) {
    DebugError("DirListGetNextFilenameInDir", "Call DirListPrepareToGetFilenamesInDir() first.");
    return "";
  }
  if (!dl_dir) return "";
  if (!NextAccepted(dl_dir, dl_count, dl_file_str, sizeof dl_file_str)) {
    CloseListing();
    return "";
  }
  dl_count++;
  return dl_file_str;
}

char DirListCleanupAfterGettingFilenamesInDir() {
  if (dl_setup != 2) {
    DebugError("DirListCleanupAfterGettingFilenamesInDir", "Not getting files in dir");
    return 0;
  }
  CloseListing();
  dl_setup = 1;
  return 1;
}

void DirListCloseDir() {
  CloseListing();
  dl_path[0] = 0;
  dl_name_match_cb = nullptr;
  dl_count = 0;
  dl_setup = 0;
}

int DirListCountMatchedFilesInDir() {
  const char* fn = "DirListCountMatchedFilesInDir";
  if (!ReadyToList(fn)) return 0;
  DIR* dir = opendir(dl_path);
  if (!dir) {
    DebugError(fn, "Could not open directory");
    return 0;
  }
  char name[sizeof dl_file_str];
  int count = 0;
  while (NextAccepted(dir, count, name, sizeof name)) count++;
  closedir(dir);
  return count;
}

const char* DirListGetFilenameWithPath(const char* name) {
  const char* fn = "DirListGetFilenameWithPath";
  if (dl_setup == 0) {
    DebugError(fn, "Not setup");
    return "";
  }
  if (!name || !*name) {
    DebugError(fn, "No filename");
    return "";
  }
  // One name inside the listed folder, never a path out of it; a code without
  // a character cannot name a file.
  if (strchr(name, '/') || strcmp(name, ".") == 0 || strcmp(name, "..") == 0 || !HasCharacters(name)) {
    DebugError(fn, "Invalid filename <%s>", name);
    return "";
  }
  // The game's name (Windows-1252) joins the path in the file system's UTF-8.
  std::string file = ComCp1252ToUtf8String(name);
  // A cut path would name another file: refuse it.
  if (snprintf(dl_file_str2, sizeof dl_file_str2, "%s/%s", dl_path, file.c_str()) >=
      static_cast<int>(sizeof dl_file_str2)) {
    DebugError(fn, "Filename too long <%s>", name);
    dl_file_str2[0] = 0;
    return "";
  }
  return dl_file_str2;
}
