// ENet 1.3 behind the platform's small interface. State: none of its own (ENet's).
#include "platform/plat_enet.h"

#include <enet/enet.h>

#include <cstring>

namespace {

// Wraps ENet by casting its pointers to opaque handles and back, so nothing is allocated or
// tracked here. Once the library is initialized, a host is created and then serviced repeatedly;
// servicing moves the traffic and yields at most one event per call. A received packet passes to
// the caller, while a packet to be sent passes to ENet once it is accepted. A null host or peer is
// tolerated and gives a neutral or error result.
ENetHost* H(PlatEnetHost* host) { return reinterpret_cast<ENetHost*>(host); }
ENetPeer* P(PlatEnetPeer* peer) { return reinterpret_cast<ENetPeer*>(peer); }

}  // namespace

char PlatEnetInitialize() { return enet_initialize() == 0 ? 1 : 0; }

void PlatEnetDeinitialize() { enet_deinitialize(); }

PlatEnetHost* PlatEnetHostCreate(char bind_any, uint16_t port, size_t peers) {
  ENetAddress address = {};
  address.host = ENET_HOST_ANY;
  address.port = port;
  // A null address makes a host that can connect out but that others cannot connect to.
  ENetHost* host = enet_host_create(bind_any ? &address : nullptr, peers, 1, 0, 0);
  if (!host) return nullptr;
  // Both limits are set after creation, because enet_host_create fills in its own defaults.
  host->maximumPacketSize = PLAT_ENET_MAX_PACKET;
  host->maximumWaitingData = PLAT_ENET_MAX_WAITING;
  return reinterpret_cast<PlatEnetHost*>(host);
}

void PlatEnetHostDestroy(PlatEnetHost* host) {
  if (host) enet_host_destroy(H(host));
}

// ENet reads the address back after binding, so a host created with port 0 reports the port it was
// actually given.
uint16_t PlatEnetHostPort(PlatEnetHost* host) { return host ? H(host)->address.port : 0; }

int PlatEnetHostConnect(PlatEnetHost* host, const char* ip, uint16_t port, size_t channels, PlatEnetPeer** peer) {
  *peer = nullptr;
  if (!host || !ip || !*ip) return 0;
  ENetAddress address = {};
  // A dotted address is read without any traffic; only a name is looked up.
  if (enet_address_set_host_ip(&address, ip) != 0 && enet_address_set_host(&address, ip) != 0) return 0;
  address.port = port;
  // Success only means that the attempt has begun; the connect event from servicing confirms it.
  // Null comes back, for instance, when every peer slot is taken.
  ENetPeer* p = enet_host_connect(H(host), &address, channels, 0);
  if (!p) return -1;
  *peer = reinterpret_cast<PlatEnetPeer*>(p);
  return 1;
}

int PlatEnetHostService(PlatEnetHost* host, PlatEnetEvent* event, uint32_t timeout_ms) {
  // Cleared before anything can return, so packet, data and length stay zero unless a packet
  // arrived.
  std::memset(event, 0, sizeof *event);
  if (!host) return -1;
  ENetEvent e;
  int n = enet_host_service(H(host), &e, timeout_ms);
  if (n <= 0) return n < 0 ? -1 : 0;
  event->peer = reinterpret_cast<PlatEnetPeer*>(e.peer);
  switch (e.type) {
    case ENET_EVENT_TYPE_CONNECT: event->type = PLAT_ENET_EVENT_CONNECT; break;
    case ENET_EVENT_TYPE_DISCONNECT: event->type = PLAT_ENET_EVENT_DISCONNECT; break;
    case ENET_EVENT_TYPE_RECEIVE:
      event->type = PLAT_ENET_EVENT_RECEIVE;
      // This points into the packet itself, without a copy, so it dies with the packet.
      event->data = e.packet->data;
      event->length = e.packet->dataLength;
      event->packet = e.packet;
      break;
    default: event->type = PLAT_ENET_EVENT_NONE; break;
  }
  return 1;
}

void PlatEnetHostFlush(PlatEnetHost* host) {
  if (host) enet_host_flush(H(host));
}

void PlatEnetPacketDestroy(void* packet) {
  if (packet) enet_packet_destroy(static_cast<ENetPacket*>(packet));
}

int PlatEnetPeerSend(PlatEnetPeer* peer, uint8_t channel, const void* data, size_t length, char reliable) {
  if (!peer) return -1;
  // Without the reliable flag a packet may be lost, but ENet still drops late ones rather than
  // deliver them out of order.
  ENetPacket* packet = enet_packet_create(data, length, reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  if (!packet) return 0;
  if (enet_peer_send(P(peer), channel, packet) != 0) {
    // A packet ENet did not take is still ours.
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
    return -1;
  }
  return 1;
}

void PlatEnetPeerDisconnect(PlatEnetPeer* peer) {
  // This only queues the request; the host must still be serviced for it to go out and for the
  // event to arrive.
  if (peer) enet_peer_disconnect(P(peer), 0);
}

void PlatEnetPeerReset(PlatEnetPeer* peer) {
  // ENet raises no disconnect event for a reset, so the caller must do its own clean-up.
  if (peer) enet_peer_reset(P(peer));
}

uint32_t PlatEnetPeerRoundTripTime(PlatEnetPeer* peer) { return peer ? P(peer)->roundTripTime : 0; }

void PlatEnetPeerClearData(PlatEnetPeer* peer) {
  // Only the pointer is dropped; whatever it pointed to is not freed.
  if (peer) P(peer)->data = nullptr;
}
