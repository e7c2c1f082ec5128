// The design file of the quick pump design (*.psa): text of exactly 70 lines, Windows-1252, CR LF,
// first line "PSA 5.0".  It holds the pump's name, the roughness question's field, the medium,
// the temperature and vapour pressure, and both sides' 26 fields each.  Older files written by the
// German program carry German labels, which read as their English ones.
#pragma once

#include "project/column_inputs.h"
#include "tools/pump_design.h"

#include <optional>
#include <string>
#include <string_view>

namespace druck {

inline constexpr int kPsaLineCount = 70;
inline constexpr std::string_view kPsaHeader = "PSA 5.0";
inline constexpr std::string_view kPsaSaveFilter = "Pumpen-Schnellauslegung-Datei (*.psa)";
inline constexpr std::string_view kPsaOpenFilter = "Pumpen-Schnellauslegung (*.psa)";
inline constexpr std::string_view kPsaUnreadable = "The selected file does not exist.";

struct PsaFile {
  PumpDesign design;
  RoughnessInput roughness;
};

// The 70 lines of a design, each ended by CR LF, in Windows-1252.  Line 2 says whether results
// are shown in metric ("M") or US ("I") units; it is not read back.  Line breaks inside a text
// become blanks, and so do blanks inside the flow, density and viscosity numbers (a line holds
// the number and its unit separated by the first blank).
std::string WritePsa(const PumpDesign& design, const RoughnessInput& roughness, bool metric);

// Reads a design file (Windows-1252, or UTF-8 when the bytes are valid UTF-8; CR LF or LF).
// Nothing when it has fewer than 70 lines, does not begin with "PSA", or has a field that does
// not fit: a number that cannot be read, a counter outside 0..100, a unit or label its list does
// not have.
std::optional<PsaFile> ReadPsa(std::string_view bytes);

}  // namespace druck
