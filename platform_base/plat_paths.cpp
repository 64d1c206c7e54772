// Folder lookups (POSIX, no state).
#include "platform_base/plat_paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Answers where the program runs from and where user data goes, and creates folders on request,
// reporting 1 or 0. Text in the caller's buffer counts only after a 1.
char PlatExecutablePath(char* out, int size) {
  if (!out || size < 2) return 0;
  ssize_t n = readlink("/proc/self/exe", out, static_cast<size_t>(size - 1));
  // readlink adds no terminator and cuts long paths silently, so a result filling all size - 1
  // bytes may be cut and is refused. With size 16, at most 14 characters pass.
  if (n <= 0 || n >= size - 1) return 0;
  out[n] = 0;
  return 1;
}

char PlatDataHome(char* out, int size) {
  if (!out || size < 2) return 0;
  std::string path;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') {
    path = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') return 0;
    path = home;
    while (!path.empty() && path.back() == '/') path.pop_back();  // "/" becomes "/.local/share"
    path += "/.local/share";
  }
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  if (path.size() >= static_cast<size_t>(size)) return 0;
  std::memcpy(out, path.c_str(), path.size() + 1);
  return 1;
}

char PlatMakeFolders(const char* path) {
  if (!path || path[0] != '/') return 0;
  std::string p = path;
  // Parents come first because mkdir makes one level: "/a/b" gives "/a", then "/a/b".
  for (size_t i = 1; i <= p.size(); i++) {
    if (i != p.size() && p[i] != '/') continue;
    std::string part = p.substr(0, i);
    // EEXIST also covers a plain file, so the closing PlatIsFolder decides.
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return 0;
  }
  return PlatIsFolder(path);
}

char PlatIsFolder(const char* path) {
  struct stat st;
  return (path && stat(path, &st) == 0 && S_ISDIR(st.st_mode)) ? 1 : 0;
}
