// Language texts and choice lists: the text of an id in the current language,
// the choice lists (512-byte entries) and the fixed-width string arrays, and the
// retitling of the product name. All texts are Windows-1252. State: the current
// language.
#pragma once

#include "data/lang_layout.h"

// 0 English, 1 German, 2 French; 0 at program start.
extern unsigned char current_language;

// Sets the current language (0..2) and returns 1; another id is logged and
// returns 0, leaving the language unchanged.
char LangSetCurrentLanguage(signed char id);
int LangGetCurrentLanguage();
int LangGetNumLanguages();
// The language's own name for index 0..2 ("English", "Deutsch", "Français") in one
// buffer that the next call overwrites; sets *id to the index. Another index gives
// "" and sets *id to 0.
const char* LangGetLanguageEntry(int index, int* id);
// "Eng", "Ger" or "Fre" for the current language.
const char* LangGetCurrentShortName();

// The text of id in the current language; "" for an id outside 0..514 (logged)
// or a current language outside 0..2.
char* LT(unsigned int id);
// The script text of the current language (only id 0 exists; another is logged
// and gives "").
char* LangGetScriptTextPointer(unsigned int id);
// The first 512-byte entry of choice list `list` (entry k at k * 512); null for a
// list outside 0..23 (logged) or a current language outside 0..2.
char* ListBlock(int list);
// Entry `index` of string array `array`; null for an array outside 0..5 (logged)
// or a current language outside 0..2; "" for an index outside the array (logged).
char* ListString(int array, int index);

// Replaces the product name by title (of the same length) in every text and
// script text of every language; 0 when title is null or of another length.
char LangParseTitle(const char* title);
// Replaces up to five occurrences of the product name in text by title, in place.
void LangDoParseTitle(char* text, const char* title);
