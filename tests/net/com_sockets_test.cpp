// The stream-socket message layer on loopback against a raw socket in the
// test: accepting and connecting, frames cut out of the stream however it
// arrives, large messages in parts both ways, the send refusals, and the
// framing faults that end the connection.
#include "net/com_sockets.h"
#include "tests/core/log_capture.h"
#include "tests/support/loopback_http.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The recording lambdas capture nothing, so what they note has to live at file level. It outlives
// a test: one that reads these must call RecordCallbacks first, or it sees an earlier test's
// messages and counts.
std::vector<std::string> messages, large_messages;
int accepted = 0, connected = 0, lost = 0;

// Port 0 is usable too: a bind with it lets the kernel choose a free port, which getsockname then
// tells.
sockaddr_in Loopback(int port) {
  sockaddr_in a = {};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  return a;
}

// The header is 8 bytes: the kind at 0, zeros at 1 to 3, and at 4 a length in host byte order that
// counts the header as well, so Frame("one") announces 11. A length of 0 or more replaces the
// computed one, which lets a frame announce a size that its payload does not have.
std::string Frame(const std::string& payload, char kind = 0, int length = -1) {
  std::string f(8, '\0');
  f[0] = kind;
  uint32_t n = length < 0 ? static_cast<uint32_t>(payload.size() + 8) : static_cast<uint32_t>(length);
  std::memcpy(&f[4], &n, 4);
  return f + payload;
}

// Ticks the layer until done() or about 3 s.
bool TickUntil(const std::function<bool()>& done) {
  // done() is asked before each tick and once more after the loop, so it must give the same answer
  // when repeated. A condition that already holds costs no tick.
  for (int i = 0; i < 3000 && !done(); i++) {
    ComSocketsTick();
    usleep(1000);
  }
  return done();
}

// Reads from fd until n bytes have come or 3 s passed.
std::string ReadAll(int fd, size_t n) {
  std::string got;
  for (int i = 0; i < 3000 && got.size() < n; i++) {
    // The layer runs on this same thread, so its queued output leaves only if it is ticked between
    // the reads; without this the loop would wait out its time.
    ComSocketsTick();
    pollfd p = {fd, POLLIN, 0};
    if (poll(&p, 1, 1) > 0) {
      char buf[8192];
      // A read takes whatever is there, up to 8,192 bytes, so the result can be longer than n.
      // Callers compare the whole string and so notice surplus bytes that came along. A closed or
      // failed socket ends the loop with a shorter result.
      ssize_t k = recv(fd, buf, sizeof buf, 0);
      if (k <= 0) break;
      got.append(buf, static_cast<size_t>(k));
    }
  }
  return got;
}

// MSG_NOSIGNAL turns a send to a closed connection into an error instead of a SIGPIPE that would
// end the test program. The assertion leaves this helper only; the calling test goes on.
void SendRaw(int fd, const std::string& bytes) { ASSERT_EQ(send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), (ssize_t)bytes.size()); }

// Recorders for the five callbacks, emptied.
void RecordCallbacks() {
  messages.clear();
  large_messages.clear();
  accepted = connected = lost = 0;
  // The length is passed on explicitly because a payload may hold zero bytes, and the bytes are
  // copied while the callback runs.
  ComSocketsSetReceiveMessageCallback([](char* d, int n) { messages.emplace_back(d, static_cast<size_t>(n)); });
  ComSocketsSetReceiveLargeMessageCallback([](char* d, long n) { large_messages.emplace_back(d, static_cast<size_t>(n)); });
  ComSocketsSetServerAcceptCallback([] { accepted++; });
  ComSocketsSetClientConnectedCallback([] { connected++; });
  ComSocketsSetConnectionLostCallback([] { lost++; });
}

