// The generators' main. No state.
#include "tools/common/generator_main.h"

#include "tools/common/image_write.h"

#include <cstdio>

// Calls make only once a folder argument is present, then writes in list order and stops at the
// first failure, leaving the files already written in place.
int GeneratorMain(int argc, char** argv, const char* tool, std::vector<GeneratedFile> (*make)()) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <resource folder>\n", tool);
    return 2;
  }
  std::string dir = argv[1];
  for (const GeneratedFile& f : make()) {
    if (!ImageWriteFile(dir + "/" + f.name, f.bytes)) {
      std::fprintf(stderr, "%s: cannot write %s\n", tool, f.name.c_str());
      return 1;
    }
  }
  return 0;
}
