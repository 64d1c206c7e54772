// The file browser: a screen of its own (the screen table registers it as
// screen_get_file with CreateGetFileMuiBoxes and GetFileStartingCB) that walks
// the folder tree and picks a file of given types. The caller sets the types,
// the title, the start folder and a finish callback, then goes to the screen;
// the browser lists the folder in a list panel (parent first, then folders,
// then files, each by name), enters a folder on a click, goes up on the "< ^ >"
// row, and on a click on a file calls the finish callback, from which the
// caller reads the chosen path (GetFileGetFilename) and leaves the screen.
//
// Paths are the file system's bytes (UTF-8), at most 512 of them: a longer one
// is refused, never cut. Names are listed in Windows-1252; a name without a
// Windows-1252 form is not listed. A folder that cannot be listed leaves the
// browser in the folder it showed before (at the start: the desktop folder).
//
// State: the title, the folders, the types, the list, the callbacks and the box
// ids. Main thread.
#pragma once

#include <cstdint>

#define GET_FILE_PATH_MAX 512  // bytes of a folder or chosen path
#define GET_FILE_NAME_SIZE 256
#define GET_FILE_MAX_EXTS 10
#define GET_FILE_MAX_ROWS 15

// kind of an entry.
enum {
  GET_FILE_KIND_FILE = 0,
  GET_FILE_KIND_FOLDER = 1,
  GET_FILE_KIND_PARENT = 2,  // ".."
};

struct _GetFileEntry {
  char name[GET_FILE_NAME_SIZE];  // Windows-1252
  uint8_t kind;
  uint8_t is_app;  // a folder named "*.app", listed as a file
};

// The finish callback's results.
enum {
  GET_FILE_CANCELLED = 0,
  GET_FILE_CHOSEN = 1,
  GET_FILE_PREVIEWED = 2,  // a single click in double-click mode
};

// The layout's box ids.
extern int muiGetFileFrame1, muiGetFileTitle, muiGetFileDrive, muiGetFileFiles, muiGetFileCancel, muiGetFileDir;

// The layout: CreateGetFileMuiBoxes (the screen's Create callback) empties the
// box table first, CreateGetFileMuiBoxesNoRemove does not.
void DoCreateGetFileMuiBoxes();
void CreateGetFileMuiBoxes();
void CreateGetFileMuiBoxesNoRemove();

// Set-up by the caller, before going to the screen.
// Up to ten types ("jpg"), in order until the first null or one over 9
// characters; none: every file with a three-letter extension. "exe" (any case)
// stands for the "*.app" folders.
void GetFileSetFileExtensionsToSearchFor(const char* e1 = nullptr, const char* e2 = nullptr,
                                         const char* e3 = nullptr, const char* e4 = nullptr,
                                         const char* e5 = nullptr, const char* e6 = nullptr,
                                         const char* e7 = nullptr, const char* e8 = nullptr,
                                         const char* e9 = nullptr, const char* e10 = nullptr);
// 1..255 characters (Windows-1252); null sets "Select A File"; others are ignored.
void GetFileSetTitle(const char* title);
// A folder of at most 512 bytes ("dir too long" otherwise, leaving it empty: the
// working directory); null: the desktop folder. One trailing slash or backslash
// is removed.
void GetFileSetStartDir(const char* dir);
// Where the layout keeps the ids of the title, the folder line, the drives
// panel and the file panel (null: none); read whenever the screen starts.
void GetFileSetButtonIdVars(int* title, int* dir, int* drives, int* files);
void GetFileSetButtonIds(int title, int dir, int drives, int files);
// Called with GET_FILE_CANCELLED, _CHOSEN or _PREVIEWED.
void GetFileSetFinishCB(void (*cb)(char result));
// Called with 0 after the shown folder changed, 2 on a single click on a folder
// in double-click mode.
void GetFileSetNewDirOrDriveSelectedCB(void (*cb)(char));
// On: a single click only previews; Enter (or a double click) chooses.
void GetFileUseDoubleClick(char on);

// Results.
// "<folder>/<name>" of the chosen file; "" when none is chosen (after a cancel
// too) or the path would not fit.
const char* GetFileGetFilename();
// The folder shown last.
const char* GetFileGetLastDir();
// Everything back: title "Select File", no ids, the desktop folder, no types,
// no callbacks, no list.
void GetFileExit();
void GetFileRestoreCurrentDirectory();

// The layout's box callbacks.
void GetFileFilesCB(signed char how);  // 0 a click or a key move, 1 Enter or a double click
void GetFileCancelCB(signed char how);
void GetFileDriveCB(signed char how);

// The screen's Starting callback.
void GetFileStartingCB();
// Lists the start folder into the file panel; 0 when it cannot be listed (the
// panel is then left as it was).
char GetFileUpdateFiles();
// The file panel's row texts: "< ^ >", a file's name, "< folder >"; "" outside.
const char* GetFileFilesFillCB(int n);
// The order of the list (qsort): the parent, then folders, then files, each
// group by the bytes of the names.
int GetFileSortCB(const void* a, const void* b);

// The listed entries (tests and callers that show them).
int GetFileGetNumFiles();
const _GetFileEntry* GetFileGetEntry(int n);
