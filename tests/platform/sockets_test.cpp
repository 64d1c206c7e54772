// The sockets' and the resolver's interface: dotted addresses, the errors the
// callers tell apart, look-ups, and a loopback connection refused.
#include "platform/plat_sockets.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>

namespace {

TEST(PlatSockets, DottedAddressesReadAndWritten) {
  struct Case {
    const char* text;
    char ok;
    uint32_t address;
  };
  const Case cases[] = {
      {"127.0.0.1", 1, 0x7f000001u}, {"192.168.1.20", 1, 0xc0a80114u}, {"255.255.255.255", 1, 0xffffffffu},
      {"256.0.0.1", 0, 0},           {"example.org", 0, 0},             {"", 0, 0},
  };
  for (const Case& c : cases) {
    uint32_t address = 0;
    EXPECT_EQ(PlatIpv4Parse(c.text, &address), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(address, c.address) << c.text;
    char text[16];
    PlatIpv4Format(address, text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
  uint32_t address = 0;
  EXPECT_EQ(PlatIpv4Parse(nullptr, &address), 0);
}

TEST(PlatSockets, ErrorsSortedIntoTheKindsCallersTellApart) {
  const struct {
    int error, kind;
  } cases[] = {
      {EAGAIN, PLAT_SOCKET_ERROR_WOULD_BLOCK},      {EWOULDBLOCK, PLAT_SOCKET_ERROR_WOULD_BLOCK},
      {EINPROGRESS, PLAT_SOCKET_ERROR_IN_PROGRESS}, {EADDRINUSE, PLAT_SOCKET_ERROR_IN_USE},
      {EISCONN, PLAT_SOCKET_ERROR_IN_USE},          {EHOSTDOWN, PLAT_SOCKET_ERROR_HOST_DOWN},
      {EHOSTUNREACH, PLAT_SOCKET_ERROR_UNREACHABLE}, {ECONNREFUSED, PLAT_SOCKET_ERROR_REFUSED},
      {ECONNRESET, PLAT_SOCKET_ERROR_OTHER},
  };
  for (const auto& c : cases) EXPECT_EQ(PlatSocketErrorKind(c.error), c.kind) << c.error;
  EXPECT_STREQ(PlatSocketErrorText(ECONNREFUSED), std::strerror(ECONNREFUSED));
}

TEST(PlatSockets, TheLoopbackNameResolves) {
  uint32_t found[8];
  int count = 0;
  ASSERT_EQ(PlatResolve("localhost", found, 8, &count), PLAT_RESOLVE_OK);
  ASSERT_GE(count, 1);
  EXPECT_EQ(found[0] >> 24, 127u);
  EXPECT_EQ(PlatResolve("no-such-host.invalid", found, 8, &count), PLAT_RESOLVE_NOT_FOUND);
  EXPECT_EQ(count, 0);
  char name[256];
  EXPECT_EQ(PlatHostName(name, sizeof name), 1);
  EXPECT_GT(std::strlen(name), 0u);
}

TEST(PlatSockets, AClosedLoopbackPortRefuses) {
  int error = 0;
  const int client = PlatSocketOpen(&error);
  ASSERT_GE(client, 0) << PlatSocketErrorText(error);
  // Port 1 is closed on any test machine: the refusal comes now or as the
  // background connection's error.
  int why = PlatSocketConnect(client, 0x7f000001u, 1);
  if (PlatSocketErrorKind(why) == PLAT_SOCKET_ERROR_IN_PROGRESS) {
    for (int i = 0; i < 200 && !PlatSocketReady(client, 1, &error); i++)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    why = PlatSocketPendingError(client);
  }
  EXPECT_EQ(PlatSocketErrorKind(why), PLAT_SOCKET_ERROR_REFUSED) << PlatSocketErrorText(why);
  PlatSocketClose(client);
}

}  // namespace
