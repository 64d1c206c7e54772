// File layer, safe writing of user data: files are written under a temporary
// name beside the target, flushed to disk and renamed into place; a file that
// must not replace another is published with a no-replace rename; a file that
// failed its checks is copied aside as "<name>.bad". Also the copy and move
// operations and the validator of names that become path components.
// State: none.
#include "core/com_file.h"

#include "core/com_debug.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool Empty(const char* path) { return !path || !*path; }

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
  // ours takes it for a user file.
  const char* slash = strrchr(path, '/');
  int dir_len = slash ? static_cast<int>(slash - path + 1) : 0;
  snprintf(atomic->temp_path, sizeof atomic->temp_path, "%.*s.%s-XXXXXX.tmp", dir_len, path,
           slash ? slash + 1 : path);
  int fd = mkstemps(atomic->temp_path, 4);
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
  bool ok = fflush(atomic->file) == 0 && fsync(fileno(atomic->file)) == 0;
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
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; p++) {
    unsigned char c = *p;
    if (c < 0x20 || c == 0x7F || c == '/') return 0;
    if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) return 0;
    if (first_name && c == '#') return 0;
  }
  return 1;
}
