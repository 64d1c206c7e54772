// The user identity record: name, country, levels, photo. Two of them lie in
// the profile record (the user's own and the Two Players opponent's); the
// layout is part of the profile file format.
#pragma once

#include <cstddef>
#include <cstdint>

struct _UserDetails {
  int32_t user_id;          // 0..65534, drawn when the user is created
  char first_name[18];
  char last_name[18];
  char country[40];
  float levels[10];         // playing strength per board type
  char photo_file[1024];
  char picture_folder[1024];
  uint8_t holder_layout;    // 0..6
  uint8_t piece_taking;     // 0..5
  uint8_t pad0[2];
  uint32_t exit_counter;    // cycled 0, 1, 2 at each exit
};

static_assert(sizeof(_UserDetails) == 2176);
static_assert(offsetof(_UserDetails, first_name) == 4);
static_assert(offsetof(_UserDetails, last_name) == 22);
static_assert(offsetof(_UserDetails, country) == 40);
static_assert(offsetof(_UserDetails, levels) == 80);
static_assert(offsetof(_UserDetails, photo_file) == 120);
static_assert(offsetof(_UserDetails, picture_folder) == 1144);
static_assert(offsetof(_UserDetails, holder_layout) == 2168);
static_assert(offsetof(_UserDetails, piece_taking) == 2169);
static_assert(offsetof(_UserDetails, exit_counter) == 2172);

// Writes the record to the current user's file; 1 or 0.
char UserSave();
// Copies the user's first and last name into the given side's player names.
void UserSetPlayerNames(char side);
