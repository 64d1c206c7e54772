// Player pictures; see the header.
//
// State: pictures_state, pic_file_str, mp_opp_pic_file.
#include "game/pictures.h"

#include "core/com_debug.h"
#include "core/com_file.h"
#include "core/com_misc_utils.h"
#include "engine/comp_players.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "graphics/com_gl_misc.h"
#include "mui/mui_picture.h"

#include <cstdio>
#include <cstring>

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

}  // namespace

void PicturesInit() { S() = {}; }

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
  const char* file = PhotoFile(n);
  if (keep && s.user_pic_loaded_ok[(int)n] && std::strcmp(s.user_last_paths[(int)n], file) == 0) return;
  ForgetPhoto(n);
  if (!Exists(file)) return;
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
  if (n < 0 || n > 1 || !S().user_pic_loaded_ok[(int)n]) return nullptr;
  return &S().user_pic[(int)n];
}

char PicturesUserPicOk(char n) { return n >= 0 && n <= 1 ? S().user_pic_loaded_ok[(int)n] : 0; }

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
  S() = {};
  pic_file_str[0] = 0;
  mp_opp_pic_file[0] = 0;
}
