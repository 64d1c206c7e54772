// The file browser; see the header. State: one record (the title, the folders,
// the types, the list, the callbacks, the box ids and their pointers).
#include "mui/get_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <string>
#include <vector>

#include "core/com_cp1252.h"
#include "core/com_debug.h"
#include "core/com_file.h"
#include "core/com_misc_utils.h"
#include "core/com_pref.h"
#include "mui/mui_boxes.h"
#include "mui/mui_panel.h"

namespace {

constexpr const char* kDefaultTitle = "Select A File";
constexpr const char* kParentRow = "< ^ >";

struct GetFileState {
  char gf_title[GET_FILE_NAME_SIZE + 1] = "Select A File";
  std::string gf_start_dir;  // without a trailing slash; the root is "/"
  std::string gf_save_cd;    // the working directory when the screen started
  char gf_fill_str[GET_FILE_PATH_MAX + 1] = "";  // the row callback's text
  char gf_file_str[GET_FILE_PATH_MAX + 1] = "";  // GetFileGetFilename's text
  char gf_ext_strs[GET_FILE_MAX_EXTS][10] = {};
  int gf_num_exts = 0;
  std::vector<_GetFileEntry> gf_files;
  int gf_cur_file = -1;  // the chosen entry; -1 none
  void (*gf_ret_func)(char) = nullptr;
  void (*gf_new_dir_or_drive_sel_func)(char) = nullptr;
  uint8_t gf_use_double_click = 0;
  int gf_title_button_id = -1, gf_dir_button_id = -1, gf_drives_button_id = -1, gf_files_button_id = -1;
  int* gf_title_id_p = nullptr;
  int* gf_dir_id_p = nullptr;
  int* gf_drives_id_p = nullptr;
  int* gf_files_id_p = nullptr;
  int gf_files_y1 = 0, gf_files_y2 = 0;
  int gf_files_lh = 1;
  // The classification of the name the listing's filter accepted last.
  _GetFileEntry accepted = {};
};
GetFileState gf;

std::string DesktopFolder() {
  char buffer[GET_FILE_PATH_MAX + 1];
  if (!ComMiscGetDesktopDirectory(buffer, sizeof buffer)) return "";
  return buffer;
}

// The last three characters of name equal type, ignoring case.
bool ExtensionMatches(const char* name, size_t len, const char* type) {
  return strlen(type) == 3 && strcasecmp(name + len - 3, type) == 0;
}

// A file (or "*.app" folder) is listed: a three-letter extension, of a type asked for.
bool FileAccepted(const char* name, bool is_app) {
  size_t len = strlen(name);
  if (len < 4 || len > GET_FILE_NAME_SIZE - 1 || name[len - 4] != '.') return false;
  if (gf.gf_num_exts == 0) return true;
  for (int i = 0; i < gf.gf_num_exts; i++) {
    const char* type = gf.gf_ext_strs[i];
    if (strcasecmp(type, "exe") == 0) {
      if (is_app) return true;
    } else if (ExtensionMatches(name, len, type)) {
      return true;
    }
  }
  return false;
}

// The listing's filter: folders, and the files of the types; what a name is
// comes from the file it names (a link counts as its target). Other kinds of
// file (pipes, devices) are not listed: reading one would block or misbehave.
char AcceptEntry(int, char* name, char*) {
  const char* path = DirListGetFilenameWithPath(name);
  struct stat st;
  if (!*path || stat(path, &st) != 0) return 0;
  _GetFileEntry e = {};
  snprintf(e.name, sizeof e.name, "%s", name);
  size_t len = strlen(name);
  if (S_ISDIR(st.st_mode)) {
    e.is_app = len > 4 && strcmp(name + len - 4, ".app") == 0;
    e.kind = e.is_app ? GET_FILE_KIND_FILE : GET_FILE_KIND_FOLDER;
    if (e.is_app && !FileAccepted(name, true)) return 0;
  } else if (S_ISREG(st.st_mode)) {
    e.kind = GET_FILE_KIND_FILE;
    if (!FileAccepted(name, false)) return 0;
  } else {
    return 0;
  }
  gf.accepted = e;
  return 1;
}

// "<folder>/<name>" in the file system's bytes into out; false (logged) when it
// would be longer than a path may be.
bool JoinPath(const char* fn, const std::string& folder, const char* name, std::string* out) {
  *out = folder + "/" + ComCp1252ToUtf8String(name);
  if (out->size() <= GET_FILE_PATH_MAX) return true;
  DebugError(fn, "Path too long <%s/%s>", folder.c_str(), name);
  return false;
}

void Finish(char result) {
  gf.gf_save_cd.clear();
  if (gf.gf_ret_func) gf.gf_ret_func(result);
}

// Lists the start folder, else the desktop, else the root, so that the browser
// always shows a folder it can leave.
void ListOrFallBack() {
  if (GetFileUpdateFiles()) return;
  for (const std::string& folder : {DesktopFolder(), std::string(1, '/')}) {
    if (folder.empty()) continue;
    gf.gf_start_dir = folder;
    if (GetFileUpdateFiles()) return;
  }
}

// The folder that choosing entry e leads to; "" when it cannot be formed.
std::string FolderOf(const _GetFileEntry& e) {
  const std::string& shown = gf.gf_start_dir;
  std::string folder;
  if (e.kind != GET_FILE_KIND_PARENT) {
    if (!JoinPath("GetFileFilesCB", shown, e.name, &folder)) return "";
  } else if (shown.size() <= 2 || std::count(shown.begin(), shown.end(), '/') <= 1) {
    return std::string(1, '/');
  } else {
    folder = shown.substr(0, shown.rfind('/'));
  }
  if (folder.compare(0, 2, "//") == 0) folder.erase(0, 1);
  return folder;
}

void EnterFolder(const _GetFileEntry& e) {
  const std::string noted = gf.gf_start_dir;
  std::string folder = FolderOf(e);
  if (folder.empty() || !ComFileDirectoryExists(folder.c_str())) return;
  gf.gf_start_dir = folder;
  bool listed = GetFileUpdateFiles();
  if (!listed) {
    // A folder that cannot be listed leaves the browser where it was.
    gf.gf_start_dir = noted;
    ListOrFallBack();
  }
  if ((listed || gf.gf_start_dir != noted) && gf.gf_new_dir_or_drive_sel_func) gf.gf_new_dir_or_drive_sel_func(0);
}

}  // namespace

