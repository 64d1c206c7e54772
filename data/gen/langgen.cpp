// Build-time generator of the language tables: reads the three UTF-8 sources
// (English, German, French), converts every text to Windows-1252 and writes one
// C++ source with the tables. A character outside Windows-1252, an over-long
// text, an unknown or repeated key or a bad escape fails the build.
//
// Usage: langgen <output.cpp> <server host> <eng.txt> <ger.txt> <fre.txt>
//
// Source lines: "<key><TAB><text>"; blank lines and lines starting with '#' are
// skipped. Keys: a text id (0..514), "list.<name>.<index>" or
// "strs.<name>.<index>". Escapes: \n line break, \t tab, \\ backslash. The token
// @SERVER_HOST@ becomes the maker's web server. Entries not given are empty.
#include "core/com_cp1252.h"
#include "data/lang_layout.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Language {
  std::vector<std::string> texts = std::vector<std::string>(LANG_NUM_TEXTS);
  std::vector<std::vector<std::string>> lists, arrays;
  Language() {
    for (const auto& l : lang_list_layout) lists.emplace_back(l.count);
    for (const auto& a : lang_array_layout) arrays.emplace_back(a.count);
  }
};

std::string where_file;
int where_line = 0;

[[noreturn]] void Fail(const std::string& message) {
  fprintf(stderr, "%s:%d: error: %s\n", where_file.c_str(), where_line, message.c_str());
  exit(1);
}

// Replaces every occurrence of token in text.
void ReplaceAll(std::string& text, const std::string& token, const std::string& value) {
  for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
    text.replace(at, token.size(), value);
}

