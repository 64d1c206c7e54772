// Program entry: the slot table, the start-up sequence with its result
// convention, the shutdown in its fixed order, and the after-exit state.
// State: the slots, the after-exit functions and popup, the resource path.
#include "shell/com_entry.h"

#include "core/com_calls.h"
#include "core/com_debug.h"
#include "core/com_list.h"
#include "graphics/com_gl_font.h"
#include "graphics/com_gl_lights.h"
#include "graphics/com_gl_res_modes.h"
#include "platform/plat_signals.h"
#include "platform/plat_video.h"
#include "platform_base/plat_paths.h"
#include "platform_base/plat_paths.h"
#include "shell/com_events.h"
#include "shell/com_mac_midi.h"
#include "shell/com_mac_win.h"
#include "shell/com_misc.h"
#include "shell/com_popup.h"
#include "shell/com_win_loop.h"
#include "shell/com_win_menus.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/time.h>
#include <unistd.h>

// Runs the program from start-up to shutdown around callbacks that the game registers.
// ComEntryMain hooks up the log, enters the resource folder and calls game_setup, which must fill
// the slots before the first one is read. Window, pre-initialisation and graphics follow, and a
// step that fails or declines ends the run with -1. Otherwise a main loop runs until the quit flag
// is set, and shutdown_all then takes everything down. The slots are plain globals that other
// layers read at the moment of each call, so a replaced slot counts from the next call on.
char (*cmw_pre_create_window_cb)(int, char**) = nullptr;
char (*cmw_pre_3d_cb)(int, char**) = nullptr;
char (*cmw_post_3d_cb)(int, char**) = nullptr;
char (*cmw_create_graphics_cb)() = nullptr;
void (*cmw_delete_graphics_cb)() = nullptr;
void (*cmw_post_res_change_cb)() = nullptr;
char (*cmw_tick_mui_off_cb)() = nullptr;
char (*cmw_tick_mui_on_cb)() = nullptr;
void (*cmw_render_mui_off_cb)() = nullptr;
void (*cmw_render_mui_on_pre_mui_cb)() = nullptr;
void (*cmw_render_mui_on_post_mui_cb)() = nullptr;
void (*cmw_render_mui_on_post_mui_full_vp_cb)() = nullptr;
void (*cmw_pre_3d_exit_cb)() = nullptr;
void (*cmw_post_3d_exit_cb)() = nullptr;

void (*cmw_move_mouse_cb)(int, int) = nullptr;
char (*cmw_mouse_press_cb)(char, char) = nullptr;
char (*cmw_mouse_double_click_cb)(char) = nullptr;
char (*cmw_mouse_wheel_cb)(int) = nullptr;
char (*cmw_key_down_cb)(int) = nullptr;
char (*cmw_key_up_cb)(int) = nullptr;

void (*cmw_activate_cb)(char) = nullptr;
char (*cmw_menu_command_cb)(unsigned long) = nullptr;
void (*cmw_menu_closed_cb)() = nullptr;

void (*cmw_after_exit_func)() = nullptr;
void (*cmw_after_exit2_func)() = nullptr;
unsigned char cmw_after_exit_popup_on = 0;
char cmw_after_exit_popup_title[128] = "";
char cmw_after_exit_popup_message[512] = "";

char mac_resource_path[512] = "";
// Replaceable so that the resource lookup can run with a made-up path; null counts as a failed
// lookup.
char (*cmw_executable_path)(char* out, int size) = PlatExecutablePath;

