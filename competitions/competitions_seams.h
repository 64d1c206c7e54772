// The competitions' seams: what the league and the ladder call outside their
// rules (the screen table, Mui, and the operations of the competitions' own
// screens). The table starts as the real functions; tests put recorders in
// their place.
//
// State: the table (competitions_seams.cpp).
#pragma once

struct _CompetitionsSeams {
  // The screen table: go to a screen, start the menus on one, the current one.
  void (*screens_goto)(int id) = nullptr;
  void (*screens_start_screen)(int id) = nullptr;
  int (*screens_get_current)() = nullptr;
  // Mui: 1 while the menus are on; 1 while a popup is up; an OK message; a
  // box's text and active state.
  char (*mui_is_on)() = nullptr;
  char (*popup_is_on)() = nullptr;
  void (*popup_message)(const char* title, const char* message) = nullptr;
  void (*set_text)(int box, const char* text) = nullptr;
  void (*set_active_state)(int box, char active) = nullptr;
  // The league screens: refill the table or the schedule page; turn the
  // schedule page on (the argument is the button's, unused); bring the page to
  // the current match.
  void (*table_update)() = nullptr;
  void (*schedule_update)() = nullptr;
  void (*schedule_next_screen)(char) = nullptr;
  void (*schedule_ensure_viewing_current_game)() = nullptr;
  // A saved league opens: its user game's players are set up; the profile
  // takes the slot's board type; the profile takes its difficulty and says so.
  void (*usergame_load_game)() = nullptr;
  void (*new_ensure_board_type_ok)() = nullptr;
  void (*show_difficulty_change_message)() = nullptr;
  // The ladder screen is filled again from the current record.
  void (*ladder_do_starting)() = nullptr;
};

// Installs a whole table (usually a copy of CompetitionsGetSeams() with entries
// replaced); null puts the real functions back.
void CompetitionsSetSeams(const _CompetitionsSeams* seams);
const _CompetitionsSeams* CompetitionsGetSeams();

// True when the screen id names a registered screen and that screen is current.
bool CompetitionsOnScreen(int id);
