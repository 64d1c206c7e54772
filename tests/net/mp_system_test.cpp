// The transport against a scripted ENet peer on loopback: its refusals, the
// host waiting for its one peer, the client's search with its retries, one
// message handed up per frame, sends, and the report of a lost opponent.
#include "tests/net/net_fixture.h"

#include <cstring>
#include <memory>

namespace {

// The transport takes plain function pointers, which cannot capture a test's members, so the
// results are kept at namespace level and reset before each test.
std::vector<std::string> got;
int destroyed = 0;

// The length is passed on because a message may contain zero bytes, and the string keeps a copy of
// its own for the later checks.
void Incoming(unsigned char* data, unsigned long length) { got.emplace_back(reinterpret_cast<char*>(data), length); }
void Destroyed() { destroyed++; }

class Transport : public testing::Test {
 protected:
  void SetUp() override {
    got.clear();
    destroyed = 0;
    n3d_current_time = 1000;
    MpSystemMainSetupCallbacks(Incoming, Destroyed);
  }
  void TearDown() override { MpSystemMainExit(); }
};

TEST_F(Transport, RefusesWhatItCannotDoWithItsLogLine) {
  LogCapture log;
  // This takes back the callbacks that SetUp installed, as starting without them is the first
  // refusal tested. Everything up to the second setup runs against a transport that is not up.
  MpSystemMainSetupCallbacks(nullptr, nullptr);
  EXPECT_EQ(MpSystemMainInit(), 0);
  EXPECT_TRUE(log.Has("MpSystemMainInit", "Callbacks not setup"));
  const unsigned char byte = 1;
  EXPECT_EQ(MpSystemMainSendGuarenteedMessage(&byte, 1), 0);
  EXPECT_TRUE(log.Has("MpSystemMainDoSendMessage", "Multiplayer Not Setup"));
  EXPECT_EQ(MpSystemMainCreateServer(1, 3001), 0);
  EXPECT_TRUE(log.Has("MpSystemMainCreateServer", "Multiplayer Not Setup"));
  EXPECT_EQ(MpSystemMainClientDidSearchFindHost(), -1);
  EXPECT_EQ(MpSystemMainReceiveMessages(0), 0);
  // Twice, and before any start: harmless.
  MpSystemMainExit();
  MpSystemMainExit();

  MpSystemMainSetupCallbacks(Incoming, Destroyed);
  ASSERT_EQ(MpSystemMainInit(), 1);
  EXPECT_EQ(MpSystemMainIsServer(), -1);
  EXPECT_TRUE(log.Has("MpSystemMainIsServer", "Not server and not client"));
  EXPECT_EQ(MpSystemMainServerIsClientConnected(), -1);
  EXPECT_TRUE(log.Has("MpSystemMainServerIsClientConnected", "No Server"));
  EXPECT_EQ(MpSystemMainClientStartSearchForHost("127.0.0.1", 3001, 1), 0);
  EXPECT_TRUE(log.Has("MpSystemMainClientStartSearchForHost", "No Client"));
  // Port 0 would bind a port nobody knows.
  EXPECT_EQ(MpSystemMainCreateServer(1, 0), 0);
  EXPECT_TRUE(log.Has("MpSystemMainCreateServer", "Invalid port 0"));

  // With a client created the role is 0 instead of -1, and sending now fails for another reason:
  // the transport is up but has no opponent.
  ASSERT_EQ(MpSystemMainCreateClient(), 1);
  EXPECT_EQ(MpSystemMainIsServer(), 0);
  EXPECT_EQ(MpSystemMainSendGuarenteedMessage(&byte, 1), 0);
  EXPECT_TRUE(log.Has("MpSystemMainDoSendMessage", "Opponent not connected"));
  // Three addresses are refused with the same log line: an empty one, one of 64 characters and one
  // of five parts. None of them may leave a search running, which the poll after them confirms.
  EXPECT_EQ(MpSystemMainClientStartSearchForHost("", 3001, 1), 0);
  EXPECT_EQ(MpSystemMainClientStartSearchForHost(std::string(64, '1').c_str(), 3001, 1), 0);
  EXPECT_EQ(MpSystemMainClientStartSearchForHost("1.2.3.4.5", 3001, 1), 0);
  EXPECT_EQ(log.Count("( MpSystemMainClientStartSearchForHost )    Invalid Ip Address"), 3);
  EXPECT_EQ(MpSystemMainClientDidSearchFindHost(), -1);
  EXPECT_TRUE(log.Has("MpSystemMainClientDidSearchFindHost", "Client Not Searching"));
  MpSystemMainClientStopSearchForHost();
  EXPECT_TRUE(log.Has("MpSystemMainClientStopSearchForHost", "Client not searchgin"));
}

TEST_F(Transport, HostTakesItsPeerAndHandsUpOneMessagePerFrameInOrder) {
  ASSERT_EQ(MpSystemMainInit(), 1);
  int port = TestFreeUdpPort();
  ASSERT_EQ(MpSystemMainCreateServer(1, port), 1);
  EXPECT_EQ(MpSystemMainIsServer(), 1);
  EXPECT_EQ(MpSystemMainServerIsClientConnected(), 0);
  std::unique_ptr<FakePeer> peer(FakePeer::Client(port));
  // Each side learns of the connection in its own time, so both are waited for before anything is
  // sent.
  ASSERT_TRUE(PumpUntil([] { return MpSystemMainServerIsClientConnected() == 1; }));
  ASSERT_TRUE(PumpUntil([&] { return peer->Connected(); }));

  ASSERT_TRUE(peer->Send("first"));
  ASSERT_TRUE(peer->Send("second"));
  ASSERT_TRUE(peer->Send("third"));
  // All three are in before the program's next frames.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  for (size_t frame = 1; frame <= 3; frame++) {
    // PumpUntil also receives between its checks, and a message taken there would escape this
    // condition. With all three already in, the first check takes one, and the count shows that it
    // took no more.
    ASSERT_TRUE(PumpUntil([&] { return MpSystemMainReceiveMessages(0) == 1; }));
    ASSERT_EQ(got.size(), frame);
  }
  EXPECT_EQ(got, (std::vector<std::string>{"first", "second", "third"}));

