// Piece holders (placeholder until layouts and taking methods land): faces
// stay as laid, and the next piece is always the first one left in the row.
// State: none of its own; the slots are holder_slot.
#include "game/reversi_holders.h"

#include "core/com_debug.h"
#include "core/com_placeholder.h"
#include "game/reversi_board.h"

void HoldersNewGame() { QM_PLACEHOLDER("HoldersNewGame"); }
void HoldersAllowChangeOfRandomMethods(char, char) { QM_PLACEHOLDER("HoldersAllowChangeOfRandomMethods"); }
void HoldersSetLayout(int8_t, int8_t) { QM_PLACEHOLDER("HoldersSetLayout"); }
void HoldersSetLayouts(char) { QM_PLACEHOLDER("HoldersSetLayouts"); }

void HoldersSwapLayouts() {
  for (int i = 0; i < 50; i++) {
    int8_t t = holder_slot[i];
    holder_slot[i] = holder_slot[50 + i];
    holder_slot[50 + i] = t;
  }
}

static int HolderFirstPiece(int holder) {
  int used = space_in_holder < 50 ? space_in_holder : 50;
  for (int i = 0; i < used; i++)
    if (holder_slot[holder * 50 + i] != -1) return i;
  return -1;
}

void HolderTakePiece(int8_t holder, int8_t* used_holder, int* slot, char try_other, char remove) {
  QM_PLACEHOLDER("HolderTakePiece");
  int h = holder == 1 ? 1 : 0;
  int s = HolderFirstPiece(h);
  if (s < 0) {
    if (!try_other) {
      if (used_holder) *used_holder = (int8_t)h;
      if (slot) *slot = 0;
      DebugError("HolderTakePiece", "No pieces in holder %d", h);
      return;
    }
    h = 1 - h;
    s = HolderFirstPiece(h);
    if (s < 0) {
      if (used_holder) *used_holder = (int8_t)h;
      if (slot) *slot = 0;
      DebugError("HolderTakePiece", "No pieces in any holder (%d)", h);
      return;
    }
  }
  if (used_holder) *used_holder = (int8_t)h;
  if (slot) *slot = s;
  if (remove) holder_slot[h * 50 + s] = -1;
}
