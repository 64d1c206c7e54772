// Background music: a rotation of six modules, with the settings and the
// remembered song positions in the profile's music block.
#pragma once

// The music block's defaults.
void MusicSetDefaultOptions();
