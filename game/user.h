// Users: the user identity record (name, country, levels, photo; two of them
// lie in the profile record, the user's own and the Two Players opponent's;
// the layout is part of the profile file format) and the user files, one per
// user in the "Users" folder: "<first>.usr" or "<first>#<last>.usr", each the
// whole profile record, like the options file. Names are Windows-1252 inside
// the program and UTF-8 in the file names; a name becomes part of a path only
// when it passes the file layer's name validator.
//
// State: user_set, user_filename, user_league_filename.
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

// The longest name a user file can carry, in bytes (the typed names' limit).
#define USER_NAME_MAX 14

extern uint8_t user_set;  // 1 once a user has been created or loaded in this run
extern char user_filename[1024];
extern char user_league_filename[1024];

// 1 when first (not empty) and last (empty or null allowed) can name a user
// file: at most 14 bytes each, no "/", control characters, leading ".",
// characters without a Windows-1252 form, and no "#" in the first name.
char UserIsNameValid(const char* first, const char* last);
// The path of a user's file, in user_filename: with a null first the current
// user's (the "#" form only when both names are set), else the given names'
// (the "#" form when last is set). "" when a name is not valid.
char* UserGetFileName(const char* first, const char* last);
// The same path copied into out (1024 bytes); returns out.
char* UserGetFilenameFromFirstAndLastNames(const char* first, const char* last, char* out);
// The current user's league file, in user_league_filename ("" for names that
// are not valid).
char* UserGetLeagueFileName();
// Parses a folder entry (len 0: the name's length) into the names of a user
// file: 1 when it is one ("<first>.usr" with at most 14 characters, or
// "<first>#<last>.usr" with at most 15 each; the first "#" splits), else 0.
// first and last hold 16 bytes.
char UserExtractFirstAndLastNameFromFilename(const char* name, unsigned len, char* first, char* last);
// 1 when a user file of these names exists, names compared ignoring case (a
// new user must not take such names).
char UserFileExists(const char* first, const char* last);
// Makes the record the profile of a new user with these names (the machine
// and display blocks are kept); nothing for a null or empty first name.
void UserNew(const char* first, const char* last);
// Writes the record to the current user's file (through a temporary file);
// 1 or 0.
char UserSave();
// Loads a user's file into the record and sanitises it; 1 or 0. On failure
// the record is unchanged, and a sentence for the user goes into reason (512
// bytes) when it is not null. A file that fails its checks or needed
// sanitising is kept aside as "<file>.bad".
char UserLoad(const char* first, const char* last, char* reason);
// The checks and the taking of UserLoad for a user file's bytes, without the
// file: size is the file's size; bytes hold its first 12 bytes, or all of them
// for a whole record (the other bytes are not read). path names the file in
// the messages. Returns what the load made of it (OPTIONS_FILE_REFUSED,
// _TAKEN or _MENDED of options.h); a refused file leaves the record as it was.
char UserLoadFromMemory(const void* bytes, unsigned long size, const char* path, char* reason);
// Deletes the user's file (the league file stays); 0 for a null or empty
// first name, else 1.
char UserRemove(const char* first, const char* last);
char UserIsSet();
// Copies the user's first and last name into the given side's player names.
void UserSetPlayerNames(char side);
// Back to no user (for tests).
void UserReset();
