// The start-up user-selection dialog: the main window, its activation (users,
// display settings, sound) and its commands. The agreement and new-user windows
// are in user_select_windows.cpp.
#include "game/user_select.h"

#include "core/com_calls.h"
#include "core/com_cp1252.h"
#include "core/com_debug.h"
#include "core/com_pref.h"
#include "core/com_text.h"
#include "game/options.h"
#include "game/user.h"
#include "game/user_select_state.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_res_modes.h"
#include "shell/com_events.h"
#include "shell/com_mac_gui.h"
#include "shell/com_mac_gui.h"
#include "shell/com_popup.h"
#include "shell/com_popup.h"

#include <cstdio>
#include <cstring>

// Runs the start-up window in which a user and the display and sound settings are chosen.
// UserSelectDoDialog clears us_state, loads the window, fills the popups and enters the event
// loop; UserSelectMainEH then gets the commands, stores choices in options and, where other
// controls depend on them, has UserSelectActivateButtons set the controls from options again. The
// user popup's index is also the index into us_user_first_names and us_user_last_names, and
// user_selected_ok tells that the selected entry has been loaded. The usable user's names are
// mirrored in options.last_user_first_name and last_user_last_name, where a rescan looks them up.
_UserSelectState us_state;

namespace {

constexpr float kVersion = 2.1f;

constexpr const char* kAaHelpText =
    "Anti-aliasing removes the jagged edges that appear when running the game in low resolutions.\n\nIt can greatly "
    "improve the visual quality of the game,but can slow down the graphics.\n\nSome systems do not support "
    "anti-aliasing.";

_UserSelectCalls calls = {};

_UserSelectState& S() { return us_state; }

// A popup's selection when it is inside 0 .. count - 1, else -1.
int SelectionWithin(void* popup, int count) {
  // The popup keeps its value when its menu is rebuilt shorter, so an index may point past the
  // list. Callers need to test for -1 before they index an array with the result.
  const int sel = ComMacGuiGetPopupControlCurrentSelection(popup);
  return (sel >= 0 && sel < count) ? sel : -1;
}

// Item i must be entry i, since a selection in the popup is used directly as an index into the
// name arrays.
void RebuildUserMenu() {
  _UserSelectState& s = S();
  ComMacGuiResetMenu(s.user_menu);
  for (int i = 0; i < s.us_num_users; i++) {
    char item[64];
    if (s.us_user_last_names[i][0])
      snprintf(item, sizeof item, "%s %s", s.us_user_first_names[i], s.us_user_last_names[i]);
    else
      snprintf(item, sizeof item, "%s", s.us_user_first_names[i]);
    ComMacGuiAddStringToMenu(s.user_menu, item);
  }
  ComMacGuiSyncPopupButtonToMenu(s.user);
}

void ListUsers() {
  _UserSelectState& s = S();
  // Zeroed before the folder is opened: UserSelectMatchFilenameCB writes a candidate's names at
  // this index, and the loop below moves it on for an accepted file.
  s.us_num_users = 0;
  if (!DirListOpenDir(PrefFolderGetSubFolder("Users"), UserSelectMatchFilenameCB)) return;
  if (DirListPrepareToGetFilenamesInDir()) {
    // The filter has put the names into the entry of this count.
    while (*DirListGetNextFilenameInDir()) s.us_num_users++;
    DirListCleanupAfterGettingFilenamesInDir();
  }
  DirListCloseDir();
}

// The rates of table mode `mode` into the refresh popup, with the profile's rate
// (else the mode's last) selected; the popup is usable with two rates or more.
void RebuildRefreshMenu(int mode) {
  _UserSelectState& s = S();
  const _ComGlResMode& m = com_gl_res_modes[mode];
  ComMacGuiResetMenu(s.freq_menu);
  // For rates 60, 75 and 100 a profile rate of 75 selects index 1, while 85 matches none and
  // leaves index 2. With no rates this is -1, no selection.
  int chosen = m.num_rates - 1;
  for (int i = 0; i < m.num_rates; i++) {
    char item[32];
    snprintf(item, sizeof item, "%d Hz", m.rates[i]);
    ComMacGuiAddStringToMenu(s.freq_menu, item);
    if (m.rates[i] == options.screen_refresh) chosen = i;
  }
  ComMacGuiSyncPopupButtonToMenu(s.freq);
  ComMacGuiSetPopupControlCurrentSelection(s.freq, chosen);
  UserSelectEnableControl(s.freq, m.num_rates >= 2);
}

// The display block made a mode the display offers: the window globals are set
// from it for full screen, corrected by the mode table, copied back, restored.
void CorrectDisplayBlock() {
  // There must be no way out of the function before these are put back, or the program would go on
  // with the profile's mode in its globals.
  const int w = WIDTH, h = HEIGHT, bits = BITDEPTH, freq = FREQUENCY;
  const unsigned char windowed = run_windowed;
  WIDTH = options.screen_width;
  HEIGHT = options.screen_height;
  BITDEPTH = options.screen_depth;
  FREQUENCY = options.screen_refresh;
  run_windowed = 0;
  ComGlResModesEnsureCurrentResModeOk();
  options.screen_width = WIDTH;
  options.screen_height = HEIGHT;
  options.screen_depth = BITDEPTH;
  options.screen_refresh = FREQUENCY;
  WIDTH = w;
  HEIGHT = h;
  BITDEPTH = bits;
  FREQUENCY = freq;
  run_windowed = windowed;
}

// Full screen: the profile's mode selected in the resolution popup and its rates
// in the refresh popup.
void SettingsSetup() {
  _UserSelectState& s = S();
  CorrectDisplayBlock();
  char want[64];
  // The mode is found by its text, so this format has to match the strings of
  // ComGlResModeGetResModeEntryAsString character for character, as in "1024 x 768 x 32".
  snprintf(want, sizeof want, "%d x %d x %d", options.screen_width, options.screen_height, options.screen_depth);
  int found = -1;
  const int items = ComMacGuiGetMenuCount(s.res_menu);
  for (int i = 0; i < items && found < 0; i++) {
    char item[COM_GUI_MENU_TEXT_SIZE];
    // Menu items count from 1 here, popup selections and the mode table from 0.
    ComMacGuiGetMenuItemString(s.res_menu, item, i + 1);
    if (std::strcmp(item, want) == 0) found = i;
  }
  // With no modes the menu holds a lone message, which matches nothing, so that case ends here
  // too.
  if (found < 0 || found >= ComGlResModesGetNumModes()) {
    DebugError("UserSelectSettingsSetup", "Internal Error");
    UserSelectEnableControl(s.freq, 0);
    return;
  }
  ComMacGuiSetPopupControlCurrentSelection(s.res, found);
  RebuildRefreshMenu(found);
}

// The items of a popup from texts, keeping its selection.
void FillPopup(void* control, void* menu, const char* const* items, int count) {
  // Read before the reset and set again after the sync, so a change of language does not lose the
  // user's choice.
  const int sel = ComMacGuiGetPopupControlCurrentSelection(control);
  ComMacGuiResetMenu(menu);
  for (int i = 0; i < count; i++) ComMacGuiAddStringToMenu(menu, items[i]);
  ComMacGuiSyncPopupButtonToMenu(control);
  ComMacGuiSetPopupControlCurrentSelection(control, sel);
}

char GetControls(void* window) {
  _UserSelectState& s = S();
  struct Want {
    const char (&signature)[5];
    int id;
    void** control;
  };
  // FREQ and STAR share id 14; the signature tells them apart. The blank in "RES " is part of the
  // code, as a signature has four characters.
  const Want wants[] = {
      {"TPIC", 10, &s.tpic}, {"LENG", 24, &s.leng}, {"LFRA", 25, &s.lfra}, {"LGER", 26, &s.lger},
      {"MODE", 12, &s.mode}, {"RES ", 13, &s.res},  {"FREQ", 14, &s.freq}, {"ANTI", 15, &s.anti},
      {"MUSI", 31, &s.musi}, {"SOUN", 30, &s.soun}, {"USER", 17, &s.user}, {"NEWV", 33, &s.newv},
      {"STAR", 14, &s.star}, {"UNEW", 18, &s.unew}, {"UDEL", 19, &s.udel}, {"STUS", 27, &s.stus},
      {"STGM", 28, &s.stgm}, {"VERS", 11, &s.vers},
  };
  // One control not found refuses the whole window, because the functions that use these pointers
  // do not test them.
  for (const Want& w : wants)
    if (!ComMacGuiGetControl(window, ComMacGuiCode(w.signature), w.id, w.control)) return 0;
  return ComMacGuiGetPopupButtonMenu(s.res, &s.res_menu) && ComMacGuiGetPopupButtonMenu(s.freq, &s.freq_menu) &&
         ComMacGuiGetPopupButtonMenu(s.anti, &s.anti_menu) && ComMacGuiGetPopupButtonMenu(s.musi, &s.musi_menu) &&
         ComMacGuiGetPopupButtonMenu(s.soun, &s.soun_menu) && ComMacGuiGetPopupButtonMenu(s.user, &s.user_menu);
}

void FillResolutionMenu() {
  _UserSelectState& s = S();
  ComMacGuiResetMenu(s.res_menu);
  if (ComGlResModesGetNumModes() == 0) {
    ComMacGuiAddStringToMenu(s.res_menu, "No UserSelect Modes");
  } else {
    // Added in table order, so a selection in this popup is the mode's index in com_gl_res_modes.
    for (int i = 0; i < ComGlResModesGetNumModes(); i++)
      ComMacGuiAddStringToMenu(s.res_menu, ComGlResModeGetResModeEntryAsString(i));
  }
  ComMacGuiSyncPopupButtonToMenu(s.res);
}

void ShowPictures() {
  _UserSelectState& s = S();
  ComMacGuiQtSetPictPictureFromFile(s.tpic, "Title.jpg", &s.pictures[0]);
  ComMacGuiQtSetPictPictureFromFile(s.leng, "L_English.tga", &s.pictures[1]);
  ComMacGuiQtSetPictPictureFromFile(s.lfra, "L_French.tga", &s.pictures[2]);
  ComMacGuiQtSetPictPictureFromFile(s.lger, "L_German.tga", &s.pictures[3]);
}

// Loads entry n of the list; 1 on success (the reason of a failure in us_err_str).
char LoadListedUser(int n) {
  _UserSelectState& s = S();
  return UserLoad(s.us_user_first_names[n], s.us_user_last_names[n], s.us_err_str);
}

}  // namespace

