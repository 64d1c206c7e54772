// The Sound screen's layout: the sound half on the left, the music half on the right.
#include "mui/mui_scrollbar.h"
#include "screens/layouts/option_rows.h"
#include "screens/sound_options.h"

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
  constexpr int B = MUI_TYPE_BUTTON, C = MUI_TYPE_CHOICE, S = MUI_TYPE_SCROLLBAR, M = MUI_DRAW_CENTRED,
                R = MUI_DRAW_RIGHT;
  constexpr uint8_t F = OPTION_ROW_FRAME, L = OPTION_ROW_LABEL, A = OPTION_ROW_ARROWS_OFF;
  constexpr std::array<float, 3> Y = kOptionYellow;
  const _OptionRow rows[] = {
      {&muiSoundSoundFrame, 21, 49, 241, 455, B, "bmp_back", -1, nullptr, nullptr, 10, 8, M, F},
      {&muiSoundSystemText, 73, 59, 191, 76, B, "bmp_none", 421, nullptr, nullptr, 10, 8, M, L},
      {&muiSoundSystem, 28, 76, 235, 98, MUI_TYPE_LIST, "bmp_option", -1, nullptr, SoundSystemCB, 9, 6, M, A},
      {&muiSoundBoardSoundsText, 73, 132, 191, 151, B, "bmp_none", 37, nullptr, nullptr, 10, 8, M, L},
      {&muiSoundBoardSounds, 28, 150, 235, 169, C, "bmp_option", -1, "unset", SoundBoardSoundsCB, 9, 6, M, A},
      {&muiSoundBoardSoundsVol, 28, 172, 235, 191, S, "bmp_option", 477, nullptr, SoundBoardSoundsVolCB, 9, 6, M, A},
      {&muiSoundBoardSoundsTypeText, 70, 212, 188, 231, B, "bmp_none", 38, nullptr, nullptr, 10, 8, M, L},
      {&muiSoundBoardSoundsType, 25, 230, 232, 249, C, "bmp_option", -1, "unset", SoundBoardSoundsTypeCB, 9, 6, M, A},
      {&muiSoundMenuSoundsText, 72, 274, 190, 293, B, "bmp_none", 261, nullptr, nullptr, 10, 8, M, L},
      {&muiSoundMenuSounds, 28, 292, 235, 311, C, "bmp_option", -1, "unset", SoundMenuSoundsCB, 9, 6, M, A},
      {&muiSoundMenuSoundsVol, 28, 314, 235, 333, S, "bmp_option", 477, nullptr, SoundMenuSoundsVolCB, 9, 6, M, A},
      {&muiSoundSounds3dText, 72, 352, 190, 371, B, "bmp_none", 4, nullptr, nullptr, 10, 8, M, L},
      {&muiSound3dSounds, 28, 370, 235, 389, C, "bmp_option", -1, "unset", Sound3dSoundsCB, 9, 6, M, A},
      {&muiSoundSounds3dAmpText, 72, 410, 190, 429, B, "bmp_none", 3, nullptr, nullptr, 10, 8, M, L},
      {&muiSound3dAmp, 28, 428, 235, 447, S, "bmp_option", -1, nullptr, nullptr, 9, 6, M, A},
      {&muiSoundMusicFrame, 284, 104, 524, 313, B, "bmp_back", -1, nullptr, nullptr, 10, 8, M, F},
      {&muiSoundMusicText, 293, 117, 374, 134, B, "bmp_none", 278, nullptr, nullptr, 10, 8, R, L},
      {&muiSoundMusic, 378, 116, 518, 135, C, "bmp_option", -1, "unset", SoundMusicCB, 9, 6, M, A},
      {&muiSoundGameMusicText, 293, 149, 374, 168, B, "bmp_none", 166, nullptr, nullptr, 10, 8, R, L},
      {&muiSoundGameMusic, 378, 148, 518, 167, C, "bmp_option", -1, "unset", SoundGameMusicCB, 9, 6, M, A},
      {&muiSoundMenuMusicVol, 289, 180, 520, 199, S, "bmp_option", 260, nullptr, SoundMenuMusicVolCB, 9, 6, M, A},
      {&muiSoundGameMusicVol, 289, 212, 520, 231, S, "bmp_option", 167, nullptr, SoundGameMusicVolCB, 9, 6, M, A},
      {&muiSoundCurSongText, 288, 264, 519, 275, B, "bmp_none", 291, nullptr, nullptr, 9, 6, M, L, Y, Y},
      {&muiSoundCurSong, 308, 278, 500, 297, B, "bmp_frame", -1, nullptr, nullptr, 8, 5, M, OPTION_ROW_NO_TAB},
      {&muiSoundPrevSong, 287, 278, 307, 297, B, "bmp_option2", -1, "<", SoundPrevSongCB, 10, 8, M, 0},
      {&muiSoundNextSong, 501, 278, 521, 297, B, "bmp_option2", -1, ">", SoundNextSongCB, 10, 8, M, 0},
      {&muiSoundMusicFrame2, 284, 354, 524, 421, B, "bmp_back", -1, nullptr, nullptr, 10, 8, M, F},
      {&muiSoundGameOverMusicText, 294, 369, 405, 388, B, "bmp_none", 168, nullptr, nullptr, 9, 6, R, L},
      {&muiSoundGameOverMusic, 410, 368, 515, 387, C, "bmp_option", -1, "unset", SoundGameOverMusicCB, 9, 6, M, A},
      {&muiSoundGameOverMusicVol, 410, 393, 515, 412, S, "bmp_option", -1, nullptr, SoundGameOverMusicVolCB, 9, 6, M,
       A},
      {&muiSoundGameOverMusicVolText, 315, 394, 404, 413, B, "bmp_none", 477, nullptr, nullptr, 9, 6, R, L},
  };
  OptionRowsAdd(rows);
  // The sliders show their whole range until the screen starts.
  for (int box : {muiSoundBoardSoundsVol, muiSoundMenuSoundsVol, muiSound3dAmp, muiSoundMenuMusicVol,
                  muiSoundGameMusicVol, muiSoundGameOverMusicVol}) {
    MuiScrollbarSetValues(box, 0, 100, 0, 0);
    MuiSetArrowsState(box, 0, 0);
  }
}

void CreateSoundMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateSoundMuiBoxes();
}

void CreateSoundMuiBoxesNoRemove() { DoCreateSoundMuiBoxes(); }
