// Pictures laid over boxes. The toolkit's core calls these; they are
// placeholders until the kind is built.
#pragma once

void MuiPictureDraw(int id);
// Clears the 500 records (start-up).
void MuiPicturePre3dInit();
// Detaches every picture (exit).
void MuiPictureRemoveAll();
