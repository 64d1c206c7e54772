// Peer messages of the network game. The player details block is a record
// (records/mp_player_details.h); the opponent's move and cursor, which the game
// reads, are the game's (game/reversi_game_state.h), and so is the path of the
// opponent's received picture (mp_opp_pic_file, game/pictures.h).
#pragma once

#include "game/pictures.h"
#include "records/mp_player_details.h"

#include <cstdint>

// Sends the local player's move; 1 when sent.
char MpMainSendMove(char x, char y, char pass);
// Sends the local cursor position; 1 when sent.
char MpMainSendCursorPos(float x, float y);
void MpMainIncomingConnectionLost();
// The end of a network game, with the black and white counts.
void MpMainGameOver(int black, int white);
