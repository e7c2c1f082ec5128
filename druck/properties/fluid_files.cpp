// Reading the files of diverse gases and diverse liquids.
#include "properties/fluid_files.h"

#include "properties/data_text.h"

#include <cmath>
#include <optional>

namespace druck {
namespace {

// Only ASCII A to Z are folded to lower case. All other bytes, including UTF-8 letters, must match
// exactly.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Why a line is not usable; empty when it is.
struct LineReader {
  // This is a reference, so the vector must outlive the reader. In parse it is a local of the same
  // loop pass.
  const std::vector<std::string>& fields;
  // Holds the first failure found. Later checks stop once it is set, because the callers return on
  // false.
  std::string problem;

  // The index is 0-based, but the message names it 1-based. When the field is missing or is not a
  // number, value is left unchanged.
  bool number(std::size_t index, const char* what, double& value) {
    const std::optional<double> read =
        index < fields.size() ? DataNumber(fields[index]) : std::nullopt;
    if (!read) {
      problem = std::string("no number for the ") + what + " in field " + std::to_string(index + 1);
      return false;
    }
    value = *read;
    return true;
  }
};

// The temperature list from field `first` on, in groups of `width` (2: temperature and viscosity;
// 3: temperature, density and viscosity), until the end of the line or an empty field.
bool readPoints(LineReader& reader, std::size_t first, std::size_t width,
                std::vector<FluidPoint>& points) {
  const std::vector<std::string>& fields = reader.fields;
  // For example, width 3 from field 4 reads fields 4, 5, 6, then 7, 8, 9. A group cut short by the
  // line's end fails at its missing number.
  for (std::size_t i = first; i < fields.size(); i += width) {
    if (fields[i].find_first_not_of(' ') == std::string::npos) break;
    FluidPoint point;
    double celsius = 0;
    if (!reader.number(i, "temperature", celsius)) return false;
    // The size limit keeps the later conversion to int within range.
    if (celsius != std::floor(celsius) || std::fabs(celsius) > 100000) {
      reader.problem = "the temperature in field " + std::to_string(i + 1) +
                       " is not a whole number of degrees";
      return false;
    }
    point.celsius = static_cast<int>(celsius);
    if (width == 3) {
      if (!reader.number(i + 1, "density", point.densityKgM3)) return false;
      // The texts are kept as written in the file, so the panel shows the file's own spelling.
      point.densityText = fields[i + 1];
    }
    // Viscosity is the last field of each group: i + 1 for pairs, i + 2 for triples.
    const std::size_t v = i + width - 1;
    if (!reader.number(v, "viscosity", point.viscosityMicroPaS)) return false;
    point.viscosityText = fields[v];
    // Density and viscosity go into the medium panel, which takes only values above zero.
    if (!(point.viscosityMicroPaS > 0) || (width == 3 && !(point.densityKgM3 > 0))) {
      reader.problem = "a density or viscosity at or below zero near field " + std::to_string(i + 1);
      return false;
    }
    points.push_back(point);
  }
  // A line that ends or hits an empty field before its first group is rejected.
  if (points.empty()) {
    reader.problem = "no temperature with its values";
    return false;
  }
  return true;
}

template <typename Entry, typename ReadLine>
FluidFile<Entry> parse(std::string_view bytes, ReadLine readLine) {
  FluidFile<Entry> file;
  for (const DataLine& line : DataLines(bytes)) {
    const std::vector<std::string> fields = TabFields(line.text);
    LineReader reader{fields, {}};
    Entry entry;
    // fields[0] always exists, because TabFields returns at least one field.
    if (fields[0].find_first_not_of(' ') == std::string::npos) {
      reader.problem = "no name";
    } else {
      entry.name = fields[0];
      entry.description = fields.size() > 1 ? fields[1] : std::string();
      // readLine reports failure only through reader.problem, which is checked just below.
      readLine(reader, entry);
    }
    if (!reader.problem.empty()) {
      file.problem = "line " + std::to_string(line.number) + ": " + reader.problem;
      // Clearing the entries means a failed file never carries entries from the lines before the
      // bad one.
      file.entries.clear();
      return file;
    }
    file.entries.push_back(std::move(entry));
  }
  file.ok = true;
  return file;
}

template <typename Entry>
FluidFile<Entry> missing(const std::filesystem::path& path) {
  FluidFile<Entry> file;
  file.problem = "cannot read " + path.string();
  return file;
}

Message missingFileMessage(std::string_view name, std::string_view what) {
  return Message{"The file \"" + std::string(name) + "\" was not found or is defect.\n" +
                     "It is not possible to show the " + std::string(what) + ".",
                 MessageIcon::Error, Field::None};
}

}  // namespace

GasFile ParseGasFile(std::string_view bytes) {
  // Gas line layout: name, description, molar mass, melting point, boiling point, then temperature
  // and viscosity pairs from field 5 on.
  return parse<GasEntry>(bytes, [](LineReader& reader, GasEntry& gas) {
    if (!reader.number(2, "molar mass", gas.molarMass) ||
        !reader.number(3, "melting point", gas.meltingC) ||
        !reader.number(4, "boiling point", gas.boilingC)) {
      return;
    }
    if (!(gas.molarMass > 0)) {
      reader.problem = "the molar mass must be above 0";
      return;
    }
    // The result of readPoints can be ignored here, because a failure is left in reader.problem.
    readPoints(reader, 5, 2, gas.points);
  });
}

LiquidFile ParseLiquidFile(std::string_view bytes) {
  // Liquid line layout: name, description, melting point, boiling point, then temperature, density
  // and viscosity triples from field 4 on.
  return parse<LiquidEntry>(bytes, [](LineReader& reader, LiquidEntry& liquid) {
    if (reader.number(2, "melting point", liquid.meltingC) &&
        reader.number(3, "boiling point", liquid.boilingC)) {
      readPoints(reader, 4, 3, liquid.points);
    }
  });
}

GasFile ReadGasFile(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  // A file that cannot be read gives ok false, no entries and a problem naming the path.
  return bytes ? ParseGasFile(*bytes) : missing<GasEntry>(path);
}

LiquidFile ReadLiquidFile(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  return bytes ? ParseLiquidFile(*bytes) : missing<LiquidEntry>(path);
}

Message GasFileMissingMessage() { return missingFileMessage(kGasFileName, "database"); }

Message LiquidFileMissingMessage() {
  return missingFileMessage(kLiquidFileName, "database of liquids");
}

// The first match in file order wins. The returned pointer points into gases and stays valid only
// while that vector is unchanged.
const GasEntry* FindGas(const std::vector<GasEntry>& gases, std::string_view name) {
  for (const GasEntry& gas : gases) {
    if (sameName(gas.name, name)) return &gas;
  }
  return nullptr;
}

const LiquidEntry* FindLiquid(const std::vector<LiquidEntry>& liquids, std::string_view name) {
  for (const LiquidEntry& liquid : liquids) {
    if (sameName(liquid.name, name)) return &liquid;
  }
  return nullptr;
}

}  // namespace druck
