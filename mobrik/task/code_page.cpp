// Windows-1251 by an explicit table of its upper half.
#include "task/code_page.h"

#include <array>
#include <cstdint>

namespace mobrik {
namespace {

// Unicode code points of the bytes 0x80 ... 0xFF.
constexpr std::array<char16_t, 128> kUpperHalf = [] {
  std::array<char16_t, 128> table{
      0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
      0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
      0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
      0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
      0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
      0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
      0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
      0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
  };
  for (int i = 0; i < 64; ++i) {  // 0xC0 ... 0xFF: the Cyrillic alphabet A ... ya in order
    table[static_cast<std::size_t>(64 + i)] = static_cast<char16_t>(0x0410 + i);
  }
  return table;
}();

// Bytes below 0x80 stand for themselves; any other byte indexes the table at byte - 0x80, so 0xC0
// reads entry 64, the first one the loop fills.
char32_t codePoint(unsigned char byte) { return byte < 0x80 ? byte : kUpperHalf[byte - 0x80]; }

// Writes one, two or three bytes. Three are enough because every table entry is below 0x10000. For
// example, U+0410 becomes 0xC0 | (0x410 >> 6) = 0xD0 followed by 0x80 | (0x410 & 0x3F) = 0x90.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Searches all 128 entries in turn and returns the byte of the first match. A code point at or
// above 0x80 that is in no entry becomes '?'.
char byteOf(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) appendUtf8(out, codePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1251(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Reads the sequence length from the lead byte's high bits: 0xxxxxxx gives 1, 110xxxxx 2,
    // 1110xxxx 3, 11110xxx 4. A continuation byte or 0xF8 ... 0xFF as lead gives 0.
    int length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
                                 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    // A bad lead, or a sequence cut off by the end of the text, gives one '?' and skips a single
    // byte, so the next byte is read as a lead again.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      out.push_back('?');
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead: 0x7F >> 2 = 0x1F for two bytes, 0x0F for three,
    // 0x07 for four.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      // The remaining bytes are still shifted in after a bad one; the flag alone decides the
      // outcome.
      if ((next & 0xC0) != 0x80) valid = false;
      c = (c << 6) | (next & 0x3F);
    }
    // As for a bad lead, only one byte is skipped, so the bytes that followed are read again as
    // leads.
    if (!valid) {
      out.push_back('?');
      ++i;
      continue;
    }
    // A decoded four-byte character is above every table entry, so byteOf turns it into '?'.
    out.push_back(byteOf(c));
    i += static_cast<std::size_t>(length);
  }
  return out;
}

}  // namespace mobrik
