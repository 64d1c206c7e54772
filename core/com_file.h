// File layer: every file access of the program goes through these checked
// wrappers over buffered streams and the POSIX file calls. Each operation checks
// its arguments, reports a failure with DebugError under its own name and returns
// 1 on success, 0 (or null, or size 0) on failure.
// Also here: safe writing of user data (temporary name, flush, rename), copying a
// bad file aside, the validator for names that become path components, and two
// optional enciphering layers (Blowfish keyed at start-up, a byte scrambler).
// State: the line reader's buffer, the formatting buffer and the Blowfish context.
#pragma once

#include <cstdint>
#include <cstdio>

// The line reader's buffer (10000 bytes and a NUL); the model loader clears it.
constexpr int CF_LINE_MAX = 10000;
extern char cf_line_in[CF_LINE_MAX + 1];

// Opening and closing. A handle is an open stream; null means "no file".
// Every opening for reading takes a regular file only ("Not a regular file
// <%s>" otherwise) and never waits on a FIFO or a device.
void* ComFileOpenForReading(const char* path);
void* ComFileOpenForReadingIfExists(const char* path);  // silent when missing
void* ComFileCreateForWriting(const char* path);        // created or truncated
void* ComFileOpenForWriting(const char* path);          // created or truncated, at the start
void* ComFileOpenForAppending(const char* path);
void ComFileClose(void* file);

// Reading and writing: 1 only when all count bytes moved.
char ComFileRead(void* file, void* buffer, unsigned long count);
char ComFileWrite(void* file, const void* buffer, unsigned long count);
// Outside text goes in as an argument ("%s"), never as the format. Output past
// 5000 characters is cut.
char ComFilePrintf(void* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// One line ended by CR LF, LF or CR, without its end; 0 at the end of the file.
// A line longer than max - 1 bytes comes back in pieces. max is at most 10000.
char ComFileReadLine(void* file, char* line, unsigned long max);

// Positions and sizes.
char ComFileRewind(void* file);
char ComFileMoveToEnd(void* file);
unsigned long ComFileGetSize(void* file);  // keeps the position
unsigned long ComFileGetSizeFilename(const char* path);

// Files and directories.
// 1 when the file (or folder) can be opened for reading; a null or empty name is
// no file, quietly.
char ComFileExists(const char* path);
char ComFileDirectoryExists(const char* path);
char ComFileCreateDirectory(const char* path);  // mode 0700 before the umask
// 1 when the file is gone afterwards (also when there was none); 0 with a report
// when it could not be removed.
char ComFileDelete(const char* path);
char ComFileDeleteDirectory(const char* path);
char ComFileCopyFile(const char* source, const char* target, char keep_existing);
char ComFileMoveFile(const char* source, const char* target);  // never replaces a file

// Whole-file helpers. The file's size must equal size exactly.
char ComFileOpenReadAndClose(const char* path, void* buffer, unsigned long size);
// 1 without reading when the path is empty or the file is missing.
char ComFileOpenReadAndCloseIfExists(const char* path, void* buffer, unsigned long size);
// Writes through a temporary file and a rename (see ComFileWriteAtomic).
char ComFileOpenWriteAndClose(const char* path, const void* buffer, unsigned long size);

// Safe writing of user data. The file is written under a temporary name in the
// target's folder, flushed to disk and renamed into place, so that a crash never
// leaves half a file and a failed write leaves no file behind.
struct _ComFileAtomic {
  FILE* file;           // write through ComFileWrite / ComFilePrintf
  char path[1024];      // the final name
  char temp_path[1040]; // the temporary name beside it
};
// Opens the temporary file for path; 0 with a report when it cannot be made.
char ComFileAtomicBegin(_ComFileAtomic* atomic, const char* path);
// Flushes, closes and publishes the file. With no_replace an existing file of
// that name is never overwritten ("File <%s> exists", 0). A write to the
// stream that failed fails the commit too. On any failure the temporary file
// is removed.
char ComFileAtomicCommit(_ComFileAtomic* atomic, char no_replace);
// Closes and removes the temporary file; nothing is published.
void ComFileAtomicAbort(_ComFileAtomic* atomic);
// The whole-buffer form of the three calls above.
char ComFileWriteAtomic(const char* path, const void* buffer, unsigned long size, char no_replace);
// 1 when name (a file name without its folder) has the form of the temporary
// names above: "." + the target's name (its end cut off where the whole would
// pass 255 bytes) + "-" + six letters or digits + ".tmp".
char ComFileIsTempName(const char* name);
// Removes the regular files of folder with temporary names, left by saves that
// never finished (a killed process); a missing folder has none. Returns how many
// were removed.
int ComFileRemoveTempFiles(const char* folder);
// Renames source to target only when target does not exist (atomically).
char ComFileRenameNoReplace(const char* source, const char* target);
// Copies a file that failed its checks to "<path>.bad" (replacing an older copy),
// before anything deletes or overwrites it. 1 when the copy was made.
char ComFileCopyAside(const char* path);

// Names that become path components (user names, saved-game names, received
// picture extensions): refuses empty, ".", "..", a leading ".", "/", NUL and
// control characters, the Windows-1252 bytes without a character (0x81, 0x8D,
// 0x8F, 0x90, 0x9D), "#" when first_name is set (user files are "first#last.usr"),
// and names that do not fit field_size bytes with their NUL. Reports nothing.
char ComFileIsNameValid(const char* name, int field_size, char first_name);
// Replaces with '_' every character that ComFileIsNameValid refuses anywhere in
// a name ("/", control characters, the bytes without a character, "#" when
// first_name is set); the rules on the whole name (empty, a leading ".", the
// length) are left to the caller.
void ComFileReplaceInvalidNameChars(char* name, char first_name);

// Platform hooks.
void ComFileReverseWordBitsForPlatform(void* buffer, unsigned long count);  // little-endian: nothing
void ComFileOutputLastError(const char* caller);

// Blowfish layer, keyed once at start-up (no file of the program is enciphered).
char ComFileInitEncryptionStrong(const char* key);
// Forgets the key (the layer can be keyed again); called at exit and by tests.
void ComFileExitEncryptionStrong();
// Each whole 8-byte block in place, big-endian halves, no chaining; the last
// count mod 8 bytes stay as they are.
char ComFileEncryptStrong(void* buffer, unsigned long count);
char ComFileDecryptStrong(void* buffer, unsigned long count);
// The caller's buffer is unchanged afterwards, also when the write fails.
char ComFileEncryptAndWriteStrong(void* file, void* buffer, unsigned long count);
char ComFileEncryptAndWriteStrongForPlatform(void* file, void* buffer, unsigned long count);
char ComFileReadAndDecryptStrong(void* file, void* buffer, unsigned long count);
char ComFileReadAndDecryptStrongForPlatform(void* file, void* buffer, unsigned long count);

// Scrambling layer: applying it twice restores the data.
void ComFileEncrypt(void* buffer, unsigned long count);
void ComFileDecrypt(void* buffer, unsigned long count);
char ComFileEncryptAndWrite(void* file, void* buffer, unsigned long count);
char ComFileReadAndDecrypt(void* file, void* buffer, unsigned long count);
