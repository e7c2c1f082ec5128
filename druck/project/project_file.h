// The project file (*.dru): the calculation table with its unit system, column widths and table
// font as lines of Windows-1252 text.  Version "4.0" is written (CR LF line ends) and read;
// version "1", which has no unit line and closes with nine lines of widths and font, is read.
// LF alone is accepted as a line end.  A file is read into a new table and checked as a whole
// before the caller takes it, so a damaged file never replaces a project.
#pragma once

#include "engine/messages.h"
#include "project/calc_table.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace druck {

inline constexpr std::string_view kProjectVersion = "4.0";
inline constexpr std::string_view kProjectVersion1 = "1";
inline constexpr std::size_t kProjectHeaderLines = 12;
inline constexpr std::size_t kProjectVersion1TrailerLines = 9;
// A project of ten thousand calculations takes about 7 MB; a larger file is no project and is not
// read into memory.
inline constexpr std::size_t kMaxProjectFileBytes = 32u << 20;

// The dialogs' file filter and default extension of project files.
inline constexpr std::string_view kProjectFileFilter = "Projektdateien (*.dru)";
inline constexpr std::string_view kProjectDefaultExtension = "DRU";

inline constexpr std::string_view kFileNotAvailableMessage = "The file is not availaible.";
inline constexpr std::string_view kGermanProjectMessage =
    "The project file which you open is a german project file, you can not calculate this "
    "file.\nUse the conversion program from the author!";

// The outcome of reading a project.
struct ProjectRead {
  // The project when the file could be read; its title is the file name, it counts as saved.
  std::optional<CalcTable> table;
  // In the order to show them: the one error when `table` is empty; otherwise warnings that do
  // not stop the load (a file marked as German, elements of version 1 that now calculate
  // differently).
  Messages messages;
};

// The message of a version "1" project with a branch ("Branch flowing asunder", "Branch flowing
// together") or an orifice (a name beginning with "Orifice"), which this version calculates
// differently; nullopt when it has none.
std::optional<Message> Version1ElementMessage(const CalcTable& table);

// The bytes of the version "4.0" file of `table`: twelve header lines, then 25 lines per
// calculation column, a gas column's medium cell followed by its six gas texts after tabs.  A
// column without a width of its own is written with the default width.
std::string WriteProject(const CalcTable& table);

// Reads the bytes of a project file of version "4.0" or "1" into a new table titled `title`,
// whose numbers are written with `decimalPlaces` decimals from now on.  Every header line, the
// number of columns and the number of lines are checked; any fault gives the one error message
// naming `title` and no table.
ProjectRead ReadProject(std::string_view bytes, const std::string& title, int decimalPlaces);

// Reads the file `file` (titled with its name as given): "The file is not availaible." when it
// cannot be read or is not a regular file, an error when it is larger than any project.
ProjectRead LoadProject(const std::filesystem::path& file, int decimalPlaces);

// Writes `table` to `file` through the safe write; "" on success, else the message naming the file
// and the reason, with the old file left as it was.
std::string SaveProject(const std::filesystem::path& file, const CalcTable& table);

}  // namespace druck
