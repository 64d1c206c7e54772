// The program's start-up and shutdown; see the header.
// State: none.
#include "app/startup.h"

#include "competitions/ladder.h"
#include "competitions/league.h"
#include "competitions/league_screens.h"
#include "core/com_debug.h"
#include "core/com_file.h"
#include "core/com_pref.h"
#include "engine/calc.h"
#include "engine/comp_players.h"
#include "game/boards.h"
#include "game/game_callbacks.h"
#include "game/game_input.h"
#include "game/game_models.h"
#include "game/music.h"
#include "game/options.h"
#include "game/pictures.h"
#include "game/players_options.h"
#include "game/reversi_board.h"
#include "game/reversi_demo.h"
#include "game/reversi_font.h"
#include "game/reversi_scene.h"
#include "game/saved_game.h"
#include "game/sound.h"
#include "game/statsbar.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_texture.h"
#include "graphics/com_splash.h"
#include "mui/get_file.h"
#include "net/game_ads.h"
#include "net/mp_system.h"
#include "net/tb_server.h"
#include "screens/controls.h"
#include "screens/load.h"
#include "screens/misc_options.h"
#include "screens/replay.h"
#include "screens/screens.h"
#include "shell/com_entry.h"

#include <string>

namespace {

// Brings the game up from the preferences folder to the intro or menu, and takes it down again.
// GameSetupAll_MAC registers the other public functions as callbacks, and the shell drives them
// from then on. GameCreateGraphics and GameDeleteGraphics are counterparts, and the textures
// loaded here are released before loading, so creation can be repeated. Two flags link the steps:
// game_3d_is_setup marks complete graphics, and game_loaded_ok tells GamePre3dExit whether there
// is anything to save.
constexpr const char* kWinCornerFile = "WinCorner.tga";
constexpr int kWinCornerPixels = 14;  // window pixels per side

void LoadWinCorner() {
  // Released before the file is looked for, so a failed load leaves no old corner behind.
  ComGlTextureRelease(&mac_win_corner_tex);
  // The corner only decorates the window: without it start-up goes on.
  if (!ComFileExists(kWinCornerFile) ||
      !ComGlTextureLoadFromTgaFile(kWinCornerFile, 0, 1, CM_ALPHA_FROM_FILE, &mac_win_corner_tex)) {
    DebugError("GameCreateGraphics", "Could not load <%s>", kWinCornerFile);
    return;
  }
  // Turns window pixels into units of the 640x480 layout. With both ratios at 2, the 14 pixels
  // become 7 units and the corner starts at 633,473; the casts to int cut off a fraction of the
  // position.
  const float w = kWinCornerPixels / x_ratio, h = kWinCornerPixels / y_ratio;
  ComGlTexturePositionFloatRatioed(&mac_win_corner_tex, static_cast<float>(static_cast<int>(640 - w)),
                                   static_cast<float>(static_cast<int>(480 - h)), w, h);
}

// The temporary files that saves killed on the way left in the folders that
// saves write to (the profile, the user and league files, the saved games).
// Nothing is cleaned when the preferences folder could not be made.
void RemoveUnfinishedSaves(const std::string& main_folder) {
  // With "." the clean-up would run in the current folder instead of the game's own.
  if (main_folder == ".") return;
  ComFileRemoveTempFiles(main_folder.c_str());
  for (const char* sub : {"Users", SAVED_GAME_FOLDER}) ComFileRemoveTempFiles((main_folder + "/" + sub).c_str());
}

}  // namespace

char GameSetupAll_MAC(int, char**) {
  // Runs before the callbacks are registered, so no save of this run can be under way while
  // temporary files are removed.
  RemoveUnfinishedSaves(PrefFolderSetup("Quillmere", 1, "LogFileFull"));
  // The slots are told apart by position; each nullptr holds the place of a callback the game does
  // not supply.
  ComMacWinSetMainCallbacks(GamePreCreateWindow, GamePre3dInit, GamePost3dInit, GameCreateGraphics,
                            GameDeleteGraphics, GamePostResolutionChangeCB, GameTickMuiOff, GameTickMuiOn,
                            GameRenderMuiOff, GameRenderMuiOn, nullptr, GameRenderMuiOnPostMui, GamePre3dExit,
                            GamePost3dExit);
  ComMacWinSetInputCallbacks(GameMoveMouse, GameMouseButtonPressed, nullptr, nullptr, GameKeyDown, GameKeyUp,
                             nullptr);
  ComMacWinSetMiscCallbacks(nullptr, nullptr, nullptr);
  return 1;
}

