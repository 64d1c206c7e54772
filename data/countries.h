// The country table of the new-user window: 240 entries of a name (Windows-1252,
// mixed case, at most 63 characters) and its two-letter ISO 3166-1 code, in
// alphabetical order of name.
#pragma once

struct _CountryInfo {
  char name[64];
  char code[4];
};
static_assert(sizeof(_CountryInfo) == 68);

constexpr int COUNTRY_NUM_INFOS = 240;
extern const _CountryInfo country_infos[COUNTRY_NUM_INFOS];
