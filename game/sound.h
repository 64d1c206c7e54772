// Game sounds: the board sound of every turned piece, the menu clicks and the
// matchup sounds, with their settings in the profile's sound block.
#pragma once

// The sound block's defaults.
void SoundSetDefaultOptions();
