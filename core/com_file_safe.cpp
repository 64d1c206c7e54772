// File layer, safe writing of user data: files are written under a temporary
// name beside the target, flushed to disk and renamed into place; a file that
// must not replace another is published with a no-replace rename; a file that
// failed its checks is copied aside as "<name>.bad"; the temporary files of
// saves that never finished are found by their form and removed. Also the copy
// and move operations and the validator of names that become path components.
// State: none.
#include "core/com_file.h"

#include "core/com_debug.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool Empty(const char* path) { return !path || !*path; }

// A temporary name is "." + the target's name + kTempEnd, the X's filled by
// mkstemps with letters and digits.
constexpr char kTempEnd[] = "-XXXXXX.tmp";
constexpr size_t kTempEndLen = sizeof kTempEnd - 1;
constexpr int kTempSuffixLen = 4;  // ".tmp", after the X's
// Bytes of the target's name that a temporary name keeps at most.
constexpr size_t kTempNameRoom = NAME_MAX - 1 - kTempEndLen;

bool IsAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A byte that can stand anywhere in a name of ComFileIsNameValid.
bool NameByteValid(unsigned char c, char first_name) {
  if (c < 0x20 || c == 0x7F || c == '/') return false;
  if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) return false;
  return !(first_name && c == '#');
}

// Copies every byte of an open source into an open target.
char CopyStream(FILE* in, FILE* out) {
  char block[65536];
  size_t n;
  while ((n = fread(block, 1, sizeof block, in)) > 0)
    if (fwrite(block, 1, n, out) != n) return 0;
  return ferror(in) ? 0 : 1;
}

// Copies source to target through a temporary file; reports under function.
char CopyThroughTemp(const char* function, const char* source, const char* target, char no_replace) {
  FILE* in = static_cast<FILE*>(ComFileOpenForReadingIfExists(source));
  if (!in) {
    DebugError(function, "File <%s> does not exist", source);
    return 0;
  }
  _ComFileAtomic out = {};
  if (!ComFileAtomicBegin(&out, target)) {
    fclose(in);
    return 0;
  }
  char ok = CopyStream(in, out.file);
  fclose(in);
  if (!ok) {
    DebugError(function, "Could not copy <%s> to <%s>", source, target);
    ComFileAtomicAbort(&out);
    return 0;
  }
  return ComFileAtomicCommit(&out, no_replace);
}

}  // namespace

char ComFileRenameNoReplace(const char* source, const char* target) {
  if (Empty(source) || Empty(target)) {
    DebugError("ComFileRenameNoReplace", "Invalid parameters");
    return 0;
  }
  if (renameat2(AT_FDCWD, source, AT_FDCWD, target, RENAME_NOREPLACE) == 0) return 1;
  if (errno == EINVAL || errno == ENOSYS) {
    // A file system without the flag: a hard link is just as exclusive.
    if (link(source, target) == 0) {
      unlink(source);
      return 1;
    }
  }
  if (errno == EEXIST)
    DebugError("ComFileRenameNoReplace", "File <%s> exists", target);
  else
    DebugError("ComFileRenameNoReplace", "Could not rename <%s> to <%s>", source, target);
  return 0;
}

char ComFileAtomicBegin(_ComFileAtomic* atomic, const char* path) {
  if (!atomic) return 0;
  *atomic = {};
  if (Empty(path)) {
    DebugError("ComFileAtomicBegin", "No filename specified");
    return 0;
  }
  size_t len = strlen(path);
  if (len >= sizeof atomic->path) {
    DebugError("ComFileAtomicBegin", "Filename too long <%s>", path);
    return 0;
  }
  memcpy(atomic->path, path, len + 1);
  // ".<name>-XXXXXX.tmp" in the same folder: hidden, and no listing filter of
  // ours takes it for a user file. A long name loses its end (at the start of
  // a UTF-8 character) so that the temporary name is a valid file name too.
  const char* slash = strrchr(path, '/');
  const char* name = slash ? slash + 1 : path;
  int dir_len = static_cast<int>(name - path);
  size_t keep = strlen(name);
  if (keep > kTempNameRoom) {
    keep = kTempNameRoom;
    while (keep > 1 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) keep--;
  }
  snprintf(atomic->temp_path, sizeof atomic->temp_path, "%.*s.%.*s%s", dir_len, path, static_cast<int>(keep), name,
           kTempEnd);
  int fd = mkstemps(atomic->temp_path, kTempSuffixLen);
  if (fd < 0) {
    DebugError("ComFileAtomicBegin", "Could not create file <%s>", path);
    atomic->temp_path[0] = 0;
    return 0;
  }
  atomic->file = fdopen(fd, "wb");
  if (!atomic->file) {
    close(fd);
    unlink(atomic->temp_path);
    atomic->temp_path[0] = 0;
    DebugError("ComFileAtomicBegin", "Could not create file <%s>", path);
    return 0;
  }
  return 1;
}

void ComFileAtomicAbort(_ComFileAtomic* atomic) {
  if (!atomic) return;
  if (atomic->file) fclose(atomic->file);
  atomic->file = nullptr;
  if (atomic->temp_path[0]) unlink(atomic->temp_path);
  atomic->temp_path[0] = 0;
}

