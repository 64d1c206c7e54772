// The game's callbacks of the platform shell; see the header.
//
// State: game_3d_is_setup, game_loaded_ok, mac_win_corner_tex, the table of
// calls upward.
#include "game/game_callbacks.h"

#include "core/com_calls.h"
#include "core/com_debug.h"
#include "core/com_file.h"
#include "core/com_pref.h"
#include "game/boards.h"
#include "game/cameras.h"
#include "game/music.h"
#include "game/options.h"
#include "game/pictures.h"
#include "game/reversi_board.h"
#include "game/reversi_clock.h"
#include "game/reversi_demo.h"
#include "game/reversi_flights.h"
#include "game/reversi_game_state.h"
#include "game/reversi_moves.h"
#include "game/reversi_mui_textures.h"
#include "game/reversi_scene.h"
#include "game/statsbar.h"
#include "game/title.h"
#include "game/user_select.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_lights.h"
#include "graphics/com_gl_misc.h"
#include "graphics/com_gl_texture.h"
#include "graphics/com_splash.h"
#include "graphics/xfile/com_gl_xfile.h"
#include "mui/mui.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_popup.h"
#include "shell/com_entry.h"
#include "shell/com_mac_win.h"
#include "shell/com_misc.h"
#include "shell/com_win_loop.h"
#include "qm_config.h"

#include <string>

// Carries the shell's events into the game: start-up steps, one tick and one render per frame,
// resolution changes, and the opening and closing of the menus. Calls to the menus, league and
// network game go through one shared table, which GameSetCalls must fill before they have any
// effect. With the menus on, drawing is split: GameRenderMuiOn chooses the backdrop by screen
// kind, and GameRenderMuiOnPostMui adds what goes on top. The GL viewport is state shared by all
// of this, so GameEnteringMenus widens it and GameLeaveMenus sets it for play again.
uint8_t game_3d_is_setup = 0;
uint8_t game_loaded_ok = 0;
_ComGlDxTexture mac_win_corner_tex = {};

namespace {

_GameCalls calls;

// An empty entry answers 0, GAME_MENU_SCREEN_OTHER.
int ScreenKind() { return ComCall(calls.screen_kind); }

// The viewport of play: the full window while the board is only viewed, the
// game's beside the bar in status-bar mode 2, else the full window.
void PlayViewport() {
  if (!viewing_board && options.statsbar_mode == 2)
    ComGlMiscSetViewportToViewportStruct(&main_viewport);
  else
    ComGlMiscSetViewportFullScreen();
}

// The game frame by status-bar mode.
void GameRenderGameStatsbar() {
  // The viewport is not chosen here; mode 2 relies on the one PlayViewport selected earlier. The
  // bar goes under the photos in mode 1 and over them in mode 2. A mode outside 0..2 draws
  // nothing.
  switch (options.statsbar_mode) {
    case 0:
      Render();
      RenderPhotos(0);
      break;
    case 1:
      Render();
      StatsbarRender(0);
      RenderPhotos(0);
      break;
    case 2:
      Render();
      RenderPhotos(0);
      StatsbarRender(0);
      break;
    default:
      break;
  }
}

// The demo screen: the game frame with the thinking bar after the scene and
// the maker's logo last; in mode 2 the scene beside the bar.
void RenderDemoScreen() {
  const int mode = options.statsbar_mode;
  if (mode == 2) ComGlMiscSetViewportToViewportStruct(&main_viewport);
  Render();
  RenderComputerProgressIndicator(0);
  if (mode == 1) StatsbarRender(0);
  RenderPhotos(0);
  if (mode == 2) StatsbarRender(0);
  // Back to the full window first, so the logo is placed against the whole window and not the part
  // beside the bar.
  ComGlMiscSetViewportFullScreen();
  PicturesDrawTollbrook(0);
}

}  // namespace

// The game behind the option screens, with the previews of the status-bar and
// visuals screens.
void GameRenderMuiOnStatsbar(int kind) {
  const bool preview = kind == GAME_MENU_SCREEN_STATSBAR || kind == GAME_MENU_SCREEN_VISUALS;
  // Each preview tests the kind itself, so at most one is drawn and the default case below can
  // call this for every screen.
  auto previews = [kind] {
    if (kind == GAME_MENU_SCREEN_VISUALS) RenderComputerProgressIndicator(1);
    if (kind == GAME_MENU_SCREEN_STATSBAR) RenderPhotos(1);
  };
  switch (options.statsbar_mode) {
    case 1:
      Render();
      if (preview) {
        StatsbarRender(0);
        previews();
      }
      break;
    case 2:
      if (preview) {
        ComGlMiscSetViewportToViewportStruct(&main_viewport);
        Render();
        previews();
        StatsbarRender(0);
      } else {
        // The preview branch selects main_viewport and does not itself select the full window
        // again, so this branch asks for it before drawing.
        ComGlMiscSetViewportFullScreen();
        Render();
      }
      break;
    default:
      Render();
      previews();
      break;
  }
}

