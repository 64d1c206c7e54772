// Display modes; see the header. State: the table (globals read by the start-up
// dialog), the last mode string, and the display's calls.
#include "graphics/com_gl_res_modes.h"

#include "core/com_calls.h"
#include "core/com_debug.h"
#include "graphics/com_gl_display.h"

#include <cstdio>
#include <cstdlib>

// Collects the display's modes into a table with one entry per size and depth, and moves the
// global display settings to and from it. A scan pulls modes through the installed calls, merges
// repeated sizes with FindEntry and sorts the result, so an index holds good only until the next
// scan. The calls must be installed before scanning, and the scan must come before any lookup by
// index. ComGlResModesEnsureCurrentResModeOk bypasses the table and asks the display directly.
_ComGlResMode com_gl_res_modes[COM_GL_MAX_RES_MODES];
int com_gl_num_res_modes = 0;
// Shared by all calls of ComGlResModeGetResModeEntryAsString, so a caller must copy the text
// before asking for another entry.
char cglm_mode_str[64];

namespace {

struct ResModesState {
  _ComGlResModeCalls calls{};
};
ResModesState state;

// The entry of that size and depth, or null.
_ComGlResMode* FindEntry(int width, int height, int bpp) {
  // A linear search, because the table is still unsorted while the scan is filling it.
  for (int i = 0; i < com_gl_num_res_modes; i++) {
    _ComGlResMode& m = com_gl_res_modes[i];
    if (m.width == width && m.height == height && m.bpp == bpp) return &m;
  }
  return nullptr;
}

}  // namespace

void ComGlResModesSetCalls(const _ComGlResModeCalls* calls) { state.calls = calls ? *calls : _ComGlResModeCalls{}; }

void ComGlResModesMacGetModeDetails(const _ComGlModeDescription* mode, int* width, int* height, int* bpp, int* rate) {
  if (!mode) return;
  if (width) *width = mode->width;
  if (height) *height = mode->height;
  if (bpp) *bpp = mode->bpp;
  if (rate) *rate = mode->rate;
}

int ComGlMiscResModesSortCallback(const void* a, const void* b) {
  const _ComGlResMode* x = static_cast<const _ComGlResMode*>(a);
  const _ComGlResMode* y = static_cast<const _ComGlResMode*>(b);
  // Depth outranks size: 1024 x 768 x 16 sorts before 640 x 480 x 32.
  if (x->bpp != y->bpp) return x->bpp < y->bpp ? -1 : 1;
  if (x->width != y->width) return x->width < y->width ? -1 : 1;
  if (x->height != y->height) return x->height < y->height ? -1 : 1;
  return 0;
}

int ComGlMiscResModesFreqSortCallback(const void* a, const void* b) {
  // The difference cannot overflow as long as neither rate is negative.
  return *static_cast<const int*>(a) - *static_cast<const int*>(b);
}

char ComGlMiscGetResolutionModes(char min_16_bpp) {
  // Emptied first, so a scan that fails leaves no entries from an earlier one.
  com_gl_num_res_modes = 0;
  const int count = state.calls.get ? ComCall(state.calls.count) : 0;
  if (count <= 0) {
    DebugError("ResolutionGetModes", "No modes [%d]", count);
    return 0;
  }
  bool full_reported = false;
  for (int i = 0; i < count; i++) {
    _ComGlModeDescription d{};
    if (!ComCall(state.calls.get, i, &d)) continue;
    int width = 0, height = 0, bpp = 0, rate = 0;
    ComGlResModesMacGetModeDetails(&d, &width, &height, &bpp, &rate);
    if (min_16_bpp && bpp < 16) continue;
    _ComGlResMode* entry = FindEntry(width, height, bpp);
    if (entry) {
      // A rate the entry has already is kept again; past the limit rates are dropped.
      if (entry->num_rates < COM_GL_MAX_RES_RATES) entry->rates[entry->num_rates++] = rate;
      continue;
    }
    // The loop goes on when the table is full, since later modes may still add rates to sizes
    // already stored. The warning is given once per scan.
    if (com_gl_num_res_modes >= COM_GL_MAX_RES_MODES) {
      if (!full_reported) DebugWarning("ResolutionGetModes", "Mode table full [%d] - further sizes left out", count);
      full_reported = true;
      continue;
    }
    _ComGlResMode& m = com_gl_res_modes[com_gl_num_res_modes++];
    // Clears the rates an earlier scan may have left in this slot.
    m = {};
    m.width = width;
    m.height = height;
    m.bpp = bpp;
    m.rates[0] = rate;
    m.num_rates = 1;
  }
  // Reached with an empty table when no mode could be read or all were below 16 bits per pixel.
  if (com_gl_num_res_modes == 0) return 0;
  // Sorting waits until the merge is done. Whole entries are moved, so the rates stay with their
  // size.
  std::qsort(com_gl_res_modes, com_gl_num_res_modes, sizeof(_ComGlResMode), ComGlMiscResModesSortCallback);
  for (int i = 0; i < com_gl_num_res_modes; i++)
    std::qsort(com_gl_res_modes[i].rates, com_gl_res_modes[i].num_rates, sizeof(int),
               ComGlMiscResModesFreqSortCallback);
  return 1;
}

int ComGlResModesGetNumModes() { return com_gl_num_res_modes; }

const char* ComGlResModeGetResModeEntryAsString(int n) {
  if (n < 0 || n >= com_gl_num_res_modes) {
    snprintf(cglm_mode_str, sizeof cglm_mode_str, "???");
  } else {
    const _ComGlResMode& m = com_gl_res_modes[n];
    snprintf(cglm_mode_str, sizeof cglm_mode_str, "%d x %d x %d", m.width, m.height, m.bpp);
  }
  return cglm_mode_str;
}

char ComGlResModesSetCurrentSettingsToModeNum(int n) {
  if (com_gl_num_res_modes == 0) {
    DebugError("ComGlResModesSetCurrentSettingsToModeNum", "No resolution modes");
    return 0;
  }
  if (n < 0 || n >= com_gl_num_res_modes) {
    DebugError("ComGlResModesSetCurrentSettingsToModeNum", "Invalid Mode Number %d", n);
    return 0;
  }
  // The settings are stored before the call below, so the window-size update works from the new
  // values.
  WIDTH = com_gl_res_modes[n].width;
  HEIGHT = com_gl_res_modes[n].height;
  BITDEPTH = com_gl_res_modes[n].bpp;
  ComCall(state.calls.update_window_size);
  return 1;
}

int ComGlResModeGetModeNumberFromCurrentSettings() {
  if (com_gl_num_res_modes == 0) {
    DebugError("ComGlResModeGetModeNumberFromCurrentSettings", "No Modes");
    return -1;
  }
  for (int i = 0; i < com_gl_num_res_modes; i++) {
    const _ComGlResMode& m = com_gl_res_modes[i];
    // An exact match on all three values; the scan's merging ensures that at most one entry fits.
    if (m.width == WIDTH && m.height == HEIGHT && m.bpp == BITDEPTH) return i;
  }
  return -1;
}

void ComGlResModesEnsureCurrentResModeOk(char) {
  if (run_windowed) return;
  _ComGlModeDescription best{};
  // When the display offers nothing suitable the settings stay untouched. The answer goes into a
  // separate record, so they change only after success.
  if (!ComCall(state.calls.best, BITDEPTH, WIDTH, HEIGHT, static_cast<double>(FREQUENCY), &best)) return;
  ComGlResModesMacGetModeDetails(&best, &WIDTH, &HEIGHT, &BITDEPTH, &FREQUENCY);
}