// Every test begins with a host that has accepted one raw client. State 3 is listening, state 4
// connected, and the tests talk to the layer through peer_.
class SocketServer : public testing::Test {
 protected:
  void SetUp() override {
    RecordCallbacks();
    ComSocketsSetServerOrClient(1);
    ASSERT_EQ(ComSocketsInit(), 1);
    port_ = LoopbackHttpServer::UnusedPort();
    ASSERT_EQ(ComSocketsBindServerAndListen(static_cast<unsigned short>(port_)), 1);
    EXPECT_EQ(ComSocketsGetState(), 3);
    peer_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = Loopback(port_);
    // The kernel completes this connect from the listen queue before the layer has accepted
    // anything, so a blocking connect on the layer's own thread does not hang.
    ASSERT_EQ(connect(peer_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // The accept itself happens in a tick, so the callback and state 4 come only after some
    // ticking.
    ASSERT_TRUE(TickUntil([] { return accepted == 1; }));
    EXPECT_EQ(ComSocketsGetState(), 4);
  }
  void TearDown() override {
    // TearDown runs even when an assertion in SetUp failed, and -1 then marks a peer that was not
    // created yet.
    if (peer_ >= 0) {
      // The peer finishes its side first, so that the layer's close in ComSocketsExit has no open
      // partner to wait for.
      shutdown(peer_, SHUT_WR);
      close(peer_);
    }
    ComSocketsExit();
  }
  int port_ = 0, peer_ = -1;
};

TEST_F(SocketServer, FramesAreCutOutOfTheStreamHoweverItArrives) {
  SendRaw(peer_, Frame("one") + Frame("two"));
  const std::string third = Frame(std::string(3000, 't'));
  // Five bytes end inside the length field, after the first of its four bytes, so the layer has to
  // hold a header it cannot read yet. The two frames before it arrived in one send and must still
  // come out separately.
  SendRaw(peer_, third.substr(0, 5));
  ASSERT_TRUE(TickUntil([] { return messages.size() == 2; }));
  SendRaw(peer_, third.substr(5));
  ASSERT_TRUE(TickUntil([] { return messages.size() == 3; }));
  EXPECT_EQ(messages[0], "one");
  EXPECT_EQ(messages[1], "two");
  EXPECT_EQ(messages[2], std::string(3000, 't'));

  ASSERT_EQ(ComSocketsSendMessage("hello", 5), 1);
  // Thirteen bytes are the 8 of the header and the 5 of the text.
  EXPECT_EQ(ReadAll(peer_, 13), Frame("hello"));
  EXPECT_EQ(ComSocketsIsSendQueueEmpty(), 1);
}

// A host that stops waiting frees its port: nothing more connects, and it can
// host on that port again.
TEST(SocketServerWaiting, EndingFreesThePort) {
  RecordCallbacks();
  ComSocketsSetServerOrClient(1);
  const int port = LoopbackHttpServer::UnusedPort();
  // The second round's bind to the same port is what shows that the first round let go of it.
  for (int round = 0; round < 2; round++) {
    SCOPED_TRACE(round);
    ASSERT_EQ(ComSocketsInit(), 1);
    ASSERT_EQ(ComSocketsBindServerAndListen(static_cast<unsigned short>(port)), 1);
    ComSocketsExit();
    const int late = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = Loopback(port);
    // With no listener the loopback connect is refused at once, so the blocking socket does not
    // stall the test.
    EXPECT_NE(connect(late, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    close(late);
  }
  EXPECT_EQ(accepted, 0);
}

TEST_F(SocketServer, LargeMessagesTravelInPartsBothWays) {
  std::string data(12000, '\0');
  // The pattern repeats every 256 bytes, and 5,000 is no multiple of that, so parts that were
  // swapped would not compare equal.
  for (size_t i = 0; i < data.size(); i++) data[i] = static_cast<char>(i * 13);
  ASSERT_EQ(ComSocketsSendLargeMessage(data.data(), static_cast<long>(data.size())), 1);
  // No tick has run since the send, so the large message is still pending; while it is, messages
  // of both kinds are refused.
  EXPECT_EQ(ComSocketsCanSendNormalMessage(), 0);
  LogCapture log;
  EXPECT_EQ(ComSocketsSendMessage("x", 1), 0);
  EXPECT_TRUE(log.Has("ComSocketsDoSendMessage", "Ignoring incoming send as there is a large message pending"));
  EXPECT_EQ(ComSocketsSendLargeMessage("y", 1), 0);
  EXPECT_TRUE(log.Has("ComSocketsSendLargeMessage", "Already a large message waiting to be processed"));
  // The 12,000 bytes travel behind a 4-byte total, 12,004 in all, cut into parts of 5,000, 5,000
  // and 2,004. Each part has its own 8-byte header, which makes 12,028 bytes on the wire.
  const std::string stream = ReadAll(peer_, 12004 + 3 * 8);
  // Parts of at most 5,000 bytes, each a large-part frame, behind the total.
  std::string joined;
  for (size_t at = 0; at < stream.size();) {
    ASSERT_EQ(stream[at], 1);
    uint32_t n;
    // The length may sit at any offset in the stream, so it is copied out rather than read through
    // a cast pointer. As it counts the header, adding n to the position lands on the next frame.
    std::memcpy(&n, stream.data() + at + 4, 4);
    ASSERT_LE(n, 5008u);
    joined += stream.substr(at + 8, n - 8);
    at += n;
  }
  uint32_t total;
  std::memcpy(&total, joined.data(), 4);
  // The total counts its own four bytes.
  EXPECT_EQ(total, 12004u);
  EXPECT_EQ(joined.substr(4), data);
  EXPECT_EQ(ComSocketsSendingLargeMessage(), 0);

  // And in: the callback gets the message after its total.
  std::string in = std::string(4, '\0') + std::string(7000, 'L');
  // 7,000 bytes of message and the 4 of the total, sent as parts of 5,000 and 2,004.
  const uint32_t in_total = 7004;
  std::memcpy(&in[0], &in_total, 4);
  SendRaw(peer_, Frame(in.substr(0, 5000), 1));
  // The second part is held back until the first has been taken in; otherwise the state halfway
  // could pass unseen.
  ASSERT_TRUE(TickUntil([] { return ComSocketsExpectingLargeMessage() == 1; }));
  // The total's four bytes count on both sides of the fraction: 5,000 of 7,004, about 0.714.
  EXPECT_NEAR(ComSocketsGetLargeMessageProgress(), 5000.0f / 7004.0f, 1e-4);
  SendRaw(peer_, Frame(in.substr(5000), 1));
  ASSERT_TRUE(TickUntil([] { return large_messages.size() == 1; }));
  EXPECT_EQ(large_messages[0], std::string(7000, 'L'));
  EXPECT_EQ(ComSocketsGetLargeMessageProgress(), 0.0f);
}

TEST_F(SocketServer, SendsThatCannotBeFramedAreRefused) {
  LogCapture log;
  EXPECT_EQ(ComSocketsSendMessage("", 0), 0);
  EXPECT_EQ(ComSocketsSendMessage(std::string(16292, 'a').c_str(), 16292), 0);
  // The empty message and the one of 16,292 bytes are refused with the same log text, hence two
  // entries.
  EXPECT_EQ(log.Count("Data too big - message not sent"), 2);
  const std::string big(16291, 'b');
  // The longest message that is taken: with its header it puts 16,299 bytes in the queue.
  EXPECT_EQ(ComSocketsSendMessage(big.c_str(), 16291), 1);
  // Nothing has been ticked out yet, so even the 9 bytes of this frame find no room behind the one
  // queued above.
  EXPECT_EQ(ComSocketsSendMessage("c", 1), 0);
  EXPECT_TRUE(log.Has("ComSocketsDoSendMessage", "Too much data in queue - message not sent"));
  EXPECT_EQ(ComSocketsSendLargeMessage(big.c_str(), 0), 0);
  EXPECT_TRUE(log.Has("ComSocketsIsMessageSizeOk", "Invalid data size 0"));
  std::vector<char> huge(499996);
  // With its 4-byte total this message would come to 500,000 bytes, and that is already refused.
  EXPECT_EQ(ComSocketsSendLargeMessage(huge.data(), 499996), 0);
  EXPECT_TRUE(log.Has("ComSocketsIsMessageSizeOk", "Data too big - large message not sent (499996)"));
  // The accepted message is the one expected on the wire, 16,291 bytes and its header.
  EXPECT_EQ(ReadAll(peer_, 16299).size(), 16299u);
}

// One row of the fault table: the raw bytes the peer sends once it is connected, and the text that
// the log must then hold.
struct Fault {
  const char* what;
  std::string bytes;
  const char* line;
};

// SetUp runs anew for each row, so a connection ended by one fault has no effect on the next.
class SocketFaults : public SocketServer, public testing::WithParamInterface<Fault> {};

TEST_P(SocketFaults, EndTheConnectionWithTheirLogLine) {
  LogCapture log;
  SendRaw(peer_, GetParam().bytes);
  shutdown(peer_, SHUT_WR);  // so that the layer's close does not wait
  ASSERT_TRUE(TickUntil([] { return ComSocketsGetState() == 0; }));
  // State 0 could also follow from the peer's shutdown above, so it is the log lines that tie the
  // end of the connection to the fault.
  EXPECT_TRUE(log.HasText(GetParam().line)) << log.Text();
  EXPECT_TRUE(log.Has("ComSocketsNeedSychronization", "Communication Problem - disconnecting"));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(large_messages.empty());
}

// The first part of a large message, opening with its announced total. Below 4 bytes there is no
// room for the total, and it is left out.
std::string LargeFirst(uint32_t total, size_t part) {
  std::string p(part, 'p');
  if (part >= 4) std::memcpy(&p[0], &total, 4);
  return Frame(p, 1);
}

// The bad lengths sit just outside what is allowed or contradict the data. A length of 5 is in
// range but less than the 8-byte header it must include. The part of 5,001 announces an acceptable
// 9,000, so its own size is the fault, while the part of 100 is small enough but exceeds the 50
// announced.
INSTANTIATE_TEST_SUITE_P(
    Table, SocketFaults,
    testing::Values(Fault{"length 0", Frame("", 0, 0), "Invalid new message size (0)"},
                    Fault{"length 16,301", Frame("x", 0, 16301), "Invalid new message size (16301)"},
                    Fault{"shorter than its header", Frame("", 0, 5) + "abc", "Empty Message"},
                    Fault{"part over 5,000", LargeFirst(9000, 5001), "Message in too big"},
                    Fault{"first part under 4", LargeFirst(0, 3), "Message too small"},
                    Fault{"total over the buffer", LargeFirst(500001, 100), "Not expecting so much data"},
                    Fault{"more than announced", LargeFirst(50, 100), "Not expecting so much data"}));

TEST(SocketClient, ConnectsExchangesAndSeesTheLoss) {
  RecordCallbacks();
  LogCapture log;
  ComSocketsSetServerOrClient(0);
  ASSERT_EQ(ComSocketsInit(), 1);
  char small[10], error[64];
  // Refused parameters return -1 and leave the layer usable: the real connects below follow
  // without another setup in between.
  EXPECT_EQ(ComSocketsConnectClientToServer("127.0.0.1", nullptr, 1, small, sizeof small), -1);
  EXPECT_TRUE(log.Has("ComSocketsConnectClientToServer", "String must be at least 64 chars long"));
  EXPECT_EQ(ComSocketsConnectClientToServer("127.0.0.1", "localhost", 1, error, sizeof error), -1);
  EXPECT_TRUE(log.Has("ComSocketsConnectClientToServer", "Specify IP or computer name,not both"));
  EXPECT_EQ(ComSocketsConnectClientToServer(nullptr, nullptr, 1, error, sizeof error), -1);
  EXPECT_TRUE(log.Has("ComSocketsConnectClientToServer", "No connection parameters specified"));

  // Nothing listens: connecting, never connected, then lost.
  const int closed = LoopbackHttpServer::UnusedPort();
  // The call returns 1 as soon as the attempt has started. Its failure is reported later, from a
  // tick, through the connection-lost callback.
  ASSERT_EQ(ComSocketsConnectClientToServer("127.0.0.1", nullptr, static_cast<unsigned short>(closed), error,
                                            sizeof error),
            1);
  EXPECT_EQ(ComSocketsGetState(), 2);
  ASSERT_TRUE(TickUntil([] { return lost == 1; }));
  EXPECT_EQ(connected, 0);
  EXPECT_EQ(ComSocketsGetState(), 0);
  // The count starts over because the end of the test waits for lost to be 1 again.
  lost = 0;
  // The failed attempt left the layer in state 0, so it is initialised again before the next
  // connect.
  ASSERT_EQ(ComSocketsInit(), 1);

  int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = Loopback(0);
  socklen_t len = sizeof a;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(listen(listener, 1), 0);
  getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
  ASSERT_EQ(ComSocketsConnectClientToServer("127.0.0.1", nullptr, ntohs(a.sin_port), error, sizeof error), 1);
  // The listener's queue lets the kernel finish the handshake, so the client is connected before
  // accept is called below.
  ASSERT_TRUE(TickUntil([] { return connected == 1; }));
  int peer = accept(listener, nullptr, nullptr);
  ASSERT_GE(peer, 0);
  SendRaw(peer, Frame("from the host"));
  ASSERT_TRUE(TickUntil([] { return messages.size() == 1; }));
  EXPECT_EQ(messages[0], "from the host");
  ASSERT_EQ(ComSocketsSendMessage("back", 4), 1);
  EXPECT_EQ(ReadAll(peer, 12), Frame("back"));

  close(peer);
  ASSERT_TRUE(TickUntil([] { return lost == 1; }));
  EXPECT_EQ(ComSocketsGetState(), 0);
  close(listener);
  ComSocketsExit();
}

// The machine's own address is the one its name resolves to, a loopback one
// only when there is no other.
TEST(SocketAddresses, TheMachinesAddressIsThatOfItsName) {
  char host[256] = "";
  ASSERT_EQ(gethostname(host, sizeof host), 0);
  addrinfo hints = {}, *found = nullptr;
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  if (getaddrinfo(host, nullptr, &hints, &found) != 0 || !found) GTEST_SKIP() << host << " does not resolve";
  std::string expected;
  for (addrinfo* a = found; a; a = a->ai_next) {
    char text[16];
    inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr, text, sizeof text);
    // The first address is taken, and a loopback one gives way to the first that is not. From a
    // loopback address, then A, then B, the result is A: once A is held, its start no longer
    // matches and B is passed over.
    if (expected.empty() || (expected.rfind("127.", 0) == 0 && std::string(text).rfind("127.", 0) != 0)) expected = text;
  }
  freeaddrinfo(found);

  // The "x" makes sure that a call which left the buffer alone would fail the comparison.
  char address[64] = "x", name[256] = "";
  ASSERT_EQ(ComSocketsGetServerAddress(address, name), 1);
  EXPECT_STREQ(name, host);
  EXPECT_EQ(std::string(address), expected);
  // A buffer too small for the text is emptied; the size says what it needs.
  char small[4] = "abc";
  int size = sizeof small;
  EXPECT_EQ(ComSocketsGetLocalIPAddress(small, &size), 0);
  EXPECT_EQ(small[0], 0);
  // The size is the length of the text without its terminator.
  EXPECT_EQ(size, static_cast<int>(expected.size()));
}

}  // namespace
