// Windows-1252, the 8-bit code page of project files and Kalvex.ini, converted from and to the
// UTF-8 text the program works with.
#pragma once

#include <string>
#include <string_view>

namespace kalvex {

// UTF-8 text as Windows-1252 bytes; a character the code page has no byte for, and a malformed
// UTF-8 sequence, become "?".
std::string toWindows1252(std::string_view utf8);

// Windows-1252 bytes as UTF-8 text.  The five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) decode to the C1 control of the same number, so that they survive a round trip.
std::string fromWindows1252(std::string_view bytes);

}  // namespace kalvex
