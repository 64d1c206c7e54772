// The replay player: shows a saved game move by move in the 3D scene, with the
// piece pick-up flight and the flips of the game core, the players' photos from
// the file, and a bar of buttons at the bottom of the screen (settings, speed,
// move buttons, play/pause, a move slider, Done). While a replay is on it owns
// the game's board, holders, side to move and game-over flag; the running game
// waits in replay_save_game and comes back when the replay stops.
//
// State: the globals below; replay_on is the game's (game/reversi_game_state.h).
// Times are frame-clock milliseconds (n3d_current_time).
#pragma once

#include "game/saved_game.h"
#include "graphics/com_gl_texture.h"
#include "records/stored_game.h"

#include <cstdint>

// Step states.
enum { REPLAY_IDLE = 0, REPLAY_FLYING = 1, REPLAY_FLIPPING = 2, REPLAY_WAITING = 3 };

extern _StoredGame replay_game;                   // the saved game handed over
extern _UndoState replay_moves[UNDO_MAX_STATES];  // its snapshots: k is the position after k moves
extern int replay_num_moves;                      // its moves, 0..100
extern int replay_cur_move;                       // the move shown, 0..replay_num_moves
extern uint8_t replay_state;                      // REPLAY_*
extern uint8_t replay_playing;                    // 1 playing, 0 paused
extern uint32_t replay_next_move_time;            // end of the wait
extern uint32_t replay_paused_time_left;          // the wait left when paused
extern uint8_t replay_moves_set;                  // a saved game has been handed over
extern uint8_t in_replay_settings;                // the settings screen is open over the replay
extern _StoredGame replay_save_game;              // the running game during the replay
extern int pre_replay_camera_num;                 // the camera before the replay
extern _ComGlDxTexture replay_pic[2];             // the photos by colour
extern uint8_t replay_pic_ok[2];                  // 1 when that colour's photo came from the file
extern char replay_pic_filename[2][1024];         // the temporary file of each photo, "" when none

// The replay bar's boxes.
extern int muiReplayTopFrame, muiReplayOptions, muiReplayFullBack, muiReplayBack, muiReplayPlay, muiReplayForward,
    muiReplayFullForward, muiReplayDone, muiReplayMove, muiReplaySpeed;

// At start-up: no photos, nothing handed over, no replay on.
void ReplayInit();
// At exit: stops the replay, releases the photos and deletes their files.
void ReplayExit();
// Draws the replay (before Mui, on the replay and replay settings screens).
void ReplayRender();
// The photo of colour 0 or 1 when it came from the handed-over file, else null.
_ComGlDxTexture* ReplayGetPlayerPic(char colour);

// Hands a saved-game image over (its checks passed: game/saved_game.h); writes
// its photos to temporary files and loads them. Null, or a stored game that
// cannot be restored, leaves nothing handed over.
void ReplaySetGame(const _SavedGame* game);

// Puts the handed-over game in place of the running one; 0 (logged) when a
// replay is on or nothing was handed over.
char ReplayStart();
// Brings the running game and its camera back; the camera in use becomes the
// replay camera.
void ReplayStop();
// Shows move replay_cur_move (clamped): its board, holders, mover, counts and
// result; with set_slider also the move slider's position.
void ReplaySetupCurrentMove(char set_slider);
// The square (x, y) and colour of the move after the one shown (from the
// difference of two snapshots); (0, 0, player) at the last move. Each may be null.
void ReplayGetPlacePlayingTo(int* x, int* y, char* colour);
// Starts the flight of the next move's piece from its holder slot.
void ReplaySetupPickupAnim();
// Puts the next move's piece on its square and starts its flips.
void ReplaySetupFlipAnim();
// Starts the wait before the next move (5,000 ms x the delay length).
void ReplayStartWait();
// Restarts the step after a jump to another move.
void ReplayResetAnims();
void ReplayUpdateMoveScrollbar(char set_pos);
void ReplayUpdatePlayButton();

// The screen: Create, Starting and Tick callbacks, and the box callbacks.
void CreateReplayMuiBoxes();
void CreateReplayMuiBoxesNoRemove();
void DoCreateReplayMuiBoxes();
void ReplayStartingCB();
void ReplayTickCB();
void ReplayOptionsCB(signed char);
void ReplaySpeedCB(signed char);
void ReplayFullBackCB(signed char);
void ReplayBackCB(signed char);
void ReplayPlayCB(signed char);
// With 'c' the step is not restarted (the replay's own advance).
void ReplayForwardCB(signed char c);
void ReplayFullForwardCB(signed char);
void ReplayMoveCB(signed char);
void ReplayDoneCB(signed char);
