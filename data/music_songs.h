// The six songs of the music rotation: their titles (shown on the Sound screen
// and in the credits, the same in every language) and their module files in
// the resource folder, both by song index 0..5.
#pragma once

#define MUSIC_NUM_SONGS 6
#define MUSIC_SONG_NAME_SIZE 56

extern const char music_song_names[MUSIC_NUM_SONGS][MUSIC_SONG_NAME_SIZE];
extern const char* const music_song_files[MUSIC_NUM_SONGS];
