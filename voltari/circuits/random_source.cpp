// The program's random source.
#include "circuits/random_source.h"

#include <chrono>

namespace voltari {

SeededRandomSource::SeededRandomSource(std::uint32_t seed) : m_engine(seed) {}

// Two entropy draws are mixed through seed_seq with the low and high 32 bits of the clock count.
SeededRandomSource::SeededRandomSource() {
  std::random_device entropy;
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::seed_seq seed{entropy(), entropy(), static_cast<std::uint32_t>(now),
                     static_cast<std::uint32_t>(static_cast<std::uint64_t>(now) >> 32)};
  m_engine.seed(seed);
}

// A fresh distribution is built per call, so only the engine carries state between draws.
int SeededRandomSource::uniform(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(m_engine);
}

}  // namespace voltari
