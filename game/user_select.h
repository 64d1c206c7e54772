// The start-up user-selection dialog, run before the game window exists: the
// agreement text (until it is accepted once), then the main window, where the
// user picks, creates or deletes a user and picks the language, full screen or
// window with resolution and refresh rate, anti-aliasing, music and sound, and
// can check for a new version. Its windows come from the interface file
// "Config" through the dialog layer (shell/com_mac_gui.h); its choices go into
// the profile record, which is saved when the dialog ends.
//
// State: the users listed, the new-user entries, the windows, their controls
// and pictures; all of it lives for one run of the dialog.
#pragma once

#include <cstdint>

// 1: go on with start-up; -1: end quietly (agreement declined, left without
// Start, or ended by a quit signal); 0: the main window or one of its controls
// could not be made.
char UserSelectDoDialog();

// The command handlers of the three windows ("License", "UserSelect", "UserNew"):
// 0 when handled, else COM_GUI_EVENT_NOT_HANDLED.
int UserSelecLicenseEH(void* window, uint32_t command);
int UserSelectMainEH(void* window, uint32_t command);
int UserSelectNewEH(void* window, uint32_t command);

// The filter of the "Users" folder's listing: fewer than 100 users listed, a name
// of at least 5 characters ending in ".usr" that parses as a user file name
// whose names make that same file name again (so that loading and deleting the
// entry reach this file); the names go into the next entry. Non-zero to accept.
char UserSelectMatchFilenameCB(int index, char* name, char* dir);

// The dialog's steps. The first argument of each is not used.
// rescan lists the users again and loads the last user (or the selected one).
void UserSelectActivateButtons(char, char rescan);
// After "MODE", "RES " (keep_rates 0) or "FREQ" (1): the display block from the
// popups, then activation without rescan.
void UserSelectResModeChanged(char, char keep_rates);
void UserSelectLoadCurrentUser(char);
// Asks, then deletes the user's file (not its league file) and lists the users again.
void UserSelectDoDeleteUser(char, const char* first, const char* last);
// language: 0 English, 1 German, 2 French.
void UserSelectNewLanguage(char, char language);
void UserSelectSetTexts(char);
void UserSelectSetupAaList();
void UserSelectSetupSoundAndMusicLists(char);
// The last-user names of the profile record (null gives "").
void UserSelectSetupUserName(const char* first, const char* last);
// The selected user's first name when it is listed and loaded, else null.
const char* UserSelectGetCurrentUserName(char);
// The whole popup menu and the control: each can switch a popup off.
void UserSelectEnableList(void* menu, char enable);
void UserSelectEnableControl(void* control, char enable);

// The item of the country popup (0 the empty item, k the table's entry k - 1)
// for a locale identifier such as "fr_FR.UTF-8".
int UserSelectCountryItemForLocale(const char* locale);
// The platform's locale identifier: LC_ALL, else LC_MESSAGES, else LANG ("" without).
const char* UserSelectPlatformLocale();

// What the dialog needs from the layers above: the new-version dialog of the
// online services (null: nothing happens). Filled by the top.
struct _UserSelectCalls {
  char (*updater)(int program, float version, int program_type, const char* interface_file, const char* window_name,
                  unsigned long ok_command, unsigned long text_signature, int text_id, unsigned long link1_signature,
                  int link1_id, unsigned long link2_signature, int link2_id) = nullptr;
};
// The table is copied; null empties it.
void UserSelectSetCalls(const _UserSelectCalls* calls);
