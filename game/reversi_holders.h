// Piece holders: which face is up in each holder and which slot the next
// piece leaves from, by the personality of the holder's owner (the user, the
// two-player opponent or a computer opponent).
//
// State: holders_state (the per-game random taking methods); the slots are
// holder_slot (game/reversi_board.h).
#pragma once

#include <cstdint>

// Holder layouts (the faces laid up) and taking methods (where the next piece
// is taken), by their values in the profile and the opponent table.
enum {
  HOLDER_LAYOUT_SIDE_BY_SIDE = 0,
  HOLDER_LAYOUT_BACK_TO_BACK = 1,
  HOLDER_LAYOUT_SLIGHT_MIX = 2,
  HOLDER_LAYOUT_MEDIUM_MIX = 3,
  HOLDER_LAYOUT_FULL_MIX = 4,
  HOLDER_LAYOUT_ANY = 5,
  HOLDER_LAYOUT_ANY_UNMIXED = 6,
};
enum {
  HOLDER_TAKE_LEFT = 0,
  HOLDER_TAKE_RIGHT = 1,
  HOLDER_TAKE_BOTH_SIDES = 2,
  HOLDER_TAKE_MIDDLE = 3,
  HOLDER_TAKE_ANYWHERE = 4,
  HOLDER_TAKE_ANY = 5,
};

struct _HoldersState {
  uint8_t allow_random_change[2] = {1, 1};  // a new game may draw a new random method
  uint8_t random_method[2] = {0, 0};        // the method drawn for this game, 0..4
};
extern _HoldersState holders_state;

// Draws the per-game random taking methods where allowed.
void HoldersNewGame();
// Allows or keeps each holder's random taking method at the next new game.
void HoldersAllowChangeOfRandomMethods(char h0, char h1);
// Lays out the faces of the pieces in one holder (empty slots stay empty).
void HoldersSetLayout(int8_t holder, int8_t layout);
// Lays out both holders by their owners, or only the local player's.
void HoldersSetLayouts(char only_local);
// Exchanges the slots of the two holders.
void HoldersSwapLayouts();
// Picks the slot of the next piece of holder by its owner's taking method
// (falling back to the other holder when try_other is set and this one is
// empty); with remove the slot empties. An empty holder is logged and reported
// as slot 0. Out-parameters may be null.
void HolderTakePiece(int8_t holder, int8_t* used_holder, int* slot, char try_other, char remove);
// The layout and the taking method of a holder's owner (as stored: 5 and 6
// still mean a random choice).
uint8_t HolderOwnerLayout(int holder);
uint8_t HolderOwnerTakingMethod(int holder);
