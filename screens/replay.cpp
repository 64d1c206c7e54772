// The replay player: the hand-over of a saved game, the swap with the running
// game, the step machine (flight, flips, wait) driven by the Tick callback,
// the navigation of the replay bar, and the drawing.
//
// State: the globals of screens/replay.h and the set-up blocks' fields kept
// across the swaps.
#include "screens/replay.h"

#include "core/com_debug.h"
#include "core/com_file.h"
#include "core/com_frame_clock.h"
#include "core/com_pref.h"
#include "core/com_text.h"
#include "game/board_geometry.h"
#include "game/cameras.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_flights.h"
#include "game/reversi_flips.h"
#include "game/reversi_game_state.h"
#include "game/reversi_scene.h"
#include "game/statsbar.h"
#include "game/stored_game.h"
#include "mui/mui_boxes.h"
#include "mui/mui_scrollbar.h"
#include "screens/screens.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

// Plays a saved game on the live board by writing its undo snapshots into the game's own globals.
// ReplaySetGame checks and copies the game, ReplayStart puts the running game aside, and
// ReplayStop brings it back; ReplayStart refuses until a game has been set. In between,
// ReplayTickCB finishes one step, moves the shown move on and picks the next step by the options.
// The bar's callbacks jump to a move through ReplaySetupCurrentMove and begin the step afresh.
_StoredGame replay_game;
_UndoState replay_moves[UNDO_MAX_STATES];
// A game of n moves uses snapshots 0..n: snapshot k is the position after k moves, so
// replay_cur_move equal to n shows the end position.
int replay_num_moves = 0;
int replay_cur_move = 0;
uint8_t replay_state = REPLAY_IDLE;
uint8_t replay_playing = 0;
uint32_t replay_next_move_time = 0;
uint32_t replay_paused_time_left = 0;
uint8_t replay_moves_set = 0;
uint8_t in_replay_settings = 0;
_StoredGame replay_save_game;
int pre_replay_camera_num = 0;
_ComGlDxTexture replay_pic[2];
uint8_t replay_pic_ok[2];
char replay_pic_filename[2][1024];

int muiReplayTopFrame = -1, muiReplayOptions = -1, muiReplayFullBack = -1, muiReplayBack = -1, muiReplayPlay = -1,
    muiReplayForward = -1, muiReplayFullForward = -1, muiReplayDone = -1, muiReplayMove = -1, muiReplaySpeed = -1;

