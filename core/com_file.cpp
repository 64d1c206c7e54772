// File layer: checked open, read, write, close, positions, sizes, files and
// directories over buffered streams and POSIX calls, each failure reported once
// under the operation's name. Reading opens regular files only, without waiting
// on a FIFO or a device. Safe user-data writing lives in com_file_safe.cpp,
// the enciphering layers in com_file_crypt.cpp.
// State: the line reader's buffer and the formatting buffer.
#include "core/com_file.h"

#include "core/com_debug.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The extra byte takes the NUL after a full read. ComFileReadLine overwrites this buffer on every
// call, so nothing in it outlasts the next line read.
char cf_line_in[CF_LINE_MAX + 1];

namespace {

// Shared by all ComFilePrintf calls; it holds at most 4999 characters and the NUL.
char cf_format_str[5000];

bool Empty(const char* path) { return !path || !*path; }

FILE* AsFile(void* file) { return static_cast<FILE*>(file); }

// Opens path for reading without waiting on it: a FIFO or a device never
// blocks the open, and anything but a regular file is refused (*not_regular
// set, the file closed again). A failed open leaves errno as the system set it.
FILE* OpenRegular(const char* path, bool* not_regular) {
  *not_regular = false;
  // With O_NONBLOCK the open of a FIFO returns at once even when no writer is there. O_CLOEXEC
  // keeps the descriptor from leaking into a program started by exec.
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  // The check looks at the open descriptor, not the path, so the file tested is the very one that
  // will be read, even if the name is changed meanwhile.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    *not_regular = true;
    return nullptr;
  }
  // Non-blocking mode was wanted for the open alone; the flag is cleared before the stream starts
  // reading.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  FILE* f = fdopen(fd, "r");
  // The stream owns the descriptor only once fdopen succeeds, so on failure it has to be closed
  // here.
  if (!f) close(fd);
  return f;
}

void ReportNotRegular(const char* function, const char* path) {
  DebugError(function, "Not a regular file <%s>", path);
}

// Reading opens only regular files (OpenRegular); writing creates as the mode says.
void* OpenWithReport(const char* function, const char* path, const char* mode, const char* failure) {
  if (Empty(path)) {
    DebugError(function, "No filename specified");
    return nullptr;
  }
  bool not_regular = false;
  // Only modes starting with 'r' get the regular-file check. With "w" or "a" not_regular stays
  // false, so a failed fopen falls through to the caller's failure text, which must hold one %s
  // for the path.
  FILE* f = mode[0] == 'r' ? OpenRegular(path, &not_regular) : fopen(path, mode);
  if (not_regular)
    ReportNotRegular(function, path);
  else if (!f)
    DebugError(function, failure, path);
  return f;
}

// The two whole-file readers differ only in the name they report under.
char ReadWhole(const char* function, FILE* f, const char* path, void* buffer, unsigned long size) {
  // Takes over f and closes it on every way out. ComFileGetSize restores the position, so the read
  // below still starts at the beginning of the freshly opened file.
  unsigned long actual = ComFileGetSize(f);
  if (actual != size) {
    DebugError(function, "Invalid file size in <%s>", path);
    fclose(f);
    return 0;
  }
  // An empty file with size 0 succeeds without touching buffer, which may then be null.
  if (size > 0 && (!buffer || fread(buffer, 1, size, f) != size)) {
    DebugError(function, "Could not read from file <%s>", path);
    fclose(f);
    return 0;
  }
  fclose(f);
  return 1;
}

}  // namespace

void* ComFileOpenForReading(const char* path) {
  return OpenWithReport("ComFileOpenForReading", path, "r", "Could not open file <%s>");
}

void* ComFileOpenForReadingIfExists(const char* path) {
  if (Empty(path)) return nullptr;
  bool not_regular = false;
  FILE* f = OpenRegular(path, &not_regular);
  // Only a path that is not a regular file is reported here; a failed open gives null without a
  // message.
  if (not_regular) ReportNotRegular("ComFileOpenForReadingIfExists", path);
  return f;
}

void* ComFileCreateForWriting(const char* path) {
  return OpenWithReport("ComFileCreateForWriting", path, "w", "Could not create file <%s>");
}

void* ComFileOpenForWriting(const char* path) {
  void* f = OpenWithReport("ComFileOpenForWriting", path, "w", "Could not open or create file <%s>");
  if (f) rewind(AsFile(f));
  return f;
}

