// The pie chart (type 15), bar graph (type 14) and progress bar (type 12),: placeholders that do the harmless thing.
// State: none.
#include "mui/mui_charts.h"

#include "core/com_placeholder.h"

void MuiBargraphReset(int) { QM_PLACEHOLDER("MuiBargraphReset"); }
void MuiBargraphDraw(int) { QM_PLACEHOLDER("MuiBargraphDraw"); }
void MuiProgressReset(int) { QM_PLACEHOLDER("MuiProgressReset"); }
void MuiProgressDraw(int) { QM_PLACEHOLDER("MuiProgressDraw"); }
void MuiProgressLoadTextures() { QM_PLACEHOLDER("MuiProgressLoadTextures"); }
void MuiProgressReleaseTextures() { QM_PLACEHOLDER("MuiProgressReleaseTextures"); }
void MuiPiePre3dInit() { QM_PLACEHOLDER("MuiPiePre3dInit"); }
void MuiPieUpdatePositions(int) { QM_PLACEHOLDER("MuiPieUpdatePositions"); }
void MuiPieDraw(int) { QM_PLACEHOLDER("MuiPieDraw"); }
void MuiPieLoadTextures() { QM_PLACEHOLDER("MuiPieLoadTextures"); }
void MuiPieReleaseTextures() { QM_PLACEHOLDER("MuiPieReleaseTextures"); }
