// libFuzzer entry for the task-file reader (built with -DMOBRIK_FUZZ=ON under clang).
#include <cstdlib>

#include "task_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!mobrik::fuzz::CheckTaskInput(data, size)) std::abort();
  return 0;
}
