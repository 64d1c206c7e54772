// Entry k of a choice list of the current language, "" when there is none.
#pragma once

#include "core/com_text.h"

inline const char* GameListEntry(int list, int k) {
  const char* block = ListBlock(list);
  return block ? block + k * 512 : "";
}