namespace {

// A failed start-up step: error line (when given), alert, flush, offer; -1.
int startup_failed(const char* log_text, const char* alert_text) {
  // Null is passed when there is nothing to log or the caller has already logged its own line.
  if (log_text) DebugError("main", "%s", log_text);
  ComWinPopupMessage("Error", alert_text, 1);
  // The log is finished before the offer to view it, so the error line is in what the user opens.
  DebugExit();
  ComMacWinPopupLogfileWindow();
  return -1;
}

int startup_quiet_end() {
  DebugExit();
  return -1;
}

uint32_t time_of_day_ms() {
  struct timeval tv;
  gettimeofday(&tv, nullptr);
  // The product wraps modulo 2^32, about every 49.7 days, which is harmless for a random seed.
  // Example: 1 s and 250999 us give 1000 + 250 = 1250.
  return static_cast<uint32_t>(tv.tv_sec) * 1000u + static_cast<uint32_t>(tv.tv_usec / 1000);
}

// Step 1: the resource folder into mac_resource_path.
void find_resource_path() {
  char exe[1024];
  // The two failures get different alerts, then share the fallback below; only a found folder
  // returns early.
  if (!cmw_executable_path || !cmw_executable_path(exe, sizeof exe)) {
    ComWinPopupMessage("Error", "Internal Error 0x01 [bundle]", 1);
  } else if (ComEntryFindResourceFolder(exe, mac_resource_path, sizeof mac_resource_path)) {
    return;
  } else {
    ComWinPopupMessage("Error", "Internal Error 0x02 [url]", 1);
  }
  DebugError("main", "Could not get resource path - trying default ...");
  // This path is relative to the directory the program was started from. Nothing checks it here;
  // the chdir in ComEntryMain decides whether start-up goes on.
  snprintf(mac_resource_path, sizeof mac_resource_path, "%s", "./resources");
}

// The log's popup and exit levels.
void debug_alert(int level, const char* line) {
  switch (level) {
    case D_POPUP:
      ComWinTurnOnCursor();
      ComWinPopupMessage("Warning", line, 2);
      break;
    case D_EXIT:
      // In full screen the graphics go first, so the alert can be seen. A windowed run keeps them
      // until shutdown_all.
      if (!run_windowed) ComMacWinDeleteGraphics();
      // Besides setting the quit flag this clears the handler mark, so later pumps no longer use
      // the full event sink while the alert is up.
      ComMacEventsExit();
      ComWinTurnOnCursor();
      ComWinPopupMessage("Error - Exiting", line, 2);
      // Only sets the quit flag, so control returns to the code that logged the line.
      ComWinCloseProgram();
      break;
    case D_EXITNOMSG:
      ComWinTurnOnCursor();
      ComWinPopupMessage("Internal Error", line, 2);
      ComWinCloseProgram();
      break;
    default:
      break;
  }
}

// Static storage keeps the pointer given to DebugSetShellCalls valid for the whole run.
const _DebugShellCalls debug_calls = {
    .alert = debug_alert, .after_exit_popup = ComWinSetAfterExitPopupMessage, .force_exit = ComWinForceExitNow};

// Runs only after a main loop has returned; the early returns of ComEntryMain do their own smaller
// clean-up. The menus close while the graphics still exist, and the two exit slots sit on either
// side of the graphics deletion.
void shutdown_all() {
  ComMacEventsExit();
  ComWinMenusScreenExit();
  ComWinMenusMuiExit();
  ComCall(cmw_pre_3d_exit_cb);
  ComMacWinDeleteGraphics();
  ComCall(cmw_post_3d_exit_cb);
  // Jingles still playing or waiting for the hook are released with the synthesiser.
  ComMacMidiExit();
  // The after-exit items come once the window has gone.
  ComMacWinDestroyWindow();
  if (cmw_after_exit_popup_on) {
    // Undoes the + 1 of ComWinSetAfterExitPopupMessage: a stored 3 is popup type 2, which leaves 0
    // free to mean no popup.
    char type = static_cast<char>(cmw_after_exit_popup_on - 1);
    if (cmw_after_exit_popup_cb)
      cmw_after_exit_popup_cb(cmw_after_exit_popup_title, cmw_after_exit_popup_message, type);
    else
      ComWinPopupMessage(cmw_after_exit_popup_title, cmw_after_exit_popup_message, type);
  }
  // Both functions run before the lists and the log are closed, so they can still use them.
  ComCall(cmw_after_exit_func);
  ComCall(cmw_after_exit2_func);
  ComLListExit();
  DebugExit();
  ComMacMiscIORestoreMouseScaling();
}

}  // namespace

void ComMacWinSetMainCallbacks(char (*pre_create_window)(int, char**), char (*pre_3d)(int, char**),
                               char (*post_3d)(int, char**), char (*create_graphics)(),
                               void (*delete_graphics)(), void (*post_res_change)(),
                               char (*tick_mui_off)(), char (*tick_mui_on)(), void (*render_mui_off)(),
                               void (*render_mui_on_pre_mui)(), void (*render_mui_on_post_mui)(),
                               void (*render_mui_on_post_mui_full_vp)(), void (*pre_3d_exit)(),
                               void (*post_3d_exit)()) {
  // All fourteen slots are replaced together: a null argument empties its slot, so a caller cannot
  // change one and keep the rest. ComEntryReset relies on this.
  cmw_pre_create_window_cb = pre_create_window;
  cmw_pre_3d_cb = pre_3d;
  cmw_post_3d_cb = post_3d;
  cmw_create_graphics_cb = create_graphics;
  cmw_delete_graphics_cb = delete_graphics;
  cmw_post_res_change_cb = post_res_change;
  cmw_tick_mui_off_cb = tick_mui_off;
  cmw_tick_mui_on_cb = tick_mui_on;
  cmw_render_mui_off_cb = render_mui_off;
  cmw_render_mui_on_pre_mui_cb = render_mui_on_pre_mui;
  cmw_render_mui_on_post_mui_cb = render_mui_on_post_mui;
  cmw_render_mui_on_post_mui_full_vp_cb = render_mui_on_post_mui_full_vp;
  cmw_pre_3d_exit_cb = pre_3d_exit;
  cmw_post_3d_exit_cb = post_3d_exit;
}