void* ComFileOpenForAppending(const char* path) {
  return OpenWithReport("ComFileOpenForAppending", path, "a", "Could not open or create file <%s>");
}

void ComFileClose(void* file) {
  if (file) fclose(AsFile(file));
}

char ComFileRead(void* file, void* buffer, unsigned long count) {
  // A zero count succeeds before file and buffer are looked at, so either may be null.
  if (count == 0) return 1;
  size_t got = (file && buffer) ? fread(buffer, 1, count, AsFile(file)) : 0;
  if (got == 0) {
    DebugError("ComFileRead", "Could not read from file");
    return 0;
  }
  // After a short read the buffer already holds the bytes that came and the position has moved.
  // With 60 bytes left and count 100, the report says 60 not 100 and the result is 0.
  if (got < count) {
    DebugError("ComFileRead", "Problem reading from file [ read %lu not %lu ]", static_cast<unsigned long>(got), count);
    return 0;
  }
  return 1;
}

// Success means that the stream took the bytes. Buffered data can still fail at a later flush,
// which is why ComFileAtomicCommit checks the flush and the close as well.
char ComFileWrite(void* file, const void* buffer, unsigned long count) {
  if (count == 0) return 1;
  size_t put = (file && buffer) ? fwrite(buffer, 1, count, AsFile(file)) : 0;
  if (put == 0) {
    DebugError("ComFileWrite", "Could not write to file");
    return 0;
  }
  if (put < count) {
    DebugError("ComFileWrite", "Only wrote %lu of %lu bytes to file", static_cast<unsigned long>(put), count);
    return 0;
  }
  return 1;
}

char ComFilePrintf(void* file, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  if (vsnprintf(cf_format_str, sizeof cf_format_str, format ? format : "", ap) < 0) cf_format_str[0] = 0;
  va_end(ap);
  // The length comes from the buffer, not from vsnprintf, which returns the uncut length: for 6000
  // characters it gives 6000 while only 4999 are stored.
  unsigned long len = strlen(cf_format_str);
  if (!ComFileWrite(file, cf_format_str, len)) {
    DebugError("ComFilePrintf", "Could not write to file");
    return 0;
  }
  return 1;
}

char ComFileReadLine(void* file, char* line, unsigned long max) {
  if (max > CF_LINE_MAX) {
    DebugError("ComFileReadLineMac", "Line max size too big");
    return 0;
  }
  // There must be room for one character and the NUL; with max 0 the unsigned max - 1 below would
  // wrap to a huge count.
  if (!file || !line || max < 2) return 0;
  // Reads a whole block, cuts the first line out of it and seeks back over the rest, so the stream
  // must be seekable. For "ab", CR LF, "cd", LF and max 100: got is 7, end 2, after 4, and the
  // seek of -3 puts the next call at "c".
  size_t got = fread(cf_line_in, 1, max - 1, AsFile(file));
  if (got == 0) return 0;
  cf_line_in[got] = 0;
  size_t end = 0;
  while (end < got && cf_line_in[end] != '\r' && cf_line_in[end] != '\n') end++;
  memcpy(line, cf_line_in, end);
  // An empty line gives an empty string and 1, which tells it from the end of the file.
  line[end] = 0;
  if (end < got) {
    size_t after = end + 1;
    if (cf_line_in[end] == '\r' && after < got && cf_line_in[after] == '\n') after++;
    if (after < got) fseek(AsFile(file), -static_cast<long>(got - after), SEEK_CUR);
  }
  return 1;
}

char ComFileRewind(void* file) {
  // fseek is used because it returns a result to check, which rewind does not; it also clears the
  // end-of-file mark.
  if (!file || fseek(AsFile(file), 0, SEEK_SET) != 0) {
    DebugError("ComFileRewind", "Error rewinding file");
    return 0;
  }
  return 1;
}

char ComFileMoveToEnd(void* file) {
  if (!file || fseek(AsFile(file), 0, SEEK_END) != 0) {
    DebugError("ComFileMoveToEnd", "Error moving to end of file");
    return 0;
  }
  return 1;
}

