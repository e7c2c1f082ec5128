// A random source that answers from a script and records every range it was asked for.
#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "circuits/random_source.h"

class ScriptedRandom : public voltari::RandomSource {
 public:
  ScriptedRandom(std::initializer_list<int> values) : answers(values) {}
  std::deque<int> answers;                   // the next draws; low once they run out
  std::vector<std::pair<int, int>> ranges;  // every (low, high) asked, in order

  int uniform(int low, int high) override {
    ranges.emplace_back(low, high);
    if (answers.empty()) return low;
    const int value = answers.front();
    answers.pop_front();
    return value;
  }
};