void ComMacWinSetInputCallbacks(void (*move_mouse)(int, int), char (*mouse_press)(char, char),
                                char (*mouse_double_click)(char), char (*mouse_wheel)(int),
                                char (*key_down)(int), char (*key_up)(int), char (*)(char)) {
  cmw_move_mouse_cb = move_mouse;
  cmw_mouse_press_cb = mouse_press;
  cmw_mouse_double_click_cb = mouse_double_click;
  cmw_mouse_wheel_cb = mouse_wheel;
  cmw_key_down_cb = key_down;
  cmw_key_up_cb = key_up;
}

void ComMacWinSetMiscCallbacks(void (*activate)(char), char (*menu_command)(unsigned long),
                               void (*menu_closed)()) {
  // A non-zero result from menu_command ends ComMacEventsHandleCommand before it sets the quit
  // flag, so the game can take over the Quit command.
  cmw_activate_cb = activate;
  cmw_menu_command_cb = menu_command;
  cmw_menu_closed_cb = menu_closed;
}

// Each of the two holds a single function, and a later call replaces it. At shutdown this one runs
// before the second.
void ComWinSetAfterExitCallback(void (*f)()) { cmw_after_exit_func = f; }
void ComWinSetAfterExit2Callback(void (*f)()) { cmw_after_exit2_func = f; }

// Copies both texts, so the caller's strings need not live until shutdown. Null becomes empty, and
// longer texts are cut to 127 and 511 characters. A second call replaces the first message.
void ComWinSetAfterExitPopupMessage(const char* title, const char* text, char type) {
  snprintf(cmw_after_exit_popup_title, sizeof cmw_after_exit_popup_title, "%s", title ? title : "");
  snprintf(cmw_after_exit_popup_message, sizeof cmw_after_exit_popup_message, "%s", text ? text : "");
  cmw_after_exit_popup_on = static_cast<unsigned char>(type + 1);
}

void ComWinSetPopupMessagesCallback(void (*popup_cb)(char*, char*, char),
                                    void (*after_exit_popup_cb)(char*, char*, char)) {
  cmw_popup_message_cb = popup_cb;
  // With null here, shutdown_all falls back to ComWinPopupMessage.
  cmw_after_exit_popup_cb = after_exit_popup_cb;
}

// Returns at once: code after the call still runs, and the loop sees the flag later.
void ComWinCloseProgram() { ComMacEventsStopLoop(); }

void ComWinForceExitNow(const char* title, const char* text) {
  // shutdown_all calls this again once the loop ends, so ComMacWinDeleteGraphics must accept a
  // repeated call.
  ComMacWinDeleteGraphics();
  ComMacEventsStopLoop();
  ComWinPopupMessage(title, text, 1);
}

char ComEntryFindResourceFolder(const char* exe_path, char* out, int size) {
  if (!exe_path || !out || size < 2) return 0;
  std::string exe = exe_path;
  size_t slash = exe.rfind('/');
  // A bare file name gives no folder to search from.
  if (slash == std::string::npos) return 0;
  std::string dir = exe.substr(0, slash);
  std::string beside = dir + "/resources";
  std::string installed;
  size_t up = dir.rfind('/');
  // For /opt/q/bin/game, dir is /opt/q/bin, beside is /opt/q/bin/resources and installed lies
  // under /opt/q/share. For /game, dir is empty and has no slash, so installed stays empty and is
  // skipped below.
  if (up != std::string::npos) installed = dir.substr(0, up) + "/share/quillmere";
  // The order is the priority: a folder beside the executable wins over the installed one.
  for (const std::string& c : {beside, installed}) {
    if (c.empty() || !PlatIsFolder(c.c_str())) continue;
    // A path that does not fit fails the search instead of being cut, since a cut path would name
    // another folder. With size 512, 511 characters still fit with the terminator.
    if (c.size() >= static_cast<size_t>(size)) return 0;
    std::memcpy(out, c.c_str(), c.size() + 1);
    return 1;
  }
  return 0;
}

void ComEntryInstallDebugHooks() { DebugSetShellCalls(&debug_calls); }

