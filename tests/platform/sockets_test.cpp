// The sockets' and the resolver's interface: dotted addresses, the errors the
// callers tell apart, look-ups, and loopback connections refused and made.
#include "platform/plat_sockets.h"
#include "tests/support/loopback_http.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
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
    // For refused text only the return value is checked; what is left in address is not part of
    // the test.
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
  // EAGAIN and EWOULDBLOCK are the same number on some systems and differ on others, so both are
  // listed. EISCONN shares a kind with EADDRINUSE, and ECONNRESET stands for the errors with no
  // kind of their own.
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
  // Only the first part is compared, as the whole 127 block is loopback.
  EXPECT_EQ(found[0] >> 24, 127u);
  // The .invalid domain is reserved and never resolves. The count must go back to 0, because found
  // still holds the addresses of the look-up before.
  EXPECT_EQ(PlatResolve("no-such-host.invalid", found, 8, &count), PLAT_RESOLVE_NOT_FOUND);
  EXPECT_EQ(count, 0);
  char name[256];
  EXPECT_EQ(PlatHostName(name, sizeof name), 1);
  EXPECT_GT(std::strlen(name), 0u);
}

// The machine's own addresses, as a host offers them to others: the loopback
// is never one of them.
TEST(PlatSockets, InterfaceAddressesLeaveOutTheLoopback) {
  uint32_t found[16] = {};
  const int n = PlatInterfaceAddresses(found, 16);
  // Zero is a valid answer: a machine may have no interface besides the loopback.
  ASSERT_GE(n, 0);
  ASSERT_LE(n, 16);
  for (int i = 0; i < n; i++) EXPECT_NE(found[i] >> 24, 127u) << std::hex << found[i];
  EXPECT_EQ(PlatInterfaceAddresses(found, 0), 0);
}

// Waits up to two seconds for the socket to be readable (writable with write).
bool WaitReady(int socket, char write) {
  // Needed by the call but not passed on; callers that want the reason ask PlatSocketPendingError
  // afterwards.
  int error = 0;
  for (int i = 0; i < 200; i++) {
    if (PlatSocketReady(socket, write, &error)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Nothing listens on the unused port, so the connection has to be refused rather than time out.
TEST(PlatSockets, AClosedLoopbackPortRefuses) {
  int error = 0;
  const int client = PlatSocketOpen(&error);
  ASSERT_GE(client, 0) << PlatSocketErrorText(error);
  // The refusal comes now or as the background connection's error.
  int why = PlatSocketConnect(client, 0x7f000001u, static_cast<uint16_t>(LoopbackHttpServer::UnusedPort()));
  // Sockets here do not block, so a connection may still be under way when the call returns. It
  // turns writable once decided, for failure as well as success, and only the pending error tells
  // which.
  if (PlatSocketErrorKind(why) == PLAT_SOCKET_ERROR_IN_PROGRESS) {
    WaitReady(client, 1);
    why = PlatSocketPendingError(client);
  }
  EXPECT_EQ(PlatSocketErrorKind(why), PLAT_SOCKET_ERROR_REFUSED) << PlatSocketErrorText(why);
  PlatSocketClose(client);
}

// A listener on a free port takes one connection; bytes travel both ways; the
// port cannot be bound twice; a closed peer reads as 0.
TEST(PlatSockets, AListenerTakesAConnectionAndBytesTravel) {
  const uint16_t port = static_cast<uint16_t>(LoopbackHttpServer::UnusedPort());
  int error = 0;
  const int listener = PlatSocketOpen(&error);
  ASSERT_GE(listener, 0);
  // Address reuse has to be set before the bind to have an effect on it. It does not open the port
  // to the second socket below.
  EXPECT_EQ(PlatSocketReuseAddress(listener), 1);
  ASSERT_EQ(PlatSocketBindAny(listener, port), 0);
  ASSERT_EQ(PlatSocketListen(listener, 1), 0);
  const int second = PlatSocketOpen(&error);
  EXPECT_EQ(PlatSocketErrorKind(PlatSocketBindAny(second, port)), PLAT_SOCKET_ERROR_IN_USE);
  PlatSocketClose(second);

  const int client = PlatSocketOpen(&error);
  const int why = PlatSocketConnect(client, 0x7f000001u, port);
  // Both outcomes are fine: a loopback connection may be complete at once or still be in progress.
  ASSERT_TRUE(why == 0 || PlatSocketErrorKind(why) == PLAT_SOCKET_ERROR_IN_PROGRESS) << PlatSocketErrorText(why);
  // A listener reads as ready when a connection is waiting, so the accept that follows has one to
  // take.
  ASSERT_TRUE(WaitReady(listener, 0));
  const int server = PlatSocketAccept(listener, &error);
  ASSERT_GE(server, 0) << PlatSocketErrorText(error);
  // Writable alone could also mean a failed connection; the pending error of 0 is what proves it
  // was made.
  ASSERT_TRUE(WaitReady(client, 1));
  EXPECT_EQ(PlatSocketPendingError(client), 0);

  char buffer[8] = {};
  EXPECT_EQ(PlatSocketRecv(server, buffer, sizeof buffer, &error), -1);  // nothing yet: no wait
  EXPECT_EQ(PlatSocketErrorKind(error), PLAT_SOCKET_ERROR_WOULD_BLOCK);
  EXPECT_EQ(PlatSocketSend(client, "hi", 2, &error), 2);
  ASSERT_TRUE(WaitReady(server, 0));
  EXPECT_EQ(PlatSocketRecv(server, buffer, sizeof buffer, &error), 2);
  // Only the two bytes sent arrive, with no terminator, so the string is built with its length.
  EXPECT_EQ(std::string(buffer, 2), "hi");
  EXPECT_EQ(PlatSocketSend(server, "back", 4, &error), 4);
  ASSERT_TRUE(WaitReady(client, 0));
  EXPECT_EQ(PlatSocketRecv(client, buffer, sizeof buffer, &error), 4);
  EXPECT_EQ(std::string(buffer, 4), "back");

  // Closes only the client's sending side. The server then reads 0, the end of the stream, which
  // callers must tell apart from the -1 of an open connection with nothing to read yet.
  PlatSocketShutdownWrite(client);
  ASSERT_TRUE(WaitReady(server, 0));
  EXPECT_EQ(PlatSocketRecv(server, buffer, sizeof buffer, &error), 0);
  for (int s : {client, server, listener}) PlatSocketClose(s);
}

}  // namespace
