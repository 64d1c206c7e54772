// The game's calls that the set-up and in-game screens make before the game
// callbacks and the player pictures have them: play begins or resumes, the
// menus close, and the pictures go onto the screens' photo boxes.
#pragma once

// Play begins or resumes: the menus close, the logo stops, a camera glide
// ends, and the mover's clock starts.
void GameBeginGame();
// The menus close.
void GameLeaveMenus();
// The picture of computer i (0..23) onto box; -1 removes it.
void PicturesLoadCompOpponentToButton(int i, int box);
// Photo n (0 the user's, 1 the second player's) onto box.
void PicturesLoadUserPhotoToButton(char n, int box);
// Loads photo n again from its file (with keep, not when it is loaded already).
void PicturesReloadUserPhoto(char n, char keep);
