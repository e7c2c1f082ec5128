// Windows-1251, the 8-bit code page of task files: conversion to and from UTF-8, the text form
// used inside the program.
#pragma once

#include <string>
#include <string_view>

namespace mobrik {

// Every byte maps to one character (the unassigned 0x98 to U+0098, so any file reads).
std::string Cp1251ToUtf8(std::string_view text);

// Characters outside the code page, and malformed UTF-8, become '?'.
std::string Utf8ToCp1251(std::string_view text);

}  // namespace mobrik
