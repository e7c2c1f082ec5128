// The source of every random draw of the exercises.  The program makes one, seeded once when it
// starts, so two exercises opened within the same second still differ; tests put a scripted
// source in its place.
#pragma once

#include <cstdint>
#include <random>

namespace voltari {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer from low to high, both included (low <= high).
  virtual int uniform(int low, int high) = 0;
};

// The program's source: a Mersenne twister seeded once.
class SeededRandomSource : public RandomSource {
 public:
  explicit SeededRandomSource(std::uint32_t seed);
  // Seeded from the system's entropy source and the clock.
  SeededRandomSource();
  int uniform(int low, int high) override;

 private:
  std::mt19937 m_engine;
};

}  // namespace voltari