namespace {

// A restore hands the restored players to their set-up block, which clears its
// victory counters and takes the game's opponents. A replay is no new game of
// that block: these fields of the three blocks are kept across its swaps.
struct _KeptBlock {
  uint8_t colours_swapped;
  int32_t computer1, computer2, wins1, wins2;
};

void KeepBlocks(_KeptBlock (&kept)[3]) {
  _PlayersOptions* blocks[3] = {&options.singles, &options.two_players, &options.demo};
  for (int i = 0; i < 3; i++)
    kept[i] = {blocks[i]->colours_swapped, blocks[i]->computer1, blocks[i]->computer2, blocks[i]->wins1,
               blocks[i]->wins2};
}

void PutBackBlocks(const _KeptBlock (&kept)[3]) {
  _PlayersOptions* blocks[3] = {&options.singles, &options.two_players, &options.demo};
  for (int i = 0; i < 3; i++) {
    blocks[i]->colours_swapped = kept[i].colours_swapped;
    blocks[i]->computer1 = kept[i].computer1;
    blocks[i]->computer2 = kept[i].computer2;
    blocks[i]->wins1 = kept[i].wins1;
    blocks[i]->wins2 = kept[i].wins2;
  }
}

// Restores a stored game without touching the set-up blocks.
void RestoreKeepingBlocks(const _StoredGame* g) {
  _KeptBlock kept[3];
  KeepBlocks(kept);
  MiscSetFromStoredGame(g);
  PutBackBlocks(kept);
}

void ForgetPhoto(int c) {
  // The flag is cleared with the texture, so that ReplayGetPlayerPic answers null and not a
  // released picture.
  ComGlTextureRelease(&replay_pic[c]);
  replay_pic_ok[c] = 0;
}

void DeletePhotoFile(int c) {
  if (!replay_pic_filename[c][0]) return;
  ComFileDelete(replay_pic_filename[c]);
  // An empty name means that no file is held, so a second call deletes nothing.
  replay_pic_filename[c][0] = 0;
}

// The photo's type from the file: only the picture types the loaders read
// (".dat" loads as JPEG), so that the name of the file written is always ours.
bool PhotoExtension(const _SavedGame* sg, int c, char (&ext)[5]) {
  // The type is cut to four characters and closed with a zero, so an unterminated field is not
  // read on. ext is filled even when the type is refused, because the caller's message prints it.
  memcpy(ext, sg->photo_ext[c], sizeof ext);
  ext[sizeof ext - 1] = 0;
  for (const char* known : {"bmp", "tga", "jpg", "dat"})
    if (strcasecmp(ext, known) == 0) return true;
  return false;
}

// Writes colour c's photo bytes (at offset from the start of the image) to
// its temporary file in the preferences folder and loads it.
void TakePhoto(const _SavedGame* sg, int c, uint64_t offset) {
  char ext[5];
  if (!PhotoExtension(sg, c, ext)) {
    DebugError("ReplaySetGame", "Photo %d: unknown picture type <%s>", c, ext);
    return;
  }
  // Has to come before the new path is built: path is the same buffer that still holds the name of
  // the previous file.
  DeletePhotoFile(c);
  char* path = replay_pic_filename[c];
  // snprintf answers the length it wanted, so a result of the buffer's size or more means a
  // shortened path. It is emptied, as on the other failures, so that DeletePhotoFile does not act
  // on it later.
  if (snprintf(path, sizeof replay_pic_filename[c], "%s/Replay%d.%s", PrefFolderGetMainFolder(), c, ext) >=
      (int)sizeof replay_pic_filename[c]) {
    DebugError("ReplaySetGame", "Photo path too long");
    path[0] = 0;
    return;
  }
  ComFileDelete(path);
  void* file = ComFileCreateForWriting(path);
  if (!file) {
    path[0] = 0;
    return;
  }
  // ReplaySetGame has compared the photo sizes with file_size before it passes the offset, so no
  // range test is repeated here.
  const char* bytes = reinterpret_cast<const char*>(sg) + offset;
  char written = ComFileWrite(file, bytes, sg->photo_size[c]);
  ComFileClose(file);
  // On success the file stays until ReplayExit or the next photo of this colour; otherwise it is
  // removed at once.
  if (written && ComGlTextureLoadPhotoFromFile(path, CM_TEXTURE_FILE_JPEG, &replay_pic[c])) {
    replay_pic_ok[c] = 1;
    return;
  }
  DeletePhotoFile(c);
}

// The index is held in 0..replay_num_moves, so asking for the move after the last gives the last
// position.
const _UndoState& Snapshot(int k) { return replay_moves[k < 0 ? 0 : k > replay_num_moves ? replay_num_moves : k]; }

// The signed difference survives the wrap of the 32-bit clock: with the end at 0xFFFFFFF0 and the
// clock at 5 it is 21, so the wait is over. Waits must stay below 2^31 units.
bool WaitIsOver() { return (int32_t)(n3d_current_time - replay_next_move_time) >= 0; }

// The wait of the delay length from now.
void SetNextMoveTime() {
  if (options.replay_move_time < 0.3f) options.replay_move_time = 0.3f;
  // The setting works as a share of 5000 clock units: 0.5 gives a wait of 2500. A negative setting
  // gives 0, since converting a negative float to unsigned is undefined.
  float ms = 5000.0f * options.replay_delay_seconds;
  replay_next_move_time = n3d_current_time + (uint32_t)(ms > 0 ? ms : 0);
}

// One move on, shown with the slider, the step not restarted.
void AdvanceOneMove() { ReplayForwardCB('c'); }

// The first step from the move shown: flight, flips or wait, as the settings say.
void StartStep() {
  if (options.replay_pick_up_anim)
    ReplaySetupPickupAnim();
  else if (options.replay_flip_anim)
    ReplaySetupFlipAnim();
  else
    ReplayStartWait();
}

}  // namespace

