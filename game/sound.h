// Game sounds: the board sound of every turned piece, the menu clicks and the
// matchup sounds, with their settings in the profile's sound block.
#pragma once

#include "core/com_math.h"

// The sound block's defaults.
void SoundSetDefaultOptions();
// Called when a move is taken, with the centre of its square (null for none);
// plays nothing.
void SoundPlayMove(_Vector3d* pos);
