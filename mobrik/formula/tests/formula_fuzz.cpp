// libFuzzer entry for the formula language (built with -DMOBRIK_FUZZ=ON under clang).
#include <cstdlib>

#include "formula_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!mobrik::fuzz::CheckFormulaInput(data, size)) std::abort();
  return 0;
}
