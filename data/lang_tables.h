// The language tables that the build generates from the UTF-8 sources in
// data/texts/: per language the texts by id, the script text, the choice lists
// and the string arrays, all Windows-1252 and writable (retitling rewrites the
// texts in place). Read through core/com_text.h.
#pragma once

#include "data/lang_layout.h"

struct _LangTables {
  char* const* texts;                  // LANG_NUM_TEXTS texts, each NUL-terminated
  char* script;                        // LANG_SCRIPT_SIZE bytes
  char* lists[LANG_NUM_LISTS];         // first entry of each choice list
  char* arrays[LANG_NUM_ARRAYS];       // first entry of each string array
};

// Indexed by language: 0 English, 1 German, 2 French.
extern const _LangTables lang_tables[LANG_NUM_LANGUAGES];
