// Letter outlines for the title and the logo: a bold upright face built from
// straight edges and elliptic arcs, 116 units high (y from -58 to 58), from
// x 0 to the returned width. No state.
#pragma once

#include "tools/models/model_outline.h"

// The outline of one of "EILMQRTU"; *width receives its advance without
// spacing. Any other letter gives an empty outline of width 0.
Outline LetterOutline(char letter, double* width);
