// The address lookup. State: mps_ip_strs and the machine-address source.
#include "net/mp_address.h"

#include "net/com_sockets.h"
#include "net/web_server.h"

#include "shell/com_internet.h"

#include <cstdio>
#include <cstring>

// Finds the machine's public and own addresses and decides which is shown as Internet and which as
// local. The public one comes from a web script, the other from a replaceable socket source; both
// are kept in mps_ip_strs, then copied, filtered for loopback and sorted by IsLan.
char mps_ip_strs[2][64];

namespace {

char (*server_address)(char*, char*) = ComSocketsGetServerAddress;
int (*interface_addresses)(char (*)[16], int) = ComSocketsGetInterfaceAddresses;

bool IsLan(const char* a) { return !std::strncmp(a, "192.168.", 8); }

void Put(char* out, size_t size, const char* text) {
  if (out) std::snprintf(out, size, "%s", text);
}

}  // namespace

void MpSystemSetServerAddressSource(char (*source)(char*, char*)) {
  server_address = source ? source : ComSocketsGetServerAddress;
}

void MpSystemSetInterfaceAddressSource(int (*source)(char (*)[16], int)) {
  interface_addresses = source ? source : ComSocketsGetInterfaceAddresses;
}

void MpSystemListMachineAddresses(char* out, size_t size, const char* except) {
  if (!out || size == 0) return;
  out[0] = 0;
  char found[8][16];
  const int n = interface_addresses(found, 8);
  size_t used = 0;
  for (int i = 0; i < n; i++) {
    found[i][15] = 0;
    if (except && !std::strcmp(found[i], except)) continue;
    const char* gap = used ? ", " : "";
    // Checked before writing, because snprintf returns the full length even when it cuts; used
    // therefore stays below size.
    if (used + std::strlen(gap) + std::strlen(found[i]) >= size) break;
    used += static_cast<size_t>(std::snprintf(out + used, size - used, "%s%s", gap, found[i]));
  }
}

char MpSystemGetIpAddresses(char* net, char* local, char* name, char* error) {
  Put(net, 64, "");
  Put(local, 64, "");
  Put(name, 256, "");
  if (!net && !local && !name) return 0;

  char url[400];
  std::snprintf(url, sizeof url, "http://%s/cgi-bin/common/GetIPAddress.cgi", WebServerHost());
  char reply[64] = "";
  unsigned long length = 0;
  signed char got = ComInternetConnectAndReadURL(url, reply, 63, &length, error, nullptr, 0);
  // A result of 0 keeps the public address of the last lookup; a negative one empties it.
  if (got != 0) {
    // A line end after the address is not part of it.
    size_t n = std::strlen(reply);
    while (n > 0 && (reply[n - 1] == '\n' || reply[n - 1] == '\r' || reply[n - 1] == ' ')) reply[--n] = 0;
    std::snprintf(mps_ip_strs[0], sizeof mps_ip_strs[0], "%s", (got > 0 && n >= 7 && n <= 15) ? reply : "");
  }
  char machine_name[256] = "";
  if (!server_address(mps_ip_strs[1], machine_name)) mps_ip_strs[1][0] = 0;
  Put(name, 256, machine_name);

  char p[64], m[64];
  std::snprintf(p, sizeof p, "%s", std::strcmp(mps_ip_strs[0], "127.0.0.1") ? mps_ip_strs[0] : "");
  // Every loopback address of the machine's own is dropped (Debian names
  // itself 127.0.1.1).
  std::snprintf(m, sizeof m, "%s", std::strncmp(mps_ip_strs[1], "127.", 4) ? mps_ip_strs[1] : "");

  if (!*p && !*m) {
    Put(net, 64, "");
    Put(local, 64, "");
    Put(name, 256, "");
    return 0;
  }
  const char* internet = "";
  const char* lan = "";
  // With a single address its own range decides the field, and the other stays empty.
  if (!*p || !*m) {
    const char* only = *p ? p : m;
    (IsLan(only) ? lan : internet) = only;
  } else if (IsLan(p)) {
    // If both are local, the one the web server reported wins and no Internet address is shown.
    lan = p;
    internet = IsLan(m) ? "" : m;
  } else {
    internet = p;
    lan = IsLan(m) ? m : "";
  }
  Put(net, 64, internet);
  Put(local, 64, lan);
  return 1;
}
