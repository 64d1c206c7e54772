// Display modes: the sorted table of the main display's modes (one entry per
// width, height and depth, with its refresh rates), read once at start-up, and
// the mapping of the display settings (graphics/com_gl_display.h) to a mode the
// display offers before going full screen.
//
// The display itself is reached through _ComGlResModeCalls, which the shell fills
// from the platform layer; tests fill it with a given list of modes.
#pragma once

constexpr int COM_GL_MAX_RES_MODES = 500;
constexpr int COM_GL_MAX_RES_RATES = 19;  // rates kept per entry (the array holds 20)

struct _ComGlResMode {
  int width;      // pixels
  int height;     // pixels
  int bpp;        // bits per pixel
  int rates[20];  // Hz, ascending after the scan
  int num_rates;
};

// The table, read directly by the start-up dialog, and its number of entries
// (0 before the first scan).
extern _ComGlResMode com_gl_res_modes[COM_GL_MAX_RES_MODES];
extern int com_gl_num_res_modes;
// The text of the last entry turned into a string.
extern char cglm_mode_str[64];

// One mode as the display describes it.
struct _ComGlModeDescription {
  int width, height, bpp, rate;
};

// What the scan needs of the display. An empty entry counts as a display
// without modes.
struct _ComGlResModeCalls {
  // Number of modes of the main display; 0 or less when there are none.
  int (*count)() = nullptr;
  // Mode i (0 .. count - 1) of the main display; 0 when it cannot be read.
  char (*get)(int i, _ComGlModeDescription* mode) = nullptr;
  // The display's best mode for a depth, size and rate; 0 when there is none.
  char (*best)(int bpp, int width, int height, double rate, _ComGlModeDescription* mode) = nullptr;
  // The window-size variables after WIDTH, HEIGHT or BITDEPTH changed.
  void (*update_window_size)() = nullptr;
};
// The table is copied; null empties it.
void ComGlResModesSetCalls(const _ComGlResModeCalls* calls);

// Scans the display's modes into the table (only those of 16 bits per pixel or
// more with min_16_bpp); 1 when the table has at least one entry. Sizes past the
// table's 500 entries are left out.
char ComGlMiscGetResolutionModes(char min_16_bpp);
int ComGlResModesGetNumModes();
// Entry n as "%d x %d x %d" (width, height, depth) in cglm_mode_str, which it
// returns; "???" for an n outside the table.
const char* ComGlResModeGetResModeEntryAsString(int n);
// WIDTH, HEIGHT and BITDEPTH = entry n (FREQUENCY unchanged), then the window-size
// variables; 0 for an empty table or an n outside it.
char ComGlResModesSetCurrentSettingsToModeNum(int n);
// The first entry of WIDTH x HEIGHT x BITDEPTH, else -1.
int ComGlResModeGetModeNumberFromCurrentSettings();
// Full screen (run_windowed 0): BITDEPTH, WIDTH, HEIGHT and FREQUENCY become the
// display's best mode for them. Windowed: nothing. The argument is not used.
void ComGlResModesEnsureCurrentResModeOk(char unused = 0);

// The table's order (bits per pixel, then width, then height, ascending) and the
// rates' order, as qsort callbacks over _ComGlResMode and int.
int ComGlMiscResModesSortCallback(const void* a, const void* b);
int ComGlMiscResModesFreqSortCallback(const void* a, const void* b);
// The four values of one mode description; each pointer may be null.
void ComGlResModesMacGetModeDetails(const _ComGlModeDescription* mode, int* width, int* height, int* bpp, int* rate);
