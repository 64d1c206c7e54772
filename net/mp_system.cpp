// The network game's transport over ENet (platform/plat_enet.h). State: the
// module state below; every traffic is on channel 0.
#include "net/mp_system.h"

#include "core/com_debug.h"
#include "core/com_frame_clock.h"
#include "platform/plat_enet.h"

#include <cstdio>
#include <cstring>

namespace {

// A search attempt that has not connected after this long is started again.
constexpr uint32_t kSearchRetryMs = 3000;
// Events taken at most while waiting for a disconnect, so that a flood of them
// cannot hold the wait for ever.
constexpr int kDisconnectMaxEvents = 64;

// The peer belongs to the host that made it and must not be used once that host is destroyed. It
// is set as soon as a search starts, so only opp_connected tells that the link is up. A successful
// connection leaves client_searching set, which is how the search poll can still report it.
struct MpsmState {
  char init_ok = 0;
  PlatEnetHost* server = nullptr;
  PlatEnetHost* client = nullptr;
  PlatEnetPeer* opp_peer = nullptr;
  char opp_connected = 0;
  char client_searching = 0;
  uint32_t last_client_search_start_time = 0;
  void (*incoming_msg_cb)(unsigned char*, unsigned long) = nullptr;
  void (*opp_player_destroyed_cb)() = nullptr;
};
MpsmState mpsm;

// The last search, kept from one network game to the next.
char mpsm_last_client_searched_ip[64];
int mpsm_last_client_searched_port_num;
int mpsm_last_client_searched_num_queues;

// The server wins if both exist; the result is null when there is neither.
PlatEnetHost* CurrentHost() { return mpsm.server ? mpsm.server : mpsm.client; }

char StartSearch(const char* function, const char* ip, int port, int channels);

// A refused or abandoned attempt is followed at once by a new one.
void RestartSearch() {
  // The old attempt must be stopped first, because StartSearch refuses while a search is marked as
  // running.
  MpSystemMainClientStopSearchForHost();
  char ip[64];
  // Searching from a copy keeps the source apart from the buffer that StartSearch writes the
  // address into.
  std::snprintf(ip, sizeof ip, "%s", mpsm_last_client_searched_ip);
  StartSearch("MpSystemMainClientStartSearchForHost", ip, mpsm_last_client_searched_port_num,
              mpsm_last_client_searched_num_queues);
}

// Returns 1 when an attempt has begun, not when it has connected: that arrives later as a connect
// event in the message loop. The peer, the remembered search and the start time change only after
// the attempt has begun, so a refused call leaves them alone.
char StartSearch(const char* function, const char* ip, int port, int channels) {
  if (!mpsm.init_ok) return DebugError(function, "Multiplayer Not Setup"), 0;
  if (!mpsm.client) return DebugError(function, "No Client"), 0;
  // A long address is refused rather than cut: 63 characters and the terminator just fit.
  if (!ip || !*ip || std::strlen(ip) >= sizeof mpsm_last_client_searched_ip)
    return DebugError(function, "Invalid Ip Address"), 0;
  if (mpsm.client_searching) return DebugError(function, "Already searching"), 0;
  if (port < 1 || port > 65535) return DebugError(function, "Invalid port %d", port), 0;
  if (channels < 1) channels = 1;
  PlatEnetPeer* peer = nullptr;
  int started = PlatEnetHostConnect(mpsm.client, ip, static_cast<uint16_t>(port), static_cast<size_t>(channels), &peer);
  if (started == 0) return DebugError(function, "Invalid Ip Address"), 0;
  if (started < 0) return DebugError(function, "Connect Failed"), 0;
  mpsm.opp_peer = peer;
  if (ip != mpsm_last_client_searched_ip)
    std::snprintf(mpsm_last_client_searched_ip, sizeof mpsm_last_client_searched_ip, "%s", ip);
  mpsm_last_client_searched_port_num = port;
  mpsm_last_client_searched_num_queues = channels;
  mpsm.last_client_search_start_time = n3d_current_time;
  mpsm.client_searching = 1;
  return 1;
}

// Handles one event of note per call and returns 1 for it; 0 means nothing came, servicing failed,
// or a disconnect arrived with no opponent connected. The timeout applies to each pass, so events
// that are skipped can lengthen the wait.
char MessagesHostLoop(PlatEnetHost* host, unsigned timeout_ms) {
  for (;;) {
    PlatEnetEvent event;
    if (PlatEnetHostService(host, &event, timeout_ms) < 1) return 0;
    switch (event.type) {
      case PLAT_ENET_EVENT_CONNECT:
        // A second connection is only logged; the first opponent's peer stays in place.
        if (mpsm.opp_connected) {
          DebugError("MpSystemMainMessagesHostLoop", "Got Connection From Already Connected Opponent");
        } else {
          mpsm.opp_connected = 1;
          mpsm.opp_peer = event.peer;
        }
        return 1;
      case PLAT_ENET_EVENT_DISCONNECT:
        if (mpsm.opp_connected) {
          // The callback shuts the transport down, host and peer with it: the
          // peer is cleared first and neither is touched after it. The peer
          // has gone, so the shutdown does not wait for its goodbye.
          PlatEnetPeerClearData(event.peer);
          if (event.peer == mpsm.opp_peer) mpsm.opp_peer = nullptr;
          if (mpsm.opp_player_destroyed_cb) mpsm.opp_player_destroyed_cb();
          return 1;
        }
        // A disconnect before any connection means that the attempt failed, so the same address is
        // tried again.
        if (mpsm.client_searching) {
          RestartSearch();
          return 0;
        }
        DebugError("MpSystemMainMessagesHostLoop", "Got disconnect though not connected");
        return 0;
      case PLAT_ENET_EVENT_RECEIVE:
        // The packet is ours: it outlives a shutdown by the callback.
        if (mpsm.incoming_msg_cb)
          mpsm.incoming_msg_cb(const_cast<unsigned char*>(event.data), static_cast<unsigned long>(event.length));
        // The data lies inside the packet, so it is freed only after the callback, which must copy
        // whatever it wants to keep.
        PlatEnetPacketDestroy(event.packet);
        return 1;
      default:
        break;  // nothing of note: service again
    }
  }
}

}  // namespace

