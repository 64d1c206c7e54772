// The game's callbacks of the platform shell: start-up, ticks, renders, exit.
#pragma once

// 1 once the 3D scene has been set up.
char GameIs3dSetup();