void GetFileSetFileExtensionsToSearchFor(const char* e1, const char* e2, const char* e3, const char* e4,
                                         const char* e5, const char* e6, const char* e7, const char* e8,
                                         const char* e9, const char* e10) {
  const char* types[GET_FILE_MAX_EXTS] = {e1, e2, e3, e4, e5, e6, e7, e8, e9, e10};
  gf.gf_num_exts = 0;
  for (const char* type : types) {
    if (!type || strlen(type) > sizeof gf.gf_ext_strs[0] - 1) break;
    snprintf(gf.gf_ext_strs[gf.gf_num_exts++], sizeof gf.gf_ext_strs[0], "%s", type);
  }
}

void GetFileSetTitle(const char* title) {
  if (!title) title = kDefaultTitle;
  size_t len = strlen(title);
  if (len >= 1 && len <= GET_FILE_NAME_SIZE - 1) memcpy(gf.gf_title, title, len + 1);
}

void GetFileSetStartDir(const char* dir) {
  if (!dir) {
    gf.gf_start_dir = DesktopFolder();
    return;
  }
  if (strlen(dir) > GET_FILE_PATH_MAX) {
    DebugError("GetFileSetStartDir", "dir too long");
    gf.gf_start_dir.clear();
    return;
  }
  gf.gf_start_dir = dir;
  size_t len = gf.gf_start_dir.size();
  if (len > 1 && (gf.gf_start_dir[len - 1] == '/' || gf.gf_start_dir[len - 1] == '\\')) gf.gf_start_dir.pop_back();
}

void GetFileSetButtonIdVars(int* title, int* dir, int* drives, int* files) {
  gf.gf_title_id_p = title;
  gf.gf_dir_id_p = dir;
  gf.gf_drives_id_p = drives;
  gf.gf_files_id_p = files;
}

