// Shared main of the benchmark programs.
#pragma once

// True when the program was started with "--small": one quick pass at small sizes.
bool bench_small();
// The build tree's generated resource folder.
const char* bench_resource_dir();