void UserSelectSetCalls(const _UserSelectCalls* c) { calls = c ? *c : _UserSelectCalls{}; }

void UserSelectEnableList(void* menu, char enable) { ComMacGuiEnableMenu(menu, enable); }

void UserSelectEnableControl(void* control, char enable) { ComMacGuiEnableControl(control, enable); }

void UserSelectSetupUserName(const char* first, const char* last) {
  snprintf(options.last_user_first_name, sizeof options.last_user_first_name, "%s", first ? first : "");
  snprintf(options.last_user_last_name, sizeof options.last_user_last_name, "%s", last ? last : "");
}

const char* UserSelectGetCurrentUserName(char) {
  _UserSelectState& s = S();
  const int sel = SelectionWithin(s.user, s.us_num_users);
  return (sel >= 0 && s.user_selected_ok) ? s.us_user_first_names[sel] : nullptr;
}

char UserSelectMatchFilenameCB(int, char* name, char*) {
  _UserSelectState& s = S();
  // Once the list is full further files are ignored, which keeps the writes below inside the
  // arrays.
  if (s.us_num_users >= US_MAX_USERS || !name) return 0;
  const size_t len = std::strlen(name);
  if (len < 5 || std::strcmp(name + len - 4, ".usr") != 0) return 0;
  // The listing hands the names over in Windows-1252 already.
  const char* first = s.us_user_first_names[s.us_num_users];
  const char* last = s.us_user_last_names[s.us_num_users];
  // Writes into the entry even for a file refused further down; the count does not move then, so
  // the next file overwrites it.
  if (!UserExtractFirstAndLastNameFromFilename(name, 0, s.us_user_first_names[s.us_num_users],
                                               s.us_user_last_names[s.us_num_users]))
    return 0;
  // Only a file that its names name again ("Bob#.usr" would load and delete
  // "Bob.usr"; "#.usr" could be neither loaded nor deleted).
  const char* slash = std::strrchr(UserGetFileName(first, last), '/');
  return slash && ComCp1252ToUtf8String(name) == slash + 1 ? 1 : 0;
}

