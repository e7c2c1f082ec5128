// The database of resistance coefficients of fittings: one text file per maker ("*.ZTA", the
// file name without extension is the maker's name), one line per fitting: its specification,
// then pairs of a diameter (mm) and its resistance coefficient, all separated by TAB.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace druck {

struct FittingPair {
  std::string diameter;     // as written in the file
  std::string coefficient;  // as written, a decimal comma turned into a point
};

struct Fitting {
  std::string specification;
  std::vector<FittingPair> pairs;
};

struct FittingFile {
  std::string maker;
  std::vector<Fitting> fittings;
};

// One line of a fitting file.  The pairs end at the end of the line or at the first empty
// diameter field (two TABs in a row after a coefficient); a diameter without its coefficient
// is no pair and ends them too.
Fitting ParseFittingLine(std::string_view line);

// The fitting files of `folder` (extension ".ZTA" in any case), sorted by name; none when the
// folder cannot be read.
std::vector<std::filesystem::path> FindFittingFiles(const std::filesystem::path& folder);

// A fitting file with its fittings (blank lines skipped); nullopt when it cannot be read.
std::optional<FittingFile> LoadFittingFile(const std::filesystem::path& file);

// The text a copy puts into the user's specification: maker, a blank, the fitting.
std::string FittingSpecificationText(std::string_view maker, std::string_view specification);

// The warnings of the fitting database window: no file or an unreadable file when the window is
// first shown, and when another file is chosen.
inline constexpr std::string_view kFittingFirstShowWarning =
    "Es wurde keine Datenbank Zeta-Werte gefunden oder sie ist defekt.\n"
    "Die Zeta-Werte können nicht angezeigt werden.";
inline constexpr std::string_view kFittingFileWarning =
    "The database of resistance coefficients was not found or has an error.\n"
    "It is not possible to show the resistance coefficients.";

}  // namespace druck
