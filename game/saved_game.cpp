// Saved games: the name popup, the writer of ".rep" files and the checks of a
// file read back.
//
// A file is written under a temporary name in the "Saved Games" folder and
// published with a rename that never replaces a file, so that a game saved in
// between under the same name survives and a failed save leaves no file.
//
// State: misc_save_game_file, misc_save_game_screen and the seams.
#include "game/saved_game.h"

#include "core/com_calls.h"
#include "core/com_cp1252.h"
#include "core/com_debug.h"
#include "core/com_file.h"
#include "core/com_pref.h"
#include "core/com_text.h"
#include "data/lang_layout.h"
#include "game/options.h"
#include "game/pictures.h"
#include "game/reversi_board.h"
#include "game/stored_game.h"
#include "mui/com_screen.h"
#include "mui/mui.h"
#include "mui/mui_popup.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Carries a save from the name popup to the disk and judges a file image read back.
// MiscSaveCurrentGame puts a default name in the shared buffer and hands it to a popup, whose
// callback MiscAfterSaveGamePopup calls MiscWriteSavedGame and turns its result into a message; a
// taken or unusable name leads back to the start. The writer builds the whole file in memory and
// writes it in one go before the commit. Reading back has two steps: a check that needs only the
// first 8 bytes, and a full one that begins with it.
char misc_save_game_file[100];
int misc_save_game_screen = -1;

namespace {

void* AllocZeroed(size_t size) { return calloc(1, size); }

const _SavedGameSeams kReal = {
    .mui_is_on = MuiIsOn,
    .popup_message = MuiPopupMessage,
    .popup_get_text = MuiPopupGetText,
    .alloc_zeroed = AllocZeroed,
};

_SavedGameSeams seams = kReal;

// A null pointer given to "%s" is undefined behaviour, so the list strings pass through here.
const char* Str(const char* s) { return s ? s : ""; }

// Indexed by options.board_type, so the order must follow its values 0 to 9.
const char* const kBoardShortNames[10] = {"8x8", "9x9", "10x10", "7x7", "6x6",
                                          "8x8R", "9x9R", "10x10R", "7x7R", "6x6R"};

// These three are English whatever the language.
const char* const kNotCreated = "ERROR - Could not create file.\n\n\nGame not saved.";
const char* const kNoMemory = "Out of memory\n\n\nGame not saved.";
const char* const kNotWritten = "ERROR - Could not write data to file.\n\n\nGame not saved.";
const char* const kBadName = "Name cannot be used for a file - choose another name";

// One side's photo for the file: its open file, its size and its type.
struct Photo {
  // Null goes with a size of 0: OpenPhoto sets the size only once the file is accepted. Whoever
  // receives the Photo closes the file, through ClosePhotos.
  void* file = nullptr;
  uint32_t size = 0;
  char ext[5] = "";
};

// The photo file of a side, when its name is longer than 4 characters, it is a
// regular file of at most SAVED_GAME_PHOTO_MAX bytes and its last three
// characters (its type) can name a file; otherwise none.
Photo OpenPhoto(char side) {
  Photo p;
  std::string name = PicturesGetPlayerFilename(side);
  if (name.size() <= 4) return p;
  // "a.jpg" has 5 characters, so the copy starts at index 2 and gives "jpg".
  snprintf(p.ext, sizeof p.ext, "%s", name.c_str() + name.size() - 3);
  if (!ComFileIsNameValid(p.ext, sizeof p.ext, 0)) return p;
  p.file = ComFileOpenForReadingIfExists(name.c_str());
  if (!p.file) return p;
  unsigned long size = ComFileGetSize(p.file);
  // Tested before the cast to 32 bits, so the cast cannot lose anything.
  if (size > SAVED_GAME_PHOTO_MAX) {
    DebugWarning("MiscWriteSavedGame", "Photo <%s> too large to store (%lu bytes)", name.c_str(), size);
    ComFileClose(p.file);
    p.file = nullptr;
    return p;
  }
  p.size = (uint32_t)size;
  return p;
}

// Fills the buffer (zero, of the file's size): head, stored game, photos. A
// photo that cannot be read keeps zero bytes and is marked absent.
void FillImage(uint8_t* image, uint32_t file_size, Photo (&photos)[2]) {
  _SavedGame* sg = reinterpret_cast<_SavedGame*>(image);
  sg->version = SAVED_GAME_VERSION;
  sg->file_size = file_size;
  MiscFillStoredGame(&sg->game);
  uint8_t* at = image + sizeof(_SavedGame);
  for (int c = 0; c < 2; c++) {
    // The size is stored even if the read below fails: the space is already part of file_size, and
    // SavedGameIsValid wants the sizes to add up to it.
    sg->photo_size[c] = photos[c].size;
    if (photos[c].size > 0) {
      if (ComFileRead(photos[c].file, at, photos[c].size)) {
        sg->photo_present[c] = 1;
        memcpy(sg->photo_ext[c], photos[c].ext, sizeof sg->photo_ext[c]);
      } else {
        // A failed read may have left part of the photo in the buffer. The present flag and the
        // type stay zero from the allocation.
        memset(at, 0, photos[c].size);
      }
    }
    at += photos[c].size;
  }
}

void ClosePhotos(Photo (&photos)[2]) {
  for (Photo& p : photos)
    if (p.file) ComFileClose(p.file);
}

}  // namespace

