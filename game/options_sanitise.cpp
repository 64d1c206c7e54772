// Sanitising a profile record read from a file: every field of the profile's
// range list (options_ranges.h) outside its range takes its fallback, so that
// every field that indexes a table or sizes something is inside its range,
// every float setting is a number in its range, every text is ended within
// its field, and every embedded stored game is sanitised. A valid record
// passes unchanged.
//
// State: none.
#include "game/options.h"

#include "game/options_ranges.h"
#include "game/record_checks.h"

int OptionsSanitise(_Options* o) {
  RecordRanges r;
  r.fix = true;
  OptionsVisitRanges(r, *o);
  return r.out;
}