unsigned long ComFileGetSize(void* file) {
  // Both start at -1, the value ftell returns on failure, so a null file and a failed seek end in
  // the same report.
  long end = -1, pos = -1;
  if (file) {
    pos = ftell(AsFile(file));
    // Seeking flushes pending output first, so bytes written but still buffered count towards the
    // size.
    if (fseek(AsFile(file), 0, SEEK_END) == 0) end = ftell(AsFile(file));
    if (pos >= 0) fseek(AsFile(file), pos, SEEK_SET);
  }
  if (end < 0) {
    DebugError("ComFileGetSize", "Problem getting size");
    return 0;
  }
  return static_cast<unsigned long>(end);
}

unsigned long ComFileGetSizeFilename(const char* path) {
  void* f = OpenWithReport("ComFileGetSizeFilename", path, "r", "Could not open file <%s>");
  if (!f) return 0;
  unsigned long size = ComFileGetSize(f);
  fclose(AsFile(f));
  return size;
}

char ComFileExists(const char* path) {
  // No name (a design part without a picture chosen) is no file.
  if (Empty(path)) return 0;
  // Opened without waiting, so that a FIFO answers at once; a folder counts.
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return 0;
  close(fd);
  return 1;
}

char ComFileDirectoryExists(const char* path) {
  if (Empty(path)) {
    DebugError("ComFileDirectoryExists", "No filename specified");
    return 0;
  }
  DIR* d = opendir(path);
  if (!d) return 0;
  closedir(d);
  return 1;
}

char ComFileCreateDirectory(const char* path) {
  if (Empty(path)) {
    DebugError("ComFileCreateDirectory", "No filename specified");
    return 0;
  }
  // Makes the last path component only; a missing parent or a folder that already exists is a
  // failure.
  if (mkdir(path, 0700) != 0) {
    DebugError("ComFileCreateDirectory", "mkdir failed");
    return 0;
  }
  return 1;
}

char ComFileDelete(const char* path) {
  if (Empty(path)) {
    DebugError("ComFileDelete", "No filename specified");
    return 0;
  }
  // Removes a symbolic link itself, not the file it points to.
  if (unlink(path) != 0 && errno != ENOENT) {
    DebugError("ComFileDelete", "Could not delete file <%s>", path);
    return 0;
  }
  return 1;
}

char ComFileDeleteDirectory(const char* path) {
  if (Empty(path)) {
    DebugError("ComFileDeleteDirectory", "No name specified");
    return 0;
  }
  // rmdir takes only an empty directory, so the contents have to be deleted first.
  if (rmdir(path) != 0 && errno != ENOENT) {
    DebugError("ComFileDeleteDirectory", "Could not delete directory <%s>", path);
    return 0;
  }
  return 1;
}

char ComFileOpenReadAndClose(const char* path, void* buffer, unsigned long size) {
  void* f = OpenWithReport("ComFileOpenReadAndClose", path, "r", "Could not open file <%s>");
  if (!f) return 0;
  return ReadWhole("ComFileOpenReadAndClose", AsFile(f), path, buffer, size);
}

char ComFileOpenReadAndCloseIfExists(const char* path, void* buffer, unsigned long size) {
  // A result of 1 does not prove that buffer was filled: here and for a missing file it keeps its
  // old contents, so the caller sets its defaults beforehand.
  if (Empty(path)) return 1;
  bool not_regular = false;
  FILE* f = OpenRegular(path, &not_regular);
  if (!f) {
    // Tested before errno, which OpenRegular leaves meaningful only when the open itself failed.
    if (not_regular) {
      ReportNotRegular("ComFileOpenReadAndCloseIfExists", path);
      return 0;
    }
    // ENOTDIR means that a parent in the path is not a directory, so the file cannot exist either.
    if (errno == ENOENT || errno == ENOTDIR) return 1;  // no such file: nothing to read
    DebugError("ComFileOpenReadAndCloseIfExists", "Could not open file <%s>", path);
    return 0;
  }
  return ReadWhole("ComFileOpenReadAndCloseIfExists", f, path, buffer, size);
}

void ComFileReverseWordBitsForPlatform(void*, unsigned long) {}

void ComFileOutputLastError(const char* caller) {
  // A null caller gets its own message, since a null pointer must not be passed for %s.
  if (caller)
    DebugError("ComFileOutputLastError", "Not supported on Mac (called by %s)", caller);
  else
    DebugError("ComFileOutputLastError", "Not supported on Mac");
}