void GetFileSetButtonIds(int title, int dir, int drives, int files) {
  gf.gf_title_button_id = title;
  gf.gf_dir_button_id = dir;
  gf.gf_drives_button_id = drives;
  gf.gf_files_button_id = files;
}

void GetFileSetFinishCB(void (*cb)(char)) { gf.gf_ret_func = cb; }
void GetFileSetNewDirOrDriveSelectedCB(void (*cb)(char)) { gf.gf_new_dir_or_drive_sel_func = cb; }
void GetFileUseDoubleClick(char on) { gf.gf_use_double_click = on ? 1 : 0; }

const char* GetFileGetFilename() {
  gf.gf_file_str[0] = 0;
  if (gf.gf_cur_file < 0 || gf.gf_cur_file >= static_cast<int>(gf.gf_files.size())) return gf.gf_file_str;
  std::string path;
  if (JoinPath("GetFileGetFilename", gf.gf_start_dir, gf.gf_files[gf.gf_cur_file].name, &path))
    memcpy(gf.gf_file_str, path.c_str(), path.size() + 1);
  return gf.gf_file_str;
}

const char* GetFileGetLastDir() { return gf.gf_start_dir.c_str(); }

void GetFileExit() {
  gf = GetFileState();
  snprintf(gf.gf_title, sizeof gf.gf_title, "%s", "Select File");
  gf.gf_start_dir = DesktopFolder();
}

void GetFileRestoreCurrentDirectory() { gf.gf_save_cd.clear(); }

void GetFileFilesCB(signed char how) {
  int n = MuiPanelGetPos(gf.gf_files_button_id);
  if (n < 0 || n >= static_cast<int>(gf.gf_files.size())) return;
  const _GetFileEntry e = gf.gf_files[n];
  const bool choose = !gf.gf_use_double_click || how == 1;
  if (!choose) {
    if (e.kind != GET_FILE_KIND_FILE) {
      if (gf.gf_new_dir_or_drive_sel_func) gf.gf_new_dir_or_drive_sel_func(2);
      return;
    }
    gf.gf_cur_file = n;
    Finish(GET_FILE_PREVIEWED);
    return;
  }
  if (e.kind != GET_FILE_KIND_FILE) {
    EnterFolder(e);
    return;
  }
  // A path that would not fit is refused rather than cut to another file's name.
  std::string path;
  if (!JoinPath("GetFileFilesCB", gf.gf_start_dir, e.name, &path)) return;
  gf.gf_cur_file = n;
  Finish(GET_FILE_CHOSEN);
}

void GetFileCancelCB(signed char) {
  // Nothing is chosen after a cancel.
  gf.gf_cur_file = -1;
  Finish(GET_FILE_CANCELLED);
}

void GetFileDriveCB(signed char) {}

char GetFileUpdateFiles() {
  const char* fn = "GetFileUpdateFiles";
  if (gf.gf_start_dir.empty() || !ComFileExists(gf.gf_start_dir.c_str())) {
    DebugError(fn, "Cannot access start dir <%s>", gf.gf_start_dir.c_str());
    gf.gf_start_dir = DesktopFolder();
  }
  MuiSetText(gf.gf_dir_button_id, ComCp1252FromUtf8String(gf.gf_start_dir, nullptr).c_str());
  gf.gf_files.clear();
  gf.gf_cur_file = -1;

  // Two passes: the count, then the entries (a name that came in between is left out).
  if (!DirListOpenDir(gf.gf_start_dir.c_str(), AcceptEntry) || !DirListPrepareToGetFilenamesInDir()) {
    DirListCloseDir();
    DebugError(fn, "Could not open directory");
    return 0;
  }
  int count = 0;
  while (*DirListGetNextFilenameInDir()) count++;
  DirListCleanupAfterGettingFilenamesInDir();
  if (!DirListPrepareToGetFilenamesInDir()) {
    DirListCloseDir();
    DebugError(fn, "Could not open directory");
    return 0;
  }
  std::vector<_GetFileEntry> files;
  files.reserve(static_cast<size_t>(count) + 1);
  _GetFileEntry parent = {};
  snprintf(parent.name, sizeof parent.name, "%s", "..");
  parent.kind = GET_FILE_KIND_PARENT;
  files.push_back(parent);
  while (*DirListGetNextFilenameInDir()) {
    if (static_cast<int>(files.size()) > count) {
      DebugError(fn, "Interal Error");
      continue;
    }
    files.push_back(gf.accepted);
  }
  DirListCleanupAfterGettingFilenamesInDir();
  DirListCloseDir();
  qsort(files.data(), files.size(), sizeof files[0], GetFileSortCB);
  gf.gf_files = std::move(files);

  const int num = static_cast<int>(gf.gf_files.size());
  const int rows = std::max(std::min(num, GET_FILE_MAX_ROWS), 1);
  MuiSetDimensions(gf.gf_files_button_id, -1, -1, -1, gf.gf_files_y1 + rows * gf.gf_files_lh);
  MuiPanelSetValues(gf.gf_files_button_id, num, rows, GetFileFilesFillCB);
  MuiPanelSetPos(gf.gf_files_button_id, 0, 0);
  return 1;
}

