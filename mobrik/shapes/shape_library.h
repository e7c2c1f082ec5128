// The library of graphic objects that element shapes are drawn from ("grobj.grp"): objects
// numbered from 1 in file order, each a list of wire-frame primitives whose dimensions are texts
// naming constants of the named-constant table, so that one object serves every size.
//
//   Mobrik. Graph                     the header line, exactly
//   15                                number of objects
//   2                                 object 1: number of primitives
//   0 1 5 1 6                         code 0 (polyline), has data, 5 points, filled, colour 6
//   0                   -ybr                  -zbr        one line of three text columns per point
//   ...
//
// Text columns are 20 characters wide and start at positions 1, 23 and 45; blanks inside a column
// are removed.  Every other number is separated by blanks.  A ';' starts a comment that runs to
// the end of its line, and lines left blank are skipped (neither exists in the columns of a
// shape), so the file can explain itself.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "formula/local_text.h"

namespace mobrik {

// A point or vector of an element's own frame: x is normal to the plane of motion, y and z lie in
// it (the user's X and Y).  Metres.
struct ShapeVector {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  bool operator==(const ShapeVector&) const = default;
};

// A point given by three dimension texts.
struct TextPoint {
  std::string x;
  std::string y;
  std::string z;
  bool operator==(const TextPoint&) const = default;
};

// Code 0: a polyline of at most 12 points, or a polygon filled in a palette colour.
struct PolylinePrimitive {
  static constexpr int kMaxPoints = 12;
  bool fill = false;
  int colour = 0;
  std::vector<TextPoint> points;
  bool operator==(const PolylinePrimitive&) const = default;
};

// Code 1: an elliptic arc (or sector when filled), or a whole ellipse when both angles are 0.
struct ArcPrimitive {
  bool fill = false;
  int colour = 0;
  std::string a;  // semi-axes
  std::string b;
  TextPoint centre;
  ShapeVector normal;
  double rotationDeg = 0.0;  // about the normal
  double startDeg = 0.0;
  double endDeg = 0.0;
  bool operator==(const ArcPrimitive&) const = default;
};

// Code 2: a segment.
struct SegmentPrimitive {
  TextPoint p1;
  TextPoint p2;
  bool operator==(const SegmentPrimitive&) const = default;
};

// Code 3: a helix of `turns` turns and `pointsPerTurn` points per turn along an axis.
struct HelixPrimitive {
  std::string length;
  std::string radius;
  TextPoint base;
  ShapeVector axis;
  int turns = 1;
  int pointsPerTurn = 12;
  bool operator==(const HelixPrimitive&) const = default;
};

// Code 4: the wire frame of an ellipsoid: parallels and meridians.
struct EllipsoidPrimitive {
  std::string a;  // semi-axes along x, y, z of its own frame
  std::string b;
  std::string c;
  TextPoint centre;
  ShapeVector axis;  // the ellipsoid is turned about this axis by angleDeg
  double angleDeg = 0.0;
  int parallels = 0;
  int meridians = 0;
  bool operator==(const EllipsoidPrimitive&) const = default;
};

// Code 5: a band between two arcs a height apart, joined by `lines` segments.
struct BandPrimitive {
  std::string height;
  std::string r1;
  std::string r2;
  double start1Deg = 0.0;
  double end1Deg = 0.0;
  double start2Deg = 0.0;
  double end2Deg = 0.0;
  TextPoint centre;
  ShapeVector axis;
  int lines = 2;
  bool operator==(const BandPrimitive&) const = default;
};

// Code 6: a surface x(p1, p2), y(p1, p2), z(p1, p2) given by formulas, drawn as lines of constant
// p1 and of constant p2.
struct SurfacePrimitive {
  static constexpr std::size_t kMaxFormulaLength = 80;
  std::string x;
  std::string y;
  std::string z;
  double p1Min = 0.0;
  double p1Max = 1.0;
  int n1 = 1;  // lines of constant p1
  int k1 = 2;  // points on each line of constant p2
  double p2Min = 0.0;
  double p2Max = 1.0;
  int n2 = 1;
  int k2 = 2;
  bool operator==(const SurfacePrimitive&) const = default;
};

using TPrimitive = std::variant<PolylinePrimitive, ArcPrimitive, SegmentPrimitive, HelixPrimitive,
                                EllipsoidPrimitive, BandPrimitive, SurfacePrimitive>;

struct TShapeObject {
  std::vector<TPrimitive> primitives;
  bool operator==(const TShapeObject&) const = default;
};

struct TShapeLibrary {
  std::vector<TShapeObject> objects;

  // Object `number` (from 1); nullptr beyond the list.
  const TShapeObject* Object(int number) const;
};

// Bounds that keep a damaged library from asking for huge amounts of memory.
inline constexpr int kMaxShapeObjects = 1000;
inline constexpr int kMaxPrimitivesPerObject = 1000;
inline constexpr int kMaxPrimitivePoints = 10000;  // points one primitive may compute

inline constexpr std::string_view kShapeLibraryHeader = "Mobrik. Graph";
inline constexpr const char* kShapeLibraryFileName = "grobj.grp";

struct ShapeLibraryResult {
  TShapeLibrary library;
  std::optional<LocalText> failure;  // nothing usable was read
  std::string detail;                // where and what, for the command line and logs
};

// Reads the text of a library file.  Any malformed line fails the whole file.
ShapeLibraryResult ParseShapeLibrary(std::string_view text);

// Reads `directory`/grobj.grp.
ShapeLibraryResult LoadShapeLibrary(const std::filesystem::path& directory);

LocalText ShapeLibraryFormatMessage();
LocalText ShapeLibraryMissingMessage(const std::filesystem::path& path);

// The names of named constants that the dimension texts of the library use (each once, in order
// of first use).  Surface formulas are not included.
std::vector<std::string> ShapeLibraryNames(const TShapeLibrary& library);

}  // namespace mobrik
