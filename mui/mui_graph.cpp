// The line graph (type 16), display only: placeholders that do the harmless thing.
// State: none.
#include "mui/mui_graph.h"

#include "core/com_placeholder.h"

void MuiGraphPre3dInit() { QM_PLACEHOLDER("MuiGraphPre3dInit"); }
void MuiGraphUpdatePositions(int) { QM_PLACEHOLDER("MuiGraphUpdatePositions"); }
void MuiGraphDraw(int) { QM_PLACEHOLDER("MuiGraphDraw"); }
void MuiGraphLoadTextures() { QM_PLACEHOLDER("MuiGraphLoadTextures"); }
void MuiGraphReleaseTextures() { QM_PLACEHOLDER("MuiGraphReleaseTextures"); }
