// Stand-ins for the modules of other folders that have not landed yet; see
// game/game_pending.h.
//
// State: the window settings and the language kept here until their modules
// land.
#include "game/game_pending.h"

#include "game/placeholder.h"
#include "game/reversi_board.h"

#include <cstdio>
#include <cstdlib>

namespace {

int pending_width = 640, pending_height = 480, pending_depth = 16, pending_refresh = 60;
uint8_t pending_windowed = 0, pending_anti_aliasing = 0;
int pending_sleep_ms = 0;

}  // namespace

const char* GamePendingPrefFolderGetMainFolder() {
  QM_NOT_THERE_YET("PrefFolderGetMainFolder");
  static char folder[1024];
  const char* data = getenv("XDG_DATA_HOME");
  snprintf(folder, sizeof folder, "%s/Tollbrook/Quillmere", data && data[0] == '/' ? data : ".");
  return folder;
}

void GamePendingGetDesktopDirectory(char* out, int size) {
  QM_NOT_THERE_YET("ComMiscGetDesktopDirectory");
  const char* home = getenv("HOME");
  snprintf(out, size, "%s/Desktop", home ? home : "");
}

void GamePendingGetWindowSettings(int* width, int* height, int* depth, int* refresh, uint8_t* windowed,
                                  uint8_t* anti_aliasing) {
  *width = pending_width;
  *height = pending_height;
  *depth = pending_depth;
  *refresh = pending_refresh;
  *windowed = pending_windowed;
  *anti_aliasing = pending_anti_aliasing;
}

void GamePendingSetWindowSettings(int width, int height, int depth, int refresh, uint8_t windowed,
                                  uint8_t anti_aliasing) {
  pending_width = width;
  pending_height = height;
  pending_depth = depth;
  pending_refresh = refresh;
  pending_windowed = windowed;
  pending_anti_aliasing = anti_aliasing;
}

void GamePendingEnsureCurrentResModeOk() { QM_NOT_THERE_YET("ComGlResModesEnsureCurrentResModeOk"); }
void GamePendingSetTickSleepAmount(int ms) {
  QM_NOT_THERE_YET("ComWinSetTickSleepAmount");
  pending_sleep_ms = ms;
}
int GamePendingGetTickSleepAmount() { return pending_sleep_ms; }

void GamePendingCalcCloseThread() { QM_NOT_THERE_YET("CalcCloseThread"); }
void GamePendingSetComputerOpponent(int, int) { QM_NOT_THERE_YET("CompPlayersSetComputerOpponent"); }
void GamePendingComputerName(int, char* first, char* last, int size) {
  QM_NOT_THERE_YET("comp_players");
  if (size > 0) first[0] = last[0] = 0;
}

void GamePendingFlipInit() { QM_NOT_THERE_YET("FlipInit"); }
void GamePendingFlipSetPieces(int, int, const int8_t*, const int8_t*, const int*, const int8_t*, const int8_t*) {
  QM_NOT_THERE_YET("FlipSetPieces");
}
void GamePendingHoldersNewGame() { QM_NOT_THERE_YET("HoldersNewGame"); }
void GamePendingHoldersSetLayouts(char) { QM_NOT_THERE_YET("HoldersSetLayouts"); }

// Takes the first piece left in the holder.
void GamePendingHolderTakePiece(int8_t holder) {
  QM_NOT_THERE_YET("HolderTakePiece");
  int h = holder == 1 ? 1 : 0;
  for (int i = 0; i < space_in_holder && i < HOLDER_SLOTS; i++)
    if (holder_slot[h * HOLDER_SLOTS + i] != -1) {
      holder_slot[h * HOLDER_SLOTS + i] = -1;
      return;
    }
  DebugError("HolderTakePiece", "No pieces in holder %d", h);
}

void GamePendingTimersReset(int8_t) { QM_NOT_THERE_YET("TimersReset"); }
