// Reading the reference data files: tab-separated fields, lines ended by CR LF or LF, texts in
// Windows-1252 and numbers that may be written with a decimal comma.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace druck {

// Field `n` (from 1) of `line`, the fields separated by `separator`; "" when the line has fewer
// than n fields.  The last field needs no separator after it.
std::string_view ExtractField(std::string_view line, char separator, int n);

// The text with every ',' turned into '.' (a decimal comma written as a point).
std::string DecimalPoint(std::string_view text);

// The lines of a file's bytes: split at LF, a CR before the LF dropped, no line after a final
// LF.  Each line is decoded from Windows-1252 into UTF-8 unless it already is valid UTF-8.
std::vector<std::string> SplitDataLines(std::string_view bytes);

// The lines of a data file (see SplitDataLines); nullopt when it cannot be opened or read, with
// the system's reason in `reason`.
std::optional<std::vector<std::string>> ReadDataLines(const std::filesystem::path& file,
                                                      std::string& reason);

}  // namespace druck
