// Pipe dimensions by standard: the two files "ROHRE.NFO" (DIN/ISO, mm) and "ROHREA.NFO"
// (ANSI/ASTM, inches), their pipe types with the fixed line ranges of each type's block, and the
// internal diameter of a chosen size and class.
//
// A block is a header line (nominal size, outside diameter, the names of the pressure classes or
// schedules) and one line per nominal size (nominal size, outside diameter, one wall thickness
// per class; empty where the size does not exist in that class), fields separated by TAB,
// numbers possibly with a decimal comma.  Which lines form which block is fixed here, not in the
// files.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace druck {

enum class PipeStandard { Din, Ansi };

// Types whose wall thickness depends on a pressure class or schedule, and types with a single
// thickness column.
enum class PipeKind { Classes, Single };

struct PipeType {
  std::string_view group;  // "Steel", "Plastics", "Non-ferrous metal"
  std::string_view name;   // the text of the type list
  int firstLine = 0;       // the header line, counted from 1
  int lastLine = 0;        // the last size line
  PipeKind kind = PipeKind::Classes;
};

// The material groups in the order offered.
std::span<const std::string_view> PipeGroups();

// Every type of a standard in list order.
std::span<const PipeType> PipeTypes(PipeStandard standard);

// The types of one group, in list order.
std::vector<const PipeType*> PipeTypesOfGroup(PipeStandard standard, std::string_view group);

// "ROHRE.NFO" or "ROHREA.NFO".
std::string_view PipeFileName(PipeStandard standard);

// One type's lines of a loaded file: the header and the size lines (fewer when the file ends
// early).
struct PipeBlock {
  std::string header;
  std::vector<std::string> sizes;
};

PipeBlock BlockOf(const std::vector<std::string>& fileLines, const PipeType& type);

// The size list: field 1 of every size line, "-" for an empty field.
std::vector<std::string> SizeNames(const PipeBlock& block);

// The class list: fields 3, 4, ... of the header up to the first empty one.
std::vector<std::string> ClassNames(const PipeBlock& block);

// What the pipe information shows for a size in a class: outside diameter and wall thickness as
// written (decimal comma turned into a point), the internal diameter d = OD - 2 s in mm and in
// inches, each with the decimals of its page.  "n.d." in wall and both diameters when the size has
// no (readable) thickness in that class.
struct PipeResult {
  std::string outside;
  std::string wall;
  std::string innerMm;
  std::string innerInch;
  bool defined = false;  // an internal diameter was computed
};

// The result of size `sizeIndex` in thickness column `classIndex` (both from 0; thickness field
// classIndex + 3).  DIN/ISO: d in mm with one decimal, d / 25.4 with one decimal; ANSI/ASTM: d in
// inches with three decimals, d · 25.4 with one decimal.
PipeResult ComputePipeResult(PipeStandard standard, const PipeBlock& block, int sizeIndex,
                             int classIndex);

inline constexpr std::string_view kNotDefined = "n.d.";

// Where a copied internal diameter goes decides its unit: a target with a unit list takes the
// unit of the page it comes from (mm from DIN/ISO, inches from ANSI/ASTM), a target that follows
// the table's output units takes mm for metric and inches for US output.
enum class DiameterUnitRule { OfPage, OfOutput };

struct CopiedDiameter {
  std::string text;     // the value as the page shows it
  bool inches = false;  // unit "in." rather than "mm"
};

CopiedDiameter PickDiameter(const PipeResult& result, PipeStandard page, DiameterUnitRule rule,
                            bool metricUnits);

// The whole-file check behind the type tables: every block opens with a header line (its outside
// diameter field is not a number), every size line has a numeric outside diameter and only
// numeric or empty thickness fields, a single-thickness type has one thickness column, and the
// file has exactly as many lines as the types need.  One text per problem, naming the line.
std::vector<std::string> CheckPipeFile(PipeStandard standard, const std::vector<std::string>& lines);

// Why a pipe file could not be read, for the window's error message.
std::string PipeFileError(PipeStandard standard, std::string_view reason);

}  // namespace druck
