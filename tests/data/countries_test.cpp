// The country table: its size, order, codes, the Windows-1252 spelling of the
// Åland entry and the two names longer than the profile's country field.
#include "data/countries.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

const _CountryInfo* Find(const char* code) {
  for (const _CountryInfo& c : country_infos)
    if (std::strcmp(c.code, code) == 0) return &c;
  return nullptr;
}

TEST(Countries, TableOf240InAlphabeticalOrderWithUniqueCodes) {
  EXPECT_STREQ(country_infos[0].name, "Afghanistan");
  EXPECT_STREQ(country_infos[COUNTRY_NUM_INFOS - 1].name, "Zimbabwe");
  std::set<std::string> codes;
  for (int i = 0; i < COUNTRY_NUM_INFOS; i++) {
    const _CountryInfo& c = country_infos[i];
    EXPECT_EQ(std::strlen(c.code), 2u) << i;
    EXPECT_TRUE(codes.insert(c.code).second) << c.code;
    if (i > 0 && i != 1 && i != 2) {  // Åland sorts as "Aland"
      std::string a = country_infos[i - 1].name, b = c.name;
      for (std::string* s : {&a, &b})
        for (char& ch : *s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      EXPECT_LT(a, b) << i;
    }
  }
  // The withdrawn codes of the time are there; later ones are not.
  EXPECT_NE(Find("CS"), nullptr);
  EXPECT_NE(Find("AN"), nullptr);
  for (const char* later : {"RS", "ME", "SS", "CW", "SX", "BQ", "BL", "MF", "GG", "JE", "IM"})
    EXPECT_EQ(Find(later), nullptr) << later;
}

TEST(Countries, NamesAsTheListSpellsThem) {
  EXPECT_STREQ(Find("AX")->name, "\xC5land Islands");
  EXPECT_STREQ(Find("CI")->name, "Cote D'IVOIRE");
  EXPECT_STREQ(Find("GW")->name, "Guinea-BISSAU");
  EXPECT_STREQ(Find("TL")->name, "Timor-LESTE");
  EXPECT_STREQ(Find("FR")->name, "France");
  EXPECT_STREQ(Find("IT")->name, "Italy");
  // Only these two do not fit the profile's 40-byte country field.
  for (const _CountryInfo& c : country_infos) {
    const size_t n = std::strlen(c.name);
    if (std::strcmp(c.code, "MK") == 0)
      EXPECT_EQ(n, 42u);
    else if (std::strcmp(c.code, "GS") == 0)
      EXPECT_EQ(n, 44u);
    else
      EXPECT_LT(n, 40u) << c.code;
  }
}

}  // namespace
