// The failure of a solver run: a singular mass matrix, a non-finite acceleration, a step that
// cannot be made small enough.  It ends the run that raised it.
#pragma once

#include <stdexcept>

namespace mobrik {

class ESolverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace mobrik
