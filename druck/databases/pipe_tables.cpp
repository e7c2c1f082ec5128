// The pipe types with their line ranges, and the results of the pipe information.
#include "databases/pipe_tables.h"

#include "databases/text_fields.h"
#include "engine/number_text.h"

#include <algorithm>
#include <array>

namespace druck {
namespace {

// The material groups in the order PipeGroups offers them; a PipeType's group must match one of
// these texts exactly, since PipeTypesOfGroup selects by equality.
constexpr std::array<std::string_view, 3> kGroups = {"Steel", "Plastics", "Non-ferrous metal"};

using enum PipeKind;

// DIN/ISO types with the 1-based line ranges of their blocks in the file named by
// PipeFileName(Din). The ranges abut without gap or overlap, and the highest last line, 329,
// belongs to the beverage pipes, which close the file but are listed among the steel types.
constexpr std::array<PipeType, 19> kDinTypes = {{
    {"Steel", "Steel pipes DIN 2448, 2458, 2462, 2463", 1, 30, Classes},
    {"Steel", "Steel threaded pipes medium heavy DIN 2440", 31, 45, Single},
    {"Steel", "Steel threaded pipes heavy DIN 2441", 46, 60, Single},
    {"Steel", "Steel pipes for water DIN 2460", 61, 81, Single},
    {"Steel", "Casting pipes SML-System DIN 19522", 82, 90, Single},
    {"Steel", "Beverage pipes DIN 11850", 316, 329, Single},
    {"Plastics", "Plastic pipes PE high density DIN 8074", 91, 125, Classes},
    {"Plastics", "Plastic pipes PE low density DIN 8072", 126, 139, Classes},
    {"Plastics", "Plastic pipes PE hard DIN 19533", 140, 154, Single},
    {"Plastics", "Plastic pipes PE elastic DIN 19533", 155, 163, Single},
    {"Plastics", "Plastic pipes PE-X (VPE) DIN 16893", 164, 173, Classes},
    {"Plastics", "Plastic pipes PP DIN 8077", 174, 205, Classes},
    {"Plastics", "Plastic pipes PVC DIN 8062", 206, 243, Classes},
    {"Plastics", "Plastic pipes PVC hard DIN 19532", 244, 260, Classes},
    {"Plastics", "Sewage pipes PP DIN 19560", 261, 267, Single},
    {"Plastics", "Sewage pipes PVC DIN 19531", 268, 274, Single},
    {"Plastics", "Sewage pipes PVC hard DIN 19534", 275, 283, Single},
    {"Non-ferrous metal", "Copper tubes gas-/water installation DIN 1786", 284, 299, Single},
    {"Non-ferrous metal", "Copper tubes universal installations DIN 1754 (s min)", 300, 315,
     Single},
}};

constexpr std::array<PipeType, 12> kAnsiTypes = {{
    {"Steel", "Stainless steel pipes ANSI B36.19", 1, 26, Classes},
    {"Steel", "Steel pipes ANSI B 36.10 (Schedule-Number)", 27, 57, Classes},
    {"Steel", "Steel pipes ANSI B36.10 (API Standard 5L)", 58, 94, Classes},
    {"Plastics", "PVC pipes ASTM D-1785 (Min. wall thickness)", 95, 112, Classes},
    {"Plastics", "PVC pipes AWWA C900 / C905", 113, 123, Classes},
    {"Plastics", "PVC sewer pipes ASTM D-3034 (DR 35)", 124, 130, Single},
    {"Plastics", "PE pipes (SDR)", 131, 154, Classes},
    {"Plastics", "PE pipes (Schedule 40 und 80)", 155, 170, Classes},
    {"Plastics", "ABS pipes (SDR)", 171, 189, Classes},
    {"Plastics", "ABS pipes (Schedule 40 und 80)", 190, 208, Classes},
    {"Plastics", "ABS sewer pipes", 209, 215, Classes},
    {"Non-ferrous metal", "Copper tubes", 216, 234, Classes},
}};

// A field that holds a number (a decimal comma allowed); an empty field is no number.
std::optional<double> numberIn(std::string_view field) {
  // Empty or all-blank text counts as no number before ReadNumber sees it, so an empty thickness
  // field reads as a size absent from that class.
  if (field.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;
  const NumberRead read = ReadNumber(field);
  // Text that does not parse also gives no number; every caller treats both cases alike.
  if (!read.ok) return std::nullopt;
  return read.value;
}

// Counts TAB-separated fields as one more than the TABs: an empty line is one field, "10\t20\t2"
// is three.
int fieldCount(std::string_view line) {
  int count = 1;
  for (char c : line) count += c == '\t' ? 1 : 0;
  return count;
}

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const std::string_view> PipeGroups() { return kGroups; }

// Any standard other than Din falls through to the ANSI/ASTM table.
std::span<const PipeType> PipeTypes(PipeStandard standard) {
  if (standard == PipeStandard::Din) return kDinTypes;
  return kAnsiTypes;
}

// The pointers lead into the static type arrays and stay valid; a group name that matches no type
// gives an empty vector.
std::vector<const PipeType*> PipeTypesOfGroup(PipeStandard standard, std::string_view group) {
  std::vector<const PipeType*> types;
  for (const PipeType& type : PipeTypes(standard)) {
    if (type.group == group) types.push_back(&type);
  }
  return types;
}

std::string_view PipeFileName(PipeStandard standard) {
  return standard == PipeStandard::Din ? "ROHRE.NFO" : "ROHREA.NFO";
}

PipeBlock BlockOf(const std::vector<std::string>& fileLines, const PipeType& type) {
  PipeBlock block;
  const auto count = static_cast<int>(fileLines.size());
  // A range that starts outside the file gives an empty header and no sizes instead of reading out
  // of range.
  if (type.firstLine < 1 || type.firstLine > count) return block;
  block.header = fileLines[static_cast<std::size_t>(type.firstLine - 1)];
  for (int line = type.firstLine + 1; line <= type.lastLine && line <= count; ++line) {
    block.sizes.push_back(fileLines[static_cast<std::size_t>(line - 1)]);
  }
  return block;
}

std::vector<std::string> SizeNames(const PipeBlock& block) {
  std::vector<std::string> names;
  for (const std::string& line : block.sizes) {
    // Field 1 is the nominal size; an empty one shows as "-" so the list keeps one entry per size
    // line and its indices match block.sizes.
    const std::string_view size = ExtractField(line, '\t', 1);
    names.emplace_back(size.empty() ? std::string_view("-") : size);
  }
  return names;
}

std::vector<std::string> ClassNames(const PipeBlock& block) {
  std::vector<std::string> names;
  // Class names start at header field 3, after nominal size and outside diameter, and stop at the
  // first empty field, so anything after a gap in the header is ignored.
  for (int field = 3;; ++field) {
    const std::string_view name = ExtractField(block.header, '\t', field);
    if (name.empty()) break;
    names.emplace_back(name);
  }
  return names;
}

PipeResult ComputePipeResult(PipeStandard standard, const PipeBlock& block, int sizeIndex,
                             int classIndex) {
  PipeResult result;
  // A size index outside the list or a negative class gives a result whose texts are all empty and
  // which is not defined.
  if (sizeIndex < 0 || sizeIndex >= static_cast<int>(block.sizes.size()) || classIndex < 0) {
    return result;
  }
  const std::string& line = block.sizes[static_cast<std::size_t>(sizeIndex)];
  const std::string_view outside = ExtractField(line, '\t', 2);
  // Class 0 is field 3, the same numbering ClassNames uses for the header.
  const std::string_view wall = ExtractField(line, '\t', classIndex + 3);
  result.outside = DecimalPoint(outside);
  const std::optional<double> od = numberIn(outside);
  const std::optional<double> s = numberIn(wall);
  // d = OD - 2 s, e.g. 60.3 - 2 × 2.9 = 54.5; left at 0 when either number is absent.
  const double inner = od && s ? *od - 2 * *s : 0;
  // A size missing in the class (or a wall that leaves no bore) has nothing to compute.
  if (!od || !s || !(inner > 0)) {
    // The outside diameter stays filled on this path, so it can be shown beside "n.d.".
    result.wall = result.innerMm = result.innerInch = std::string(kNotDefined);
    return result;
  }
  result.wall = DecimalPoint(wall);
  result.defined = true;
  // DIN/ISO files hold mm: d keeps one decimal and is divided by 25.4 for inches (54.5 mm gives
  // 2.146, shown as 2.1). ANSI/ASTM files hold inches: three decimals, and mm by multiplying
  // (2.067 in. gives 52.50 mm).
  if (standard == PipeStandard::Din) {
    result.innerMm = FormatNumber(inner, 1, false);
    result.innerInch = FormatNumber(inner / 25.4, 1, false);
  } else {
    result.innerInch = FormatNumber(inner, 3, false);
    result.innerMm = FormatNumber(inner * 25.4, 1, false);
  }
  return result;
}

CopiedDiameter PickDiameter(const PipeResult& result, PipeStandard page, DiameterUnitRule rule,
                            bool metricUnits) {
  // OfPage ties the unit to the page, inches only from ANSI/ASTM; OfOutput ties it to the output
  // units, inches only when they are not metric. An ANSI/ASTM result copied under OfOutput with
  // metric output therefore takes the mm text.
  const bool inches =
      rule == DiameterUnitRule::OfPage ? page == PipeStandard::Ansi : !metricUnits;
  return {inches ? result.innerInch : result.innerMm, inches};
}

std::vector<std::string> CheckPipeFile(PipeStandard standard,
                                       const std::vector<std::string>& lines) {
  std::vector<std::string> problems;
  // Each problem text starts "line N: ", with N counted from 1.
  const auto say = [&problems](int line, const std::string& what) {
    problems.push_back("line " + std::to_string(line) + ": " + what);
  };
  // The highest last line over all types rather than that of the last type, because the DIN table
  // lists one block out of file order.
  int lastLine = 0;
  for (const PipeType& type : PipeTypes(standard)) {
    lastLine = std::max(lastLine, type.lastLine);
    // A block that runs past the end of the file is reported once, at its last line, and not
    // checked further.
    if (type.lastLine > static_cast<int>(lines.size())) {
      say(type.lastLine, "missing (the file ends early) for " + std::string(type.name));
      continue;
    }
    const PipeBlock block = BlockOf(lines, type);
    // A header's outside-diameter field holds a label; a number there means the block starts on a
    // size line, a sign of shifted line ranges.
    if (numberIn(ExtractField(block.header, '\t', 2))) {
      say(type.firstLine, "is no header line for " + std::string(type.name));
    }
    const auto classes = static_cast<int>(ClassNames(block).size());
    if (classes == 0) say(type.firstLine, "names no thickness column");
    // A single-thickness type must name exactly one class column; a Classes type only needs at
    // least one.
    if (type.kind == PipeKind::Single && classes != 1) {
      say(type.firstLine, "a single-thickness type with " + std::to_string(classes) + " columns");
    }
    for (std::size_t i = 0; i < block.sizes.size(); ++i) {
      // i counts size lines from 0, so the file line is one past the header: firstLine + 1 + i.
      const int number = type.firstLine + 1 + static_cast<int>(i);
      const std::string& line = block.sizes[i];
      if (!numberIn(ExtractField(line, '\t', 2))) say(number, "has no numeric outside diameter");
      const int fields = fieldCount(line);
      // A size line may have fewer fields than its header allows but not more; with two class
      // names, at most four fields.
      if (fields > classes + 2) say(number, "has more thickness fields than its header");
      // Only the fields the line has are checked, and empty ones pass because they mark a size
      // absent from that class.
      for (int field = 3; field <= fields; ++field) {
        const std::string_view wall = ExtractField(line, '\t', field);
        if (!wall.empty() && !numberIn(wall)) {
          say(number, "field " + std::to_string(field) + " is neither a number nor empty");
        }
      }
    }
  }
  if (static_cast<int>(lines.size()) != lastLine) {
    say(static_cast<int>(lines.size()), "the file has " + std::to_string(lines.size()) +
                                            " lines, the types need " + std::to_string(lastLine));
  }
  return problems;
}

// Composes the window's message from the file name, the reason and the page name of the standard.
std::string PipeFileError(PipeStandard standard, std::string_view reason) {
  return "The pipe dimension file " + std::string(PipeFileName(standard)) +
         " could not be read:\n" + std::string(reason) +
         "\nThe page " + (standard == PipeStandard::Din ? "DIN/ISO" : "ANSI/ASTM") +
         " has no data.";
}

}  // namespace druck
