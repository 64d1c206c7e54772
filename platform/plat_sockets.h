// IPv4 stream sockets and the host-name resolver behind a small interface.
// A socket is a descriptor (-1: none), always non-blocking. A failure gives the
// system's error number (errno), which PlatSocketErrorKind sorts and
// PlatSocketErrorText describes. Addresses are IPv4 in host byte order. No state.
#pragma once

#include <cstddef>
#include <cstdint>

// The errors that callers tell apart.
enum {
  PLAT_SOCKET_ERROR_OTHER = 0,
  PLAT_SOCKET_ERROR_WOULD_BLOCK,   // nothing to read or no room to write now
  PLAT_SOCKET_ERROR_IN_PROGRESS,   // a connection is being made
  PLAT_SOCKET_ERROR_IN_USE,        // the address is taken or the socket connected
  PLAT_SOCKET_ERROR_HOST_DOWN,
  PLAT_SOCKET_ERROR_UNREACHABLE,
  PLAT_SOCKET_ERROR_REFUSED,
};

// The results of a look-up.
enum {
  PLAT_RESOLVE_OK = 0,
  PLAT_RESOLVE_NOT_FOUND,    // no such host
  PLAT_RESOLVE_TRY_AGAIN,    // a temporary failure of the name server
  PLAT_RESOLVE_FAILED,       // the name server failed
  PLAT_RESOLVE_NO_ADDRESS,   // the host has no IPv4 address
  PLAT_RESOLVE_OTHER,
};

int PlatSocketErrorKind(int error);  // PLAT_SOCKET_ERROR_*
const char* PlatSocketErrorText(int error);

// A new TCP socket; -1 with *error.
int PlatSocketOpen(int* error);
// Lets a listening socket take its port again at once; 1 when set.
char PlatSocketReuseAddress(int socket);
// Binds to every local address on port; 0, or the error.
int PlatSocketBindAny(int socket, uint16_t port);
// Listens for at most backlog waiting connections; 0, or the error.
int PlatSocketListen(int socket, int backlog);
// A waiting connection as a new socket; -1 with *error.
int PlatSocketAccept(int socket, int* error);
// Connects to address:port; 0 connected, else the error (in progress for a
// connection that goes on).
int PlatSocketConnect(int socket, uint32_t address, uint16_t port);
// 1 when the socket is readable now (writable with write), 0 when not, with
// *error set (0 when none).
char PlatSocketReady(int socket, char write, int* error);
// The error of a connection made in the background (0 when it was made).
int PlatSocketPendingError(int socket);
// Bytes written or read (0 read: the peer closed), -1 with *error. Never
// waits, and a peer gone raises no signal.
long PlatSocketSend(int socket, const void* data, size_t length, int* error);
long PlatSocketRecv(int socket, void* data, size_t length, int* error);
// Ends the socket's sending; closes it.
void PlatSocketShutdownWrite(int socket);
void PlatSocketClose(int socket);

// A dotted address read into *address; 0 when the text is not one.
char PlatIpv4Parse(const char* text, uint32_t* address);
// The dotted text of an address (out at least 16 bytes).
void PlatIpv4Format(uint32_t address, char* out, size_t size);
// This machine's name; 0 when it cannot be read or does not fit.
char PlatHostName(char* out, size_t size);
// The IPv4 addresses of a host name, at most max of them into addresses (in
// the resolver's order), *count how many; PLAT_RESOLVE_*. Blocks.
int PlatResolve(const char* name, uint32_t* addresses, int max, int* count);
// The IPv4 addresses of this machine's interfaces that are up, loopback
// interfaces left out, at most max of them; their count (no name service is
// asked).
int PlatInterfaceAddresses(uint32_t* addresses, int max);
