// The one marker of a stand-in: a function that keeps the program going until the
// work that builds the real one lands. QM_PLACEHOLDER("RealFunctionName") logs the
// warning "not there yet" under that name the first time the stand-in runs (once
// per function, also in a stand-in that runs every frame). Every stand-in carries
// it, silent ones included, and PLACEHOLDERS.md lists each one with the work that
// replaces it; scripts/check-placeholders fails the tests when the two disagree.
// The argument is the real function's name as a string literal.
#pragma once

#include <atomic>

#define QM_PLACEHOLDER(name)                                                      \
  do {                                                                            \
    static std::atomic<bool> qm_placeholder_warned_{false};                       \
    if (!qm_placeholder_warned_.load(std::memory_order_relaxed) &&                \
        !qm_placeholder_warned_.exchange(true))                                   \
      ComPlaceholderReport(name);                                                 \
  } while (0)

// Logs a stand-in's one warning.
void ComPlaceholderReport(const char* name);
