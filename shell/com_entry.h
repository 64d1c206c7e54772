// Program entry: the table of game callbacks (slots) that the game fills once,
// the start-up sequence, the shutdown and the after-exit state.
//
// Result convention of the game's set-up function and of slots 1 to 3 (signed char):
// greater than 0 goes on; less than 0 ends the program quietly (log flushed, no
// alert, main returns -1); 0 is a failure: an error line under "main", the alert
// "Error" with the step's text, the log flushed, the offer to view the log, -1.
#pragma once

// Main slots; each may be null (skipped).
extern char (*cmw_pre_create_window_cb)(int argc, char** argv);  // 1: before the window exists
extern char (*cmw_pre_3d_cb)(int argc, char** argv);             // 2: after the pre-initialisation, before GL
extern char (*cmw_post_3d_cb)(int argc, char** argv);            // 3: after GL and the first viewport
extern char (*cmw_create_graphics_cb)();         // 4: after every new GL context; 0 fails the creation
extern void (*cmw_delete_graphics_cb)();         // 5: before every GL context deletion
extern void (*cmw_post_res_change_cb)();         // 6: after a resize rebuilt the graphics
extern char (*cmw_tick_mui_off_cb)();            // 7: tick with Mui off; 0 = no render this frame
extern char (*cmw_tick_mui_on_cb)();             // 8: tick with Mui on, before the screen tick; 0 = no render
extern void (*cmw_render_mui_off_cb)();          // 9: render with Mui off
extern void (*cmw_render_mui_on_pre_mui_cb)();   // 10: render with Mui on, before Mui
extern void (*cmw_render_mui_on_post_mui_cb)();  // 11: after Mui, in the screen's own viewport
extern void (*cmw_render_mui_on_post_mui_full_vp_cb)();  // 12: after 11, full-window viewport
extern void (*cmw_pre_3d_exit_cb)();             // 13: shutdown, before the context goes
extern void (*cmw_post_3d_exit_cb)();            // 14: shutdown, after the context went

// Input slots (what happens around each call: the event layer). Non-zero = handled.
extern void (*cmw_move_mouse_cb)(int x, int y);
extern char (*cmw_mouse_press_cb)(char button, char down);
extern char (*cmw_mouse_double_click_cb)(char button);
extern char (*cmw_mouse_wheel_cb)(int delta);
extern char (*cmw_key_down_cb)(int code);
extern char (*cmw_key_up_cb)(int code);

// Miscellaneous slots.
extern void (*cmw_activate_cb)(char active);
extern char (*cmw_menu_command_cb)(unsigned long command);
extern void (*cmw_menu_closed_cb)();

// After-exit state.
extern void (*cmw_after_exit_func)();
extern void (*cmw_after_exit2_func)();
extern unsigned char cmw_after_exit_popup_on;  // 0 none, else the popup type + 1
extern char cmw_after_exit_popup_title[128];
extern char cmw_after_exit_popup_message[512];

// The resource folder, made the working directory.
extern char mac_resource_path[512];

void ComMacWinSetMainCallbacks(char (*pre_create_window)(int, char**), char (*pre_3d)(int, char**),
                               char (*post_3d)(int, char**), char (*create_graphics)(),
                               void (*delete_graphics)(), void (*post_res_change)(),
                               char (*tick_mui_off)(), char (*tick_mui_on)(), void (*render_mui_off)(),
                               void (*render_mui_on_pre_mui)(), void (*render_mui_on_post_mui)(),
                               void (*render_mui_on_post_mui_full_vp)(), void (*pre_3d_exit)(),
                               void (*post_3d_exit)());
// The seventh argument is accepted and not stored.
void ComMacWinSetInputCallbacks(void (*move_mouse)(int, int), char (*mouse_press)(char, char),
                                char (*mouse_double_click)(char), char (*mouse_wheel)(int),
                                char (*key_down)(int), char (*key_up)(int), char (*seventh)(char));
void ComMacWinSetMiscCallbacks(void (*activate)(char), char (*menu_command)(unsigned long),
                               void (*menu_closed)());

void ComWinSetAfterExitCallback(void (*f)());
void ComWinSetAfterExit2Callback(void (*f)());
void ComWinSetAfterExitPopupMessage(const char* title, const char* text, char type);
void ComWinSetPopupMessagesCallback(void (*popup_cb)(char*, char*, char),
                                    void (*after_exit_popup_cb)(char*, char*, char));
// Asks for an orderly end: the loop stops before its next frame, then the shutdown runs.
void ComWinCloseProgram();
// Deletes the graphics, sets the quit flag and shows the alert (type 1).
void ComWinForceExitNow(const char* title, const char* text);

// Gives the log its alerts and its exit for the popup and exit levels, the
// after-exit popup of DebugStopMessage and the forced exit of DebugAssert
// (ComEntryMain does it first).
void ComEntryInstallDebugHooks();

// The whole program: start-up with the game's set-up function (it fills the slots),
// the main loop, the shutdown. Returns 0 after a normal run, -1 after a failed or
// abandoned start-up (also when the resource folder cannot be entered). For its
// run SIGTERM and SIGINT quit as the Quit command does (ComMacEventsTakeSignal).
int ComEntryMain(int argc, char** argv, char (*game_setup)(int argc, char** argv));

// Finds the resource folder: "resources" beside the executable, else
// "<prefix>/share/quillmere" for an executable in "<prefix>/bin". exe_path is the
// executable's own path (from /proc/self/exe). 1 and the folder in out, else 0.
char ComEntryFindResourceFolder(const char* exe_path, char* out, int size);

// Seam: the executable's own path (the platform's /proc/self/exe lookup by default).
extern char (*cmw_executable_path)(char* out, int size);

// Empties every slot and the after-exit state, the seam back to the platform's (for tests).
void ComEntryReset();
