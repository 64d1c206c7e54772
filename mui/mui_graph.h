// The line graph (type 16), display only. The toolkit's core calls these; they are
// placeholders until the kind is built.
#pragma once

// Clears the 500 records (start-up).
void MuiGraphPre3dInit();
// After the box's dimensions change.
void MuiGraphUpdatePositions(int id);
void MuiGraphDraw(int id);
void MuiGraphLoadTextures();
void MuiGraphReleaseTextures();
