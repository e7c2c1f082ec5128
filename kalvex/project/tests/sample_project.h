// A small project of three worksheet pages of different kinds (inductor, low-pass filter with two
// stages, text page), shared by the file tests, the mutation test and the fuzz target's seed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "project/checksum.h"
#include "project/date_time.h"
#include "project/page_data.h"
#include "project/project_file.h"

namespace kalvex::testing {

// Little-endian 32-bit fields of a file held in memory, and a fresh checksum for a changed file,
// so that it gets past the checksum to the later checks.
using FileBytes = std::vector<std::uint8_t>;

inline void put32(FileBytes& bytes, std::size_t at, std::uint32_t value) {
  for (int b = 0; b < 4; ++b) {
    bytes[at + static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(value >> (8 * b));
  }
}

inline std::uint32_t get32(const FileBytes& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

inline void reseal(FileBytes& bytes) {
  if (bytes.size() < 528) return;
  put32(bytes, 264, 0);
  put32(bytes, 264, checksum(0, bytes));
}

inline ProjectFileContent sampleProject() {
  ProjectFileContent project;
  project.title = "Bench supply – 12 V";  // the en dash is byte 0x96 in Windows-1252
  project.windowState = kWindowMaximised;

  PageContent inductor;
  inductor.values = {{"TabbedNotebook1", 1},       {"WireDiamEnabled", 1},
                     {"WireSizesTRadioGroup", 1},  {"UnitsTRadioGroup", 0},
                     {"InductanceTEdit", "55"},    {"FormDiamTEditD", "0.5"},
                     {"LengthTEditD", "1"},        {"QFrequTEditD", "7"},
                     {"FormDiamTEditA", "1"},      {"WireDiamTEditA", "24"},
                     {"LengthTEditA", "1"},        {"TurnsTEditA", "35"},
                     {"QFrequTEditA", "10"}};
  PageRecord coil;
  coil.created = encodeDateTime(2023, 3, 15, 12, 0, 0);
  coil.altered = encodeDateTime(2023, 3, 16, 8, 30, 15);
  coil.title = "Tank coil";
  coil.className = "TInductorForm";
  coil.dataVersion = 1;
  coil.left = 10;
  coil.top = 42;
  coil.width = 520;
  coil.height = 410;
  coil.open = true;
  coil.data = writePageData(pageLayout(coil.className), inductor);

  PageContent lowPass;
  lowPass.values = {{"FilterTypeTCombobox", 1}, {"RippleTEdit", "0.5"}, {"RippleTEditEnabled", 1},
                    {"OrderTUpDown", 4},        {"FreqTEdit", "1k"},    {"FreqUnitsTComboBox", 0},
                    {"AutoScaleTCheckBox", 1},  {"LowerFreqTEdit", "1"}, {"UpperFreqTEdit", "1"},
                    {"DisplayModeTComboBox", 2}, {"ActiveTab", 3}};
  lowPass.stages = {{{"Topology", 0}, {"MFB_C2TEdit", "1n0"}, {"MFB_C5TEdit", "1n0"},
                     {"MFB_HoTEdit", "1"}, {"StateVariable_CTEdit", "10n"},
                     {"StateVariable_RTEdit", "10k"}, {"RLC_CTEdit", "100n"}},
                    {{"Topology", 2}, {"MFB_C2TEdit", "2n2"}, {"MFB_C5TEdit", "1n0"},
                     {"MFB_HoTEdit", "1"}, {"StateVariable_CTEdit", "10n"},
                     {"StateVariable_RTEdit", "10k"}, {"RLC_CTEdit", "47n"}}};
  PageRecord filter;
  filter.created = encodeDateTime(2024, 1, 2, 9, 5, 0);
  filter.altered = filter.created;
  filter.title = "Anti-alias filter";
  filter.className = "TLowPassForm";
  filter.dataVersion = 1;
  filter.left = -20;  // partly off screen to the left
  filter.top = 300;
  filter.data = writePageData(pageLayout(filter.className), lowPass);

  PageContent notes;
  notes.values = {{"RichText", std::string("{\\rtf1\\ansi Notes: 4k7 from the E12 row.\\par }")}};
  PageRecord text;
  text.created = encodeDateTime(2024, 2, 29, 23, 59, 59);
  text.altered = text.created;
  text.title = "Notes";
  text.className = "TRichEditForm";
  text.dataVersion = 1;
  text.data = writePageData(pageLayout(text.className), notes);

  project.pages = {coil, filter, text};
  return project;
}

}  // namespace kalvex::testing