namespace {

void RenderWinCorner() {
  if (!run_windowed || !mac_win_corner_tex.created) return;
  ComGlMiscPrepareFor2D(1);
  // The blending state is saved after the switch to 2D and put back before leaving it, so the two
  // pairs nest.
  const _ComGlBlendingState kept = ComGlMiscKeepBlendingState();
  ComGlMiscEnableBlendingType(17);
  ComGlTextureDraw(&mac_win_corner_tex);
  ComGlMiscPutBackBlendingState(&kept);
  ComGlMiscRestoreAfter2D();
}

}  // namespace

void GameMaterialsOn() {
  ComGlMaterialsUseAdvancedMaterials(1);
  ComGlMaterialsApplyAdvancedMaterialsSetting();
  ComGlXfileUseAdvancedMaterials(1);
  ComGlXfileUseColourWhenRenderingPartsThatHaveTextures(1);
}

// The table is copied, so the caller's struct may go away, but league_viewport is copied as a
// pointer and its target must outlive its use here.
void GameSetCalls(const _GameCalls* c) { calls = c ? *c : _GameCalls{}; }

char GameIs3dSetup() { return game_3d_is_setup; }

char GamePreCreateWindow(int, char**) {
  ComWinSetGameTitle("Quillmere");
  OptionsLoad();
  const char r = UserSelectDoDialog();
  // A result below 1 goes back to the shell unchanged, and the board and pictures are then never
  // initialised.
  if (r < 1) return r;
  options.credits_position = 0;
  BoardInit();
  PicturesInit();
  return 1;
}

char GamePre3dInit(int, char**) {
  MuiAllowCursorToBeTurnedOff(0);
  MuiAllowCursorToBeCentered(0);
  MuiPopupSetTextSizes(0.8f, 0.8f);
  MuiSetDisabledTextColour(0.35f, 0.25f, 0.15f);
  MuiUseDisabledTextColour(1);
  // Paired with the exit call in GamePost3dExit.
  ComFileInitEncryptionStrong(QM_STARTUP_KEY);
  ReversiMuiTexturesPre3dInit();
  // Reads the options, so GamePreCreateWindow must have loaded them by now.
  MuiBitmapAllowBlending(options.transparent_menus);
  return 1;
}

void GameStartup() {
  AnimStartLogo(1);
  ComWinTurnOnCursor();
  ComCall(calls.screens_start_main_menu);
}

void GameAfterIntro() {
  GameStartup();
  GameUpdateCamera();
  GameUpdateLights(2);
  // Comes last because GameStartup opens the main menu, which would otherwise be opened after the
  // question.
  if (!options.level_asked) ComCall(calls.screens_show_level_question);
}

void GamePostResolutionChangeCB() {
  const bool menus = MuiIsOn();
  if (!menus) ComWinTurnOffCursor();
  GameUpdateLights(2);
  if (!menus) ReversiMoveMouse(WIDTH2, HEIGHT2, 1);
  RenderUpdateViewports();
  StatsbarUpdateViewports();
  if (menus) {
    if (ScreenKind() == GAME_MENU_SCREEN_GRAPHICS) ComCall(calls.graphics_screen_refresh);
    ComCall(calls.league_update_viewports);
    ComWinTurnOnCursor();
  }
  GameUpdateCamera();
  GameUpdateLights(2);
  RenderUpdateViewports();
  StatsbarUpdateViewports();
  ComGlMiscSetPerspectiveNearAndFarPlanes(0.1f, 200, 1);
  GameMaterialsOn();
  GameUpdateCamera();
  // Done after the viewport updates, so mode 2 takes main_viewport as they leave it. With the
  // menus on, the choice waits for GameLeaveMenus.
  if (!menus) PlayViewport();
}

char GameTickMuiOff() {
  // While the splash reports itself active, the game, camera, music and network messages all stand
  // still.
  if (SplashTick()) return 1;
  ReversiTick();
  CamerasTick();
  MusicTick();
  ComCall(calls.mp_receive_messages, 0);
  return 1;
}

