// Player pictures: the picture file of each side, which saved games carry, and
// the computer opponents' pictures and the players' photos as textures for the
// buttons of the set-up screens and for the scene.
//
// State: pic_file_str, the last name answered; mp_opp_pic_file, which the
// network layer writes when the opponent's picture arrives.
#pragma once

#include "graphics/com_gl_texture.h"

// The path of the picture last received from the network opponent.
extern char mp_opp_pic_file[1024];

// The picture file of side 0 or 1 by its player type: a computer's "a.tga" to
// "x.tga" (resource folder), a local player's photo file from the profile (in a
// Two Players game the user's for the side the user plays, the opponent copy's
// for the other), the network opponent's received picture; "" otherwise. The
// result lives in a buffer of this module until the next call.
char* PicturesGetPlayerFilename(char side);

// The maker's logo over the demo screen: with reset (a demo starts) its corner
// is chosen anew; without, it is drawn there.
void PicturesDrawTollbrook(char reset);

// The picture of computer opponent i (0..23) when it was created, else null.
_ComGlDxTexture* PicturesGetCompPic(int i);
// Photo n (0 the user's, 1 the second local player's or the network
// opponent's) when it is loaded, else null.
_ComGlDxTexture* PicturesGetUserPic(char n);
