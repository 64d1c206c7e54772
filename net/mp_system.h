// The network game's transport: the one server host (the side that creates a
// game) or client host (the side that searches for it) and its one peer, the
// opponent, over ENet on channel 0. Received packets go up through the
// incoming-message callback, the loss of a connected opponent through the
// opponent-destroyed callback. Main thread only; the disconnect waits block it.
//
// Life: not initialised -> MpSystemMainInit (after the callbacks) -> a server
// waiting for its peer, or a client searching -> connected -> MpSystemMainExit.
// State: the hosts, the peer, the flags, the last search and the callbacks
// (module state; only the last search survives an exit).
#pragma once

#include <cstdint>

void MpSystemMainSetupCallbacks(void (*incoming)(unsigned char* data, unsigned long length), void (*destroyed)());
// 1 when ENet is up; 0 without an incoming callback or when ENet fails.
char MpSystemMainInit();
char MpSystemMainHasBeenInitialised();

// A server host on every local address and port (1..65535) for `peers` peers
// (an old one destroyed first); 1 when made.
char MpSystemMainCreateServer(int peers, int port);
// Disconnects the peer (1000 ms a wait) and destroys the server host.
void MpSystemMainDestroyServer();
// An unbound client host for one peer (an old one destroyed first); 1 when made.
char MpSystemMainCreateClient();
void MpSystemMainDestroyClient();
// 1 server only, 0 client only, -1 both or neither (logged).
char MpSystemMainIsServer();
// 1 once the opponent has connected to the server, 0 before; -1 without the
// transport or a server (logged).
char MpSystemMainServerIsClientConnected();

// Starts a search for a host at ip (1..63 characters) and port with `channels`
// channels; 1 when the first attempt has started.
char MpSystemMainClientStartSearchForHost(const char* ip, int port, int channels);
void MpSystemMainClientStopSearchForHost();
// Polled each frame while searching: 1 connected, 0 not yet (an attempt older
// than 3000 ms of the frame clock is started again), -1 no search (logged).
char MpSystemMainClientDidSearchFindHost();

// Takes at most one event of the host without waiting; the argument is not
// read. 1 when an event was handled.
char MpSystemMainReceiveMessages(char);
char MpSystemMainMessagesLoop(unsigned timeout_ms);

// Sends a copy of data to the connected opponent on the channel and flushes;
// 1 when queued.
char MpSystemMainDoSendMessage(const unsigned char* data, unsigned long length, int channel, char reliable);
char MpSystemMainSendGuarenteedMessage(const unsigned char* data, unsigned long length, int channel = 0);
char MpSystemMainSendMessage(const unsigned char* data, unsigned long length, int channel = 0);

// The peer's mean round-trip time in ms, 0 without a peer.
uint32_t MpSystemMainGetAverageRoundTripTime();
// The orderly disconnect: tells the peer and waits up to timeout_ms per service
// call for its answer, else drops it.
void MpSystemMainDisconnectPeer(unsigned long timeout_ms);
// Shuts everything down (callbacks forgotten first, so nothing goes up); harmless
// when not initialised.
void MpSystemMainExit();

// For tests: the port the server host is bound to (0 without one).
int MpSystemMainServerPort();