// ReversiTick is not run here, so DemoTick takes its place under the menus; network messages are
// still received.
char GameTickMuiOn() {
  AnimLogoTick();
  CamerasTick();
  MusicTick();
  DemoTick();
  ComCall(calls.mp_receive_messages, 0);
  return 1;
}

void GameRenderMuiOff() {
  if (SplashRender(2)) return;
  GameRenderGameStatsbar();
}

void GameRenderMuiOn() {
  const int kind = ScreenKind();
  switch (kind) {
    case GAME_MENU_SCREEN_GAME_ADS:
      ComGlMiscClearScreenAndDepthBuffers();
      return;
    case GAME_MENU_SCREEN_LEAGUE_TABLE:
      // With league_display on, the window is only cleared here, and the background may follow
      // inside the live view in GameRenderMuiOnPostMui. With it off, the background is drawn here.
      if (options.league_display)
        ComGlMiscClearScreenAndDepthBuffers();
      else
        RenderSetBackground();
      return;
    case GAME_MENU_SCREEN_CREDITS:
      ComGlMiscClearScreenAndDepthBuffers();
      ComGlMiscSetViewportFullScreen();
      ComCall(calls.credits_render);
      return;
    case GAME_MENU_SCREEN_REPLAY:
      ComCall(calls.replay_render);
      return;
    case GAME_MENU_SCREEN_DEMO:
      RenderDemoScreen();
      return;
    default:
      break;
  }
  GameRenderMuiOnStatsbar(kind);
  const bool over_league = ComCall(calls.option_screen_over_league);
  // These screens go without the game's title. An empty option_screen_over_league entry answers 0,
  // so the title is then decided by the kind alone.
  if (kind != GAME_MENU_SCREEN_STATSBAR && kind != GAME_MENU_SCREEN_NETWORK && !over_league) MiscRenderTitle(0);
}

void GameRenderMuiOnPostMui() {
  // Nothing from this pass is drawn while a popup is up, so neither the logo nor the league's live
  // game can cover it.
  if (MuiPopupIsOn()) return;
  const int kind = ScreenKind();
  if (kind == GAME_MENU_SCREEN_LEAGUE_TABLE) {
    if (calls.league_viewport) ComGlMiscSetViewportToViewportStruct(calls.league_viewport);
    if (options.league_display && options.show_background) RenderSetBackground();
    RenderMain();
    RenderPhotos(1);
    RenderComputerProgressIndicator(0);
    StatsbarRender(1);
    ComGlMiscSetViewportFullScreen();
    // The 0 keeps the cup from being loaded again on every frame.
    ComCall(calls.league_table_render, 0);
    return;
  }
  if (kind == GAME_MENU_SCREEN_CREDITS) ComCall(calls.credits_render);
  AnimRenderLogo();
  RenderWinCorner();
}

void GameEnteringMenus() {
  DemoStop(0);
  MiscRenderTitle(1);
  TimersStop(-1);
  // Play in status-bar mode 2 leaves main_viewport selected, while the menus use the whole window.
  ComGlMiscSetViewportFullScreen();
  if (options.music_on) {
    MusicTurnOn();
    MusicFade(options.music_menu_volume);
    DemoStop(0);
  }
  ComWinTurnOnCursor();
}

void GameLeaveMenus() {
  ComWinTurnOffCursor();
  ComCall(calls.screens_end);
  StatsbarUpdate();
  PlayViewport();
  // A demo keeps the menu volume even when music_in_game is off. Otherwise silence is a fade to 0,
  // and the music is not turned off here.
  if (game_type == GAME_TYPE_DEMO)
    MusicFade(options.music_menu_volume);
  else if (options.music_in_game)
    MusicFade(options.music_game_volume);
  else
    MusicFade(0);
  ReversiMoveMouse(0, 0, 1);
}

void GameBeginGame() {
  GameLeaveMenus();
  AnimStopLogo(1);
  CamerasTurnOffCatchup(-1);
  // The clock starts last, so the work of closing the menus is not charged to the mover.
  ReversiStartPlayerTimer();
}

void GamePost3dExit() { ComFileExitEncryptionStrong(); }

void GameRender() { GameRenderGameStatsbar(); }

void GameRenderBoth() { Render(); }

void GameSettleFrameRate() { ComGlMiscSettleFrameRate2(1, nullptr); }

void GameCallbacksReset() {
  calls = {};
  game_3d_is_setup = 0;
  game_loaded_ok = 0;
  // Only zeroes the record; no GL texture is deleted here.
  mac_win_corner_tex = {};
}
