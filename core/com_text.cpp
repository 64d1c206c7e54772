// Language texts and choice lists over the tables that the build generates
// (data/lang_tables.h). State: `current_language` and the buffer of the language
// name.
#include "core/com_text.h"

#include "core/com_debug.h"
#include "data/lang_tables.h"

#include <cstring>

// Finds a text in two steps: the current language picks one generated table set, and the id or
// index picks a place in it. Texts and list entries are handed out as pointers into those writable
// tables, so a retitle also shows through pointers fetched earlier. The language is a plain global
// that other code can set directly, so each lookup tests its range again.
unsigned char current_language = 0;

namespace {

// Nine bytes fit the longest name, "Français": eight Windows-1252 characters and the terminator.
char language_name[9];
char empty_text[1];  // handed out for refused ids; nobody writes into it

const _LangTables* CurrentTables() {
  return current_language < LANG_NUM_LANGUAGES ? &lang_tables[current_language] : nullptr;
}

char* EmptyText() {
  empty_text[0] = 0;
  return empty_text;
}

}  // namespace

char LangSetCurrentLanguage(signed char id) {
  if (id < 0 || id >= LANG_NUM_LANGUAGES) {
    DebugError("LangSetCurrentLanguage", "Invalid language id %d", id);
    return 0;
  }
  current_language = (unsigned char)id;
  return 1;
}

int LangGetCurrentLanguage() { return current_language; }

int LangGetNumLanguages() { return LANG_NUM_LANGUAGES; }

const char* LangGetLanguageEntry(int index, int* id) {
  // The literal is split after \xE7 because a hex escape takes in all hex digits that follow, and
  // "a" is one.
  static const char* const names[LANG_NUM_LANGUAGES] = {"English", "Deutsch", "Fran\xE7" "ais"};
  if (index < 0 || index >= LANG_NUM_LANGUAGES) {
    language_name[0] = 0;
    if (id) *id = 0;
    return language_name;
  }
  strcpy(language_name, names[index]);
  if (id) *id = index;
  return language_name;
}

const char* LangGetCurrentShortName() {
  static const char* const names[LANG_NUM_LANGUAGES] = {"Eng", "Ger", "Fre"};
  return current_language < LANG_NUM_LANGUAGES ? names[current_language] : "";
}

char* LT(unsigned int id) {
  const _LangTables* t = CurrentTables();
  if (!t) return EmptyText();
  if (id >= LANG_NUM_TEXTS) {
    DebugError("LT", "Invalid text id %u", id);
    return EmptyText();
  }
  return t->texts[id];
}

char* LangGetScriptTextPointer(unsigned int id) {
  const _LangTables* t = CurrentTables();
  if (!t) return EmptyText();
  if (id != 0) {
    DebugError("LangGetScriptTextPointer", "Invalid script text id %u", id);
    return EmptyText();
  }
  return t->script;
}

char* ListBlock(int list) {
  if (list < 0 || list >= LANG_NUM_LISTS) {
    DebugError("ListsBlock", "Unknown list: %d", list);
    return nullptr;
  }
  const _LangTables* t = CurrentTables();
  return t ? t->lists[list] : nullptr;
}

char* ListString(int array, int index) {
  if (array < 0 || array >= LANG_NUM_ARRAYS) {
    DebugError("ListsString", "Unknown array: %d", array);
    return nullptr;
  }
  const _LangTables* t = CurrentTables();
  if (!t) return nullptr;
  if (index < 0 || index >= lang_array_layout[array].count) {
    DebugError("ListsString", "Invalid index %d in array %d", index, array);
    return EmptyText();
  }
  // Entries lie end to end at a fixed width: with width 64, index 3 starts at byte 192.
  return t->arrays[array] + index * lang_array_layout[array].width;
}

void LangDoParseTitle(char* text, const char* title) {
  const size_t len = sizeof(LANG_PRODUCT_NAME) - 1;
  if (!text || !title || strlen(title) != len || strlen(text) < len) return;
  // Each search starts again at the front of the text, so a title equal to the product name would
  // be found forever without the limit. Equal lengths let the copy leave the rest of the text in
  // place.
  for (int n = 0; n < 5; n++) {
    char* at = strstr(text, LANG_PRODUCT_NAME);
    if (!at) return;
    memcpy(at, title, len);
  }
}

char LangParseTitle(const char* title) {
  if (!title || strlen(title) != sizeof(LANG_PRODUCT_NAME) - 1) return 0;
  // All languages are retitled at once, so a later language switch needs no new pass; choice lists
  // and string arrays are not touched.
  for (int id = 0; id < LANG_NUM_TEXTS; id++)
    for (int l = 0; l < LANG_NUM_LANGUAGES; l++) LangDoParseTitle(lang_tables[l].texts[id], title);
  for (int l = 0; l < LANG_NUM_LANGUAGES; l++) LangDoParseTitle(lang_tables[l].script, title);
  return 1;
}