// Empties the picture entries without releasing or deleting anything, so it belongs before the
// first use; ReplayExit does the freeing.
void ReplayInit() {
  for (int c = 0; c < 2; c++) {
    replay_pic[c] = {};
    replay_pic_ok[c] = 0;
    replay_pic_filename[c][0] = 0;
  }
  replay_on = 0;
  replay_moves_set = 0;
}

void ReplayExit() {
  ReplayStop();
  for (int c = 0; c < 2; c++) {
    ForgetPhoto(c);
    DeletePhotoFile(c);
  }
}

_ComGlDxTexture* ReplayGetPlayerPic(char colour) {
  if (colour != 0 && colour != 1) return nullptr;
  return replay_pic_ok[(int)colour] ? &replay_pic[(int)colour] : nullptr;
}

// A null or invalid game clears replay_moves_set, which makes ReplayStart refuse. The flag is set
// last, when the moves and photos have been taken.
void ReplaySetGame(const _SavedGame* sg) {
  if (!sg) {
    replay_moves_set = 0;
    return;
  }
  if (!StoredGameIsValid(&sg->game)) {
    DebugError("ReplaySetGame", "The saved game cannot be replayed");
    replay_moves_set = 0;
    return;
  }
  replay_game = sg->game;
  memcpy(replay_moves, sg->game.undo, sizeof replay_moves);
  // Every cell and slot is empty or a colour, and the count stays in the snapshots.
  for (_UndoState& u : replay_moves) {
    for (int8_t& v : u.board)
      if (v != 0 && v != 1) v = SQUARE_EMPTY;
    for (int8_t& v : u.holders)
      if (v != 0 && v != 1) v = SQUARE_EMPTY;
  }
  uint32_t n = sg->game.moves_played;
  // Compared while still unsigned, so a huge count cannot turn negative, and held to the last
  // index of replay_moves.
  replay_num_moves = n > UNDO_MAX_STATES - 1 ? UNDO_MAX_STATES - 1 : (int)n;

  for (int c = 0; c < 2; c++) ForgetPhoto(c);
  // The photos follow the head, colour 0's first; sizes added in 64 bits.
  const uint64_t end = sizeof(_SavedGame) + (uint64_t)sg->photo_size[0] + sg->photo_size[1];
  // Sizes that do not fit the file cost only the photos; the game itself can still be replayed.
  if (end <= sg->file_size) {
    uint64_t offset = sizeof(_SavedGame);
    for (int c = 0; c < 2; c++) {
      if (sg->photo_present[c] && sg->photo_size[c] > 0) TakePhoto(sg, c, offset);
      // Moves on even when a photo is absent or refused, as its size still counts. With sizes 1000
      // and 500, colour 1's bytes start 1000 after colour 0's.
      offset += sg->photo_size[c];
    }
  }
  replay_cur_move = 0;
  replay_state = REPLAY_IDLE;
  replay_moves_set = 1;
}

char ReplayStart() {
  if (replay_on) {
    DebugError("ReplayStart", "Replay already on.");
    return 0;
  }
  if (!replay_moves_set) {
    DebugError("ReplayStart", "Replay not setup.");
    return 0;
  }
  // The running game and its camera must be stored before the restore and CamerasSetView write
  // over them.
  MiscFillStoredGame(&replay_save_game);
  RestoreKeepingBlocks(&replay_game);
  pre_replay_camera_num = options.current_camera;
  CamerasSetView(options.replay_camera);
  ReplaySetupCurrentMove(1);
  replay_on = 1;
  return 1;
}

