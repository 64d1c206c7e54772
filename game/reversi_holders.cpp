// Piece holders: the faces of the pieces lying in each holder and the slot the
// next piece leaves from. Both follow the holder's owner: in a two-player game
// the holder numbered by the set-up's colour byte is the user's and the other
// the second player's; in other games holder h belongs to colour h's player,
// the user when that colour is local, else its computer opponent.
//
// State: holders_state.
#include "game/reversi_holders.h"

#include "core/com_debug.h"
#include "core/com_misc_utils.h"
#include "engine/comp_players.h"
#include "game/options.h"
#include "game/reversi_board.h"

_HoldersState holders_state;

namespace {

int HolderSpace() { return space_in_holder < HOLDER_SLOTS ? (space_in_holder > 0 ? space_in_holder : 0) : HOLDER_SLOTS; }

int8_t& Slot(int holder, int i) { return holder_slot[holder * HOLDER_SLOTS + i]; }

int8_t RandomFace() { return (int8_t)(ComMiscRand() % 2); }

const _CompPlayer& ComputerOf(int colour) {
  int n = computer_num[colour];
  return comp_players[n >= 0 && n < COMP_PLAYERS_NUM ? n : 0];
}

// The owner of holder h: 0 the user, 1 the two-player opponent, 2 a computer.
enum { OWNER_USER, OWNER_OPPONENT, OWNER_COMPUTER };
int HolderOwner(int h) {
  if (game_type == GAME_TYPE_TWO_PLAYERS) return h == options.two_players.colours_swapped ? OWNER_USER : OWNER_OPPONENT;
  return ReversiIsLocalPlayer((int8_t)h) ? OWNER_USER : OWNER_COMPUTER;
}

// The first and last slot holding a piece; false when the holder is empty.
bool HolderEnds(int h, int* first, int* last) {
  *first = *last = -1;
  for (int i = 0; i < HolderSpace(); i++) {
    if (Slot(h, i) == SQUARE_EMPTY) continue;
    if (*first < 0) *first = i;
    *last = i;
  }
  return *first >= 0;
}

// The slot a method aims at, between the first piece f and the last l.
int HolderTarget(int h, int method, int f, int l) {
  switch (method) {
    case HOLDER_TAKE_LEFT: return h == 0 ? f : l;
    case HOLDER_TAKE_RIGHT: return h == 0 ? l : f;
    case HOLDER_TAKE_BOTH_SIDES: return space_in_holder - l <= f ? l : f;
    case HOLDER_TAKE_MIDDLE: return f + (l - f) / 2 + (l - f) % 2;
    case HOLDER_TAKE_ANYWHERE: return l - f < 2 ? f : f + ComMiscRand() % (l - f);
    default: return 0;
  }
}

}  // namespace

namespace {

// The owner's details of holder h, as stored: its holder layout and its
// taking method.
void HolderOwnerChoices(int holder, uint8_t* layout, uint8_t* method) {
  int h = holder == 1 ? 1 : 0;
  switch (HolderOwner(h)) {
    case OWNER_USER:
      *layout = options.user.holder_layout;
      *method = options.user.piece_taking;
      break;
    case OWNER_OPPONENT:
      *layout = options.opponent.holder_layout;
      *method = options.opponent.piece_taking;
      break;
    default:
      *layout = ComputerOf(h).holder_layout;
      *method = ComputerOf(h).taking_method;
      break;
  }
}

}  // namespace

uint8_t HolderOwnerLayout(int holder) {
  uint8_t layout, method;
  HolderOwnerChoices(holder, &layout, &method);
  return layout;
}

uint8_t HolderOwnerTakingMethod(int holder) {
  uint8_t layout, method;
  HolderOwnerChoices(holder, &layout, &method);
  return method;
}

void HoldersNewGame() {
  for (int h = 0; h < 2; h++)
    if (holders_state.allow_random_change[h]) holders_state.random_method[h] = (uint8_t)(ComMiscRand() % 5);
}

