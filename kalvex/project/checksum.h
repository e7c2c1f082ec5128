// The checksum of project files: a CRC-32-table routine whose table lookup reads at a byte offset,
// which stored files depend on (it is deliberately not the standard CRC-32).
#pragma once

#include <cstdint>
#include <span>

namespace kalvex {

// Continues the sum `seed` over `bytes`; a seed of 0 starts a new sum and feeding a run in pieces
// gives the same result as feeding it whole.  "abc" from 0 gives 0x5C6277B7.
std::uint32_t checksum(std::uint32_t seed, std::span<const std::uint8_t> bytes);

}  // namespace kalvex