void UserSelectActivateButtons(char, char rescan) {
  _UserSelectState& s = S();
  if (rescan) {
    // The popup keeps its selection across the rebuild, as its value.
    const int kept = ComMacGuiGetPopupControlCurrentSelection(s.user);
    // Cleared before the scan, because the loaded entry's index may no longer be the same; a
    // successful load below sets it again.
    s.user_selected_ok = 0;
    ListUsers();
    RebuildUserMenu();
    ComMacGuiSetPopupControlCurrentSelection(s.user, kept);

    // The last user is looked for by both names, case included; when not found, the popup's own
    // selection is tried. A successful load then replaces options, so a rescan drops the user's
    // settings not yet saved to the user's file.
    int pick = -1;
    if (options.last_user_first_name[0]) {
      for (int i = 0; i < s.us_num_users && pick < 0; i++)
        if (std::strcmp(s.us_user_first_names[i], options.last_user_first_name) == 0 &&
            std::strcmp(s.us_user_last_names[i], options.last_user_last_name) == 0)
          pick = i;
    }
    if (pick < 0) pick = SelectionWithin(s.user, s.us_num_users);
    if (pick >= 0 && LoadListedUser(pick)) {
      ComMacGuiSetPopupControlCurrentSelection(s.user, pick);
      s.user_selected_ok = 1;
    } else {
      ComMacGuiSetPopupControlCurrentSelection(s.user, -1);
    }
  }

  // Read again, as the rescan may have changed it. user_selected_ok is needed too, since an entry
  // can be selected before its file has loaded.
  const int sel = SelectionWithin(s.user, s.us_num_users);
  const char usable = (sel >= 0 && s.user_selected_ok) ? 1 : 0;
  UserSelectEnableList(s.res_menu, usable);
  UserSelectEnableList(s.freq_menu, usable);
  UserSelectEnableControl(s.udel, usable);
  UserSelectEnableControl(s.star, usable);
  UserSelectEnableList(s.anti_menu, usable);
  UserSelectEnableControl(s.mode, usable);
  if (usable)
    UserSelectSetupUserName(s.us_user_first_names[sel], s.us_user_last_names[sel]);
  else
    UserSelectSetupUserName(nullptr, nullptr);

  // Values 2 and 4 show as items 1 and 2, other values as item 0; the ANTI command turns the item
  // back into the value.
  ComMacGuiSetPopupControlCurrentSelection(s.anti, options.anti_aliasing == 4 ? 2 : options.anti_aliasing == 2 ? 1 : 0);
  ComMacGuiSetPopupControlCurrentSelection(s.musi, options.music_on ? 1 : 0);
  ComMacGuiSetPopupControlCurrentSelection(s.soun, options.sound_on ? 1 : 0);

  // In a window the resolution popup is left without setup, so it may have no selection;
  // UserSelectResModeChanged allows for that.
  if (options.windowed) {
    ComMacGuiSetControlValue(s.mode, 2);
    UserSelectEnableControl(s.res, 0);
    UserSelectEnableControl(s.freq, 0);
    return;
  }
  ComMacGuiSetControlValue(s.mode, 1);
  UserSelectEnableControl(s.res, 1);
  UserSelectEnableControl(s.freq, 1);
  // Last, because it may disable the refresh popup again when the mode has fewer than two rates.
  SettingsSetup();
}

