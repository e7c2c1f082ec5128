// One fuzz input for the formula language, shared by the libFuzzer target and the seeded
// mutation test.
#pragma once

#include <cstddef>
#include <cstdint>

namespace mobrik::fuzz {

// Evaluates the bytes as a formula and as a shape dimension and checks what must hold for any
// text: a finite value, a known error code, 0 on an error, a position inside the text.  False
// when any of it is broken.
bool CheckFormulaInput(const std::uint8_t* data, std::size_t size);

}  // namespace mobrik::fuzz
