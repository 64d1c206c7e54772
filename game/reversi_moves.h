// Moves of a local player from the mouse and the keys. The pointer is held at
// the window's centre and its movements steer a virtual pointer whose ray is
// projected onto the board; keys move the cursor square by square in the
// direction that matches the camera's view; released keys and mouse buttons go
// through the player's key table (records/player_controls.h), whose actions
// move the cursor, place the piece, open the in-game menu or leave the game.
//
// State: moves_state (the virtual pointer); the cursor's point and square are
// cursor_pos and current_x, current_y (game/reversi_board.h).
#pragma once

#include "core/com_math.h"
#include "records/player_controls.h"

struct _MovesState {
  int pointer_x = 0, pointer_y = 0;  // the virtual pointer, window pixels
};
extern _MovesState moves_state;

// Mouse buttons as key-table codes.
enum { MOVES_CODE_LEFT_BUTTON = 253, MOVES_CODE_RIGHT_BUTTON = 254, MOVES_CODE_MIDDLE_BUTTON = 255 };

// A released key or mouse button (a key-table code) during play.
void ReversiKeyUp(int key);
// A mouse movement during play, in window pixels; with recentre it only puts
// the pointer and the virtual pointer back at the window's centre.
void ReversiMoveMouse(int x, int y, char recentre);
// Turns cursor_pos into the cursor square (clamped to the board) and returns
// the stray code: 10 and above when the point lies more than a third of the
// board past an edge, plus 1 when the column was clamped and 2 for the row.
// Unless only_compute, the network cursor message and the last-move text follow.
char ReversiUpdateCursor(char only_compute);
// Plays the local mover's piece at (x, y); 1 when played, 0 when the square is
// not legal (nothing happens then).
char ReversiHumanMoved(int x, int y);
// The camera's bearing in degrees, [0, 360): 180 looking from the near side.
float ReversiCameraBearing();
// The key table that the current mover's keys go through: the player whose
// controls apply (0 or 1), and the settings searched in order (count returned).
int ReversiKeySettings(int* controls_player, int settings[2]);
// Back to the start values (tests).
void ReversiMovesReset();