// Must be called before MpSystemMainInit, which refuses to run without the incoming callback, and
// again after MpSystemMainExit, which clears both. The destroyed callback may be null.
void MpSystemMainSetupCallbacks(void (*incoming)(unsigned char*, unsigned long), void (*destroyed)()) {
  mpsm.incoming_msg_cb = incoming;
  mpsm.opp_player_destroyed_cb = destroyed;
}

char MpSystemMainInit() {
  if (!mpsm.incoming_msg_cb) return DebugError("MpSystemMainInit", "Callbacks not setup"), 0;
  // A repeated call first closes the library, so that one shutdown still matches one start.
  if (mpsm.init_ok) {
    DebugError("MpSystemMainInit", "Already init'd");
    PlatEnetDeinitialize();
    mpsm.init_ok = 0;
  }
  mpsm.client_searching = 0;
  mpsm.opp_connected = 0;
  if (!PlatEnetInitialize()) return DebugError("MpSystemMainInit", "enet_initialize() failed"), 0;
  mpsm.init_ok = 1;
  return 1;
}

char MpSystemMainHasBeenInitialised() { return mpsm.init_ok; }

char MpSystemMainCreateServer(int peers, int port) {
  if (!mpsm.init_ok) return DebugError("MpSystemMainCreateServer", "Multiplayer Not Setup"), 0;
  // The old server goes before the port is checked, so a call with a bad port leaves no server at
  // all.
  if (mpsm.server) MpSystemMainDestroyServer();
  // Port 0 would bind a port nobody is told of.
  if (port < 1 || port > 65535) return DebugError("MpSystemMainCreateServer", "Invalid port %d", port), 0;
  mpsm.server = PlatEnetHostCreate(1, static_cast<uint16_t>(port), peers < 1 ? 1 : static_cast<size_t>(peers));
  if (!mpsm.server) return DebugError("MpSystemMainCreateServer", "enet_host_create() failed"), 0;
  return 1;
}