void UserSelectResModeChanged(char, char keep_rates) {
  _UserSelectState& s = S();
  const int mode = SelectionWithin(s.res, ComGlResModesGetNumModes());
  if (mode < 0) {
    // Nothing chosen yet (the window mode shows none): activation chooses the
    // profile's mode when the settings ask for full screen.
    UserSelectActivateButtons(0, 0);
    return;
  }
  // A new rate arrives with keep_rates set: rebuilding would select the profile's old rate again
  // and lose the choice before it is read below.
  if (!keep_rates) RebuildRefreshMenu(mode);
  const int rate = SelectionWithin(s.freq, com_gl_res_modes[mode].num_rates);
  if (rate < 0) return;
  char item[COM_GUI_MENU_TEXT_SIZE];
  ComMacGuiGetMenuItemString(s.res_menu, item, mode + 1);
  int w = 0, h = 0, bits = 0, hz = 0;
  // Stored before the activation below, which selects the popups from options; with the old values
  // it would undo the choice.
  if (sscanf(item, "%d x %d x %d", &w, &h, &bits) == 3) {
    options.screen_width = w;
    options.screen_height = h;
    options.screen_depth = bits;
  }
  ComMacGuiGetMenuItemString(s.freq_menu, item, rate + 1);
  if (sscanf(item, "%d Hz", &hz) == 1) options.screen_refresh = hz;
  UserSelectActivateButtons(0, 0);
}