char ComFileAtomicCommit(_ComFileAtomic* atomic, char no_replace) {
  if (!atomic || !atomic->file) {
    DebugError("ComFileAtomicCommit", "File not open");
    return 0;
  }
  // A write that failed earlier fails the commit, also when its caller did not look.
  bool ok = !ferror(atomic->file) && fflush(atomic->file) == 0 && fsync(fileno(atomic->file)) == 0;
  ok = (fclose(atomic->file) == 0) && ok;
  atomic->file = nullptr;
  if (!ok) {
    DebugError("ComFileAtomicCommit", "Could not write to file <%s>", atomic->path);
    ComFileAtomicAbort(atomic);
    return 0;
  }
  if (no_replace) {
    if (!ComFileRenameNoReplace(atomic->temp_path, atomic->path)) {
      ComFileAtomicAbort(atomic);
      return 0;
    }
  } else if (rename(atomic->temp_path, atomic->path) != 0) {
    DebugError("ComFileAtomicCommit", "Could not replace file <%s>", atomic->path);
    ComFileAtomicAbort(atomic);
    return 0;
  }
  atomic->temp_path[0] = 0;
  return 1;
}

char ComFileIsTempName(const char* name) {
  if (!name || name[0] != '.') return 0;
  size_t len = strlen(name);
  if (len < 2 + kTempEndLen || len > NAME_MAX) return 0;
  const char* end = name + len - kTempEndLen;
  if (end[0] != '-' || strcmp(end + kTempEndLen - kTempSuffixLen, ".tmp") != 0) return 0;
  for (const char* p = end + 1; p < end + kTempEndLen - kTempSuffixLen; p++)
    if (!IsAsciiAlnum(*p)) return 0;
  return 1;
}

int ComFileRemoveTempFiles(const char* folder) {
  if (Empty(folder)) {
    DebugError("ComFileRemoveTempFiles", "No folder specified");
    return 0;
  }
  DIR* dir = opendir(folder);
  if (!dir) {
    if (errno != ENOENT && errno != ENOTDIR) DebugError("ComFileRemoveTempFiles", "Could not open folder <%s>", folder);
    return 0;
  }
  // Names first: the folder is not changed while it is read.
  std::vector<std::string> found;
  while (const dirent* e = readdir(dir))
    if (ComFileIsTempName(e->d_name)) found.push_back(std::string(folder) + "/" + e->d_name);
  closedir(dir);
  int removed = 0;
  for (const std::string& path : found) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (unlink(path.c_str()) != 0) {
      DebugError("ComFileRemoveTempFiles", "Could not delete file <%s>", path.c_str());
      continue;
    }
    DebugWarning("ComFileRemoveTempFiles", "Removed <%s>, left by a save that did not finish", path.c_str());
    removed++;
  }
  return removed;
}

char ComFileWriteAtomic(const char* path, const void* buffer, unsigned long size, char no_replace) {
  _ComFileAtomic out = {};
  if (!ComFileAtomicBegin(&out, path)) return 0;
  if (!ComFileWrite(out.file, buffer, size)) {
    DebugError("ComFileWriteAtomic", "Could not write to file <%s>", path);
    ComFileAtomicAbort(&out);
    return 0;
  }
  return ComFileAtomicCommit(&out, no_replace);
}

char ComFileOpenWriteAndClose(const char* path, const void* buffer, unsigned long size) {
  if (Empty(path)) {
    DebugError("ComFileOpenWriteAndClose", "No filename specified");
    return 0;
  }
  _ComFileAtomic out = {};
  if (!ComFileAtomicBegin(&out, path)) {
    DebugError("ComFileOpenWriteAndClose", "Could not open file <%s>", path);
    return 0;
  }
  if (!ComFileWrite(out.file, buffer, size)) {
    DebugError("ComFileOpenWriteAndClose", "Could not write to file <%s>", path);
    ComFileAtomicAbort(&out);
    return 0;
  }
  if (!ComFileAtomicCommit(&out, 0)) {
    DebugError("ComFileOpenWriteAndClose", "Could not write to file <%s>", path);
    return 0;
  }
  return 1;
}

char ComFileCopyAside(const char* path) {
  if (Empty(path)) {
    DebugError("ComFileCopyAside", "No filename specified");
    return 0;
  }
  char bad[1040];
  if (snprintf(bad, sizeof bad, "%s.bad", path) >= static_cast<int>(sizeof bad)) {
    DebugError("ComFileCopyAside", "Filename too long <%s>", path);
    return 0;
  }
  if (!CopyThroughTemp("ComFileCopyAside", path, bad, 0)) return 0;
  DebugWarning("ComFileCopyAside", "Kept a copy of <%s> as <%s>", path, bad);
  return 1;
}

char ComFileCopyFile(const char* source, const char* target, char keep_existing) {
  if (Empty(source) || Empty(target)) {
    DebugError("ComFileCopyFile", "Invalid parameters");
    return 0;
  }
  if (keep_existing && access(target, F_OK) == 0) {
    DebugError("ComFileCopyFile", "File <%s> exists", target);
    return 0;
  }
  return CopyThroughTemp("ComFileCopyFile", source, target, keep_existing);
}

char ComFileMoveFile(const char* source, const char* target) {
  if (Empty(source) || Empty(target)) {
    DebugError("ComFileMoveFile", "Invalid parameters");
    return 0;
  }
  if (access(target, F_OK) == 0) {
    DebugError("ComFileMoveFile", "File <%s> exists", target);
    return 0;
  }
  if (access(source, F_OK) != 0) {
    DebugError("ComFileMoveFile", "File <%s> does not exist", source);
    return 0;
  }
  return ComFileRenameNoReplace(source, target);
}

char ComFileIsNameValid(const char* name, int field_size, char first_name) {
  if (!name || !*name || name[0] == '.') return 0;  // also "." and ".."
  size_t len = strlen(name);
  if (field_size <= 0 || len >= static_cast<size_t>(field_size)) return 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; p++)
    if (!NameByteValid(*p, first_name)) return 0;
  return 1;
}

void ComFileReplaceInvalidNameChars(char* name, char first_name) {
  if (!name) return;
  for (char* p = name; *p; p++)
    if (!NameByteValid(static_cast<unsigned char>(*p), first_name)) *p = '_';
}
