// The project checksum against its documented check value and hand-worked table lookups.
#include "project/checksum.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace {

std::span<const std::uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(Checksum, MatchesTheDocumentedCheckValue) {
  EXPECT_EQ(kalvex::checksum(0, bytesOf("abc")), 0x5C6277B7u);
}

TEST(Checksum, ReadsTheTableAtByteOffsets) {
  // One byte 0x01 from seed 0 reads table bytes 1..4: the top three bytes of T[0] = 0 and the low
  // byte of T[1] = 0x77073096, so the word is 0x96000000.  An entry lookup would give T[1].
  const std::array<std::uint8_t, 1> one = {0x01};
  EXPECT_EQ(kalvex::checksum(0, one), 0x96000000u);
  const std::array<std::uint8_t, 1> zero = {0x00};
  EXPECT_EQ(kalvex::checksum(0, zero), 0u);
}

TEST(Checksum, PiecesGiveTheSameSumAsTheWhole) {
  const std::string_view text = "File checksum over header and pages";
  const std::uint32_t whole = kalvex::checksum(0, bytesOf(text));
  for (std::size_t cut = 0; cut <= text.size(); cut += 7) {
    EXPECT_EQ(kalvex::checksum(kalvex::checksum(0, bytesOf(text.substr(0, cut))),
                               bytesOf(text.substr(cut))),
              whole);
  }
}

}  // namespace
