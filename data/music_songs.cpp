// The songs' titles and files. No state.
#include "data/music_songs.h"

// A title holds at most 55 characters, since its terminating NUL shares the row.
const char music_song_names[MUSIC_NUM_SONGS][MUSIC_SONG_NAME_SIZE] = {
    "Green Felt Overture", "Corner Stones", "The Quiet Flip", "Sixty-Four Squares", "Black Tide, White Tide",
    "Last Move Waltz",
};

// Keep the order of music_song_names; an omitted entry still compiles, leaving a null pointer
// last.
const char* const music_song_files[MUSIC_NUM_SONGS] = {
    "GreenFeltOverture.xm", "CornerStones.xm", "TheQuietFlip.xm", "SixtyFourSquares.xm", "BlackTideWhiteTide.xm",
    "LastMoveWaltz.xm",
};
