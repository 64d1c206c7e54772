// Peer messages of the network game. The player details block is a record
// (records/mp_player_details.h); the opponent's move and cursor, which the game
// reads, are the game's (game/reversi_game_state.h).
#pragma once

#include "records/mp_player_details.h"

#include <cstdint>

extern char mp_opp_pic_file[1024];

// Sends the local player's move; 1 when sent.
char MpMainSendMove(char x, char y, char pass);
// Sends the local cursor position; 1 when sent.
char MpMainSendCursorPos(float x, float y);
void MpMainIncomingConnectionLost();
// The end of a network game, with the black and white counts.
void MpMainGameOver(int black, int white);