int ComEntryMain(int argc, char** argv, char (*game_setup)(int, char**)) {
  // Comes first so that errors logged by the following steps can already raise alerts.
  ComEntryInstallDebugHooks();
  // SIGTERM and SIGINT quit the program through the events for the entry's run.
  struct SignalHandlers {
    // Tying the handlers to a local object removes them on every return path below, including the
    // failed starts.
    SignalHandlers() { PlatSignalsInstall(); }
    ~SignalHandlers() { PlatSignalsRemove(); }
  } signal_handlers;
  find_resource_path();
  // From here on, relative file names resolve inside the resource folder, so this must precede
  // game_setup if that loads files.
  if (chdir(mac_resource_path) != 0) {
    // A folder that cannot be entered is a failed start-up, not a success.
    return startup_failed(nullptr, "Internal Error 0x03 [chdir] - MAC");
  }
  // Seeded before game_setup, so that rand() there already varies between runs.
  srand(time_of_day_ms());
  // A failure is only logged; start-up carries on to the next steps.
  if (!PlatVideoInit()) DebugError("main", "Could not start the video system <%s>", PlatLastError());
  ComMacWinInstallDisplayModeCalls();
  ComGlMiscGetResolutionModes(1);
  // Fewer than 3 modes leads to a second query with the other argument: 2 modes ask again, 3 keep
  // the first list.
  if (ComGlResModesGetNumModes() < 3) ComGlMiscGetResolutionModes(0);

  // A missing function counts as success, as do missing slots below. The tests for less than 0
  // need plain char to be signed.
  char r = game_setup ? game_setup(argc, argv) : 1;
  if (r < 0) return startup_quiet_end();
  if (r == 0) return startup_failed("GameSetupAll_MAC Failed", "Internal Error [GameSetupAll - MAC]");

  r = cmw_pre_create_window_cb ? cmw_pre_create_window_cb(argc, argv) : 1;
  if (r < 0) return startup_quiet_end();
  if (r == 0) return startup_failed("Pre Create Window Callback Failed", "Internal Error [PreCreateWindowCb - MAC]");

  if (!ComMacWinCreateWindow()) {
    // The window creation has shown its alert already: the offer follows once,
    // after this line is in the log.
    ComMacEventsExit();
    DebugError("main", "ComMacWinCreateWindow failed");
    DebugExit();
    ComMacWinPopupLogfileWindow();
    return -1;
  }

  // These run before slot 2, so the game's callback finds the menus, fonts and lights prepared.
  ComWinMenusMuiTexturesPre3dInit();
  ComWinMenusMuiPre3dInit();
  ComWinMenusScreenInit();
  ComGlFontPre3dInit();
  ComGlLightsPre3dInit();

  r = cmw_pre_3d_cb ? cmw_pre_3d_cb(argc, argv) : 1;
  // Both the quiet end and the failure leave here with a window already made, so event handling
  // stops before either one returns.
  if (r <= 0) ComMacEventsExit();
  if (r < 0) return startup_quiet_end();
  if (r == 0) return startup_failed("Pre 3D Callback Failed", "Internal Error [Pre3dCb - MAC]");

  ComWinUpdateWindowSizeVariables();
  ComGlMiscCalcCurrentTime();

  if (!ComMacWinCreateGraphics()) {
    ComMacEventsExit();
    // Logged before the partly built graphics are deleted; startup_failed then gets null so the
    // log has no second line.
    DebugError("main", "ComMacWinCreateGraphics failed");
    ComMacWinDeleteGraphics();
    return startup_failed(nullptr, "Internal Error [Create Graphics - MAC]");
  }

  PlatGlViewport(0, 0, WIDTH, HEIGHT);

  r = cmw_post_3d_cb ? cmw_post_3d_cb(argc, argv) : 1;
  if (r < 0) return startup_quiet_end();
  if (r == 0) {
    // Leave full screen first, so that the alert is not hidden behind it.
    if (!run_windowed) ComMacWinDeleteGraphics();
    return startup_failed("Post 3D Callback Failed", "Internal Error [Post3dCb - MAC]");
  }

  // The choice is read once, after all the start-up callbacks, so any of them may still set it.
  if (cmw_main_loop_uses_timers)
    ComWinTimerMainLoop();
  else
    ComWinMainLoop();
  shutdown_all();
  return 0;
}

void ComEntryReset() {
  // Passing null throughout empties the whole table through the same setters the game uses.
  // mac_resource_path keeps its value.
  ComMacWinSetMainCallbacks(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr);
  ComMacWinSetInputCallbacks(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  ComMacWinSetMiscCallbacks(nullptr, nullptr, nullptr);
  cmw_after_exit_func = nullptr;
  cmw_after_exit2_func = nullptr;
  cmw_after_exit_popup_on = 0;
  // Ending the string at its first byte is enough, as the texts are read only as strings.
  cmw_after_exit_popup_title[0] = 0;
  cmw_after_exit_popup_message[0] = 0;
  cmw_executable_path = PlatExecutablePath;
}
