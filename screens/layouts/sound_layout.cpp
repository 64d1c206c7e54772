// The Sound screen's layout: the sound half on the left, the music half on the right.
#include "mui/mui_scrollbar.h"
#include "screens/layouts/layout_rows.h"
#include "screens/sound_options.h"

// Builds the screen from one table in which a row ties the address of a box id to a rectangle, a
// type, a callback and a text. MuiLayoutCreate turns the table into boxes and gives the ids their
// values; until then they hold -1. The six sliders are then reached through those ids to get a
// starting range, so the table has to be processed first. One entry point clears the existing
// boxes beforehand and the other adds to them, both using the same table. A second run overwrites
// the ids of the first.
int muiSoundSoundFrame = -1, muiSoundSystemText = -1, muiSoundSystem = -1, muiSoundBoardSoundsText = -1,
    muiSoundBoardSounds = -1, muiSoundBoardSoundsVol = -1, muiSoundBoardSoundsTypeText = -1,
    muiSoundBoardSoundsType = -1, muiSoundMenuSoundsText = -1, muiSoundMenuSounds = -1, muiSoundMenuSoundsVol = -1,
    muiSoundSounds3dText = -1, muiSound3dSounds = -1, muiSoundSounds3dAmpText = -1, muiSound3dAmp = -1,
    muiSoundMusicFrame = -1, muiSoundMusicText = -1, muiSoundMusic = -1, muiSoundGameMusicText = -1,
    muiSoundGameMusic = -1, muiSoundMenuMusicVol = -1, muiSoundGameMusicVol = -1, muiSoundCurSongText = -1,
    muiSoundCurSong = -1, muiSoundPrevSong = -1, muiSoundNextSong = -1, muiSoundMusicFrame2 = -1,
    muiSoundGameOverMusicText = -1, muiSoundGameOverMusic = -1, muiSoundGameOverMusicVol = -1,
    muiSoundGameOverMusicVolText = -1;