void ReplayStop() {
  if (!replay_on) return;
  // Read before the view is set back, so that the next replay opens with the camera last used in
  // this one.
  options.replay_camera = options.current_camera;
  // No piece of the replay stays in the air over the running game.
  AnimTurnOffAll();
  RestoreKeepingBlocks(&replay_save_game);
  CamerasSetView(pre_replay_camera_num);
  replay_on = 0;
}

void ReplayGetPlacePlayingTo(int* out_x, int* out_y, char* out_colour) {
  if (replay_cur_move < 0) replay_cur_move = 0;
  int fx = 0, fy = 0;
  char fc = 0;
  if (replay_cur_move < replay_num_moves) {
    const _UndoState& a = Snapshot(replay_cur_move);
    const _UndoState& b = Snapshot(replay_cur_move + 1);
    int found = 0;
    for (int x = 0; x < BOARD_SIZE; x++)
      for (int y = 0; y < BOARD_SIZE; y++) {
        const int i = x * 10 + y;
        // The piece played is the square that was empty and is now filled; turned pieces also
        // differ but were not empty. The index is x * 10 + y, so x 3 and y 4 is square 34. Should
        // several or no squares match, the error is logged and the last match or 0, 0 is answered.
        if (a.board[i] == SQUARE_EMPTY && b.board[i] != SQUARE_EMPTY) {
          found++;
          fx = x;
          fy = y;
          fc = (char)b.board[i];
        }
      }
    if (found > 1) DebugError("ReplayGetPlacePlayingTo", "Could invalid num of board positions (%d)", found);
    if (found == 0) DebugError("ReplayGetPlacePlayingTo", "Could not get board pos");
  } else {
    fc = (char)player;
  }
  if (out_x) *out_x = fx;
  if (out_y) *out_y = fy;
  if (out_colour) *out_colour = fc;
}

void ReplaySetupCurrentMove(char set_slider) {
  if (replay_cur_move < 0) replay_cur_move = 0;
  if (replay_cur_move > replay_num_moves) replay_cur_move = replay_num_moves;
  const _UndoState& u = Snapshot(replay_cur_move);
  for (int x = 0; x < BOARD_SIZE; x++)
    for (int y = 0; y < BOARD_SIZE; y++) board_slot[x * 10 + y] = u.board[x * 10 + y];
  memcpy(holder_slot, u.holders, sizeof holder_slot);
  const bool last = replay_cur_move >= replay_num_moves;
  if (!last) {
    char c;
    ReplayGetPlacePlayingTo(nullptr, nullptr, &c);
    // The mover's colour comes from the piece that appears next, not from taking turns, so a side
    // that moves twice because the other passed is shown correctly.
    player = (int8_t)c;
  }
  moves_played = u.moves_played;
  last_move = u.last_move;
  ReversiUpdatePiecesCount();
  ReversiUpdateLastMove();
  StatsbarUpdate();
  if (last) {
    game_over = 1;
    ReversiCalcWinner();
  } else {
    // Stepping back from the end must clear the flag that the last position set.
    game_over = 0;
  }
  ReplayUpdateMoveScrollbar(set_slider);
}

void ReplaySetupPickupAnim() {
  game_state = GAME_STATE_TO_PLAY;
  if (replay_cur_move < 0) replay_cur_move = 0;
  if (replay_cur_move >= replay_num_moves) return;
  const _UndoState& a = Snapshot(replay_cur_move);
  const _UndoState& b = Snapshot(replay_cur_move + 1);
  int found = 0, side = 0, slot = 0;
  for (int s = 0; s < 2; s++)
    for (int i = 0; i < HOLDER_SLOTS; i++) {
      const int k = s * HOLDER_SLOTS + i;
      // The piece flown is the holder slot that is filled before the move and empty after it; k
      // counts through side 0's slots, then side 1's.
      if (a.holders[k] != SQUARE_EMPTY && b.holders[k] == SQUARE_EMPTY) {
        found++;
        side = s;
        slot = i;
      }
    }
  if (found > 1) DebugError("ReplaySetupPickupAnim", "Could invalid num of holder positions (%d)", found);
  if (found == 0) DebugError("ReplaySetupPickupAnim", "Could not get holder entry");
  int x, y;
  char c;
  ReplayGetPlacePlayingTo(&x, &y, &c);
  // The target is set before the flight starts, and the flight is of the computer's kind, as for a
  // computer's move.
  AnimSetCompMovePos(&grid_pos[x][y]);
  AnimTakePieceFromHolder((int8_t)side, (int8_t)c, ANIM_KIND_COMPUTER, slot);
  replay_state = REPLAY_FLYING;
}

