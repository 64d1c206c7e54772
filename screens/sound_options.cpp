// The Sound screen's two halves: the sound controls over the sound module and
// the music controls over the music module.
//
// State: sound_screen_state.
#include "screens/sound_options.h"

#include "core/com_text.h"
#include "data/music_songs.h"
#include "game/music.h"
#include "game/options.h"
#include "game/sound.h"
#include "mui/com_screen.h"
#include "mui/mui.h"
#include "mui/mui_choice.h"
#include "mui/mui_list.h"
#include "screens/layouts/option_rows.h"
#include "screens/screens.h"
#include "shell/com_sound_al.h"

// Fills the Sound screen's controls from the profile and turns a change into a profile write, a
// call into the sound or music module, or both. SoundStartingCB sets up the sound half and then
// calls MusicStartingCB for the music half. Choices filled through ShowChoice are not tied to a
// field, so their callbacks store the selection themselves. The sliders and the game-over choice
// receive a pointer to their field, and their callbacks ignore the argument. The state holds one
// flag per half, by which callbacks tell set-up from a change by the player.
_SoundScreenState sound_screen_state;

static const char kSoundSystems[1][MUI_TEXT_SIZE] = {"Standard"};
static const char kSoundSets[7][MUI_TEXT_SIZE] = {"1", "2", "3", "4", "5", "6", "7"};

// List block 1 is flat text with fixed-width entries, so it can be viewed as a table of
// MUI_TEXT_SIZE rows. The result is null when the block is absent, which ShowChoice accepts.
static MuiStringTable OffOn() { return reinterpret_cast<MuiStringTable>(ListBlock(1)); }

// Shows entry sel of a choice without calling its callback; a value outside the
// entries shows entry 0.
static void ShowChoice(int box, int count, MuiStringTable entries, int sel) {
  // Without texts the box keeps whatever it had; neither its entries nor its selection is touched.
  if (!entries) return;
  MuiChoiceSetStrings(box, count, entries);
  if (sel >= 0 && sel < count) MuiChoiceSetSel(box, sel, 0);
}

static void PlaySample() {
  _Vector3d origin = {0, 0, 0};
  SoundPlayBoard(&origin);
}

// The flag brackets the whole set-up, so a callback fired by filling a control neither plays a
// sample nor applies the enabling rules halfway through. SoundControlDisableButtons then applies
// them once, when every control has its value. With sound off nothing is filled and all eight
// controls go inactive. The music half is set up in both cases, because it does not depend on
// sound_on.
void SoundStartingCB() {
  sound_screen_state.sound_in_starting_func = 1;
  if (options.sound_on) {
    MuiListSetStrings(muiSoundSystem, 1, kSoundSystems);
    MuiListSetPos(muiSoundSystem, 0);
    ShowChoice(muiSoundBoardSounds, 2, OffOn(), options.board_sounds);
    OptionFloatSlider(muiSoundBoardSoundsVol, 0, 1, 0, 0, &options.board_sound_volume);
    ShowChoice(muiSoundBoardSoundsType, 7, kSoundSets, options.board_sound_set);
    ShowChoice(muiSoundMenuSounds, 2, OffOn(), options.menu_sounds);
    OptionFloatSlider(muiSoundMenuSoundsVol, 0, 1, 0, 0, &options.menu_sound_volume);
    ShowChoice(muiSound3dSounds, 2, OffOn(), options.sound_3d);
    OptionFloatSlider(muiSound3dAmp, 0, 0.5f, 0, 0, &options.sound_3d_distance);
    SoundControlDisableButtons();
  } else {
    for (int box : {muiSoundSystem, muiSoundBoardSounds, muiSoundBoardSoundsVol, muiSoundBoardSoundsType,
                    muiSoundMenuSounds, muiSoundMenuSoundsVol, muiSound3dSounds, muiSound3dAmp})
      MuiSetActiveState(box, 0);
  }
  sound_screen_state.sound_in_starting_func = 0;
  MusicStartingCB();
}

// A volume, set or amplification control is active only while its own switch is on; the 3D switch
// itself stays active so that it can be turned back on. The early return keeps the inactive state
// that SoundStartingCB gives everything while sound is off.
void SoundControlDisableButtons() {
  if (!options.sound_on) return;
  MuiSetActiveState(muiSoundBoardSoundsType, options.board_sounds ? 1 : 0);
  MuiSetActiveState(muiSoundBoardSoundsVol, options.board_sounds ? 1 : 0);
  MuiSetActiveState(muiSoundMenuSoundsVol, options.menu_sounds ? 1 : 0);
  MuiSetActiveState(muiSound3dAmp, options.sound_3d ? 1 : 0);
  MuiSetActiveState(muiSound3dSounds, 1);
}

void SoundSystemCB(signed char) {}

void SoundBoardSoundsCB(signed char sel) {
  options.board_sounds = static_cast<uint8_t>(sel);
  if (!sound_screen_state.sound_in_starting_func) SoundControlDisableButtons();
}

void SoundBoardSoundsVolCB(signed char) {
  // Board sounds occupy several slots, from 0 to SOUND_NUM_BOARD_COPIES - 1. Each needs the new
  // volume, or the loudness would depend on which copy plays next.
  for (int slot = 0; slot < SOUND_NUM_BOARD_COPIES; slot++) ComSoundAlSetVolume(slot, options.board_sound_volume);
  if (!sound_screen_state.sound_in_starting_func) PlaySample();
}

