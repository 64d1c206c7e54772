// Text conversion at the operating-system edge: the program keeps Windows-1252,
// the system (SDL, window titles, alerts, file names) speaks UTF-8.
#pragma once

#include <string>

// Windows-1252 to UTF-8. The five bytes without a character become U+FFFD.
std::string PlatCp1252ToUtf8(const char* text);
// UTF-8 to Windows-1252. Characters outside Windows-1252 and broken sequences are dropped.
std::string PlatUtf8ToCp1252(const char* text);