  const unsigned char msg[] = {9};
  EXPECT_EQ(MpSystemMainSendGuarenteedMessage(msg, 1), 1);
  EXPECT_EQ(MpSystemMainSendMessage(msg, 1), 1);
  ASSERT_TRUE(PumpUntil([&] { return peer->Received().size() == 2; }));
  EXPECT_EQ(peer->Received()[0], "\x09");

  // The opponent leaves: reported once.
  peer->Disconnect();
  ASSERT_TRUE(PumpUntil([] { return destroyed > 0; }));
  // Twenty further frames give a repeated report the chance to show up.
  for (int i = 0; i < 20; i++) MpSystemMainReceiveMessages(0);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(Transport, SearchRetriesEveryThreeSecondsUntilTheHostAppears) {
  LogCapture log;
  ASSERT_EQ(MpSystemMainInit(), 1);
  ASSERT_EQ(MpSystemMainCreateClient(), 1);
  const int port = TestFreeUdpPort();
  ASSERT_EQ(MpSystemMainClientStartSearchForHost("127.0.0.1", port, 1), 1);
  EXPECT_EQ(MpSystemMainClientStartSearchForHost("127.0.0.1", port, 1), 0);
  EXPECT_TRUE(log.Has("MpSystemMainClientStartSearchForHost", "Already searching"));
  // Nobody answers: every poll past 3000 ms of the frame clock starts again.
  for (int i = 0; i < 3; i++) {
    // The first poll is within the 3000 ms and only reports that nothing is found. The second,
    // 3001 ms later, starts a new attempt and must still return 0, not an error.
    EXPECT_EQ(MpSystemMainClientDidSearchFindHost(), 0);
    n3d_current_time += 3001;
    EXPECT_EQ(MpSystemMainClientDidSearchFindHost(), 0);
    MpSystemMainReceiveMessages(0);
  }
  EXPECT_FALSE(log.HasText("Connect Failed"));

  std::unique_ptr<FakePeer> host(FakePeer::Server(port));
  n3d_current_time += 3001;  // the next attempt reaches the host
  // PumpUntil does not move the frame clock, so the clock had to be advanced before it; the poll
  // in the condition then makes the new attempt.
  ASSERT_TRUE(PumpUntil([] { return MpSystemMainClientDidSearchFindHost() == 1; }));
  ASSERT_TRUE(PumpUntil([&] { return host->Connected(); }));
  const unsigned char hello[] = {'h', 'i'};
  EXPECT_EQ(MpSystemMainSendGuarenteedMessage(hello, 2), 1);
  ASSERT_TRUE(PumpUntil([&] { return !host->Received().empty(); }));
  EXPECT_EQ(host->Received()[0], "hi");

  // Leaving tells the host.
  MpSystemMainExit();
  // The peer runs on its own thread and may notice the disconnect later. Pumping goes on after the
  // exit merely to pass the time, as receiving without a running transport returns 0.
  ASSERT_TRUE(PumpUntil([&] { return host->Disconnects() == 1; }));
  // The callback reports an opponent that was lost, so leaving by oneself must not call it.
  EXPECT_EQ(destroyed, 0);
}

}  // namespace
