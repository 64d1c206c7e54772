// The network player's details block, sent to the opponent and kept in the
// profile record. Owned by the network game; the layout is part of the profile
// file format and of the peer message.
#pragma once

#include <cstddef>
#include <cstdint>

// Colour choices of the details block.
enum { MP_COLOUR_BLACK = 0, MP_COLOUR_WHITE, MP_COLOUR_ALTERNATE, MP_COLOUR_DONT_CARE };

struct _MpPlayerDetails {
  char first_name[18];
  char last_name[18];
  uint8_t colour_choice;    // 0 black, 1 white, 2 alternate, 3 don't care
  uint8_t game_type;        // board type 0..9
  uint8_t allow_chat;
  uint8_t show_my_cursor;   // the opponent may see this player's cursor
  uint8_t show_opp_cursor;
  uint8_t show_pictures;
};

static_assert(sizeof(_MpPlayerDetails) == 42);
static_assert(offsetof(_MpPlayerDetails, last_name) == 18);
static_assert(offsetof(_MpPlayerDetails, colour_choice) == 36);
static_assert(offsetof(_MpPlayerDetails, game_type) == 37);
static_assert(offsetof(_MpPlayerDetails, allow_chat) == 38);
static_assert(offsetof(_MpPlayerDetails, show_my_cursor) == 39);
static_assert(offsetof(_MpPlayerDetails, show_opp_cursor) == 40);
static_assert(offsetof(_MpPlayerDetails, show_pictures) == 41);