// The seven entries "1" to "7" are stored as 0 to 6, so choosing "3" stores 2. The order matters:
// the old sounds are released first, and the number is stored before the load, which takes no
// argument and so cannot be told the set.
void SoundBoardSoundsTypeCB(signed char sel) {
  if (sel < 0 || sel > 6) return;
  SoundReleaseBoardSounds();
  options.board_sound_set = static_cast<uint8_t>(sel);
  SoundLoadBoardSounds();
  if (!sound_screen_state.sound_in_starting_func) {
    PlaySample();
    // Only the sample is heard, not the click that follows.
    MuiDontPlayNextSound();
  }
}

void SoundMenuSoundsCB(signed char sel) {
  options.menu_sounds = static_cast<uint8_t>(sel);
  SoundUpdateMuiSounds(0);
  if (!sound_screen_state.sound_in_starting_func) SoundControlDisableButtons();
}

void SoundMenuSoundsVolCB(signed char) {
  SoundUpdateMuiSounds(1);
  // The volume is updated first, so this click is heard at the new level.
  if (!sound_screen_state.sound_in_starting_func) MuiPlaySoundId(1);
}

void Sound3dSoundsCB(signed char sel) {
  options.sound_3d = static_cast<uint8_t>(sel);
  ComSoundAlEnable3d(static_cast<char>(sel));
  // The loaded sounds are released and loaded again around the change of 3D mode, so no sound
  // loaded under the earlier mode remains in use.
  ComSoundAlReleaseAll();
  ComSoundAlEnable3d(static_cast<char>(options.sound_3d));
  SoundLoadAll();
  if (!sound_screen_state.sound_in_starting_func) SoundControlDisableButtons();
}

void MusicStartingCB() {
  sound_screen_state.music_in_starting_func = 1;
  ShowChoice(muiSoundMusic, 2, OffOn(), options.music_on);
  ShowChoice(muiSoundGameMusic, 2, OffOn(), options.music_in_game);
  OptionIntSlider(muiSoundMenuMusicVol, 3, 100, &options.music_menu_volume);
  OptionIntSlider(muiSoundGameMusicVol, 3, 100, &options.music_game_volume);
  // This has an effect only if the Sound screen is already the current one; otherwise the call
  // returns without touching the box.
  MusicControlUpdateSongName();
  OptionChoiceBind(muiSoundGameOverMusic, 1, 2, &options.music_game_over);
  MuiShowButton(muiSoundGameOverMusicVol, 0);
  MuiShowButton(muiSoundGameOverMusicVolText, 0);
  int top = 0;
  MuiGetDimensions(muiSoundMusicFrame2, nullptr, &top, nullptr, nullptr);
  // The game-over volume controls have just been hidden, so the second frame is cut to end 46
  // units below its top: a top of 300 gives 346.
  MuiSetDimensions(muiSoundMusicFrame2, -1, -1, -1, top + 46);
  MusicControlEnableButtons();
  sound_screen_state.music_in_starting_func = 0;
}

// The in-game volume needs both music_on and music_in_game, whereas the game-over volume follows
// music_game_over alone.
void MusicControlEnableButtons() {
  const char on = options.music_on ? 1 : 0;
  for (int box : {muiSoundGameMusic, muiSoundMenuMusicVol, muiSoundPrevSong, muiSoundNextSong})
    MuiSetActiveState(box, on);
  MuiSetActiveState(muiSoundGameMusicVol, on && options.music_in_game ? 1 : 0);
  MuiSetActiveState(muiSoundGameOverMusicVol, options.music_game_over ? 1 : 0);
}

void MusicControlUpdateSongName() {
  // The music module can call this from any screen, so the box is written only while it belongs to
  // the current one. The test for a negative id covers the time before the screens are registered.
  if (!MuiIsOn() || screen_sound < 0 || ComScreenGetCurrent() != screen_sound) return;
  int song = options.music_song;
  // An out-of-range song number shows the first title; the profile keeps its value.
  if (song < 0 || song >= MUSIC_NUM_SONGS) song = 0;
  MuiDoSetText(muiSoundCurSong, 0, music_song_names[song]);
}

// Outside the Starting callback: the player has chosen the music settings.
static void MusicChosen() {
  if (!sound_screen_state.music_in_starting_func) options.music_asked = 1;
}

void SoundMusicCB(signed char sel) {
  options.music_on = static_cast<uint8_t>(sel);
  if (options.music_on) {
    // Music is initialised before it is turned on, and below it is turned off before the module is
    // shut down; keep these pairs in mirrored order.
    MusicInit(0);
    MusicTurnOn();
  } else {
    MusicTurnOff();
    MusicExit();
  }
  if (!sound_screen_state.music_in_starting_func) {
    MusicChosen();
    MusicControlEnableButtons();
  }
}

void SoundGameMusicCB(signed char sel) {
  MusicChosen();
  options.music_in_game = static_cast<uint8_t>(sel);
  if (!sound_screen_state.music_in_starting_func) MusicControlEnableButtons();
}

void SoundMenuMusicVolCB(signed char) { MusicFade(options.music_menu_volume); }

// The new volume takes effect in the next game.
void SoundGameMusicVolCB(signed char) { MusicChosen(); }

void SoundGameOverMusicCB(signed char) {
  if (!sound_screen_state.music_in_starting_func) MusicControlEnableButtons();
}

void SoundGameOverMusicVolCB(signed char) {}
void SoundPrevSongCB(signed char) { MusicPrevSong(); }
void SoundNextSongCB(signed char) { MusicNextSong(); }
