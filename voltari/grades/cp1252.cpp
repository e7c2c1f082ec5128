// Windows-1252 conversion with an explicit table of the bytes 0x80 to 0x9F; the bytes 0xA0 to 0xFF
// equal the code points U+00A0 to U+00FF.
#include "grades/cp1252.h"

#include <cstdint>

namespace voltari {
namespace {

// Code points of the bytes 0x80 to 0x9F; 0 marks a byte the code page leaves undefined.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one code point as one to three UTF-8 bytes, which covers every value this file passes in.
// For example, 0xE9 is below 0x800, so it gives C3 A9.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Bytes below 0x80 and from 0xA0 to 0xFF stand for themselves. Other code points are searched in
// the table, skipping its zero entries, and a code point that is not found becomes '?'.
char byteFor(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] != 0 && kHighControls[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

std::string cp1252FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The sequence length comes from the lead byte's top bits: 0xxxxxxx gives 1, 110xxxxx gives 2,
    // 1110xxxx gives 3, 11110xxx gives 4. A continuation byte or any other lead gives 0.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // A bad lead, or a sequence cut off by the end of the text, yields one '?' and resumes at the
    // very next byte.
    if (length == 0 || i + length > utf8.size()) {
      out += '?';
      ++i;
      continue;
    }
    // 0x7F >> length keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    bool wellFormed = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) wellFormed = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    // A bad continuation byte also costs one '?' and one input byte only, so the bytes that follow
    // are decoded afresh.
    if (!wellFormed) {
      out += '?';
      ++i;
      continue;
    }
    out += byteFor(cp);
    i += length;
  }
  return out;
}

std::string utf8FromCp1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    // The undefined bytes of 0x80 to 0x9F become U+FFFD; every other byte is its own code point.
    if (b >= 0x80 && b < 0xA0) {
      const char32_t cp = kHighControls[b - 0x80];
      appendUtf8(out, cp != 0 ? cp : 0xFFFD);
    } else {
      appendUtf8(out, b);
    }
  }
  return out;
}

}  // namespace voltari
