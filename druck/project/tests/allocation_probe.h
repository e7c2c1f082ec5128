// Records the largest single allocation made between start and stop (the test binary that links
// allocation_probe.cpp replaces the global operator new).
#pragma once

#include <cstddef>

namespace druck::testing {

void startAllocationProbe();
// The size of the largest allocation since start.
std::size_t stopAllocationProbe();

}  // namespace druck::testing
