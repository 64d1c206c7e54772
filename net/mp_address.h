// This machine's addresses for the host and matchup screens: the Internet
// address as the maker's web server sees the connection, the local address
// from the machine's own name, and the rule of which is shown as which.
// Blocks for the download. State: the two address buffers.
#pragma once

#include <cstddef>

// [0] the public address from the web server (kept from one lookup to the
// next unless a lookup replaces or empties it), [1] the machine's own.
extern char mps_ip_strs[2][64];

// Fills the buffers given (each may be null): net (64 bytes) the Internet
// address, local (64) the local network address, name (256) the machine's
// name, error (512) the download's error text. 1 when an address was found.
char MpSystemGetIpAddresses(char* net, char* local, char* name, char* error);

// Where the machine's own address comes from (ComSocketsGetServerAddress);
// tests put a fake in its place, null puts it back.
void MpSystemSetServerAddressSource(char (*source)(char* address, char* name));

// The machine's own IPv4 addresses (its interfaces', loopback ones left out)
// but except, joined by ", " into out (size bytes, whole addresses only); ""
// when there are none.
void MpSystemListMachineAddresses(char* out, size_t size, const char* except);
// Where those come from (ComSocketsGetInterfaceAddresses); tests put a fake in
// its place, null puts it back.
void MpSystemSetInterfaceAddressSource(int (*source)(char (*out)[16], int max));