void UserSelectLoadCurrentUser(char) {
  _UserSelectState& s = S();
  const int sel = SelectionWithin(s.user, s.us_num_users);
  if (sel < 0) return;
  if (LoadListedUser(sel)) {
    UserSelectSetupUserName(s.us_user_first_names[sel], s.us_user_last_names[sel]);
    s.user_selected_ok = 1;
    return;
  }
  // The failed entry's names, kept before the selection and last-user names go.
  char first[US_NAME_SIZE], last[US_NAME_SIZE];
  snprintf(first, sizeof first, "%s", s.us_user_first_names[sel]);
  snprintf(last, sizeof last, "%s", s.us_user_last_names[sel]);
  ComMacGuiSetPopupControlCurrentSelection(s.user, -1);
  UserSelectSetupUserName(nullptr, nullptr);
  char text[2048];
  snprintf(text, sizeof text,
           "Could not load user file for user %s.\n\nReason: [%s]\n\nDo you want to delete this user file ?", first,
           s.us_err_str);
  // OK here leads to a second question in UserSelectDoDeleteUser; refusing that one leaves the
  // file and the list alone.
  if (ComWinPopupOkCancel("Problem Loading User File", text))
    UserSelectDoDeleteUser(0, first, last);
  else
    UserSelectActivateButtons(0, 1);
}

void UserSelectDoDeleteUser(char, const char* first, const char* last) {
  char f[US_NAME_SIZE], l[US_NAME_SIZE];
  snprintf(f, sizeof f, "%s", first ? first : "");
  snprintf(l, sizeof l, "%s", last ? last : "");
  char text[256];
  snprintf(text, sizeof text, "Are you sure you wish to delete user %s %s ?", f, l);
  if (!ComWinPopupOkCancel("Confirm User Deletion", text)) return;
  UserRemove(f, l);
  // With the names gone the rescan falls back on the popup's index. After deleting entry 1 of
  // three, index 1 is the former entry 2 if the order holds, and is loaded; after deleting the
  // last one the index is outside the list and no user is selected.
  UserSelectSetupUserName(nullptr, nullptr);
  UserSelectActivateButtons(0, 1);
}

void UserSelectSetupAaList() {
  _UserSelectState& s = S();
  char normal[COM_GUI_MENU_TEXT_SIZE], strong[COM_GUI_MENU_TEXT_SIZE];
  snprintf(normal, sizeof normal, "%s [2x2]", LT(289));
  snprintf(strong, sizeof strong, "%s [4x4]", LT(510));
  const char* const items[] = {LT(297), normal, strong};
  FillPopup(s.anti, s.anti_menu, items, 3);
}

void UserSelectSetupSoundAndMusicLists(char) {
  _UserSelectState& s = S();
  // Item 0 is off and item 1 on, as the MUSI and SOUN commands read them.
  const char* const items[] = {LT(297), LT(299)};
  FillPopup(s.musi, s.musi_menu, items, 2);
  FillPopup(s.soun, s.soun_menu, items, 2);
}

void UserSelectSetTexts(char) {
  _UserSelectState& s = S();
  ComMacGuiSetBevelButtonTextString(s.star, LT(431));
  ComMacGuiSetStaticTextString(s.stus, LT(389));
  ComMacGuiSetStaticTextString(s.stgm, LT(514));
  ComMacGuiSetBevelButtonTextString(s.unew, LT(104));
  ComMacGuiSetBevelButtonTextString(s.udel, LT(119));
  ComMacGuiSetBevelButtonTextString(s.res, LT(354));
  ComMacGuiSetBevelButtonTextString(s.freq, LT(509));
  // The on/off and anti-aliasing items are texts of the language too.
  UserSelectSetupAaList();
  UserSelectSetupSoundAndMusicLists(0);
}

void UserSelectNewLanguage(char, char language) {
  if (LangGetNumLanguages() <= 1) return;
  // Switched before the texts are fetched, since LT answers in the current language; a refused
  // language leaves options and the window as they were.
  if (!LangSetCurrentLanguage(static_cast<signed char>(language))) return;
  options.language = static_cast<uint8_t>(language);
  UserSelectSetTexts(0);
  UserSelectActivateButtons(0, 0);
}

