// The checksum of project files.
#include "project/checksum.h"

#include <array>

namespace kalvex {
namespace {

// The standard CRC-32 table of the reflected polynomial 0xEDB88320, laid out as 1024 bytes of
// little-endian 32-bit entries, because the routine reads it at byte offsets.
constexpr std::array<std::uint8_t, 1024> makeTableBytes() {
  std::array<std::uint8_t, 1024> bytes{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    for (int b = 0; b < 4; ++b) bytes[4 * n + static_cast<std::uint32_t>(b)] =
        static_cast<std::uint8_t>(c >> (8 * b));
  }
  return bytes;
}

constexpr std::array<std::uint8_t, 1024> kTableBytes = makeTableBytes();

}  // namespace

std::uint32_t checksum(std::uint32_t seed, std::span<const std::uint8_t> bytes) {
  std::uint32_t c = seed;
  for (std::uint8_t b : bytes) {
    const std::uint32_t i = (c ^ b) & 0xFFu;  // a byte offset into the table, at most 255 + 3
    const std::uint32_t word = static_cast<std::uint32_t>(kTableBytes[i]) |
                               static_cast<std::uint32_t>(kTableBytes[i + 1]) << 8 |
                               static_cast<std::uint32_t>(kTableBytes[i + 2]) << 16 |
                               static_cast<std::uint32_t>(kTableBytes[i + 3]) << 24;
    c = (c >> 8) ^ word;
  }
  return c;
}

}  // namespace kalvex
