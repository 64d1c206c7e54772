// Folder lookups of the platform: the executable's own path and the user's
// data-home folder (the XDG base directory where per-user data files live).
#pragma once

// The running executable's absolute path (from /proc/self/exe). 1 on success.
char PlatExecutablePath(char* out, int size);
// The data-home folder: $XDG_DATA_HOME when it is an absolute path, else
// $HOME/.local/share; no trailing separator. 0 when neither can be formed or the
// result does not fit.
char PlatDataHome(char* out, int size);
// Creates each missing folder of an absolute path with mode 0700. 1 when the
// whole path exists as folders afterwards.
char PlatMakeFolders(const char* path);
// 1 when path names an existing folder.
char PlatIsFolder(const char* path);
