// The game's button textures: the standard parts of the controls and the game's
// own button faces, registered with Mui's texture table each time Mui starts,
// and the lookup hook that answers the names the table does not hold ("bmp_option2",
// "bmp_high") and the disabled faces. The files are TGA pictures in the resource
// folder. State: none.
#pragma once

struct _ComGlDxTexture;

// Pre-3D: TGA files, the loader and the hook.
void ReversiMuiTexturesPre3dInit();
// Registers every standard part, then every named face, in table order.
void ReversiLoadMuiButtons(char);
void ReversiLoadStandardMuiButtons();
void ReversiLoadNormalMuiButtons();
// 2 when the table decides; else the table's answer for the name it stands for.
char ReversiMuiTexturesOverwriteTextureCB(const char* name, char state, _ComGlDxTexture** texture, char* segmented);
