// The GL menu bar drawn over the top of the 3D view. The program creates no
// menu bar, so it is always off.
#pragma once

// Window pixels the bar covers at the top while it is shown; 0 when it is off.
int ComMenuGetMenuBarScreenHeight();
