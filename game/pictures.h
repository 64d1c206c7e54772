// Player pictures: the 24 computer opponents' pictures ("a.bmp" to "x.bmp"),
// the user's photo and the second player's (or the network opponent's) photo
// as textures, put on the picture boxes of the set-up, ladder, league and
// network screens and handed to the scene for each side; the picture file of
// each side, which saved games carry; and the maker's small logo over the demo.
// A picture whose file is missing or unreadable stays empty: boxes then show no
// picture and the scene skips it.
//
// The network opponent's photo comes from outside: it is read at a reduced
// scale (at most COM_GL_MAX_PHOTO_SIDE a side) on a worker thread, one read at
// a time, and the main thread uploads it at its next look at photo 1 once read.
//
// State: pictures_state (the textures, the photos' flags and paths, the logo's
// place), pic_file_str (the last name answered), mp_opp_pic_file, which the
// network layer writes when the opponent's picture arrives, and the read under
// way. Textures live with the GL context: loaded by PicturesLoadAll, released
// with the graphics.
#pragma once

#include "graphics/com_gl_texture.h"

#include <cstdint>

#define PICTURES_NUM_COMP 24
#define PICTURES_LOGO_FILE "Tollbrook.bmp"

// The path of the picture last received from the network opponent.
extern char mp_opp_pic_file[1024];

struct _PicturesState {
  _ComGlDxTexture comp_opp_pic[PICTURES_NUM_COMP] = {};
  _ComGlDxTexture user_pic[2] = {};
  uint8_t user_pic_loaded_ok[2] = {};
  char user_last_paths[2][1024] = {};
  _ComGlDxTexture logo = {};
  uint8_t logo_placed = 0;  // 0 after a reset: the next call chooses the corner
  int logo_x = 20, logo_y = 20;
};
extern _PicturesState pictures_state;

// Start-up, before the graphics exist: every texture record, flag and path cleared.
void PicturesInit();
// With the graphics: the opponents' pictures (alpha from the brightness, then
// 0.4 all over), photo 0 and the logo.
void PicturesLoadAll();
// Releases every texture and clears both photos' flags and paths.
void PicturesFreeAll();
void PicturesExit();
// Loads photo n (0 the user's, 1 the second local player's in a Two Players
// game, else the network opponent's) from its file by extension; with keep a
// photo already loaded from that file stays as it is. The opponent's photo is
// only started here (see above); while one is being read a new load of it is
// ignored.
void PicturesReloadUserPhoto(char n, char keep);
// 1 while the network opponent's photo is being read.
char PicturesPhotoLoading();
// What reads the opponent's photo on the worker (tests hold it there); null
// puts back the photo reader.
using PicturesPhotoReader = char (*)(const char* file, _ComGlTextureImage* image);
void PicturesSetPhotoReader(PicturesPhotoReader reader);
// Computer opponent i's picture on a box; -1, or a picture that is not loaded,
// removes the box's picture.
void PicturesLoadCompOpponentToButton(int i, int box);
// Photo n on a box, or no picture when it is not loaded. This, PicturesGetUserPic
// and PicturesUserPicOk take over a finished read of photo 1 first (main thread).
void PicturesLoadUserPhotoToButton(char n, int box);
// The picture of computer opponent i (0..23) when it was created, else null.
_ComGlDxTexture* PicturesGetCompPic(int i);
// Photo n when it is loaded, else null.
_ComGlDxTexture* PicturesGetUserPic(char n);
char PicturesUserPicOk(char n);

// The picture file of side 0 or 1 by its player type: a computer's "a.tga" to
// "x.tga" (resource folder), a local player's photo file from the profile (in a
// Two Players game the user's for the side the user plays, the opponent copy's
// for the other), the network opponent's received picture; "" otherwise. The
// result lives in a buffer of this module until the next call.
char* PicturesGetPlayerFilename(char side);

// The maker's logo over the demo screen: with reset (a demo starts) its corner
// is chosen anew on the next call; without, it is drawn there.
void PicturesDrawTollbrook(char reset);

// Back to the start values without releasing anything (tests).
void PicturesReset();