char GamePost3dInit(int, char**) {
  MusicInit(1);
  if (options.sound_on) SoundInit();
  ReplayInit();
  CompPlayersInit();
  ReversiInit();
  StatsbarInit();
  ControlsInit();
  ScreensInit();
  MiscPowerCB(-1);
  SplashSetup("Splash1.jpg", "Splash2.jpg", "Splash3.jpg", "Splash4.jpg", "NormalEffect.bmp", nullptr, &mui_ft_font,
              0.8f, 1.0f, nullptr, nullptr, GameAfterIntro);
  GamePostResolutionChangeCB();
  // GameAfterIntro was also given to SplashSetup; it is called directly only when the intro does
  // not start.
  if (!SplashStart()) GameAfterIntro();
  // Set after all the steps above, so an exit from an unfinished start-up skips the saves in
  // GamePre3dExit.
  game_loaded_ok = 1;
  return 1;
}

char GameCreateGraphics() {
  const char* f = "GameCreateGraphics";
  GameMaterialsOn();
  mui_ft_font = {};
  if (!ReversiFontCreate(REVERSI_FONT_FILE, &mui_ft_font, 1, 1, 0.5f, 0.5f, 9)) {
    DebugError(f, "Could not create font");
    return 0;
  }
  if (run_windowed) LoadWinCorner();
  SplashCreateGraphics();
  GameAdsCreateGraphics();
  LeagueTableRender(1);
  if (!ReversiCreateGraphics()) {
    DebugExitPopup(f, "Creation of graphics models failed (startup)");
    return 0;
  }
  ComGlTextureRelease(&msg_tex);
  if (!ComGlTextureLoadFromBmpFile("Message.bmp", 0, 0, 0, &msg_tex)) {
    DebugError(f, "Could not create message pic");
    return 0;
  }
  ComGlTextureRelease(&bg_tex);
  if (!ComGlTextureLoadFromBmpFile("Background.bmp", 0, 0, 0, &bg_tex)) {
    DebugError(f, "Could not create background pic");
    return 0;
  }
  ComGlTexturePositionRatioed(&bg_tex, 0, 0, 640, 480);
  PicturesLoadAll();
  // Set last, so the flag is not raised by a run that returned 0 on the way.
  game_3d_is_setup = 1;
  return 1;
}

void GameDeleteGraphics() {
  // Cleared before the first release, so the flag never vouches for graphics that are half gone.
  game_3d_is_setup = 0;
  PicturesFreeAll();
  ComGlTextureRelease(&msg_tex);
  ComGlTextureRelease(&bg_tex);
  SplashDestroyGraphics();
  GameAdsDestroyGraphics();
  ComGlTextureRelease(&mac_win_corner_tex);
  ReversiDestoryGraphics();
  BoardDestroyGraphics();
  ReversiFontDestroy(&mui_ft_font, 1, 0);
}

void GamePre3dExit() {
  // The network and the engine's thread end first, whether or not start-up completed, and before
  // the game's state is saved.
  TbServerResetVars(1);
  MpSystemMainExit();
  CalcCloseThread();
  if (game_loaded_ok) {
    DemoStop(0);
    ReplayExit();
    PlayersRestoreCameraAfterDemo();
    PlayersSaveGame();
    LeagueSave();
    LadderSave();
    if (options.sound_on) SoundExit();
    MusicExit();
    // Cycles through 0, 1 and 2: from 2 it goes to (2 + 1) % 3 = 0. It has to change before
    // OptionsSave for the new value to be kept.
    options.user.exit_counter = (options.user.exit_counter + 1) % 3;
    OptionsSave();
    PicturesExit();
    LoadExit();
  }
  // Also reached after the conditional call above, so SoundExit must stay harmless when called
  // twice.
  SoundExit();
  ScreensExit();
  GetFileExit();
}
