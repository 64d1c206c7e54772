// The user-selection dialog's state, shared by its two files (user_select.cpp:
// the main window; user_select_windows.cpp: the agreement and new-user windows).
// Not for other modules.
#pragma once

constexpr int US_MAX_USERS = 100;
constexpr int US_NAME_SIZE = 18;

struct _UserSelectState {
  char us_user_first_names[US_MAX_USERS][US_NAME_SIZE];
  char us_user_last_names[US_MAX_USERS][US_NAME_SIZE];
  int us_num_users;
  unsigned char user_selected_ok;   // the user selected in the list was loaded
  unsigned char us_start_game;      // "STAR" ended the dialog
  unsigned char us_license_not_accepted;
  char us_err_str[512];             // why the last profile load failed
  char us_new_user_first_name[35];
  char us_new_user_last_name[35];
  char us_new_user_country[55];

  void *main_ref, *main_window;
  void *license_ref, *license_window;
  void *new_ref, *new_window;
  // The main window's controls and popup menus.
  void *tpic, *leng, *lfra, *lger, *mode, *res, *freq, *anti, *musi, *soun, *user, *newv, *star, *unew, *udel,
      *stus, *stgm, *vers;
  void *res_menu, *freq_menu, *anti_menu, *musi_menu, *soun_menu, *user_menu;
  // The new-user window's controls.
  void *fnam, *lnam, *coun, *coun_menu;
  void* pictures[4];  // title and the three language buttons
};
extern _UserSelectState us_state;

// The agreement window, shown modally; accepting clears agreement_pending,
// declining sets us_license_not_accepted.
void UserSelectDoLicenseDialog();
// The new-user window, shown modally over the main window; a user made there
// is created, saved and listed.
void UserSelectCreateNewUser();
