// The web server's host setting. State: the host in use.
#include "net/web_server.h"

#include "qm_config.h"

#include <cstdio>
#include <cstring>

namespace {

char host_in_use[256] = QM_SERVER_HOST;

}  // namespace

const char* WebServerHost() { return host_in_use; }

// A host longer than 255 characters is cut to fit.
void WebServerSetHost(const char* host) {
  std::snprintf(host_in_use, sizeof host_in_use, "%s", host ? host : QM_SERVER_HOST);
}

char WebServerIsWebLink(const char* url) {
  if (!url) return 0;
  const char* rest = nullptr;
  if (!std::strncmp(url, "http://", 7)) rest = url + 7;
  else if (!std::strncmp(url, "https://", 8)) rest = url + 8;
  if (!rest || !*rest) return 0;
  // The cast keeps bytes from 128 up positive, so they fail the upper test where char is signed.
  for (const char* c = rest; *c; c++)
    if (static_cast<unsigned char>(*c) <= ' ' || static_cast<unsigned char>(*c) >= 127) return 0;
  return 1;
}
