// Piece holders: which face is up in each holder and which slot the next
// piece leaves from.
#pragma once

#include <cstdint>

// Draws the per-game random taking methods.
void HoldersNewGame();
// Allows or keeps each holder's random taking method at the next new game.
void HoldersAllowChangeOfRandomMethods(char h0, char h1);
// Lays out the faces of one holder.
void HoldersSetLayout(int8_t holder, int8_t layout);
// Lays out both holders by their owners, or only the local player's.
void HoldersSetLayouts(char only_local);
// Exchanges the slots of the two holders.
void HoldersSwapLayouts();
// Picks the slot of the next piece of holder (falling back to the other holder
// when try_other is set and this one is empty); with remove the slot empties.
// An empty holder is logged and reported as slot 0. Out-parameters may be null.
void HolderTakePiece(int8_t holder, int8_t* used_holder, int* slot, char try_other, char remove);
