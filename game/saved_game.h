// Saved games: a ".rep" file in the "Saved Games" folder of the preferences
// folder, holding a version, the stored game and the two players' photos, so
// that the browser and the replay can show a game without the photo files.
// Asking for the name, writing the file, and the checks of a file read back.
//
// State: misc_save_game_file, the name being asked for, and the screen it was
// asked from; the table of the
// calls this module makes of Mui and of the allocator.
#pragma once

#include "records/stored_game.h"

#include <cstddef>
#include <cstdint>
#include <ctime>

#define SAVED_GAME_VERSION 2.1f
#define SAVED_GAME_FOLDER "Saved Games"
// Bytes of one photo at most: a larger photo file is not stored.
#define SAVED_GAME_PHOTO_MAX (16ul << 20)

// The head of the file (little-endian); the photos follow it, black's first.
struct _SavedGame {
  float version;                // 2.1
  uint32_t file_size;           // bytes of the whole file
  _StoredGame game;
  uint8_t photo_present[2];     // by colour: 1 when its photo bytes were stored
  uint8_t pad0[2];
  uint32_t photo_size[2];       // by colour: bytes reserved for its photo (0: none)
  char photo_ext[2][5];         // by colour: the photo's type ("jpg", "bmp", "tga"), ended
  uint8_t pad1[2];
};

static_assert(sizeof(_SavedGame) == 22668);
static_assert(offsetof(_SavedGame, file_size) == 4);
static_assert(offsetof(_SavedGame, game) == 8);
static_assert(offsetof(_SavedGame, photo_present) == 22644);
static_assert(offsetof(_SavedGame, photo_size) == 22648);
static_assert(offsetof(_SavedGame, photo_ext) == 22656);

// The largest file the checks take.
#define SAVED_GAME_MAX_SIZE (sizeof(_SavedGame) + 2 * SAVED_GAME_PHOTO_MAX)

// The name asked for (Windows-1252), at most 99 characters.
extern char misc_save_game_file[100];
// The screen the name was asked from.
extern int misc_save_game_screen;

// This module's seams: Mui's on flag and popups, and a zero-filled allocation.
// They start as the real ones; tests put fakes in their place.
struct _SavedGameSeams {
  char (*mui_is_on)() = nullptr;
  void (*popup_message)(const char* title, const char* message, float seconds, void (*cb)(char)) = nullptr;
  void (*popup_get_text)(const char* title, const char* message, char* buffer, int length,
                         void (*cb)(char)) = nullptr;
  // size bytes, all zero; null when there is no memory. Freed with free().
  void* (*alloc_zeroed)(size_t size) = nullptr;
};
// Installs a whole table (usually a copy of SavedGameGetSeams() with entries
// replaced); null puts the real ones back.
void SavedGameSetSeams(const _SavedGameSeams* seams);
const _SavedGameSeams* SavedGameGetSeams();

// The default name for a save at local time t:
// "[ <month> <day> <year> <hour>.<minutes><am/pm> ] <game type> (<board>) - <black> vs <white>",
// each character that cannot stand in a file name made '_'.
void MiscBuildSaveGameName(const struct tm* t, char* out, size_t size);
// Asks for the name (the menus must be on); its argument is not used, as a popup's callback.
void MiscSaveCurrentGame(char ignored);
// The name popup's result: with OK and a name, writes the file and says how it
// went; a taken name or one that cannot name a file is asked for again.
void MiscAfterSaveGamePopup(char result);

enum {
  SAVED_GAME_WRITTEN,
  SAVED_GAME_EXISTS,       // a file of that name is there; nothing was written
  SAVED_GAME_BAD_NAME,     // the name cannot name a file (also one too long in UTF-8)
  SAVED_GAME_NOT_CREATED,
  SAVED_GAME_NO_MEMORY,
  SAVED_GAME_NOT_WRITTEN,
};
// Writes the current game as "<Saved Games>/<name>.rep" (name in Windows-1252)
// without ever replacing a file; a failure leaves no file. Returns a SAVED_GAME_* value.
int MiscWriteSavedGame(const char* name);

// The first 8 bytes of a file of length bytes: 1 when the length is that of a
// whole head or more (and at most SAVED_GAME_MAX_SIZE), the size field equals it
// and the version is 2.1. Else logs why and returns 0.
char SavedGameHeadIsValid(const void* head, unsigned long length);
// A whole file image of length bytes: the head, the photo sizes adding up to the
// file, each stored photo's type ended and a valid name, and a stored game that
// can be restored. Else logs why and returns 0.
char SavedGameIsValid(const void* image, unsigned long length);