int UserSelectMainEH(void*, uint32_t command) {
  _UserSelectState& s = S();
  switch (command) {
    case ComMacGuiCode("AAHE"):
      ComWinPopupMessage("Anti-Aliasing", kAaHelpText, 0);
      return 0;
    case ComMacGuiCode("ANTI"): {
      const int item = ComMacGuiGetPopupControlCurrentSelection(s.anti);
      options.anti_aliasing = item == 2 ? 4 : item == 1 ? 2 : 0;
      return 0;
    }
    case ComMacGuiCode("DONE"):
      ComMacGuiQuitApplicationEventLoop();
      return 0;
    case ComMacGuiCode("FREQ"):
      UserSelectResModeChanged(0, 1);
      return 0;
    // English is 0, German 1 and French 2, so the numbers do not follow the order of the cases.
    // These three do their work and still report the command as not handled.
    case ComMacGuiCode("LENG"):
      UserSelectNewLanguage(0, 0);
      return COM_GUI_EVENT_NOT_HANDLED;
    case ComMacGuiCode("LFRA"):
      UserSelectNewLanguage(0, 2);
      return COM_GUI_EVENT_NOT_HANDLED;
    case ComMacGuiCode("LGER"):
      UserSelectNewLanguage(0, 1);
      return COM_GUI_EVENT_NOT_HANDLED;
    case ComMacGuiCode("MODE"):
      options.windowed = ComMacGuiGetControlValue(s.mode) == 2 ? 1 : 0;
      UserSelectResModeChanged(0, 0);
      return 0;
    case ComMacGuiCode("RES "):
      UserSelectResModeChanged(0, 0);
      return 0;
    case ComMacGuiCode("MUSI"): {
      const uint8_t on = ComMacGuiGetPopupControlCurrentSelection(s.musi) == 1 ? 1 : 0;
      options.music_on = on;
      options.music_game_over = on;
      return 0;
    }
    case ComMacGuiCode("NEWV"):
      ComCall(calls.updater, 5, kVersion, 1, "Config", "Updater", ComMacGuiCode("UPOK"), ComMacGuiCode("UPTX"), 0,
              ComMacGuiCode("UPL1"), 1, ComMacGuiCode("UPL2"), 2);
      return 0;
    case ComMacGuiCode("SOUN"):
      options.sound_on = ComMacGuiGetPopupControlCurrentSelection(s.soun) == 1 ? 1 : 0;
      return 0;
    case ComMacGuiCode("STAR"):
      ComMacGuiQuitApplicationEventLoop();
      s.us_start_game = 1;
      return 0;
    case ComMacGuiCode("UDEL"):
      UserSelectDoDeleteUser(0, options.last_user_first_name, options.last_user_last_name);
      return 0;
    case ComMacGuiCode("UNEW"):
      UserSelectCreateNewUser();
      return 0;
    case ComMacGuiCode("USER"):
      // Loading replaces options, so the activation after it brings the controls in line; the list
      // itself is unchanged and needs no rescan here.
      UserSelectLoadCurrentUser(0);
      UserSelectActivateButtons(0, 0);
      return 0;
    default:
      return COM_GUI_EVENT_NOT_HANDLED;
  }
}

// Returns 1 to start the game, 0 when the window could not be set up, and -1 when it was left
// without starting or the agreement was declined.
char UserSelectDoDialog() {
  _UserSelectState& s = S();
  s = {};
  if (options.agreement_pending) UserSelectDoLicenseDialog();
  // Declined, or a quit signal ended the window: nothing more is shown or saved.
  if (s.us_license_not_accepted || ComMacEventsTakeSignal()) return -1;
  if (ComGlResModesGetNumModes() == 0) DebugError("UserSelectDoDialog_MAC", "Could not get any resolution modes");

  if (!ComMacGuiLoadDialogFromNib("Config", "UserSelect", UserSelectMainEH, 0, &s.main_ref, &s.main_window)) {
    DebugError("UserSelectDoDialog_MAC", "Could not get create dialog");
    return 0;
  }
  if (!GetControls(s.main_window)) {
    ComMacGuiDestroyDialog(&s.main_ref, &s.main_window);
    return 0;
  }

  char version[32];
  snprintf(version, sizeof version, "Version %0.1f", static_cast<double>(kVersion));
  ComMacGuiSetStaticTextString(s.vers, version);
  // The popups are filled before the first activation, which looks for the profile's mode among
  // the items and sets selections in them.
  FillResolutionMenu();
  UserSelectSetupAaList();
  UserSelectSetupSoundAndMusicLists(0);
  ShowPictures();

  UserSelectActivateButtons(0, 1);
  if (s.us_num_users == 0) ComMacGuiSetWindowDefaultButton(s.main_window, s.unew);
  // With no selection this does nothing, so a file that failed in the scan above brings no
  // question here.
  UserSelectLoadCurrentUser(0);
  UserSelectActivateButtons(0, 1);
  UserSelectSetTexts(0);

  ComMacGuiDoDialog(&s.main_ref, &s.main_window, 0, 1);

  for (void*& picture : s.pictures) ComMacGuiQtReleasePicture(&picture);
  // Reached for DONE as well as STAR, so the settings are saved even when the game is not started.
  OptionsSetResolution(0);
  OptionsSave();
  return s.us_start_game ? 1 : -1;
}