void DoCreateSoundMuiBoxes() {
  // Short names keep a row of sixteen values within two lines. B, C and S are box types, while M
  // and R place the text inside the box.
  constexpr int B = MUI_TYPE_BUTTON, C = MUI_TYPE_CHOICE, S = MUI_TYPE_SCROLLBAR, M = MUI_DRAW_CENTRED,
                R = MUI_DRAW_RIGHT;
  // N is used by the song name alone: that box has a frame bitmap like a field, but no callback
  // and no tab stop.
  constexpr uint8_t F = MUI_LAYOUT_FRAME, L = MUI_LAYOUT_LABEL, A = MUI_LAYOUT_ARROWS_OFF, N = MUI_LAYOUT_NO_TAB;
  constexpr std::array<float, 3> W = kLayoutWhite, Y = kLayoutYellow;
  // A row reads id, x1, y1, x2, y2, type, callback, bitmap, alignment, h, w, two colours, fixed
  // text, text id, flags. No row has both a fixed text and a nonzero text id. Coordinates are
  // absolute, so moving a frame means moving the boxes on it too. For example, the song name spans
  // x 308 to 500, between "<" ending at 307 and ">" starting at 501, all within the music frame's
  // 284 to 524.
  const _MuiBoxRow rows[] = {
      {&muiSoundSoundFrame, 21, 49, 241, 455, B, nullptr, "bmp_back", M, 10, 8, W, W, nullptr, 0, F},
      {&muiSoundSystemText, 73, 59, 191, 76, B, nullptr, "bmp_none", M, 10, 8, W, W, nullptr, 421, L},
      {&muiSoundSystem, 28, 76, 235, 98, MUI_TYPE_LIST, SoundSystemCB, "bmp_option", M, 9, 6, W, W, nullptr, 0, A},
      {&muiSoundBoardSoundsText, 73, 132, 191, 151, B, nullptr, "bmp_none", M, 10, 8, W, W, nullptr, 37, L},
      {&muiSoundBoardSounds, 28, 150, 235, 169, C, SoundBoardSoundsCB, "bmp_option", M, 9, 6, W, W, "unset", 0, A},
      {&muiSoundBoardSoundsVol, 28, 172, 235, 191, S, SoundBoardSoundsVolCB, "bmp_option", M, 9, 6, W, W, nullptr, 477,
       A},
      {&muiSoundBoardSoundsTypeText, 70, 212, 188, 231, B, nullptr, "bmp_none", M, 10, 8, W, W, nullptr, 38, L},
      {&muiSoundBoardSoundsType, 25, 230, 232, 249, C, SoundBoardSoundsTypeCB, "bmp_option", M, 9, 6, W, W, "unset", 0,
       A},
      {&muiSoundMenuSoundsText, 72, 274, 190, 293, B, nullptr, "bmp_none", M, 10, 8, W, W, nullptr, 261, L},
      {&muiSoundMenuSounds, 28, 292, 235, 311, C, SoundMenuSoundsCB, "bmp_option", M, 9, 6, W, W, "unset", 0, A},
      {&muiSoundMenuSoundsVol, 28, 314, 235, 333, S, SoundMenuSoundsVolCB, "bmp_option", M, 9, 6, W, W, nullptr, 477,
       A},
      {&muiSoundSounds3dText, 72, 352, 190, 371, B, nullptr, "bmp_none", M, 10, 8, W, W, nullptr, 4, L},
      {&muiSound3dSounds, 28, 370, 235, 389, C, Sound3dSoundsCB, "bmp_option", M, 9, 6, W, W, "unset", 0, A},
      {&muiSoundSounds3dAmpText, 72, 410, 190, 429, B, nullptr, "bmp_none", M, 10, 8, W, W, nullptr, 3, L},
      {&muiSound3dAmp, 28, 428, 235, 447, S, nullptr, "bmp_option", M, 9, 6, W, W, nullptr, 0, A},
      {&muiSoundMusicFrame, 284, 104, 524, 313, B, nullptr, "bmp_back", M, 10, 8, W, W, nullptr, 0, F},
      {&muiSoundMusicText, 293, 117, 374, 134, B, nullptr, "bmp_none", R, 10, 8, W, W, nullptr, 278, L},
      {&muiSoundMusic, 378, 116, 518, 135, C, SoundMusicCB, "bmp_option", M, 9, 6, W, W, "unset", 0, A},
      {&muiSoundGameMusicText, 293, 149, 374, 168, B, nullptr, "bmp_none", R, 10, 8, W, W, nullptr, 166, L},
      {&muiSoundGameMusic, 378, 148, 518, 167, C, SoundGameMusicCB, "bmp_option", M, 9, 6, W, W, "unset", 0, A},
      {&muiSoundMenuMusicVol, 289, 180, 520, 199, S, SoundMenuMusicVolCB, "bmp_option", M, 9, 6, W, W, nullptr, 260, A},
      {&muiSoundGameMusicVol, 289, 212, 520, 231, S, SoundGameMusicVolCB, "bmp_option", M, 9, 6, W, W, nullptr, 167, A},
      {&muiSoundCurSongText, 288, 264, 519, 275, B, nullptr, "bmp_none", M, 9, 6, Y, Y, nullptr, 291, L},
      {&muiSoundCurSong, 308, 278, 500, 297, B, nullptr, "bmp_frame", M, 8, 5, W, W, nullptr, 0, N},
      {&muiSoundPrevSong, 287, 278, 307, 297, B, SoundPrevSongCB, "bmp_option2", M, 10, 8, W, W, "<", 0},
      {&muiSoundNextSong, 501, 278, 521, 297, B, SoundNextSongCB, "bmp_option2", M, 10, 8, W, W, ">", 0},
      {&muiSoundMusicFrame2, 284, 354, 524, 421, B, nullptr, "bmp_back", M, 10, 8, W, W, nullptr, 0, F},
      {&muiSoundGameOverMusicText, 294, 369, 405, 388, B, nullptr, "bmp_none", R, 9, 6, W, W, nullptr, 168, L},
      {&muiSoundGameOverMusic, 410, 368, 515, 387, C, SoundGameOverMusicCB, "bmp_option", M, 9, 6, W, W, "unset", 0, A},
      {&muiSoundGameOverMusicVol, 410, 393, 515, 412, S, SoundGameOverMusicVolCB, "bmp_option", M, 9, 6, W, W, nullptr,
       0, A},
      {&muiSoundGameOverMusicVolText, 315, 394, 404, 413, B, nullptr, "bmp_none", R, 9, 6, W, W, nullptr, 477, L},
  };
  // Has to run before the loop: the braced list there copies the values of the ids, which on a
  // first call would still be -1.
  MuiLayoutCreate(rows);
  // The sliders show their whole range until the screen starts.
  for (int box : {muiSoundBoardSoundsVol, muiSoundMenuSoundsVol, muiSound3dAmp, muiSoundMenuMusicVol,
                  muiSoundGameMusicVol, muiSoundGameOverMusicVol}) {
    MuiScrollbarSetValues(box, 0, 100, 0, 0);
    // The rows of these sliders also carry MUI_LAYOUT_ARROWS_OFF, so a slider that is to have
    // arrows must be changed in both places.
    MuiSetArrowsState(box, 0, 0);
  }
}

void CreateSoundMuiBoxes() {
  // Removal goes first; after the creation it would take the new boxes away as well.
  MuiRemoveAllBoxes();
  DoCreateSoundMuiBoxes();
}

// For a caller with boxes to keep: the new ones join whatever already exists.
void CreateSoundMuiBoxesNoRemove() { DoCreateSoundMuiBoxes(); }
