// Player pictures: the picture file of each side, which saved games carry.
//
// State: pic_file_str, the last name answered; mp_opp_pic_file, which the
// network layer writes when the opponent's picture arrives.
#pragma once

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