void ReplaySetupFlipAnim() {
  if (replay_cur_move < 0) replay_cur_move = 0;
  if (replay_cur_move >= replay_num_moves) return;
  int x, y;
  char c;
  ReplayGetPlacePlayingTo(&x, &y, &c);
  last_move = {(int8_t)x, (int8_t)y, 0};
  // The new piece is laid on the live board so that the pieces it turns can be worked out from
  // there. Once the flips end, AdvanceOneMove overwrites the board with the next snapshot, so the
  // recorded position decides.
  board_slot[x * 10 + y] = (int8_t)c;
  ReversiCalcPiecesTaken(x, y, 0);
  game_state = GAME_STATE_FLIPPING;
  replay_state = REPLAY_FLIPPING;
}

void ReplayStartWait() {
  game_state = GAME_STATE_TO_PLAY;
  replay_paused_time_left = 0;
  SetNextMoveTime();
  replay_state = REPLAY_WAITING;
}

void ReplayResetAnims() {
  StartStep();
  // At the last move the flight and flip set-ups return at once, so a flight or flips begun from
  // an earlier position would go on; they are ended here.
  if (replay_cur_move >= replay_num_moves) {
    AnimTurnOffAll();
    FlipInit();
    game_state = GAME_STATE_TO_PLAY;
  }
}

void ReplayUpdateMoveScrollbar(char set_pos) {
  if (set_pos) MuiScrollbarSetPos(muiReplayMove, replay_cur_move, 0);
  MuiSetTextPrintf(muiReplayMove, "%s %d %s %d", LT(266), replay_cur_move, LT(267), replay_num_moves);
}

void ReplayUpdatePlayButton() { MuiSetTextFromLanguageId(muiReplayPlay, 0, replay_playing ? 350 : 349); }

void CreateReplayMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateReplayMuiBoxes();
}

void CreateReplayMuiBoxesNoRemove() { DoCreateReplayMuiBoxes(); }

void ReplayStartingCB() {
  MuiScrollbarSetValues(muiReplayMove, 0, replay_num_moves, 0, 0);
  MuiScrollbarSetPos(muiReplayMove, replay_cur_move, 0);
  MuiSetArrowsState(muiReplayMove, 0, 0);
  MuiScrollbarSetValuesFloat(muiReplaySpeed, 0.3f, 1.7f, 0, 0);
  MuiScrollbarRegisterFloatVariable(muiReplaySpeed, &options.replay_move_time, 1.0f, 0);
  MuiSetArrowsState(muiReplaySpeed, 0, 0);
  // in_replay_settings is set when the player left for the settings screen. On the return the
  // replay is still on, so it is not started again and the step under way goes on. The flag is
  // cleared at the end, so that the next entry starts a replay.
  if (!in_replay_settings) {
    replay_playing = 0;
    if (ReplayStart()) {
      replay_playing = 1;
      StartStep();
    }
  } else {
    ReplayUpdateMoveScrollbar(1);
  }
  replay_paused_time_left = 0;
  SetNextMoveTime();
  ReplayUpdatePlayButton();
  in_replay_settings = 0;
}

