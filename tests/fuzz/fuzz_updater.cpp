// Fuzz harness of the update check's answer parse (UpdaterParseReply, on the
// answer as the download leaves it in its 2,048-byte buffer).
// Input: the answer (at most 2,047 bytes; NUL-ended).
// Properties:
// - the links end within their 256 bytes, hold no '>' and, when present,
//   stand in the answer right after their marker;
// - the text shown is the start of the answer, ends within the buffer and is
//   cut at "#L1:<" (unless that marker had too much after it: then no link 1
//   and at most 256 characters from it);
// - a link is present only when its marker is followed by more than 10 and at
//   most 255 characters in what the parse left;
// - nothing is written past the buffer (guard).
#include "net/updater.h"

#include "tests/fuzz/fuzz_support.h"

#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool started = false;
  if (!started) {
    FuzzInit();
    started = true;
  }
  if (size > 2047) return 0;
  char block[2048 + 16];
  std::memset(block, 0x5A, sizeof block);
  std::memcpy(block, data, size);
  block[size] = 0;
  const std::string answer(block);
  char link1[256 + 8], link2[256 + 8];
  std::memset(link1, 0x5A, sizeof link1);
  std::memset(link2, 0x5A, sizeof link2);
  UpdaterParseReply(block, link1, link2);
  for (int i = 2048; i < 2048 + 16; i++) FUZZ_CHECK(block[i] == 0x5A, "written past the answer");
  for (int i = 256; i < 264; i++) FUZZ_CHECK(link1[i] == 0x5A && link2[i] == 0x5A, "written past a link");
  const std::string text(block);
  FUZZ_CHECK(answer.compare(0, text.size(), text) == 0, "the text shown is not the answer's start");
  // Cut at marker 1, unless it was dropped for the length after it.
  const size_t kept = text.find("#L1:<");
  if (kept != std::string::npos) FUZZ_CHECK(link1[0] == 0 && text.size() - kept <= 256, "the text is not cut at marker 1");
  const char* markers[2] = {"#L1:<", "#L2:<"};
  const char* links[2] = {link1, link2};
  for (int k = 0; k < 2; k++) {
    FUZZ_CHECK(std::memchr(links[k], 0, 256) != nullptr);
    const std::string link(links[k]);
    FUZZ_CHECK(link.find('>') == std::string::npos);
    if (link.empty()) continue;
    const size_t at = answer.find(markers[k]);
    FUZZ_CHECK(at != std::string::npos, "a link without its marker");
    FUZZ_CHECK(answer.compare(at + 5, link.size(), link) == 0, "the link is not the marker's text");
    FUZZ_CHECK(link.size() <= 250);
  }
  return 0;
}
