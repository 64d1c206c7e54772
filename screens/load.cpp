// Saved-game browser: listing the saved games and reading the chosen one.
//
// State: the list, its position, and the image of the file last read.
#include "screens/load.h"

#include "core/com_cp1252.h"
#include "core/com_debug.h"
#include "core/com_file.h"
#include "core/com_pref.h"
#include "mui/mui_panel.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Lists the ".rep" files of the saved-game folder and loads the one selected in the panel. Names
// are kept without their extension, and LoadSetFullName puts folder and extension back, so a panel
// position must match an index in this list. A file becomes load_cur_game only after its head and
// then its whole content pass validation; the image belongs to this code until LoadExit frees it.
char load_files[LOAD_MAX_FILES][512];
int load_num_files = 0;
int load_list_pos = 0;
int muiLoadFileList = -1;
_SavedGame* load_cur_game = nullptr;
unsigned long load_cur_game_size = 0;
char lc_full_name[2048];

char LoadMatchFilenameCB(int count, char* name, char*) {
  if (count >= LOAD_MAX_FILES || !name) return 0;
  size_t len = strlen(name);
  // At least one character must precede ".rep", and 511 is the longest name that fits an entry
  // with its terminator.
  if (len < 5 || len > 511) return 0;
  return strcmp(name + len - 4, ".rep") == 0 ? 1 : 0;
}

void LoadGetFiles() {
  load_num_files = 0;
  if (!DirListOpenDir(PrefFolderGetSubFolder(SAVED_GAME_FOLDER), LoadMatchFilenameCB)) return;
  if (DirListPrepareToGetFilenamesInDir()) {
    for (const char* name = DirListGetNextFilenameInDir(); *name && load_num_files < LOAD_MAX_FILES;
         name = DirListGetNextFilenameInDir()) {
      // Relies on the filter having checked the ending: "game1.rep" has 9 characters, so 5 are
      // kept.
      size_t len = strlen(name) - 4;
      memcpy(load_files[load_num_files], name, len);
      load_files[load_num_files][len] = 0;
      load_num_files++;
    }
    DirListCleanupAfterGettingFilenamesInDir();
  }
  DirListCloseDir();
}

void LoadExit() {
  free(load_cur_game);
  load_cur_game = nullptr;
  load_cur_game_size = 0;
}

// Reads the open file (length bytes) whole into a new image; null on failure.
static _SavedGame* LoadReadImage(void* file, unsigned long length, bool* refused) {
  // A file shorter than the head is refused by its length.
  unsigned char head[8] = {};
  if (length >= sizeof head && !ComFileRead(file, head, sizeof head)) return nullptr;
  if (!SavedGameHeadIsValid(head, length)) {
    *refused = true;
    return nullptr;
  }
  _SavedGame* image = static_cast<_SavedGame*>(calloc(1, length));
  if (!image) {
    DebugError("LoadLoadCurFile", "Out of memory (%lu bytes)", length);
    return nullptr;
  }
  // The head check consumed 8 bytes, and the image must include them.
  if (!ComFileRewind(file) || !ComFileRead(file, image, length)) {
    free(image);
    return nullptr;
  }
  if (!SavedGameIsValid(image, length)) {
    *refused = true;
    free(image);
    return nullptr;
  }
  return image;
}

char LoadSetFullName(int pos) {
  lc_full_name[0] = 0;
  if (pos < 0 || pos >= load_num_files) return 0;
  // Conversion can lengthen a name, as one character may take up to three bytes in UTF-8.
  std::string name = ComCp1252ToUtf8String(load_files[pos]);
  if (snprintf(lc_full_name, sizeof lc_full_name, "%s%s%s.rep", PrefFolderGetSubFolder(SAVED_GAME_FOLDER), "/",
               name.c_str()) >= (int)sizeof lc_full_name) {
    DebugError("LoadSetFullName", "Filename too long <%s>", load_files[pos]);
    lc_full_name[0] = 0;
    return 0;
  }
  return 1;
}

char LoadLoadCurFile() {
  int pos = MuiPanelGetPos(muiLoadFileList);
  if (pos < 0 || pos >= load_num_files) return 0;
  // The previous game is freed before the new one is read, so a failure from here on leaves none
  // loaded; an invalid position above keeps it.
  LoadExit();
  if (!LoadSetFullName(pos)) return 0;
  void* file = ComFileOpenForReading(lc_full_name);
  if (!file) return 0;
  unsigned long length = ComFileGetSize(file);
  bool refused = false;
  _SavedGame* image = LoadReadImage(file, length, &refused);
  ComFileClose(file);
  if (!image) {
    if (refused) {
      DebugError("LoadLoadCurFile", "Problem in game file <%s>", lc_full_name);
      // A huge file is not worth a copy.
      if (length <= SAVED_GAME_MAX_SIZE) ComFileCopyAside(lc_full_name);
    }
    return 0;
  }
  load_cur_game = image;
  load_cur_game_size = length;
  return 1;
}