// The table is copied whole, so the caller's need not outlive the call, and an entry left null
// there replaces the real one.
void SavedGameSetSeams(const _SavedGameSeams* s) { seams = s ? *s : kReal; }
const _SavedGameSeams* SavedGameGetSeams() { return &seams; }

void MiscBuildSaveGameName(const struct tm* t, char* out, size_t size) {
  int hour = t->tm_hour;
  bool pm = hour >= 12;
  // 15:07 becomes 3.07 with the pm text and 12:07 stays 12.07; the hour after midnight shows as 0.
  if (hour > 12) hour -= 12;
  // A game type or board outside its list takes entry 0 rather than indexing past the end.
  int type = game_type <= GAME_TYPE_LEAGUE ? (int)game_type : 0;
  int board = options.board_type >= 0 && options.board_type <= 9 ? options.board_type : 0;
  snprintf(out, size, "[ %s %d %d %d.%02d%s ] %s (%s) - %s vs %s", Str(ListString(STRS_MONTH, t->tm_mon + 1)),
           t->tm_mday, t->tm_year + 1900, hour, t->tm_min, LT(pm ? 451 : 450), Str(ListString(STRS_GAME_TYPE, type)),
           kBoardShortNames[board], MiscGetPlayerName(0), MiscGetPlayerName(1));
  // The players' names come from outside (a network opponent, league entrants,
  // a restored game).
  ComFileReplaceInvalidNameChars(out, 0);
}

// When it runs again after a refused name, the default name is built afresh with the current time,
// over whatever was typed.
void MiscSaveCurrentGame(char) {
  if (!ComCall(seams.mui_is_on)) {
    DebugError("MiscSaveCurrentGame", "Called when Mui not on");
    return;
  }
  misc_save_game_screen = ComScreenGetCurrent();
  time_t now = time(nullptr);
  struct tm local = {};
  localtime_r(&now, &local);
  MiscBuildSaveGameName(&local, misc_save_game_file, sizeof misc_save_game_file);
  ComCall(seams.popup_get_text, LT(374), LT(142), misc_save_game_file, (int)sizeof misc_save_game_file - 1,
                       MiscAfterSaveGamePopup);
}

// Any result but 1, or an empty name, ends the save without a message.
void MiscAfterSaveGamePopup(char result) {
  if (result != 1 || !misc_save_game_file[0]) return;
  switch (MiscWriteSavedGame(misc_save_game_file)) {
    case SAVED_GAME_WRITTEN: ComCall(seams.popup_message, LT(374), LT(169), 0, nullptr); break;
    case SAVED_GAME_EXISTS: ComCall(seams.popup_message, LT(374), LT(154), 0, MiscSaveCurrentGame); break;
    case SAVED_GAME_BAD_NAME: ComCall(seams.popup_message, "Save Game", kBadName, 0, MiscSaveCurrentGame); break;
    case SAVED_GAME_NO_MEMORY: ComCall(seams.popup_message, "Save Game", kNoMemory, 0, nullptr); break;
    case SAVED_GAME_NOT_WRITTEN: ComCall(seams.popup_message, "Save Game", kNotWritten, 0, nullptr); break;
    default: ComCall(seams.popup_message, "Save Game", kNotCreated, 0, nullptr); break;
  }
}

