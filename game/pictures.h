// Player pictures: the computer opponents' pictures and the players' photos,
// kept as textures for the buttons of the set-up screens and for the scene.
#pragma once

#include "graphics/com_gl_texture.h"

// The picture of computer opponent i (0..23) when it was created, else null.
_ComGlDxTexture* PicturesGetCompPic(int i);
// Photo n (0 the user's, 1 the second local player's or the network
// opponent's) when it is loaded, else null.
_ComGlDxTexture* PicturesGetUserPic(char n);
