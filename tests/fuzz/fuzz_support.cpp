// The fuzz harnesses' shared set-up: scratch folder, input files, checks.
#include "tests/fuzz/fuzz_support.h"

#include "core/com_debug.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// Empty until FuzzInit has made the folder, so it also serves as the mark that set-up is done.
std::string fuzz_dir;

// Runs at exit, where an exception would end the process, so errors go into a code that is
// ignored.
void RemoveDir() {
  std::error_code ignored;
  if (!fuzz_dir.empty()) std::filesystem::remove_all(fuzz_dir, ignored);
}

}  // namespace

void FuzzInit() {
  if (!fuzz_dir.empty()) return;
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quillmere-fuzz-XXXXXX";
  // mkdtemp replaces the six X characters in place, so pattern holds the real folder name
  // afterwards.
  if (!mkdtemp(pattern.data())) {
    std::perror("fuzz: mkdtemp");
    std::abort();
  }
  fuzz_dir = pattern;
  // fuzz_dir was constructed before this call, so the handler runs before the string is destroyed.
  std::atexit(RemoveDir);
  std::filesystem::create_directories(fuzz_dir + "/data");
  std::filesystem::create_directories(fuzz_dir + "/home");
  setenv("XDG_DATA_HOME", (fuzz_dir + "/data").c_str(), 1);
  setenv("HOME", (fuzz_dir + "/home").c_str(), 1);
  // Nothing was logged yet, so this closes the log without writing a file.
  DebugSetLogFilename((fuzz_dir + "/ErrorLog.txt").c_str(), 0);
  DebugExit();
}

const std::string& FuzzDir() { return fuzz_dir; }

void FuzzWritePath(const std::string& path, const void* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  // An empty input skips fwrite, so data may then be null. fclose is checked because buffered
  // bytes may fail only there.
  if (!f || (size && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0) {
    std::perror("fuzz: writing the input file");
    std::abort();
  }
}

std::string FuzzWriteFile(const char* name, const uint8_t* data, size_t size) {
  std::string path = fuzz_dir + "/" + name;
  FuzzWritePath(path, data, size);
  return path;
}

std::string FuzzReadFile(const std::string& path) {
  std::string bytes;
  FILE* f = std::fopen(path.c_str(), "rb");
  // A missing file and an empty one look the same to the caller.
  if (!f) return bytes;
  char chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
  std::fclose(f);
  return bytes;
}

uint32_t FuzzTouch(const void* data, size_t size) {
  // volatile keeps the compiler from dropping the reads; the sum may wrap harmlessly.
  const volatile uint8_t* p = static_cast<const volatile uint8_t*>(data);
  uint32_t sum = 0;
  for (size_t i = 0; i < size; i++) sum += p[i];
  return sum;
}

void FuzzFail(const char* file, int line, const char* format, ...) {
  std::fprintf(stderr, "\n==fuzz== property failed at %s:%d: ", file, line);
  va_list ap;
  va_start(ap, format);
  std::vfprintf(stderr, format, ap);
  va_end(ap);
  std::fprintf(stderr, "\n");
  // abort skips the exit handlers, so the scratch folder stays behind after a failure.
  std::abort();
}
