// The user-selection dialog's two modal windows: the agreement text, shown until
// it is accepted once, and the new-user window with its checks and the country
// popup preselected from the platform's locale.
#include "core/com_debug.h"
#include "core/com_file.h"
#include "data/countries.h"
#include "game/options.h"
#include "game/user.h"
#include "game/user_select.h"
#include "game/user_select_state.h"
#include "shell/com_mac_gui.h"
#include "shell/com_popup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The agreement text is ours and short; anything far larger is not it.
constexpr unsigned long kMaxLicenseBytes = 256 * 1024;
constexpr size_t kMaxTypedName = 14;
constexpr const char* kNewUserTitle = "Create New User";

_UserSelectState& S() { return us_state; }

// Reads "License.txt" whole into text (ended); 0 when it is missing, empty or too large.
std::unique_ptr<char[]> ReadLicense() {
  const char* file = "License.txt";
  const unsigned long size = ComFileGetSizeFilename(file);
  if (size == 0) return nullptr;
  if (size > kMaxLicenseBytes) {
    DebugError("UserSelectDoLicenseDialog", "Agreement text too large <%s>", file);
    return nullptr;
  }
  std::unique_ptr<char[]> text(new (std::nothrow) char[size + 1]);
  if (!text || !ComFileOpenReadAndClose(file, text.get(), size)) return nullptr;
  text[size] = 0;
  return text;
}

// text cut to size - 1 bytes (Windows-1252: a byte a character) and ended.
void CopyCut(char* out, size_t size, const char* text) {
  const size_t n = strnlen(text, size - 1);
  std::memcpy(out, text, n);
  out[n] = 0;
}

void NewUserAlert(const char* text) { ComWinPopupMessage(kNewUserTitle, text, 1); }

// The new-user window's entries into the state's buffers.
void ReadNewUserEntries() {
  _UserSelectState& s = S();
  ComMacGuiGetEditableTextString(s.fnam, s.us_new_user_first_name, sizeof s.us_new_user_first_name);
  ComMacGuiGetEditableTextString(s.lnam, s.us_new_user_last_name, sizeof s.us_new_user_last_name);
  char country[COM_GUI_MENU_TEXT_SIZE];
  ComMacGuiGetPopupMenuCurrentText(s.coun_menu, s.coun, country);
  CopyCut(s.us_new_user_country, sizeof s.us_new_user_country, country);
}

// The checks of "ok  " in order; the first that fails is shown and the window stays.
bool NewUserEntriesPass() {
  _UserSelectState& s = S();
  char* first = s.us_new_user_first_name;
  char* last = s.us_new_user_last_name;
  if (std::strlen(first) > kMaxTypedName) {
    NewUserAlert("First Name too long");
    return false;
  }
  if (std::strlen(last) > kMaxTypedName) {
    NewUserAlert("Last Name too long");
    return false;
  }
  if (!first[0]) {
    NewUserAlert("Enter a First Name");
    return false;
  }
  if (!s.us_new_user_country[0]) {
    NewUserAlert("Select a Country");
    return false;
  }
  // The names become the user's file name.
  if (!UserIsNameValid(first, nullptr)) {
    NewUserAlert("First Name has characters that cannot be used");
    return false;
  }
  if (!UserIsNameValid(first, last)) {
    NewUserAlert("Last Name has characters that cannot be used");
    return false;
  }
  // Also a user whose names differ only in case: their files would be one on
  // some file systems.
  if (UserFileExists(first, last)) {
    NewUserAlert("Error - User Already Exists");
    first[0] = 0;
    last[0] = 0;
    return false;
  }
  return true;
}

void FillCountries() {
  _UserSelectState& s = S();
  ComMacGuiResetMenu(s.coun_menu);
  ComMacGuiAddStringToMenu(s.coun_menu, "");
  for (const _CountryInfo& c : country_infos) ComMacGuiAddStringToMenu(s.coun_menu, c.name);
  ComMacGuiSyncPopupButtonToMenu(s.coun);
  ComMacGuiSetPopupControlCurrentSelection(s.coun, UserSelectCountryItemForLocale(UserSelectPlatformLocale()));
}

}  // namespace

const char* UserSelectPlatformLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return "";
}

