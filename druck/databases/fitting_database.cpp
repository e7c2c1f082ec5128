// Reading the fitting files.
#include "databases/fitting_database.h"

#include "databases/text_fields.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace druck {

// Field 1 is the specification, and the pairs follow in fields 2 and 3, then 4 and 5, and so on.
// Example: "Elbow\t50\t0,3\t80\t0,25" gives the pairs (50, 0.3) and (80, 0.25).
Fitting ParseFittingLine(std::string_view line) {
  Fitting fitting;
  fitting.specification = std::string(ExtractField(line, '\t', 1));
  for (int field = 2;; field += 2) {
    const std::string_view diameter = ExtractField(line, '\t', field);
    if (diameter.empty()) break;
    // A diameter without its coefficient is no pair.
    const std::string_view coefficient = ExtractField(line, '\t', field + 1);
    if (coefficient.empty()) break;
    fitting.pairs.push_back({std::string(diameter), DecimalPoint(coefficient)});
  }
  return fitting;
}

std::vector<std::filesystem::path> FindFittingFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  // A folder that cannot be opened yields an empty list instead of an error.
  if (error) return files;
  for (const std::filesystem::directory_entry& entry : it) {
    std::string extension = entry.path().extension().string();
    // The extension is uppercased, so ".zta" and ".Zta" match as well.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (extension == ".ZTA" && entry.is_regular_file(error)) files.push_back(entry.path());
  }
  // Names are compared byte by byte, so uppercase names sort before lowercase ones.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
    return a.filename().string() < b.filename().string();
  });
  return files;
}

std::optional<FittingFile> LoadFittingFile(const std::filesystem::path& file) {
  std::string reason;
  // Why the read failed is not passed on. The caller only sees nullopt.
  const std::optional<std::vector<std::string>> lines = ReadDataLines(file, reason);
  if (!lines) return std::nullopt;
  FittingFile result;
  // The maker is the file name without its extension.
  result.maker = file.stem().string();
  for (const std::string& line : *lines) {
    // Lines of only blanks or TABs are skipped, so they add no empty fittings.
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    result.fittings.push_back(ParseFittingLine(line));
  }
  return result;
}

std::string FittingSpecificationText(std::string_view maker, std::string_view specification) {
  return std::string(maker) + " " + std::string(specification);
}

}  // namespace druck
