// What the text data files of the property sources have in common: Windows-1252 lines (CR LF or
// LF; a file saved as UTF-8 is read as such), tab-separated fields, numbers with a decimal point or
// comma.
#pragma once

#include <optional>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace druck {

// The lines of a data file as UTF-8 without their line ends, blank lines left out, each with its
// line number (1-based) for reports.
struct DataLine {
  int number = 0;
  std::string text;
};
std::vector<DataLine> DataLines(std::string_view bytes);

// The tab-separated fields of a line.
std::vector<std::string> TabFields(std::string_view line);

// A number of a data file: optional blanks, a decimal point or comma, an optional exponent.  An
// empty field or anything else is no number.
std::optional<double> DataNumber(std::string_view field);

// The whole content of a file; nullopt when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// "(= n °F)" beside a temperature in °C, n rounded to whole degrees.
std::string FahrenheitLabel(double celsius);

}  // namespace druck
