// The two text files of diverse gases ("GASE.STW") and diverse liquids ("MEDIEN.STW"): one
// substance per line, tab-separated, with its viscosity (and for liquids its density) at a list of
// temperatures.
#pragma once

#include "engine/messages.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace druck {

inline constexpr std::string_view kGasFileName = "GASE.STW";
inline constexpr std::string_view kLiquidFileName = "MEDIEN.STW";

// One temperature of a substance: °C (whole degrees), density kg/m³ (liquids only) and dynamic
// viscosity 10⁻⁶ Pa s, the values as the file writes them and as numbers.
struct FluidPoint {
  int celsius = 0;
  std::string densityText;
  double densityKgM3 = 0;
  std::string viscosityText;
  double viscosityMicroPaS = 0;
};

// A gas: name; descriptive text; molar mass kg/kmol; melting and boiling point °C; its
// temperatures with their viscosities.
struct GasEntry {
  std::string name;
  std::string description;
  double molarMass = 0;
  double meltingC = 0;
  double boilingC = 0;
  std::vector<FluidPoint> points;
};

// A liquid: name; descriptive text; melting and boiling point °C; its temperatures with density
// and viscosity.
struct LiquidEntry {
  std::string name;
  std::string description;
  double meltingC = 0;
  double boilingC = 0;
  std::vector<FluidPoint> points;
};

// A data file as read: `ok` false when the file is missing or a line breaks the layout, with the
// reason in `problem` ("line 4: ...").
template <typename Entry>
struct FluidFile {
  bool ok = false;
  std::vector<Entry> entries;
  std::string problem;
};
using GasFile = FluidFile<GasEntry>;
using LiquidFile = FluidFile<LiquidEntry>;

// Parses the bytes of a file.  A line needs a name, the numbers before the list and at least one
// complete pair (triple); the list ends at the end of the line or at an empty field.
GasFile ParseGasFile(std::string_view bytes);
LiquidFile ParseLiquidFile(std::string_view bytes);

// Reads a file from disk (a missing file gives ok = false).
GasFile ReadGasFile(const std::filesystem::path& path);
LiquidFile ReadLiquidFile(const std::filesystem::path& path);

// The warning for a missing or defect file of the gases or the liquids.
Message GasFileMissingMessage();
Message LiquidFileMissingMessage();

// The first entry of that name (compared without regard to ASCII case); nullptr when absent.
const GasEntry* FindGas(const std::vector<GasEntry>& gases, std::string_view name);
const LiquidEntry* FindLiquid(const std::vector<LiquidEntry>& liquids, std::string_view name);

}  // namespace druck