void MpSystemMainDestroyServer() {
  // The goodbye needs a live host to be serviced, so it comes before the host is destroyed.
  MpSystemMainDisconnectPeer(1000);
  PlatEnetHostDestroy(mpsm.server);
  mpsm.server = nullptr;
}

char MpSystemMainCreateClient() {
  if (!mpsm.init_ok) return DebugError("MpSystemMainCreateClient", "Multiplayer Not Setup"), 0;
  if (mpsm.client) MpSystemMainDestroyClient();
  // One peer is enough: a client talks only to its server.
  mpsm.client = PlatEnetHostCreate(0, 0, 1);
  if (!mpsm.client) return DebugError("MpSystemMainCreateClient", "enet_host_create() failed"), 0;
  return 1;
}

void MpSystemMainDestroyClient() {
  mpsm.client_searching = 0;
  MpSystemMainDisconnectPeer(1000);
  PlatEnetHostDestroy(mpsm.client);
  mpsm.client = nullptr;
}

char MpSystemMainIsServer() {
  if (mpsm.server && !mpsm.client) return 1;
  if (mpsm.client && !mpsm.server) return 0;
  DebugError("MpSystemMainIsServer", mpsm.server ? "Both server and client" : "Not server and not client");
  return -1;
}

char MpSystemMainServerIsClientConnected() {
  if (!mpsm.init_ok) return DebugError("MpSystemMainServerIsClientConnected", "Multiplayer Not Setup"), -1;
  if (!mpsm.server) return DebugError("MpSystemMainServerIsClientConnected", "No Server"), -1;
  return mpsm.opp_connected ? 1 : 0;
}

char MpSystemMainClientStartSearchForHost(const char* ip, int port, int channels) {
  return StartSearch("MpSystemMainClientStartSearchForHost", ip, port, channels);
}

// Disconnects the peer along with the search. Since client_searching stays set after a connection,
// calling this once the host has been found ends that connection too.
void MpSystemMainClientStopSearchForHost() {
  if (!mpsm.init_ok) return DebugError("MpSystemMainClientStopSearchForHost", "Multiplayer Not Setup");
  if (!mpsm.client) return DebugError("MpSystemMainClientStopSearchForHost", "No Client");
  if (!mpsm.client_searching) return DebugError("MpSystemMainClientStopSearchForHost", "Client not searchgin");
  mpsm.client_searching = 0;
  if (mpsm.opp_peer) {
    PlatEnetPeerDisconnect(mpsm.opp_peer);
    mpsm.opp_peer = nullptr;
  }
}

// Meant to be polled: 1 once connected, 0 while waiting, -1 when there is no search to ask about.
// It services no events itself, so the message loop must run as well for a connection to be
// noticed.
char MpSystemMainClientDidSearchFindHost() {
  if (!mpsm.init_ok) return DebugError("MpSystemMainClientDidSearchFindHost", "Multiplayer Not Setup"), -1;
  if (!mpsm.client) return DebugError("MpSystemMainClientDidSearchFindHost", "No Client"), -1;
  if (!mpsm.client_searching) return DebugError("MpSystemMainClientDidSearchFindHost", "Client Not Searching"), -1;
  if (mpsm.opp_connected) return 1;
  // A search begun at 10000 still waits at 13000 and is started again at 13001.
  if (n3d_current_time - mpsm.last_client_search_start_time <= kSearchRetryMs) return 0;
  RestartSearch();
  mpsm.last_client_search_start_time = n3d_current_time;
  return 0;
}

