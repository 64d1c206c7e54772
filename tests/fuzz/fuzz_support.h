// Shared by the fuzz harnesses: a scratch folder of the process's own, the input
// written there as a file (the readers take file names), a closed log, and the
// property check that stops the run so that libFuzzer keeps the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Once per process, before anything else: makes the scratch folder (inside
// $TMPDIR, removed at a normal exit), points $XDG_DATA_HOME and $HOME into it and
// closes the log, so that the readers' reports cost little and fill no disk.
void FuzzInit();
const std::string& FuzzDir();

// Stores size bytes as <scratch folder>/<name>, replacing the last input; returns the path.
std::string FuzzWriteFile(const char* name, const uint8_t* data, size_t size);
// The same under a full path.
void FuzzWritePath(const std::string& path, const void* data, size_t size);
// The whole file, or "" when it does not open.
std::string FuzzReadFile(const std::string& path);

// Reads every byte of a buffer, so that AddressSanitizer reports one that is
// shorter than its reader claims; the sum keeps the reads.
uint32_t FuzzTouch(const void* data, size_t size);

// A property that must hold for every input: prints the text and aborts.
[[noreturn]] void FuzzFail(const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
#define FUZZ_CHECK(cond, ...)                                       \
  do {                                                              \
    if (!(cond)) FuzzFail(__FILE__, __LINE__, "" __VA_ARGS__);      \
  } while (0)
