// ENet hosts over loopback: addresses that cannot be read start nothing, a
// client connects, and its sends are refused before the connection, past the
// one channel and past the packet limit, then arrive whole.
#include "platform/plat_enet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Services both hosts until `wanted` reports an event of type (two seconds at most).
bool ServiceUntil(PlatEnetHost* wanted, PlatEnetHost* other, int type, PlatEnetEvent* got) {
  for (int i = 0; i < 200; i++) {
    PlatEnetEvent e;
    while (PlatEnetHostService(other, &e, 0) > 0)
      if (e.packet) PlatEnetPacketDestroy(e.packet);
    if (PlatEnetHostService(wanted, got, 10) > 0) {
      if (got->type == type) return true;
      if (got->packet) PlatEnetPacketDestroy(got->packet);
    }
  }
  return false;
}

TEST(PlatEnet, ALoopbackClientConnectsAndSendsWithinTheLimits) {
  ASSERT_TRUE(PlatEnetInitialize());
  PlatEnetHost* server = PlatEnetHostCreate(1, 0, 1);
  PlatEnetHost* client = PlatEnetHostCreate(0, 0, 1);
  ASSERT_NE(server, nullptr);
  ASSERT_NE(client, nullptr);
  const uint16_t port = PlatEnetHostPort(server);
  ASSERT_NE(port, 0);
  EXPECT_EQ(PlatEnetHostPort(client), 0);

  PlatEnetPeer* peer = nullptr;
  const struct {
    PlatEnetHost* host;
    const char* ip;
  } unreadable[] = {{client, ""}, {client, nullptr}, {nullptr, "127.0.0.1"}};
  for (const auto& c : unreadable) {
    EXPECT_EQ(PlatEnetHostConnect(c.host, c.ip, port, 1, &peer), 0) << (c.ip ? c.ip : "null");
    EXPECT_EQ(peer, nullptr);
  }

  ASSERT_EQ(PlatEnetHostConnect(client, "127.0.0.1", port, 1, &peer), 1);
  ASSERT_NE(peer, nullptr);
  EXPECT_EQ(PlatEnetPeerSend(peer, 0, "early", 5, 1), -1) << "not connected yet";
  PlatEnetEvent event;
  ASSERT_TRUE(ServiceUntil(client, server, PLAT_ENET_EVENT_CONNECT, &event));
  EXPECT_EQ(event.peer, peer);
  ASSERT_TRUE(ServiceUntil(server, client, PLAT_ENET_EVENT_CONNECT, &event));

  EXPECT_EQ(PlatEnetPeerSend(peer, 1, "x", 1, 1), -1) << "one channel";
  const std::vector<unsigned char> big(PLAT_ENET_MAX_PACKET + 1, 7);
  EXPECT_EQ(PlatEnetPeerSend(peer, 0, big.data(), big.size(), 1), -1) << "past the packet limit";
  EXPECT_EQ(PlatEnetPeerSend(peer, 0, "hello", 5, 1), 1);
  ASSERT_TRUE(ServiceUntil(server, client, PLAT_ENET_EVENT_RECEIVE, &event));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(event.data), event.length), "hello");
  PlatEnetPacketDestroy(event.packet);

  PlatEnetHostDestroy(client);
  PlatEnetHostDestroy(server);
  PlatEnetDeinitialize();
}

}  // namespace
