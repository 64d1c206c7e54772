// Test helper: the number of file descriptors the process holds open, to show
// that a call closes what it opened.
#pragma once

#include <dirent.h>

inline int OpenDescriptors() {
  int n = 0;
  if (DIR* d = opendir("/proc/self/fd")) {
    while (readdir(d)) n++;
    closedir(d);
  }
  return n;
}