// A zero timeout makes this a poll that does not wait; its argument is not used.
char MpSystemMainReceiveMessages(char) {
  if (!mpsm.init_ok) return 0;
  return MpSystemMainMessagesLoop(0);
}

char MpSystemMainMessagesLoop(unsigned timeout_ms) {
  if (!mpsm.init_ok) return 0;
  PlatEnetHost* host = CurrentHost();
  if (!host) return 0;
  return MessagesHostLoop(host, timeout_ms);
}

char MpSystemMainDoSendMessage(const unsigned char* data, unsigned long length, int channel, char reliable) {
  if (!mpsm.init_ok) return DebugError("MpSystemMainDoSendMessage", "Multiplayer Not Setup"), 0;
  if (!mpsm.opp_connected || !mpsm.opp_peer) return DebugError("MpSystemMainDoSendMessage", "Opponent not connected"), 0;
  int sent = PlatEnetPeerSend(mpsm.opp_peer, static_cast<uint8_t>(channel), data, length, reliable);
  if (sent == 0) return DebugError("MpSystemMainDoSendMessage", "enet_packet_create() failed"), 0;
  if (sent < 0) return DebugError("MpSystemMainDoSendMessage", "Could not send message"), 0;
  // ENet queues packets until the host is serviced or flushed, so this sends them now. The result
  // 1 means handed over, not received by the opponent.
  PlatEnetHostFlush(CurrentHost());
  return 1;
}

char MpSystemMainSendGuarenteedMessage(const unsigned char* data, unsigned long length, int channel) {
  return MpSystemMainDoSendMessage(data, length, channel, 1);
}

char MpSystemMainSendMessage(const unsigned char* data, unsigned long length, int channel) {
  return MpSystemMainDoSendMessage(data, length, channel, 0);
}

uint32_t MpSystemMainGetAverageRoundTripTime() { return PlatEnetPeerRoundTripTime(mpsm.opp_peer); }

// Asks for a disconnect and waits for its confirmation. It services the host directly, so neither
// callback runs and messages that arrive meanwhile are discarded. The timeout is for each wait,
// not for the whole call.
void MpSystemMainDisconnectPeer(unsigned long timeout_ms) {
  if (!mpsm.opp_peer) return;
  PlatEnetHost* host = CurrentHost();
  if (!host) {
    mpsm.opp_peer = nullptr;
    return;
  }
  PlatEnetPeerDisconnect(mpsm.opp_peer);
  for (int events = 0; events < kDisconnectMaxEvents; events++) {
    PlatEnetEvent event;
    if (PlatEnetHostService(host, &event, static_cast<uint32_t>(timeout_ms)) < 1) break;
    if (event.type == PLAT_ENET_EVENT_DISCONNECT) {
      mpsm.opp_peer = nullptr;
      return;
    }
    if (event.type == PLAT_ENET_EVENT_RECEIVE) PlatEnetPacketDestroy(event.packet);
  }
  // Reached when no confirmation came in time or the event limit was used up; the peer is then
  // dropped without telling the other side.
  PlatEnetPeerReset(mpsm.opp_peer);
  mpsm.opp_peer = nullptr;
}

void MpSystemMainExit() {
  // The callbacks go first, even when the transport was not started, so nothing below can call
  // back into the game.
  mpsm.incoming_msg_cb = nullptr;
  mpsm.opp_player_destroyed_cb = nullptr;
  if (!mpsm.init_ok) return;
  // This clears the peer, so the destroy calls below find none and skip their own wait. The hosts
  // must be gone before the library is closed.
  MpSystemMainDisconnectPeer(2000);
  if (mpsm.client) MpSystemMainDestroyClient();
  if (mpsm.server) MpSystemMainDestroyServer();
  PlatEnetDeinitialize();
  mpsm.opp_connected = 0;
  mpsm.client_searching = 0;
  mpsm.init_ok = 0;
}

int MpSystemMainServerPort() { return PlatEnetHostPort(mpsm.server); }
