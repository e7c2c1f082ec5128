// Texts of druck's 8-bit files (data files, user database, projects) are Windows-1252; inside the
// program every text is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace druck {

// Windows-1252 bytes as UTF-8.  The five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same number, so that nothing is lost.
std::string Windows1252ToUtf8(std::string_view bytes);

// UTF-8 as Windows-1252 bytes; a character the code page does not have becomes '?', and so does
// every byte that is not part of valid UTF-8.
std::string Utf8ToWindows1252(std::string_view text);

// True when `bytes` are valid UTF-8 (plain ASCII included).
bool IsValidUtf8(std::string_view bytes);

}  // namespace druck
