// The one marker of a stand-in: a function that keeps the program going until the
// work that builds the real one lands. QM_PLACEHOLDER("RealFunctionName") logs the
// warning "not there yet" under that name the first time the stand-in runs (once
// per function, also in a stand-in that runs every frame). Every stand-in carries
// it, silent ones included, and PLACEHOLDERS.md lists each one with the work that
// replaces it; scripts/check-placeholders fails the tests when the two disagree.
// The argument is the real function's name as a string literal.
#pragma once

#include <atomic>

#define QM_PLACEHOLDER(name)                                                \
  do {                                                                      \
    static std::atomic<unsigned> qm_placeholder_round_{0};                  \
    unsigned qm_round_ = com_placeholder_round.load(std::memory_order_relaxed); \
    if (qm_placeholder_round_.load(std::memory_order_relaxed) != qm_round_ && \
        qm_placeholder_round_.exchange(qm_round_) != qm_round_)             \
      ComPlaceholderReport(name);                                           \
  } while (0)

// Logs a stand-in's one warning.
void ComPlaceholderReport(const char* name);
// The round of warnings that a stand-in has warned in: each warns once per round.
extern std::atomic<unsigned> com_placeholder_round;
// Starts a new round, in which every stand-in warns once more (for tests).
void ComPlaceholderReset();
