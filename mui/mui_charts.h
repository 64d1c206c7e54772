// The pie chart (type 15), bar graph (type 14) and progress bar (type 12),
// display only. The toolkit's core calls these; they are
// placeholders until the kind is built.
#pragma once

void MuiBargraphReset(int id);
void MuiBargraphDraw(int id);
void MuiProgressReset(int id);
void MuiProgressDraw(int id);
void MuiProgressLoadTextures();
void MuiProgressReleaseTextures();
// Clears the 500 records (start-up).
void MuiPiePre3dInit();
// After the box's dimensions change.
void MuiPieUpdatePositions(int id);
void MuiPieDraw(int id);
void MuiPieLoadTextures();
void MuiPieReleaseTextures();
