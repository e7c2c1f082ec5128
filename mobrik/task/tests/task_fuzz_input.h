// One fuzz input for the task-file reader, shared by the libFuzzer target and the seeded mutation
// test.
#pragma once

#include <cstddef>
#include <cstdint>

namespace mobrik::fuzz {

// Reads the bytes as a task file and checks what must hold for any file: every value of the task
// lies in its range, every reference names what it should, and writing the task and reading it
// back gives the same text.  False when any of it is broken.
bool CheckTaskInput(const std::uint8_t* data, std::size_t size);

}  // namespace mobrik::fuzz
