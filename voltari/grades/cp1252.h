// Windows-1252, the 8-bit code page of grade files and the options file, to and from UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace voltari {

// UTF-8 text as Windows-1252 bytes; characters the code page lacks (and malformed UTF-8) become '?'.
std::string cp1252FromUtf8(std::string_view utf8);

// Windows-1252 bytes as UTF-8; the five bytes the code page leaves undefined map to U+FFFD.
std::string utf8FromCp1252(std::string_view bytes);

}  // namespace voltari
