// Preferences folders and directory listing: the product's folder inside the
// maker's folder "Tollbrook" inside the user's preferences folder, its sub folders
// (created on demand, mode 0700, paths without a trailing separator), the user's
// other standard folders, and a one-at-a-time listing of a folder's names with
// an optional filter.
// State: the product folder name, the result buffers (each call of a kind
// overwrites the last result: copy a path to keep it) and the listing state.
#pragma once

// The name of the maker's folder, which holds the product's folder.
#define PREF_MAKER_FOLDER "Tollbrook"

// Stores the product folder name (1 to 127 characters, a valid path component).
// With set_log the log moves to "<main folder>/<log_name>.txt" ("LogFile.txt"
// for a null log_name), replacing an old log there. Returns the main folder.
const char* PrefFolderSetup(const char* folder, char set_log, const char* log_name);
// "<preferences>/Tollbrook/<product>", both levels created when missing; "." on failure.
const char* PrefFolderGetMainFolder();
// "<main folder>/<name>", created when missing; the main folder for an invalid
// name (empty, over 127 characters, or not a plain path component) or a failure.
const char* PrefFolderGetSubFolder(const char* name);
const char* PrefFolderGetMyDocsFolder();
const char* PrefFolderGetMyDocsSubFolder(const char* name);
const char* PrefFolderGetDesktopSubFolder(const char* name);
const char* PrefFolderGetMyDocsSubSubFolder(const char* sub, const char* subsub);

// Folder lookups: fill the caller's buffer and return 1, or report and return 0.
// The preferences folder is $XDG_DATA_HOME when it is an absolute path, else
// $HOME/.local/share; it is created (mode 0700) when missing.
char ComMacMiscGetPreferencesFolder(char* buffer, int size);
char ComMacMiscGetPreferencesSubSubFolder(const char* sub1, const char* sub2, char* buffer, int size, char create1,
                                          char create2);
char ComMacMiscGetPreferencesSubFolder(const char* sub, char* buffer, int size, char create);
// Desktop and Documents from the XDG user directories, else ~/Desktop or
// ~/Documents when they exist, else the home folder.
char ComMacMiscGetDesktopDirectory(char* buffer, int size);
char ComMacMiscGetDocumentsDirectory(char* buffer, int size);
char ComMacMiscGetApplicationsDirectory(char* buffer, int size);
char ComMacMiscGetTempFolder(char* buffer, int size, char create);

// Directory listing, one listing at a time:
// open (1) -> prepare (2) -> next ... next (end: "") -> cleanup (1) -> close (0).
// The filter gets the count of names accepted so far, the name and the folder,
// and returns non-zero to accept. Names come in the file system's order.
typedef char (*DirListFilterCb)(int index, char* name, char* folder);
char DirListOpenDir(const char* path, DirListFilterCb filter);
char DirListPrepareToGetFilenamesInDir();
const char* DirListGetNextFilenameInDir();
char DirListCleanupAfterGettingFilenamesInDir();
void DirListCloseDir();
int DirListCountMatchedFilesInDir();
// "<listed folder>/<name>"; "" for a name that is empty, would leave the folder
// or does not fit.
const char* DirListGetFilenameWithPath(const char* name);
