// Reading the library of graphic objects: every primitive kind with its parameters, comments and
// blank lines, the shipped file, and a table of damaged files that must all be refused.
#include "shapes/shape_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "formula/constant_table.h"

namespace mobrik {
namespace {

// Three text columns at positions 1, 23 and 45.
std::string cols(const std::string& a, const std::string& b = "", const std::string& c = "") {
  // Pads with blanks so that b starts at index 22 and c at index 44, the 1-based positions 23 and
  // 45 of the file's fixed columns; cols("0", "ybr") gives "0", 21 blanks and "ybr" with no third
  // column at all, which is how the "a blank column" case builds a line that lacks column 3.
  std::string line = a;
  // A non-empty c with an empty b still pads the line to 22 here, so the next line can place c at
  // 44.
  if (!b.empty() || !c.empty()) line = line + std::string(22 - line.size(), ' ') + b;
  if (!c.empty()) line = line + std::string(44 - line.size(), ' ') + c;
  return line;
}

// One object of each primitive kind, in the order of their codes, and an empty object.
std::string everyKind() {
  // Layout as the parser reads it: the header, a comment line, an object count with a trailing
  // comment, a blank line, then object 1 with a count of 8 primitives, each opened by a line of
  // code and data flag (the polyline's also carries point count, fill and colour, here 2, 1 and
  // 13), and last object 2 with a primitive count of 0; the eighth primitive of object 1, "1 0",
  // is an arc without data.
  return "Mobrik. Graph\n"
         "; a comment line\n"
         "2          ; objects\n"
         "\n"
         "8\n"
         "0 1 2 1 13\n" +
         cols("0", "-ybr", "2*zbr-1e-2") + "\n" + cols("0", "ybr", "zbr") + "\n" + "1 1 0\n" +
         cols("awh", "bwh") + "\n" + cols("1", "2", "3") + "\n" +
         "1 0 0\n"
         "30\n"
         "10 -200\n"
         "2 1\n" +
         cols("0", "0", "0") + "\n" + cols("0", "0.5*lpend", "lpend-rspend") + "\n" + "3 1\n" +
         cols("0.72", "rspr") + "\n" + cols("0", "0", "0.17") + "\n" + "0 0 1\n" + "6 2\n" +
         "4 1\n" + cols("1", "2", "3") + "\n" + cols("0", "0", "0") + "\n" + "0 0 1\n" + "90\n" +
         "3 4\n" + "5 1\n" + cols("3", "1", "2") + "\n" + "0 90\n" + "0 0\n" + cols("0", "0", "0") +
         "\n" + "1 0 0\n" + "5\n" + "6 1\n" + "p1 * 2\n" + "sin(p2)\n" + "p1*p2\n" + "0 1 3 4\n" +
         "-1 1.5 2 5\n" + "1 0\n" + "0\n";
}

TEST(ShapeLibrary, ReadsEveryPrimitiveKindWithItsParameters) {
  const ShapeLibraryResult result = ParseShapeLibrary(everyKind());
  // Streaming the detail into the assertion shows which line the parser refused, if it refuses.
  ASSERT_FALSE(result.failure) << result.detail;
  ASSERT_EQ(result.library.objects.size(), 2u);
  // Object 2 was given a primitive count of 0, so it exists but holds nothing.
  EXPECT_TRUE(result.library.objects[1].primitives.empty());
  const std::vector<TPrimitive>& p = result.library.objects[0].primitives;
  // The primitive "1 0" has no data and is skipped.
  ASSERT_EQ(p.size(), 7u);

  // std::get throws if the element holds another kind, so kinds read in the wrong order fail the
  // test here instead of comparing wrong fields.
  const auto& polyline = std::get<PolylinePrimitive>(p[0]);
  EXPECT_TRUE(polyline.fill);
  EXPECT_EQ(polyline.colour, 13);
  ASSERT_EQ(polyline.points.size(), 2u);
  // Dimension columns stay text: "2*zbr-1e-2" is kept as written, not evaluated.
  EXPECT_EQ(polyline.points[0], (TextPoint{"0", "-ybr", "2*zbr-1e-2"}));

  const auto& arc = std::get<ArcPrimitive>(p[1]);
  EXPECT_FALSE(arc.fill);
  EXPECT_EQ(arc.a, "awh");
  EXPECT_EQ(arc.b, "bwh");
  EXPECT_EQ(arc.centre, (TextPoint{"1", "2", "3"}));
  // Unlike the dimension columns, the normal line is read as numbers.
  EXPECT_EQ(arc.normal, (ShapeVector{1, 0, 0}));
  EXPECT_EQ(arc.rotationDeg, 30.0);
  EXPECT_EQ(arc.startDeg, 10.0);
  // The end angle -200 is stored as read, not folded into 0 ... 360.
  EXPECT_EQ(arc.endDeg, -200.0);

  EXPECT_EQ(std::get<SegmentPrimitive>(p[2]).p2, (TextPoint{"0", "0.5*lpend", "lpend-rspend"}));

  const auto& helix = std::get<HelixPrimitive>(p[3]);
  EXPECT_EQ(helix.length, "0.72");
  EXPECT_EQ(helix.radius, "rspr");
  EXPECT_EQ(helix.base.z, "0.17");
  EXPECT_EQ(helix.axis, (ShapeVector{0, 0, 1}));
  // The line "6 2" gives turns and then points per turn.
  EXPECT_EQ(helix.turns, 6);
  EXPECT_EQ(helix.pointsPerTurn, 2);

  const auto& ellipsoid = std::get<EllipsoidPrimitive>(p[4]);
  EXPECT_EQ(ellipsoid.c, "3");
  EXPECT_EQ(ellipsoid.angleDeg, 90.0);
  // The line "3 4" gives parallels and then meridians.
  EXPECT_EQ(ellipsoid.parallels, 3);
  EXPECT_EQ(ellipsoid.meridians, 4);

  const auto& band = std::get<BandPrimitive>(p[5]);
  EXPECT_EQ(band.height, "3");
  EXPECT_EQ(band.r2, "2");
  EXPECT_EQ(band.end1Deg, 90.0);
  EXPECT_EQ(band.axis, (ShapeVector{1, 0, 0}));
  // The band's last line, 5, is its count of connecting lines, which must be at least 2 by the
  // damaged cases below.
  EXPECT_EQ(band.lines, 5);

  // Blanks inside a formula are removed, as inside a column.
  const auto& surface = std::get<SurfacePrimitive>(p[6]);
  EXPECT_EQ(surface.x, "p1*2");
  EXPECT_EQ(surface.y, "sin(p2)");
  // The line "0 1 3 4" holds p1's minimum, maximum, n1 and k1; "-1 1.5 2 5" holds the same four
  // for p2.
  EXPECT_EQ(surface.p1Max, 1.0);
  EXPECT_EQ(surface.n1, 3);
  EXPECT_EQ(surface.k1, 4);
  EXPECT_EQ(surface.p2Min, -1.0);
  EXPECT_EQ(surface.p2Max, 1.5);
  EXPECT_EQ(surface.n2, 2);
  EXPECT_EQ(surface.k2, 5);

  // Object numbers are 1-based: 2 maps to objects[1], while 0 and 3, just outside 1 ... 2, give
  // nullptr.
  EXPECT_EQ(result.library.Object(2), &result.library.objects[1]);
  EXPECT_EQ(result.library.Object(3), nullptr);
  EXPECT_EQ(result.library.Object(0), nullptr);
}

TEST(ShapeLibrary, AcceptsLinesEndingInCarriageReturns) {
  std::string text = everyKind();
  std::string crlf;
  for (char c : text) {
    // Puts '\r' before each '\n', turning every line end into CRLF, the blank line and the last
    // line included.
    if (c == '\n') crlf.push_back('\r');
    crlf.push_back(c);
  }
  const ShapeLibraryResult result = ParseShapeLibrary(crlf);
  ASSERT_FALSE(result.failure) << result.detail;
  // The same 7 primitives as with LF endings, so the '\r' ends change nothing that is read.
  EXPECT_EQ(result.library.objects[0].primitives.size(), 7u);
}

// Names come back once each, in order of first appearance: ybr and zbr from the polyline although
// each appears twice there and once as "-ybr", then the arc's, the segment's and the helix's.
TEST(ShapeLibrary, NamesTheConstantsItsDimensionsUse) {
  const ShapeLibraryResult result = ParseShapeLibrary(everyKind());
  ASSERT_FALSE(result.failure) << result.detail;
  // Exponents ("1e-2") are not names; formulas of surfaces are not dimension texts.
  EXPECT_EQ(ShapeLibraryNames(result.library),
            (std::vector<std::string>{"ybr", "zbr", "awh", "bwh", "lpend", "rspend", "rspr"}));
}

// One damaged file: its label for SCOPED_TRACE, its text, and a fragment that must appear
// somewhere in the detail.
struct Damaged {
  const char* what;
  std::string text;
  const char* detail;  // a part of the explanation
};

// Every helper starts from this exact header line; the cases "another header" and "header with a
// trailing blank" show the match is case-sensitive and takes no trailing blank.
std::string header(const std::string& rest) { return "Mobrik. Graph\n" + rest; }
// One object holding one arc: object count 1, primitive count 1, then the arc's lines, with the
// rotation and normal replaceable so that a single line can be damaged.
std::string arcWith(const std::string& firstLine, const std::string& rotation = "0",
                    const std::string& normal = "1 0 0") {
  return header("1\n1\n" + firstLine + "\n" + cols("1", "1") + "\n" + cols("0", "0", "0") + "\n" +
                normal + "\n" + rotation + "\n0 0\n");
}
// Only one point line follows, so the "13 points" case being refused with "1 ... 12" rather than
// "file ends" shows the count is checked before any point is read.
std::string polylineWith(const std::string& firstLine, const std::string& point) {
  return header("1\n1\n" + firstLine + "\n" + point + "\n");
}
// One band whose connecting-line count, the last line, is the only part varied.
std::string bandWith(const std::string& lines) {
  return header("1\n1\n5 1\n" + cols("1", "1", "2") + "\n0 0\n0 0\n" + cols("0", "0", "0") +
                "\n0 0 1\n" + lines + "\n");
}
// One surface with formula x, y "p2", z "0", a varied range line for p1 and a fixed range "0 1 2
// 2" for p2.
std::string surfaceWith(const std::string& x, const std::string& range1) {
  return header("1\n1\n6 1\n" + x + "\np2\n0\n" + range1 + "\n0 1 2 2\n");
}

TEST(ShapeLibrary, RefusesEveryDamagedFileAsAWhole) {
  const std::vector<Damaged> cases = {
      {"empty file", "", "header"},
      {"another header", "Mobrik. graph\n0\n", "header"},
      {"header with a trailing blank", "Mobrik. Graph \n0\n", "header"},
      {"no object count", header(""), "the number of objects"},
      {"object count not a number", header("x\n"), "line 2"},
      {"negative object count", header("-1\n"), "outside"},
      {"two numbers for one", header("1 2\n"), "1 numbers expected"},
      {"fewer objects than counted", header("2\n0\n"), "file ends"},
      {"text after the last object", header("1\n0\n0\n"), "after the last object"},
      {"primitive code 7", header("1\n1\n7 1\n"), "code 0 ... 6"},
      {"data flag 2", header("1\n1\n2 2\n"), "data flag"},
      {"data after a primitive without data", header("1\n1\n2 0 5\n"), "without data"},
      {"polyline of 13 points", polylineWith("0 1 13 0", cols("0", "0", "0")), "1 ... 12"},
      {"polyline of 0 points", polylineWith("0 1 0 0", cols("0", "0", "0")), "1 ... 12"},
      {"colour 16", polylineWith("0 1 1 1 16", cols("0", "0", "0")), "0 ... 15"},
      {"fill without a colour", polylineWith("0 1 1 1", cols("0", "0", "0")), "numbers expected"},
      {"colour without fill", polylineWith("0 1 1 0 4", cols("0", "0", "0")), "numbers expected"},
      {"fill flag 2", polylineWith("0 1 1 2", cols("0", "0", "0")), "fill flag"},
      {"a division in a column", polylineWith("0 1 1 0", cols("0", "ybr/2", "0")), "column 2"},
      {"a blank column", polylineWith("0 1 1 0", cols("0", "ybr")), "column 3"},
      {"an uppercase name", polylineWith("0 1 1 0", cols("0", "Ybr", "0")), "column 2"},
      {"a dangling operator", polylineWith("0 1 1 0", cols("0", "ybr*", "0")), "column 2"},
      {"a column too wide",
       polylineWith("0 1 1 0", "0                     0.123456789012345678901 0"), "runs over"},
      {"text beyond the third column",
       polylineWith("0 1 1 0", cols("0", "0", "0") + "                     7"), "beyond"},
      {"a comma as decimal point", arcWith("1 1 0", "0", "1,5 0 0"), "not a number"},
      {"an infinite rotation", arcWith("1 1 0", "1e999"), "not a number"},
      {"two rotations", arcWith("1 1 0", "0 0"), "1 numbers expected"},
      {"an arc ending early", header("1\n1\n1 1 0\n" + cols("1", "1") + "\n"), "file ends"},
      // The connecting lines of a band sit at steps of 1/(C - 1) of the arcs: C = 1 divides by 0.
      {"a band of one line", bandWith("1"), "2 ... "},
      {"a band of no lines", bandWith("0"), "2 ... "},
      {"a helix of no turns",
       header("1\n1\n3 1\n" + cols("1", "1") + "\n" + cols("0", "0", "0") + "\n0 0 1\n0 12\n"),
       "turns"},
      {"a helix of too many points",
       header("1\n1\n3 1\n" + cols("1", "1") + "\n" + cols("0", "0", "0") + "\n0 0 1\n1000 1000\n"),
       "10000"},
      {"a surface of one point per line", surfaceWith("p1", "0 1 2 1"), "points along p1"},
      {"a surface formula of 81 characters", surfaceWith(std::string(81, '1'), "0 1 2 2"),
       "80 characters"},
      {"a real where an integer belongs", surfaceWith("p1", "0 1 2.5 2"), "not an integer"},
  };
  // The ASSERT_TRUE below stops the whole test at the first case that parses, and the trace names
  // that case.
  for (const Damaged& c : cases) {
    SCOPED_TRACE(c.what);
    const ShapeLibraryResult result = ParseShapeLibrary(c.text);
    ASSERT_TRUE(result.failure);
    // Every kind of damage gives the same failure message; only the detail tells them apart.
    EXPECT_EQ(*result.failure, ShapeLibraryFormatMessage());
    EXPECT_NE(result.detail.find(c.detail), std::string::npos) << result.detail;
    // A refused file leaves no objects, even when whole objects were read before the damage, as in
    // "text after the last object".
    EXPECT_TRUE(result.library.objects.empty());
  }
}

TEST(ShapeLibrary, DamagedLinesAreNamedByTheirLineNumber) {
  const ShapeLibraryResult result =
      ParseShapeLibrary(header("; objects\n1\n\n1\n0 1 1 0\n" + cols("0", "a b/c", "0") + "\n"));
  ASSERT_TRUE(result.failure);
  EXPECT_EQ(result.detail.rfind("line 7:", 0), 0u) << result.detail;
}

TEST(ShapeLibrary, AMissingFileIsNamedInTheMessage) {
  // A folder under the temporary directory that nothing here creates.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "mobrik-no-such";
  const ShapeLibraryResult result = LoadShapeLibrary(folder);
  ASSERT_TRUE(result.failure);
  // The message carries the full path of grobj.grp inside the given folder, so LoadShapeLibrary
  // looks for that file name there.
  EXPECT_EQ(result.failure->english,
            "Can not open file:" + (folder / "grobj.grp").string() + " ! Program aborted!");
  EXPECT_EQ(result.failure->russian, "Не могу открыть файл:" + (folder / "grobj.grp").string() +
                                         " ! Приложение завершается!");
}

std::filesystem::path shippedData() {
  // Without SUITE_SOURCE_DIR the data folder is looked up relative to the current directory.
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  return std::filesystem::path(source != nullptr ? source : ".") / "mobrik" / "data";
}

// The shipped library: the fifteen objects the element kinds use, with the empty ones where no
// element kind needs an object, and only names that the shipped constants file defines (a name
// it lacks would read as 0 and flatten the shape).
TEST(ShapeLibrary, ShippedLibraryHoldsTheObjectsOfEveryElementKind) {
  const ShapeLibraryResult result = LoadShapeLibrary(shippedData());
  ASSERT_FALSE(result.failure) << result.detail;
  ASSERT_EQ(result.library.objects.size(), 15u);
  for (int number = 1; number <= 15; ++number) {
    // Objects 5 and 11 through 14 must be empty; every other number from 1 to 15 must hold
    // primitives.
    const bool empty = number == 5 || (number >= 11 && number <= 14);
    EXPECT_EQ(result.library.Object(number)->primitives.empty(), empty) << "object " << number;
  }
  // The constants file is read byte for byte into one string and parsed with ParseConstants.
  std::ifstream file(shippedData() / "constfil", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  const ConstantTable constants = ParseConstants(text.str());
  // Every dimension name the library uses must be found in that table.
  for (const std::string& name : ShapeLibraryNames(result.library)) {
    EXPECT_TRUE(constants.Lookup(name)) << name;
  }
}

}  // namespace
}  // namespace mobrik