int MiscWriteSavedGame(const char* name) {
  const char* fn = "MiscWriteSavedGame";
  if (!name || !ComFileIsNameValid(name, sizeof misc_save_game_file, 0)) {
    DebugError(fn, "Invalid name <%s>", name ? name : "");
    return SAVED_GAME_BAD_NAME;
  }
  char path[2048];
  std::string file = ComCp1252ToUtf8String(name);
  // NAME_MAX counts bytes, and a character can take three in UTF-8. With the limit at 255, 84 euro
  // signs make 252 bytes and ".rep" brings them to 256, too long although the name has under 100
  // characters.
  if (file.size() + strlen(".rep") > NAME_MAX) {
    DebugError(fn, "Name too long for a file <%s>", name);
    return SAVED_GAME_BAD_NAME;
  }
  // snprintf returns the length it needed, so a result of the buffer's size or more means the path
  // was cut.
  if (snprintf(path, sizeof path, "%s%s%s.rep", PrefFolderGetSubFolder(SAVED_GAME_FOLDER), "/", file.c_str()) >=
      (int)sizeof path) {
    DebugError(fn, "Filename too long <%s>", name);
    return SAVED_GAME_NOT_CREATED;
  }
  // Spares the work when the name is already taken; the commit below still decides, as a file may
  // appear in the meantime.
  if (ComFileExists(path)) return SAVED_GAME_EXISTS;
  _ComFileAtomic out = {};
  // From here each early return has to abort the unfinished file, and close the photos once they
  // are open.
  if (!ComFileAtomicBegin(&out, path)) return SAVED_GAME_NOT_CREATED;

  Photo photos[2] = {OpenPhoto(0), OpenPhoto(1)};
  // At most 22668 + 2 * 16777216 = 33577100 bytes, well within 32 bits.
  uint32_t file_size = (uint32_t)sizeof(_SavedGame) + photos[0].size + photos[1].size;
  uint8_t* image = static_cast<uint8_t*>(ComCall(seams.alloc_zeroed, file_size));
  if (!image) {
    DebugError(fn, "Out of memory (%u bytes) for <%s>", file_size, path);
    ClosePhotos(photos);
    ComFileAtomicAbort(&out);
    return SAVED_GAME_NO_MEMORY;
  }
  FillImage(image, file_size, photos);
  ClosePhotos(photos);
  bool written = ComFileWrite(out.file, image, file_size);
  free(image);
  if (!written) {
    DebugError(fn, "Could not write <%s>", path);
    ComFileAtomicAbort(&out);
    return SAVED_GAME_NOT_WRITTEN;
  }
  // A refused commit with a file now at the path means the name was taken during the save; without
  // one it counts as a failed write.
  if (!ComFileAtomicCommit(&out, 1)) return ComFileExists(path) ? SAVED_GAME_EXISTS : SAVED_GAME_NOT_WRITTEN;
  return SAVED_GAME_WRITTEN;
}

// Reads only 8 bytes of head, while length is that of the whole file, so a caller can refuse a
// file before loading it. A null head is not checked for.
char SavedGameHeadIsValid(const void* head, unsigned long length) {
  const char* fn = "SavedGameHeadIsValid";
  if (length < sizeof(_SavedGame) || length > SAVED_GAME_MAX_SIZE) {
    DebugError(fn, "Saved game of %lu bytes", length);
    return 0;
  }
  float version;
  uint32_t file_size;
  // Copied out rather than read through a cast, so head needs no alignment.
  memcpy(&version, head, 4);
  memcpy(&file_size, static_cast<const uint8_t*>(head) + 4, 4);
  if (file_size != length) {
    DebugError(fn, "Size field %u for a file of %lu bytes", file_size, length);
    return 0;
  }
  // Exact comparison works because the writer stores the same float constant; against the double
  // 2.1 it would fail.
  if (version != SAVED_GAME_VERSION) {
    DebugError(fn, "Saved game version %f", (double)version);
    return 0;
  }
  return 1;
}

// The image is read in place as a _SavedGame, so it must be aligned for one.
char SavedGameIsValid(const void* image, unsigned long length) {
  const char* fn = "SavedGameIsValid";
  if (!image || !SavedGameHeadIsValid(image, length)) return 0;
  const _SavedGame* sg = static_cast<const _SavedGame*>(image);
  uint64_t sum = sizeof(_SavedGame);
  for (int c = 0; c < 2; c++) {
    if (sg->photo_size[c] > SAVED_GAME_PHOTO_MAX || sg->photo_present[c] > 1) {
      DebugError(fn, "Photo %d: size %u, present %d", c, sg->photo_size[c], sg->photo_present[c]);
      return 0;
    }
    sum += sg->photo_size[c];
    const char* ext = sg->photo_ext[c];
    // The terminator is looked for within the 5 bytes before the type is used as a string. An
    // absent photo may have an empty type, but it too must be ended.
    bool ended = memchr(ext, 0, sizeof sg->photo_ext[c]) != nullptr;
    if (!ended || (sg->photo_present[c] && !ComFileIsNameValid(ext, sizeof sg->photo_ext[c], 0))) {
      DebugError(fn, "Photo %d: bad type", c);
      return 0;
    }
  }
  // The photos must fill the file exactly: with sizes 1000 and 0 only a length of 23668 passes.
  if (sum != length) {
    DebugError(fn, "Photo sizes %u and %u do not fill a file of %lu bytes", sg->photo_size[0], sg->photo_size[1],
               length);
    return 0;
  }
  return StoredGameIsValid(&sg->game);
}
