// Player pictures; see the header.
//
// State: pictures_state, pic_file_str, mp_opp_pic_file, and the read of the
// network opponent's photo under way (its worker thread, kept apart from
// pictures_state, which is reset by assignment).
#include "game/pictures.h"

#include "core/com_debug.h"
#include "core/com_file.h"
#include "core/com_misc_utils.h"
#include "engine/comp_players.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "graphics/com_gl_load_image.h"
#include "graphics/com_gl_misc.h"
#include "mui/mui_picture.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

char mp_opp_pic_file[1024];
_PicturesState pictures_state;

namespace {

char pic_file_str[1024];

// Opponents' pictures are drawn at this opacity.
constexpr float kCompPicAlpha = 0.4f;

_PicturesState& S() { return pictures_state; }

bool Exists(const char* file) { return file && file[0] && ComFileExists(file); }

// The file photo n is loaded from.
const char* PhotoFile(int n) {
  if (n == 0) return options.user.photo_file;
  return game_type == GAME_TYPE_TWO_PLAYERS ? options.opponent.photo_file : mp_opp_pic_file;
}

void ForgetPhoto(int n) {
  ComGlTextureRelease(&S().user_pic[n]);
  S().user_pic_loaded_ok[n] = 0;
  S().user_last_paths[n][0] = 0;
}

// A received picture is stored as ".dat" by older senders: it is read as JPEG.
char ReadPhoto(const char* file, _ComGlTextureImage* image) {
  return ComGlLoadImageReadPhoto(file, CM_TEXTURE_FILE_JPEG, COM_GL_MAX_PHOTO_SIDE, image);
}

PicturesPhotoReader photo_reader = ReadPhoto;

// The network opponent's photo being read: the worker owns image and ok until
// done is set.
struct PhotoRead {
  std::thread worker;
  std::atomic<bool> done{false};
  std::string file;
  _ComGlTextureImage image = {};
  char ok = 0;
  // A read still running when the program ends is waited for; a picture not
  // taken over is freed.
  ~PhotoRead() {
    if (worker.joinable()) worker.join();
    ComGlLoadImageReleaseTextureImage(&image);
  }
};
std::unique_ptr<PhotoRead> photo_read;

bool IsOpponentPhoto(int n) { return n == 1 && game_type != GAME_TYPE_TWO_PLAYERS; }

// Takes the read over once it is done (or, with wait, when it is): with keep
// its picture becomes photo 1, else it is dropped. Main thread.
void EndPhotoRead(bool wait, bool keep) {
  if (!photo_read || (!wait && !photo_read->done.load(std::memory_order_acquire))) return;
  if (photo_read->worker.joinable()) photo_read->worker.join();
  const std::unique_ptr<PhotoRead> r = std::move(photo_read);
  if (!keep || !r->ok) return;
  ForgetPhoto(1);
  if (!ComGlTextureCreateFromImage(&r->image, r->file.c_str(), &S().user_pic[1])) return;
  S().user_pic_loaded_ok[1] = 1;
  snprintf(S().user_last_paths[1], sizeof S().user_last_paths[1], "%s", r->file.c_str());
}

// Starts reading the opponent's photo on a worker; where no thread can be
// started it is read here.
void StartPhotoRead(const char* file) {
  auto r = std::make_unique<PhotoRead>();
  r->file = file;
  PhotoRead* p = r.get();
  const PicturesPhotoReader reader = photo_reader;
  try {
    r->worker = std::thread([p, reader] {
      p->ok = reader(p->file.c_str(), &p->image);
      p->done.store(true, std::memory_order_release);
    });
  } catch (const std::system_error&) {
    DebugError("PicturesReloadUserPhoto", "No thread to read <%s>", file);
    p->ok = reader(file, &p->image);
    p->done = true;
  }
  photo_read = std::move(r);
}

}  // namespace

void PicturesSetPhotoReader(PicturesPhotoReader reader) { photo_reader = reader ? reader : ReadPhoto; }

char PicturesPhotoLoading() {
  EndPhotoRead(false, true);
  return photo_read ? 1 : 0;
}

void PicturesInit() {
  EndPhotoRead(true, false);
  S() = {};
}

void PicturesLoadAll() {
  _PicturesState& s = S();
  for (int i = 0; i < PICTURES_NUM_COMP; i++) {
    _ComGlDxTexture* t = &s.comp_opp_pic[i];
    ComGlTextureRelease(t);
    char file[8];
    snprintf(file, sizeof file, "%c.bmp", 'a' + i);
    if (!Exists(file)) continue;
    if (!ComGlTextureLoadFromBmpFile(file, 0, 1, CM_ALPHA_MAX, t)) {
      DebugError("PicturesLoadAll", "Could not load <%s>", file);
      continue;
    }
    ComGlTextureSetPartColour(t, 0, 0, -1, -1, -1, -1, -1, kCompPicAlpha);
  }
  PicturesReloadUserPhoto(0, 0);
  ComGlTextureRelease(&s.logo);
  if (Exists(PICTURES_LOGO_FILE) && !ComGlTextureLoadFromBmpFile(PICTURES_LOGO_FILE, 0, 0, 0, &s.logo))
    DebugError("PicturesLoadAll", "Could not load <%s>", PICTURES_LOGO_FILE);
}