void ReplayTickCB() {
  if (!replay_playing) return;
  // The three tests are separate ifs, so a flight that ends can begin its flips in the same tick.
  // The shown move advances after the last animation of a move: from move 4 the flight and flips
  // belong to the fifth piece, and then snapshot 5 is shown.
  if (replay_state == REPLAY_FLYING && AnimTick()) {
    if (options.replay_flip_anim) {
      ReplaySetupFlipAnim();
    } else if (options.replay_delay) {
      AdvanceOneMove();
      ReplayStartWait();
    } else {
      AdvanceOneMove();
      ReplaySetupPickupAnim();
    }
  }
  if (replay_state == REPLAY_FLIPPING && FlipTick()) {
    AdvanceOneMove();
    if (options.replay_delay)
      ReplayStartWait();
    else if (options.replay_pick_up_anim)
      ReplaySetupPickupAnim();
    else
      ReplaySetupFlipAnim();
  }
  if (replay_state == REPLAY_WAITING && WaitIsOver()) {
    if (options.replay_pick_up_anim) {
      ReplaySetupPickupAnim();
    } else if (options.replay_flip_anim) {
      ReplaySetupFlipAnim();
    } else {
      // With both animations off the wait alone sets the pace: the next position appears, then a
      // new wait begins.
      AdvanceOneMove();
      ReplayStartWait();
    }
  }
}

void ReplayOptionsCB(signed char) {
  in_replay_settings = 1;
  ScreensGoto(screen_replay_settings);
}

// Empty because the speed bar is bound to options.replay_move_time in ReplayStartingCB.
void ReplaySpeedCB(signed char) {}

// Shows move `move` (clamped) with the slider and restarts the step.
static void JumpTo(int move) {
  replay_cur_move = move;
  ReplaySetupCurrentMove(1);
  ReplayResetAnims();
}

void ReplayFullBackCB(signed char) { JumpTo(0); }

void ReplayBackCB(signed char) { JumpTo(replay_cur_move > 0 ? replay_cur_move - 1 : 0); }

void ReplayForwardCB(signed char c) {
  replay_cur_move = replay_cur_move < replay_num_moves ? replay_cur_move + 1 : replay_num_moves;
  ReplaySetupCurrentMove(1);
  // 'c' comes from AdvanceOneMove: ReplayTickCB chooses the next step itself, and a restart here
  // would begin another one first.
  if (c != 'c') ReplayResetAnims();
}

void ReplayFullForwardCB(signed char) { JumpTo(replay_num_moves); }

void ReplayMoveCB(signed char) {
  replay_cur_move = MuiScrollbarGetPos(muiReplayMove);
  // The 0 leaves the slider where the player has just put it.
  ReplaySetupCurrentMove(0);
  ReplayResetAnims();
}

void ReplayPlayCB(signed char) {
  if (replay_playing) {
    replay_playing = 0;
    // The rest of the wait is kept over a pause: due at 9000 and paused at 7500 leaves 1500, and
    // resuming at 20000 makes it due at 21500. A wait already over counts as 0, as the unsigned
    // difference would wrap to a huge one.
    replay_paused_time_left = WaitIsOver() ? 0 : replay_next_move_time - n3d_current_time;
  } else {
    replay_playing = 1;
    replay_next_move_time = n3d_current_time + replay_paused_time_left;
  }
  ReplayUpdatePlayButton();
}

void ReplayDoneCB(signed char) {
  ReplayStop();
  ScreensGoBack();
}

void ReplayRender() {
  ComGlMiscSetViewportToViewportStruct(&replay_main_viewport);
  if (!RenderSetBackground()) return;
  RenderBoardAndHolders();
  RenderPieces();
  if (replay_state == REPLAY_FLYING) AnimRender();
  if (options.replay_statsbar) {
    ComGlMiscSetViewportToViewportStruct(&replay_statsbar_viewport);
    // The replay has no clocks to show.
    const uint8_t timers = options.statsbar_timers;
    // StatsbarRender is governed by the option itself, so the option is changed just for this call
    // and put back for the running game.
    options.statsbar_timers = 0;
    StatsbarRender(2);
    options.statsbar_timers = timers;
    ComGlMiscSetViewportToViewportStruct(&replay_main_viewport);
  }
  if (options.replay_pictures) RenderPhotos(2);
  ComGlMiscSetViewportToViewportStruct(&full_viewport);
}
