// The global operator new of the mutation test, recording the largest request while probing.
#include "project/tests/allocation_probe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_probing{false};
std::atomic<std::size_t> g_largest{0};

}  // namespace

void* operator new(std::size_t size) {
  if (g_probing.load(std::memory_order_relaxed) && size > g_largest.load()) g_largest = size;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace druck::testing {

void startAllocationProbe() {
  g_largest = 0;
  g_probing = true;
}

std::size_t stopAllocationProbe() {
  g_probing = false;
  return g_largest.load();
}

}  // namespace druck::testing
