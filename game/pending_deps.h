// TEMPORARY: names of other modules that have not landed yet. Each block goes
// when its module's header lands.
#pragma once

#include <cstdint>

#include "core/com_math.h"
#include "core/com_win_loop.h"
#include "engine/calc.h"

// Game data and board rules.
extern int8_t BOARD_SIZE;
extern int8_t board_slot[100];
extern int8_t holder_slot[100];
extern int space_in_holder;
extern int8_t player;
extern uint32_t player_type[2];
extern uint32_t game_type;
extern uint32_t moves_played;
extern _PlayMove last_move;
extern uint8_t game_in_progress, game_move_taken_since_start, game_over;
#include "engine/comp_players.h"
extern uint8_t winner;
extern int num_markers;
int ReversiCalcPiecesTaken(int x, int y, char count_only);
char ReversiCheckIfValidMove(int x, int y);
void ReversiUpdatePiecesCount();
void ReversiCalcWinner();
void ReversiUpdateLastMove();
char ReversiIsLocalPlayer(int8_t colour);
char* MiscGetPlayerName(int8_t colour);
void ReversiNewGame(char clear_type, char new_style);

// Profile options read here.
extern uint8_t pending_statsbar_timers, pending_music_game_over, pending_league_anims,
    pending_demo_show_anims;

// Menus, competitions, network.
extern uint8_t viewing_board;
extern int screen_players;
void ScreensStartScreen(int id);
void PlayersAddGameStats();
void PlayersRestoreCameraAfterDemo();
void LeagueGameOver();
void LadderGameOver();
extern uint8_t mp_got_move_from_opponent;
extern int8_t mp_opp_move_x, mp_opp_move_y;
extern float mp_opp_cursor_pos_x, mp_opp_cursor_pos_y;
void MpMainGameOver(int black, int white);
void MpMainIncomingConnectionLost();

// Board geometry, sounds, status bar, undo, MIDI.
extern _Vector3d grid_pos[10][10];
void SoundPlayMove(_Vector3d* pos);
void StatsbarUpdate();
void ReversiAddMoveToUndoList();
#include "core/com_mac_midi.h"
