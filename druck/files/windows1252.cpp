// Windows-1252 to and from UTF-8 through the table of the code page's 0x80..0x9F row; the other
// bytes are the same numbers as in Unicode.
#include "files/windows1252.h"

#include <array>
#include <cstdint>

namespace druck {
namespace {

// Unicode of the bytes 0x80..0x9F.  Unassigned bytes keep their own number.
constexpr std::array<char32_t, 32> kRow80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// Writes one to three UTF-8 bytes; its only inputs here are a byte or a kRow80 entry, all below
// 0x10000. Example: 0xFC gives 0xC0|(0xFC>>6) = 0xC3 and 0x80|(0xFC&0x3F) = 0xBC.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 character at `i`; returns its length, 0 for an invalid sequence.
std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& c) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  // Needs i < s.size(). The lead byte picks the length and its mask keeps the payload bits; each
  // continuation byte then adds six more.
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    c = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid, as with a lone "\xC3".
  if (i + length > s.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  // Below `minimum` is an over-long form: C0 AF builds 0x2F, which is under 0x80 and refused.
  // Surrogates D800..DFFF (ED A0 80 builds 0xD800) and values above 0x10FFFF are refused as well.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    // Only bytes 0x80..0x9F go through the table; every other byte becomes the code point of the
    // same number.
    appendUtf8(out, b >= 0x80 && b < 0xA0 ? kRow80[b - 0x80] : char32_t{b});
  }
  return out;
}

std::string Utf8ToWindows1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // An invalid sequence costs one '?' and one byte, so decoding starts again at the next byte.
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const std::size_t length = decodeUtf8(text, i, c);
    if (length == 0) {
      out += '?';
      ++i;
      continue;
    }
    i += length;
    // ASCII and U+00A0..U+00FF are single bytes of the same value.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      out += static_cast<char>(c);
      continue;
    }
    char encoded = '?';
    // A linear search over the 32 entries; U+0081 finds itself at index 1 and goes back to byte
    // 0x81, so the unassigned bytes round-trip.
    for (std::size_t k = 0; k < kRow80.size(); ++k) {
      if (kRow80[k] == c) encoded = static_cast<char>(0x80 + k);
    }
    out += encoded;
  }
  return out;
}

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t c = 0;
    const std::size_t length = decodeUtf8(bytes, i, c);
    // Valid only when the whole input decodes character by character; an empty input is valid.
    if (length == 0) return false;
    i += length;
  }
  return true;
}

}  // namespace druck
