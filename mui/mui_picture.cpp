// Pictures laid over boxes: placeholders that do the harmless thing.
// State: none.
#include "mui/mui_picture.h"

#include "core/com_placeholder.h"

void MuiPictureDraw(int) { QM_PLACEHOLDER("MuiPictureDraw"); }
void MuiPicturePre3dInit() { QM_PLACEHOLDER("MuiPicturePre3dInit"); }
void MuiPictureRemoveAll() { QM_PLACEHOLDER("MuiPictureRemoveAll"); }