void HoldersAllowChangeOfRandomMethods(char h0, char h1) {
  holders_state.allow_random_change[0] = (uint8_t)h0;
  holders_state.allow_random_change[1] = (uint8_t)h1;
}

void HoldersSetLayout(int8_t holder, int8_t layout) {
  if (holder != 0 && holder != 1) {
    DebugError("HoldersSetLayout", "Bad holder %d", holder);
    return;
  }
  int8_t face = RandomFace();
  if (layout == HOLDER_LAYOUT_ANY_UNMIXED)
    layout = RandomFace();
  else if (layout > HOLDER_LAYOUT_FULL_MIX || layout < 0)
    layout = (int8_t)(ComMiscRand() % 5);
  for (int i = 0; i < HolderSpace(); i++) {
    int8_t& s = Slot(holder, i);
    if (s == SQUARE_EMPTY) continue;
    switch (layout) {
      case HOLDER_LAYOUT_SIDE_BY_SIDE:
        s = face;
        break;
      case HOLDER_LAYOUT_BACK_TO_BACK:
        s = (int8_t)((i % 2 + face) % 2);
        break;
      case HOLDER_LAYOUT_SLIGHT_MIX:
      case HOLDER_LAYOUT_MEDIUM_MIX:
        if (!ComMiscRandChance(layout == HOLDER_LAYOUT_SLIGHT_MIX ? 5 : 2)) face = RandomFace();
        s = face;
        break;
      default:
        face = RandomFace();
        s = face;
        break;
    }
  }
}

void HoldersSetLayouts(char only_local) {
  int local;
  if (game_type == GAME_TYPE_TWO_PLAYERS)
    local = options.two_players.colours_swapped == 1 ? 1 : 0;
  else
    local = ReversiIsLocalPlayer(1) ? 1 : ReversiIsLocalPlayer(0) ? 0 : -1;
  if (only_local) {
    if (local >= 0) HoldersSetLayout((int8_t)local, (int8_t)HolderOwnerLayout(local));
    return;
  }
  for (int h = 0; h < 2; h++) HoldersSetLayout((int8_t)h, (int8_t)HolderOwnerLayout(h));
}

void HoldersSwapLayouts() {
  for (int i = 0; i < HOLDER_SLOTS; i++) {
    int8_t t = Slot(0, i);
    Slot(0, i) = Slot(1, i);
    Slot(1, i) = t;
  }
}

void HolderTakePiece(int8_t holder, int8_t* used_holder, int* slot, char try_other, char remove) {
  int h = holder == 1 ? 1 : 0;
  int f, l;
  if (!HolderEnds(h, &f, &l)) {
    if (!try_other) {
      if (used_holder) *used_holder = (int8_t)h;
      if (slot) *slot = 0;
      DebugError("HolderTakePiece", "No pieces in holder %d", h);
      return;
    }
    h = 1 - h;
    if (!HolderEnds(h, &f, &l)) {
      if (used_holder) *used_holder = (int8_t)h;
      if (slot) *slot = 0;
      DebugError("HolderTakePiece", "No pieces in any holder (%d)", h);
      return;
    }
  }
  if (used_holder) *used_holder = (int8_t)h;
  int method = HolderOwnerTakingMethod(h);
  if (method > HOLDER_TAKE_ANYWHERE) method = holders_state.random_method[h];
  int t = HolderTarget(h, method, f, l);
  int best = -1, best_distance = 0;
  for (int i = 0; i < HolderSpace(); i++) {
    if (Slot(h, i) == SQUARE_EMPTY) continue;
    int d = i > t ? i - t : t - i;
    if (best < 0 || d < best_distance) {
      best = i;
      best_distance = d;
    }
  }
  if (best < 0) {
    DebugError("HolderTakePiece", "Picked a bad piece");
    return;
  }
  if (slot) *slot = best;
  if (remove) Slot(h, best) = SQUARE_EMPTY;
}
