// The shape of the language tables: how many texts, the choice lists with their
// entry counts and the fixed-width string arrays. Shared by the text module, the
// build's text generator and the tests. No state.
#pragma once

#define LANG_NUM_LANGUAGES 3   // 0 English, 1 German, 2 French
#define LANG_NUM_TEXTS 515     // text ids 0..514
#define LANG_TEXT_SIZE 2048    // bytes per text, NUL included
#define LANG_SCRIPT_SIZE 4096  // bytes of the one script text per language
#define LANG_NUM_LISTS 24
#define LANG_LIST_ENTRY_SIZE 512
#define LANG_NUM_ARRAYS 6
#define LANG_PRODUCT_NAME "Quillmere"

// Choice lists, by number (ListBlock).
enum {
  LIST_NO_YES, LIST_OFF_ON, LIST_GRAPHICS_MODE, LIST_GR_PIECE_RES, LIST_GR_SHOW_TITLE,
  LIST_FLIP_TYPE, LIST_THROB_TYPE, LIST_PLAYER12, LIST_CONTROLS, LIST_SOLID,
  LIST_COMP_DIFF, LIST_PIECE_ALIGN, LIST_BLACK_WHITE, LIST_STATSBAR, LIST_TOP_BOTTOM,
  LIST_POS3, LIST_COMP_CURSOR, LIST_GRID_CURSOR, LIST_MP_COLOURS, LIST_SOUND_SYSTEM,
  LIST_BOARD_TYPE, LIST_HOLDER_LAYOUT, LIST_PIECE_TAKE, LIST_POWER,
};

// String arrays, by number (ListString).
enum { STRS_BLACK_WHITE, STRS_NTH, STRS_GAME_TYPE, STRS_MONTH, STRS_CREDIT, STRS_DEFAULT_BOARD };

struct _LangListLayout {
  const char* name;
  int count;
};

struct _LangArrayLayout {
  const char* name;
  int width;  // bytes per entry, NUL included
  int count;
};

inline constexpr _LangListLayout lang_list_layout[LANG_NUM_LISTS] = {
    {"no_yes", 2},        {"off_on", 2},      {"graphics_mode", 3}, {"gr_piece_res", 3},
    {"gr_show_title", 3}, {"flip_type", 2},   {"throb_type", 3},    {"player12", 2},
    {"controls", 4},      {"solid", 2},       {"comp_diff", 4},     {"piece_align", 3},
    {"black_white", 2},   {"statsbar", 3},    {"top_bottom", 2},    {"pos3", 3},
    {"comp_cursor", 3},   {"grid_cursor", 3}, {"mp_colours", 4},    {"sound_system", 3},
    {"board_type", 10},   {"holder_layout", 7}, {"piece_take", 6},  {"power", 5},
};

inline constexpr _LangArrayLayout lang_array_layout[LANG_NUM_ARRAYS] = {
    {"black_white", 15, 2}, {"nth", 15, 10},    {"game_type", 30, 8},
    {"month", 20, 13},      {"credit", 128, 40}, {"default_board", 30, 7},
};

inline constexpr const char* lang_prefix[LANG_NUM_LANGUAGES] = {"eng", "ger", "fre"};