void GetFileStartingCB() {
  if (gf.gf_title_id_p) gf.gf_title_button_id = *gf.gf_title_id_p;
  if (gf.gf_dir_id_p) gf.gf_dir_button_id = *gf.gf_dir_id_p;
  if (gf.gf_drives_id_p) gf.gf_drives_button_id = *gf.gf_drives_id_p;
  if (gf.gf_files_id_p) gf.gf_files_button_id = *gf.gf_files_id_p;

  int y1 = 0, y2 = 0;
  MuiGetDimensions(gf.gf_files_button_id, nullptr, &y1, nullptr, &y2);
  gf.gf_files_y1 = y1;
  gf.gf_files_y2 = y2;
  gf.gf_files_lh = std::max((y2 - y1) / GET_FILE_MAX_ROWS, 1);

  if (!gf.gf_save_cd.empty()) {
    DebugError("GetFileStartingCB", "Current directory was not restored");
    gf.gf_save_cd.clear();
  }
  char cwd[GET_FILE_PATH_MAX + 1];
  if (getcwd(cwd, sizeof cwd)) gf.gf_save_cd = cwd;

  MuiSetText(gf.gf_title_button_id, gf.gf_title);
  if (gf.gf_start_dir.empty()) gf.gf_start_dir = gf.gf_save_cd;

  // No drives on this platform: the folder line and the files take their place.
  int drives_x1 = -1;
  MuiGetDimensions(gf.gf_drives_button_id, &drives_x1, nullptr, nullptr, nullptr);
  MuiShowButton(gf.gf_drives_button_id, 0);
  MuiSetDimensions(gf.gf_dir_button_id, drives_x1, -1, -1, -1);
  MuiSetDimensions(gf.gf_files_button_id, drives_x1, -1, -1, -1);

  ListOrFallBack();
}

const char* GetFileFilesFillCB(int n) {
  gf.gf_fill_str[0] = 0;
  if (n < 0 || n >= static_cast<int>(gf.gf_files.size())) return gf.gf_fill_str;
  const _GetFileEntry& e = gf.gf_files[n];
  if (e.kind == GET_FILE_KIND_PARENT)
    snprintf(gf.gf_fill_str, sizeof gf.gf_fill_str, "%s", kParentRow);
  else if (e.kind == GET_FILE_KIND_FOLDER)
    snprintf(gf.gf_fill_str, sizeof gf.gf_fill_str, "< %s >", e.name);
  else
    snprintf(gf.gf_fill_str, sizeof gf.gf_fill_str, "%s", e.name);
  return gf.gf_fill_str;
}

int GetFileSortCB(const void* a, const void* b) {
  const _GetFileEntry* x = static_cast<const _GetFileEntry*>(a);
  const _GetFileEntry* y = static_cast<const _GetFileEntry*>(b);
  // Parent (2) first, then folders (1), then files (0).
  if (x->kind != y->kind) return y->kind - x->kind;
  return strcmp(x->name, y->name);
}

int GetFileGetNumFiles() { return static_cast<int>(gf.gf_files.size()); }

const _GetFileEntry* GetFileGetEntry(int n) {
  return (n >= 0 && n < static_cast<int>(gf.gf_files.size())) ? &gf.gf_files[n] : nullptr;
}
