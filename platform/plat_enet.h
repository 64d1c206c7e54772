// ENet (the 1.3 series) behind a small interface: hosts of one channel, their
// peers, packets and events. Every host takes packets of at most
// PLAT_ENET_MAX_PACKET bytes and buffers at most PLAT_ENET_MAX_WAITING bytes of
// incomplete ones, so that a peer cannot make it hold more. Handles are ENet's,
// opaque here; a peer handle lives as long as its host. Not thread-safe: one
// thread per host.
#pragma once

#include <cstddef>
#include <cstdint>

struct PlatEnetHost;
struct PlatEnetPeer;

constexpr size_t PLAT_ENET_MAX_PACKET = 500000;
constexpr size_t PLAT_ENET_MAX_WAITING = 1 << 20;

enum {
  PLAT_ENET_EVENT_NONE = 0,
  PLAT_ENET_EVENT_CONNECT,
  PLAT_ENET_EVENT_DISCONNECT,
  PLAT_ENET_EVENT_RECEIVE,
};

struct PlatEnetEvent {
  int type;                    // PLAT_ENET_EVENT_*
  PlatEnetPeer* peer;
  const unsigned char* data;   // a received packet's bytes, until PlatEnetPacketDestroy
  size_t length;
  void* packet;                // the received packet, the caller's to destroy
};

// 1 when ENet is ready (it may be started more than once).
char PlatEnetInitialize();
void PlatEnetDeinitialize();

// A host for `peers` peers; with bind_any bound to every local address on port
// (0: one the system picks), else unbound. Bandwidths unlimited, one channel.
// Null on failure.
PlatEnetHost* PlatEnetHostCreate(char bind_any, uint16_t port, size_t peers);
void PlatEnetHostDestroy(PlatEnetHost* host);
// The port the host is bound to (0 for an unbound one).
uint16_t PlatEnetHostPort(PlatEnetHost* host);

// Starts a connection to ip:port with `channels` channels. ip is a dotted
// address (no look-up) or else a host name (resolved, which blocks). 1 with
// *peer set; 0 when the address cannot be read (nothing sent); -1 when no
// connection could be started.
int PlatEnetHostConnect(PlatEnetHost* host, const char* ip, uint16_t port, size_t channels, PlatEnetPeer** peer);

// Services the host for at most timeout_ms: 1 with an event, 0 with none,
// -1 on an error.
int PlatEnetHostService(PlatEnetHost* host, PlatEnetEvent* event, uint32_t timeout_ms);
void PlatEnetHostFlush(PlatEnetHost* host);
void PlatEnetPacketDestroy(void* packet);

// Queues a copy of data on the channel: 1 queued; 0 no packet could be made;
// -1 refused by ENet (the peer is not connected, the packet too big).
int PlatEnetPeerSend(PlatEnetPeer* peer, uint8_t channel, const void* data, size_t length, char reliable);
// The orderly disconnect (the peer is told; a disconnect event follows).
void PlatEnetPeerDisconnect(PlatEnetPeer* peer);
// Drops the peer at once, without telling it.
void PlatEnetPeerReset(PlatEnetPeer* peer);
// The mean round-trip time in milliseconds as ENet keeps it.
uint32_t PlatEnetPeerRoundTripTime(PlatEnetPeer* peer);
// Clears the application's data word of the peer.
void PlatEnetPeerClearData(PlatEnetPeer* peer);
