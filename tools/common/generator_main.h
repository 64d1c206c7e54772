// The common main of the generators: takes the resource folder as the one
// argument, makes the files and writes each one under a temporary name,
// renamed into place. No state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GeneratedFile {
  std::string name;  // in the resource folder
  std::vector<uint8_t> bytes;
};

// 0 when every file was written; 2 on bad arguments, 1 on a write failure
// (reported on the standard error stream under tool).
int GeneratorMain(int argc, char** argv, const char* tool, std::vector<GeneratedFile> (*make)());
