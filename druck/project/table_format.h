// How the table window shows a project: its font (name, colour, size, style) and its row height.
// A project file carries them with the table; the widths of the columns are kept with the columns
// themselves (CalcTable::columnWidth), so they travel when a column is moved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace druck {

// Default widths of the title column and of the calculation columns, and the row height, in
// pixels.
inline constexpr int kDefaultTitleColumnWidth = 145;
inline constexpr int kDefaultColumnWidth = 150;
inline constexpr int kDefaultRowHeight = 16;

// A colour as project files store it: a Windows colour value 0x00BBGGRR, or a negative value
// naming a system colour (0xFF000008 is the text colour of windows).
inline constexpr std::int32_t kWindowTextColour = static_cast<std::int32_t>(0xFF000008u);

struct TableFont {
  // The classic dialog font of the platform the format comes from; a window shows it in the
  // program's own standard font.
  std::string name = "MS Sans Serif";
  std::int32_t colour = kWindowTextColour;
  int sizePt = 8;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;

  bool operator==(const TableFont&) const = default;
};

struct TableFormat {
  int rowHeight = kDefaultRowHeight;
  TableFont font;

  bool operator==(const TableFormat&) const = default;
};

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;

  bool operator==(const Rgb&) const = default;
};

// The red, green and blue of a stored colour (0x00BBGGRR; the high byte is not part of the
// colour); nullopt for a system colour (a negative value), which a window shows in its palette's
// text colour.
inline std::optional<Rgb> ColourRgb(std::int32_t colour) {
  if (colour < 0) return std::nullopt;
  const auto value = static_cast<std::uint32_t>(colour);
  return Rgb{static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
             static_cast<int>((value >> 16) & 0xFF)};
}

}  // namespace druck