int UserSelectCountryItemForLocale(const char* locale) {
  const char* from = locale ? std::strchr(locale, '_') : nullptr;
  if (!from) return 0;
  const size_t len = std::strlen(from);
  if (len < 2 || len > 63) return 0;
  char region[64];
  size_t n = 0;
  for (const char* p = from + 1; *p >= 'A' && *p <= 'Z'; p++) region[n++] = *p;
  region[n] = 0;
  int item = 0;
  for (int i = 0; i < COUNTRY_NUM_INFOS; i++)
    if (std::strcmp(country_infos[i].code, region) == 0) item = i + 1;
  return item;
}

void UserSelectDoLicenseDialog() {
  _UserSelectState& s = S();
  if (!ComMacGuiLoadDialogFromNib("Config", "License", UserSelecLicenseEH, 0, &s.license_ref, &s.license_window)) {
    DebugError("UserSelectDoLicenseDialog", "Could not create license dialog");
    return;
  }
  void* text_control = nullptr;
  std::unique_ptr<char[]> text;
  if (ComMacGuiGetControl(s.license_window, ComMacGuiCode("LITX"), 30, &text_control)) text = ReadLicense();
  if (!text) {
    // Not shown: the agreement stays pending.
    ComMacGuiDestroyDialog(&s.license_ref, &s.license_window);
    return;
  }
  ComMacGuiSetStaticTextString(text_control, text.get());
  ComMacGuiDoDialog(&s.license_ref, &s.license_window, 1, 1);
}

int UserSelecLicenseEH(void* window, uint32_t command) {
  switch (command) {
    case ComMacGuiCode("LIOK"):
      options.agreement_pending = 0;
      ComMacGuiQuitAppModalLoopForWindow(window);
      return 0;
    case ComMacGuiCode("LINO"):
      S().us_license_not_accepted = 1;
      ComMacGuiQuitAppModalLoopForWindow(window);
      return 0;
    default:
      return COM_GUI_EVENT_NOT_HANDLED;
  }
}

int UserSelectNewEH(void* window, uint32_t command) {
  switch (command) {
    case ComMacGuiCode("not!"):
      // Entries read by an "ok  " that failed its checks make no user.
      S().us_new_user_first_name[0] = 0;
      S().us_new_user_last_name[0] = 0;
      S().us_new_user_country[0] = 0;
      ComMacGuiQuitAppModalLoopForWindow(window);
      return 0;
    case ComMacGuiCode("ok  "):
      ReadNewUserEntries();
      if (NewUserEntriesPass()) ComMacGuiQuitAppModalLoopForWindow(window);
      return 0;
    default:
      return COM_GUI_EVENT_NOT_HANDLED;
  }
}

void UserSelectCreateNewUser() {
  _UserSelectState& s = S();
  s.us_new_user_first_name[0] = 0;
  s.us_new_user_last_name[0] = 0;
  s.us_new_user_country[0] = 0;
  if (!ComMacGuiLoadDialogFromNib("Config", "UserNew", UserSelectNewEH, 0, &s.new_ref, &s.new_window)) {
    DebugError("UserSelectCreateNewUser", "Could not create dialog");
    return;
  }
  if (!ComMacGuiGetControl(s.new_window, ComMacGuiCode("FNAM"), 1, &s.fnam) ||
      !ComMacGuiGetControl(s.new_window, ComMacGuiCode("LNAM"), 2, &s.lnam) ||
      !ComMacGuiGetControl(s.new_window, ComMacGuiCode("COUN"), 3, &s.coun) ||
      !ComMacGuiGetPopupButtonMenu(s.coun, &s.coun_menu)) {
    ComMacGuiDestroyDialog(&s.new_ref, &s.new_window);
    return;
  }
  FillCountries();
  ComMacGuiSetKeyboardFocus(s.new_window, s.fnam);
  ComMacGuiDoDialog(&s.new_ref, &s.new_window, 1, 1);

  char* first = s.us_new_user_first_name;
  char* last = s.us_new_user_last_name;
  if (!first[0] || !s.us_new_user_country[0] || UserFileExists(first, last)) return;
  UserSelectSetupUserName(first, last);
  UserNew(first, last);
  // Two country names are longer than the record's field: they are cut to it.
  CopyCut(options.user.country, sizeof options.user.country, s.us_new_user_country);
  OptionsSave();
  if (!UserSave()) {
    char text[1200];
    snprintf(text, sizeof text, "Could not write to file  %s  .", UserGetFileName(nullptr, nullptr));
    ComWinPopupMessage("Problem Writing to New User File", text, 1);
    UserSelectSetupUserName(nullptr, nullptr);
  }
  UserSelectActivateButtons(0, 1);
}
