// The host of the maker's web server, which answers the address lookup, the
// matchup service and the update check and serves the pages opened in the
// browser: the build setting QM_SERVER_HOST, which tests replace with their
// stand-in ("127.0.0.1:<port>"). State: the host in use.
#pragma once

const char* WebServerHost();
// Null puts the build setting back.
void WebServerSetHost(const char* host);
// 1 for an address that the system's opener may be given: "http://" or
// "https://" followed by printable, non-blank ASCII only.
char WebServerIsWebLink(const char* url);