// The escapes of a UTF-8 source text undone.
std::string Unescape(const std::string& raw) {
  std::string out;
  for (size_t i = 0; i < raw.size(); i++) {
    if (raw[i] != '\\') {
      out += raw[i];
      continue;
    }
    if (++i == raw.size()) Fail("backslash at the end of the line");
    switch (raw[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case '\\': out += '\\'; break;
      default: Fail(std::string("unknown escape \\") + raw[i]);
    }
  }
  return out;
}

// UTF-8 to Windows-1252; any character without a code fails.
std::string ToCp1252(const std::string& utf8) {
  std::string out;
  size_t pos = 0;
  while (pos < utf8.size()) {
    uint32_t ch;
    pos += ComCp1252DecodeUtf8(utf8.data() + pos, utf8.size() - pos, &ch);
    if (ch == COMCP1252_BAD_UTF8) Fail("malformed UTF-8");
    int code = ComCp1252FromUnicode(ch);
    if (code < 0) {
      char hex[16];
      snprintf(hex, sizeof hex, "U+%04X", (unsigned)ch);
      Fail(std::string("character ") + hex + " has no Windows-1252 code");
    }
    if (code == 0) Fail("NUL character");
    out += (char)code;
  }
  return out;
}

int ParseIndex(const std::string& s, int count, const std::string& key) {
  if (s.empty() || s.size() > 4 || s.find_first_not_of("0123456789") != std::string::npos)
    Fail("bad index in key \"" + key + "\"");
  int n = atoi(s.c_str());
  if (n >= count) Fail("index out of range in key \"" + key + "\"");
  return n;
}

// Finds the slot of a key in the language; fails on an unknown key.
std::string* Slot(Language& lang, const std::string& key, size_t* limit) {
  if (key.find_first_not_of("0123456789") == std::string::npos) {
    int id = ParseIndex(key, LANG_NUM_TEXTS, key);
    *limit = LANG_TEXT_SIZE - 1;
    return &lang.texts[id];
  }
  size_t dot1 = key.find('.'), dot2 = key.rfind('.');
  if (dot1 == std::string::npos || dot1 == dot2) Fail("unknown key \"" + key + "\"");
  std::string kind = key.substr(0, dot1), name = key.substr(dot1 + 1, dot2 - dot1 - 1);
  std::string index = key.substr(dot2 + 1);
  if (kind == "list") {
    for (int l = 0; l < LANG_NUM_LISTS; l++)
      if (name == lang_list_layout[l].name) {
        *limit = LANG_LIST_ENTRY_SIZE - 1;
        return &lang.lists[l][ParseIndex(index, lang_list_layout[l].count, key)];
      }
  } else if (kind == "strs") {
    for (int a = 0; a < LANG_NUM_ARRAYS; a++)
      if (name == lang_array_layout[a].name) {
        *limit = lang_array_layout[a].width - 1;
        return &lang.arrays[a][ParseIndex(index, lang_array_layout[a].count, key)];
      }
  }
  Fail("unknown key \"" + key + "\"");
}

Language ReadLanguage(const char* path, const std::string& host) {
  std::ifstream in(path, std::ios::binary);
  where_file = path;
  where_line = 0;
  if (!in) Fail("cannot open the file");
  Language lang;
  std::map<std::string, int> seen;
  std::string line;
  while (std::getline(in, line)) {
    where_line++;
    if (where_line == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    size_t tab = line.find('\t');
    std::string key = line.substr(0, tab);
    std::string raw = tab == std::string::npos ? std::string() : line.substr(tab + 1);
    if (seen.count(key)) Fail("key \"" + key + "\" repeated (first on line " + std::to_string(seen[key]) + ")");
    seen[key] = where_line;
    size_t limit;
    std::string* slot = Slot(lang, key, &limit);
    std::string text = Unescape(raw);
    ReplaceAll(text, "@SERVER_HOST@", host);
    *slot = ToCp1252(text);
    if (slot->size() > limit)
      Fail("text of \"" + key + "\" is " + std::to_string(slot->size()) + " bytes in Windows-1252; at most " +
           std::to_string(limit) + " fit");
  }
  return lang;
}

// A C string literal of Windows-1252 bytes (octal escapes outside printable ASCII).
std::string Literal(const std::string& bytes) {
  std::string out = "\"";
  for (unsigned char c : bytes) {
    if (c == '"' || c == '\\' || c < 0x20 || c >= 0x7F) {
      char esc[8];
      snprintf(esc, sizeof esc, "\\%03o", c);
      out += esc;
    } else {
      out += (char)c;
    }
  }
  return out + "\"";
}

void WriteLanguage(std::ostringstream& out, const Language& lang, int l) {
  std::string pre = lang_prefix[l];
  std::string Pre = pre;
  Pre[0] = (char)(Pre[0] - 'a' + 'A');
  out << "\n// " << pre << "\n";
  out << "static char " << pre << "_text_pool[] =\n";
  std::vector<size_t> offsets;
  size_t offset = 0;
  for (const std::string& t : lang.texts) {
    offsets.push_back(offset);
    out << "    " << Literal(t + std::string(1, '\0')) << "\n";
    offset += t.size() + 1;
  }
  out << "    ;\n";
  out << "extern char* const Lang" << Pre << "Strs[LANG_NUM_TEXTS];\n";
  out << "char* const Lang" << Pre << "Strs[LANG_NUM_TEXTS] = {";
  for (size_t i = 0; i < offsets.size(); i++) out << (i % 8 ? " " : "\n    ") << pre << "_text_pool + " << offsets[i] << ",";
  out << "\n};\n";
  out << "char Lang" << Pre << "ScriptStrs[LANG_SCRIPT_SIZE];\n";
  for (int i = 0; i < LANG_NUM_LISTS; i++) {
    out << "char " << pre << "_" << lang_list_layout[i].name << "_block[" << lang_list_layout[i].count
        << "][LANG_LIST_ENTRY_SIZE] = {";
    for (const std::string& e : lang.lists[i]) out << "\n    " << Literal(e) << ",";
    out << "\n};\n";
  }
  for (int i = 0; i < LANG_NUM_ARRAYS; i++) {
    out << "char " << pre << "_" << lang_array_layout[i].name << "_strs[" << lang_array_layout[i].count << "]["
        << lang_array_layout[i].width << "] = {";
    for (const std::string& e : lang.arrays[i]) out << "\n    " << Literal(e) << ",";
    out << "\n};\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 + LANG_NUM_LANGUAGES) {
    fprintf(stderr, "usage: %s <output.cpp> <server host> <eng.txt> <ger.txt> <fre.txt>\n", argv[0]);
    return 2;
  }
  std::vector<Language> langs;
  for (int l = 0; l < LANG_NUM_LANGUAGES; l++) langs.push_back(ReadLanguage(argv[3 + l], argv[2]));

  std::ostringstream out;
  out << "// Generated at build time from data/texts/ by langgen. Do not edit.\n";
  out << "#include \"data/lang_tables.h\"\n";
  for (int l = 0; l < LANG_NUM_LANGUAGES; l++) WriteLanguage(out, langs[l], l);
  out << "\nconst _LangTables lang_tables[LANG_NUM_LANGUAGES] = {\n";
  for (int l = 0; l < LANG_NUM_LANGUAGES; l++) {
    std::string pre = lang_prefix[l], Pre = pre;
    Pre[0] = (char)(Pre[0] - 'a' + 'A');
    out << "    {Lang" << Pre << "Strs, Lang" << Pre << "ScriptStrs,\n     {";
    for (int i = 0; i < LANG_NUM_LISTS; i++) out << (i ? ", " : "") << pre << "_" << lang_list_layout[i].name << "_block[0]";
    out << "},\n     {";
    for (int i = 0; i < LANG_NUM_ARRAYS; i++) out << (i ? ", " : "") << pre << "_" << lang_array_layout[i].name << "_strs[0]";
    out << "}},\n";
  }
  out << "};\n";

  // Written under a temporary name and renamed, so that a failed run leaves no half file.
  std::string tmp = std::string(argv[1]) + ".tmp";
  FILE* f = fopen(tmp.c_str(), "wb");
  std::string data = out.str();
  if (!f || fwrite(data.data(), 1, data.size(), f) != data.size() || fclose(f) != 0) {
    fprintf(stderr, "langgen: cannot write %s\n", tmp.c_str());
    return 1;
  }
  if (rename(tmp.c_str(), argv[1]) != 0) {
    fprintf(stderr, "langgen: cannot rename %s\n", tmp.c_str());
    return 1;
  }
  return 0;
}