void PicturesFreeAll() {
  _PicturesState& s = S();
  EndPhotoRead(true, false);
  for (_ComGlDxTexture& t : s.comp_opp_pic) ComGlTextureRelease(&t);
  for (int n = 0; n < 2; n++) ForgetPhoto(n);
  ComGlTextureRelease(&s.logo);
}

void PicturesExit() { PicturesFreeAll(); }

void PicturesReloadUserPhoto(char n, char keep) {
  if (n < 0 || n > 1) {
    DebugError("PicturesReloadUserPhoto", "Invalid num %d", n);
    return;
  }
  _PicturesState& s = S();
  if (n == 1) {
    EndPhotoRead(false, true);
    if (photo_read) {
      // One read of the opponent's photo at a time: a new one is ignored.
      if (IsOpponentPhoto(n)) return;
      EndPhotoRead(true, false);
    }
  }
  const char* file = PhotoFile(n);
  if (keep && s.user_pic_loaded_ok[(int)n] && std::strcmp(s.user_last_paths[(int)n], file) == 0) return;
  ForgetPhoto(n);
  if (!Exists(file)) return;
  if (IsOpponentPhoto(n)) return StartPhotoRead(file);
  // A received picture is stored as ".dat": it is read as JPEG.
  if (!ComGlTextureLoadFromFileUsingExt(file, 0, 0, 0, CM_TEXTURE_FILE_JPEG, &s.user_pic[(int)n])) return;
  s.user_pic_loaded_ok[(int)n] = 1;
  snprintf(s.user_last_paths[(int)n], sizeof s.user_last_paths[(int)n], "%s", file);
}

void PicturesLoadCompOpponentToButton(int i, int box) {
  if (i > PICTURES_NUM_COMP - 1) DebugError("PicturesLoadCompOpponentToButton", "Invalid comp_opp %d", i);
  _ComGlDxTexture* t = PicturesGetCompPic(i);
  if (t)
    MuiPictureAttachTextureToButton(box, t, -1);
  else
    MuiPictureRemoveTextureFromButton(box);
}

void PicturesLoadUserPhotoToButton(char n, int box) {
  if (n < 0 || n > 1) DebugError("PicturesLoadUserPhotoToButton", "Invalid num %d", n);
  if (n == 1) EndPhotoRead(false, true);
  _ComGlDxTexture* t = PicturesGetUserPic(n);
  if (t)
    MuiPictureAttachTextureToButton(box, t, -1);
  else
    MuiPictureRemoveTextureFromButton(box);
}

_ComGlDxTexture* PicturesGetCompPic(int i) {
  if (i < 0 || i >= PICTURES_NUM_COMP) return nullptr;
  _ComGlDxTexture* t = &S().comp_opp_pic[i];
  return t->created ? t : nullptr;
}

_ComGlDxTexture* PicturesGetUserPic(char n) {
  if (n == 1) EndPhotoRead(false, true);
  if (n < 0 || n > 1 || !S().user_pic_loaded_ok[(int)n]) return nullptr;
  return &S().user_pic[(int)n];
}

char PicturesUserPicOk(char n) {
  if (n == 1) EndPhotoRead(false, true);
  return n >= 0 && n <= 1 ? S().user_pic_loaded_ok[(int)n] : 0;
}

char* PicturesGetPlayerFilename(char side) {
  pic_file_str[0] = 0;
  if (side != 0 && side != 1) return pic_file_str;
  const char* file = "";
  switch (player_type[(int)side]) {
    case PLAYER_TYPE_COMPUTER:
      if (computer_num[(int)side] >= 0 && computer_num[(int)side] < COMP_PLAYERS_NUM)
        snprintf(pic_file_str, sizeof pic_file_str, "%c.tga", 'a' + computer_num[(int)side]);
      return pic_file_str;
    case PLAYER_TYPE_LOCAL:
      if (game_type == GAME_TYPE_TWO_PLAYERS) {
        int user_side = options.two_players.colours_swapped ? 1 : 0;
        file = side == user_side ? options.user.photo_file : options.opponent.photo_file;
      } else {
        file = options.user.photo_file;
      }
      break;
    case PLAYER_TYPE_NET_LOCAL: file = options.user.photo_file; break;
    case PLAYER_TYPE_NET_OPPONENT: file = mp_opp_pic_file; break;
  }
  snprintf(pic_file_str, sizeof pic_file_str, "%.*s", (int)sizeof pic_file_str - 1, file);
  return pic_file_str;
}

void PicturesDrawTollbrook(char reset) {
  _PicturesState& s = S();
  if (reset) {
    s.logo_placed = 0;
    return;
  }
  if (!s.logo.created) return;
  if (!s.logo_placed) {
    s.logo_y = 20;
    s.logo_x = 20;
    if (ComMiscRandChance(3)) s.logo_x = ComMiscRandChance(2) ? 280 : 540;
    s.logo_placed = 1;
  }
  ComGlMiscPrepareFor2D(1);
  const _ComGlBlendingState kept = ComGlMiscKeepBlendingState();
  ComGlMiscEnableBlendingType(1);
  ComGlTexturePositionRatioed(&s.logo, s.logo_x, s.logo_y, 80, 30);
  ComGlTextureDraw(&s.logo);
  ComGlMiscPutBackBlendingState(&kept);
  ComGlMiscRestoreAfter2D();
}

void PicturesReset() {
  EndPhotoRead(true, false);
  S() = {};
  pic_file_str[0] = 0;
  mp_opp_pic_file[0] = 0;
}
