// Reading the library of graphic objects.  The reader is strict: every count, flag and colour is
// checked against its range and every line must hold exactly what its place in the file asks for,
// so a damaged file is refused as a whole rather than drawn half-read.
#include "shapes/shape_library.h"

#include <fstream>
#include <sstream>

#include "formula/real_text.h"
#include "language/interface_texts.h"

namespace mobrik {
namespace {

// CR counts as a blank, so files with CR LF line ends read like those with LF.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trimRight(std::string_view text) {
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Drops every blank, so "2 * a" in a column becomes "2*a".
std::string withoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (!isBlank(c)) out.push_back(c);
  }
  return out;
}

// Names are lower-case letters followed by lower-case letters or digits; an upper-case letter
// cannot start a name.
bool isNameStart(char c) { return c >= 'a' && c <= 'z'; }
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9'); }

// A dimension text: signed terms of factors joined by '*', each factor a number or the name of
// a named constant ("2*a-1e-2", "-0.5*ll1").
bool isDimensionText(std::string_view text) {
  // An empty text is refused, which also refuses a blank column.
  if (text.empty()) return false;
  std::size_t i = 0;
  while (i < text.size()) {
    // Each term may open with one sign; a term needs at least one factor after it, so "a+" and "-"
    // are refused when the loop finds the text ended.
    if (text[i] == '+' || text[i] == '-') ++i;
    // One term: factor {'*' factor}.
    while (true) {
      if (i >= text.size()) return false;
      std::size_t end = i;
      if (isNameStart(text[i])) {
        while (end < text.size() && isNameChar(text[end])) ++end;
      } else {
        // The longest stretch that can belong to a number; an exponent sign belongs to it.
        while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.' ||
                                     text[end] == 'e' || text[end] == 'E' ||
                                     ((text[end] == '+' || text[end] == '-') && end > i &&
                                      (text[end - 1] == 'e' || text[end - 1] == 'E')))) {
          ++end;
        }
        // Trace of "2*a-1e-2": the factor "2", '*', the name "a", then '-' starts a term whose
        // number stretch takes "1e-2" because its '-' follows an 'e'. The whole stretch must parse
        // as a real.
        if (!ParseReal(text.substr(i, end - i))) return false;
      }
      // A factor that starts with neither a lower-case letter nor a number character leaves an
      // empty stretch, and the text is refused.
      if (end == i) return false;
      i = end;
      if (i < text.size() && text[i] == '*') {
        ++i;
        continue;
      }
      break;
    }
    // After a term only a sign that starts the next one may follow; anything else, such as '/',
    // refuses the text.
    if (i < text.size() && text[i] != '+' && text[i] != '-') return false;
  }
  return true;
}

struct SourceLine {
  int number;             // 1-based line number in the file
  std::string_view text;  // without comment and trailing blanks
};

class Reader {
 public:
  explicit Reader(std::string_view text) {
    int number = 0;
    std::size_t start = 0;
    // The <= still visits the empty line after a final LF, and an empty text yields one empty
    // header line.
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(start, end - start);
      ++number;
      if (number == 1) {
        // The header must match exactly; only a line end of CR LF is allowed.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        m_headerExact = line;
      } else {
        const std::size_t comment = line.find(';');
        if (comment != std::string_view::npos) line = line.substr(0, comment);
        line = trimRight(line);
        if (line.find_first_not_of(" \t") != std::string_view::npos) {
          m_lines.push_back({number, line});
        }
      }
      if (end == text.size()) break;
      start = end + 1;
    }
  }

  bool HeaderOk() const { return m_headerExact == kShapeLibraryHeader; }

  // Any error, at any depth, empties the library, so callers get either a whole library or none;
  // failure holds the general damaged-file text and detail the first error with its line.
  ShapeLibraryResult Read() {
    ShapeLibraryResult result;
    if (!HeaderOk()) {
      fail("line 1: the header is not \"Mobrik. Graph\"");
    } else {
      readLibrary(result.library);
    }
    if (!m_error.empty()) {
      result.library = {};
      result.failure = ShapeLibraryFormatMessage();
      result.detail = m_error;
    }
    return result;
  }

 private:
  bool failed() const { return !m_error.empty(); }

  // Only the first error is kept; later calls come from readers unwinding after it and would hide
  // the cause.
  void fail(const std::string& what) {
    if (m_error.empty()) m_error = what;
  }

  void failAt(const SourceLine& line, const std::string& what) {
    fail("line " + std::to_string(line.number) + ": " + what);
  }

  // Hands out lines in order. After an error it returns nullptr without advancing, so every later
  // read stops quietly and the first message stands; running out of lines names what was expected.
  const SourceLine* next(const char* expected) {
    if (failed()) return nullptr;
    if (m_next >= m_lines.size()) {
      fail(std::string("the file ends where ") + expected + " was expected");
      return nullptr;
    }
    return &m_lines[m_next++];
  }

  // Splits on runs of blanks, tabs and CR; a run counts as one separator and leading or trailing
  // blanks give no empty token.
  static std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
      while (i < text.size() && isBlank(text[i])) ++i;
      const std::size_t start = i;
      while (i < text.size() && !isBlank(text[i])) ++i;
      if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
  }

  // A line of numbers: `kinds` holds 'i' for an integer and 'r' for a real per position.
  bool numbers(const char* what, std::string_view kinds, std::vector<double>& values) {
    // The line must hold exactly one token per entry of kinds; integers and reals alike are
    // returned as doubles.
    const SourceLine* line = next(what);
    if (line == nullptr) return false;
    const std::vector<std::string_view> parts = tokens(line->text);
    if (parts.size() != kinds.size()) {
      failAt(*line, std::string(what) + ": " + std::to_string(kinds.size()) +
                        " numbers expected, found " + std::to_string(parts.size()));
      return false;
    }
    values.clear();
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (kinds[i] == 'i') {
        const std::optional<int> value = ParseInteger(parts[i]);
        if (!value) {
          failAt(*line,
                 std::string(what) + ": \"" + std::string(parts[i]) + "\" is not an integer");
          return false;
        }
        values.push_back(*value);
      } else {
        const std::optional<double> value = ParseReal(parts[i]);
        if (!value) {
          failAt(*line, std::string(what) + ": \"" + std::string(parts[i]) + "\" is not a number");
          return false;
        }
        values.push_back(*value);
      }
    }
    // inRange and fillAndColour report against m_last, so it must point at the line whose values
    // they check.
    m_last = line;
    return true;
  }

  bool integer(const char* what, int min, int max, int& out) {
    std::vector<double> values;
    if (!numbers(what, "i", values)) return false;
    return inRange(what, values[0], min, max, out);
  }

  // Checks a value already read, naming the line in m_last; the range is inclusive at both ends.
  bool inRange(const char* what, double value, int min, int max, int& out) {
    if (value < min || value > max) {
      failAt(*m_last, std::string(what) + " " + FormatReal(value) + " is outside " +
                          std::to_string(min) + " ... " + std::to_string(max));
      return false;
    }
    out = static_cast<int>(value);
    return true;
  }

  // A line of `count` text columns of 20 characters at positions 1, 23 and 45.
  bool columns(const char* what, int count, std::vector<std::string>& out) {
    const SourceLine* line = next(what);
    if (line == nullptr) return false;
    const std::string_view text = line->text;
    constexpr std::size_t kWidth = 20;
    constexpr std::size_t kStarts[] = {0, 22, 44};
    // count is 1 to 3 here, so the line may not reach past the end of the last column asked for:
    // 20, 42 or 64 characters.
    const std::size_t end = kStarts[count - 1] + kWidth;
    if (text.size() > end) {
      failAt(*line, std::string(what) + ": text beyond column " + std::to_string(count) +
                        " (columns start at positions 1, 23 and 45 and are 20 wide)");
      return false;
    }
    out.clear();
    for (int c = 0; c < count; ++c) {
      const std::size_t start = kStarts[c];
      if (c > 0) {
        // The two characters between columns must be blank, else a text ran over its column.
        for (std::size_t pos = start - 2; pos < start && pos < text.size(); ++pos) {
          if (!isBlank(text[pos])) {
            failAt(*line, std::string(what) + ": a text runs over column " + std::to_string(c));
            return false;
          }
        }
      }
      // A column the line does not reach becomes an empty text and is refused, so every column
      // asked for must be filled.
      const std::string column =
          start < text.size() ? withoutBlanks(text.substr(start, kWidth)) : std::string();
      if (!isDimensionText(column)) {
        failAt(*line, std::string(what) + ": column " + std::to_string(c + 1) + " \"" + column +
                          "\" is not a dimension (numbers and names joined by * + -)");
        return false;
      }
      out.push_back(column);
    }
    return true;
  }

  bool point(const char* what, TextPoint& out) {
    std::vector<std::string> texts;
    if (!columns(what, 3, texts)) return false;
    out = {texts[0], texts[1], texts[2]};
    return true;
  }

  bool vector(const char* what, ShapeVector& out) {
    std::vector<double> values;
    if (!numbers(what, "rrr", values)) return false;
    out = {values[0], values[1], values[2]};
    return true;
  }

  bool formula(const char* what, std::string& out) {
    const SourceLine* line = next(what);
    if (line == nullptr) return false;
    // Blanks are removed before the length check, so only the formula's own characters count
    // against kMaxFormulaLength.
    out = withoutBlanks(line->text);
    if (out.size() > SurfacePrimitive::kMaxFormulaLength) {
      failAt(*line, std::string(what) + ": longer than 80 characters");
      return false;
    }
    return true;
  }

  // The fill flag and, when it is 1, the colour, from the end of the primitive's first line.
  bool fillAndColour(const std::vector<std::string_view>& parts, std::size_t at, bool& fill,
                     int& colour) {
    // parts[at] is the fill flag; with a flag of 1 exactly one colour follows it and nothing else,
    // with 0 nothing follows. E.g. an arc line "1 1 1 4" is code 1, data 1, filled, colour 4.
    const std::optional<int> flag = at < parts.size() ? ParseInteger(parts[at]) : std::nullopt;
    if (!flag || (*flag != 0 && *flag != 1)) {
      failAt(*m_last, "the fill flag must be 0 or 1");
      return false;
    }
    fill = *flag == 1;
    const std::size_t expected = at + 1 + (fill ? 1 : 0);
    if (parts.size() != expected) {
      failAt(*m_last, std::to_string(expected) +
                          " numbers expected on the primitive's line, found " +
                          std::to_string(parts.size()));
      return false;
    }
    if (fill) {
      const std::optional<int> value = ParseInteger(parts[at + 1]);
      if (!value || *value < 0 || *value > 15) {
        failAt(*m_last, "the fill colour must be a palette index 0 ... 15");
        return false;
      }
      colour = *value;
    }
    return true;
  }

  // The file is a count of objects, then per object a count of primitives and the primitives'
  // lines. Objects are numbered from 1 in file order, which is how TShapeLibrary::Object finds
  // them.
  void readLibrary(TShapeLibrary& library) {
    int objects = 0;
    if (!integer("the number of objects", 0, kMaxShapeObjects, objects)) return;
    for (int o = 1; o <= objects && !failed(); ++o) {
      TShapeObject object;
      int primitives = 0;
      if (!integer("the number of primitives", 0, kMaxPrimitivesPerObject, primitives)) return;
      for (int p = 0; p < primitives && !failed(); ++p) {
        std::optional<TPrimitive> primitive = readPrimitive();
        // A primitive written without data is counted but adds nothing, so an object may hold
        // fewer primitives than its count.
        if (primitive) object.primitives.push_back(std::move(*primitive));
      }
      library.objects.push_back(std::move(object));
    }
    // Lines left over after the last object mean the counts and the contents disagree, and the
    // file is refused.
    if (!failed() && m_next < m_lines.size()) {
      failAt(m_lines[m_next], "text after the last object");
    }
  }

  // The first line is code, data flag and then what the code needs; m_last is set to it so errors
  // about its fields name this line. The lines that follow depend on the code.
  std::optional<TPrimitive> readPrimitive() {
    const SourceLine* line = next("a primitive");
    if (line == nullptr) return std::nullopt;
    m_last = line;
    const std::vector<std::string_view> parts = tokens(line->text);
    const std::optional<int> code = !parts.empty() ? ParseInteger(parts[0]) : std::nullopt;
    const std::optional<int> flag = parts.size() > 1 ? ParseInteger(parts[1]) : std::nullopt;
    // Codes: 0 polyline, 1 arc, 2 segment, 3 helix, 4 ellipsoid, 5 band, and 6 surface, which the
    // default case reads.
    if (!code || *code < 0 || *code > 6) {
      failAt(*line, "a primitive code 0 ... 6 was expected");
      return std::nullopt;
    }
    if (!flag || (*flag != 0 && *flag != 1)) {
      failAt(*line, "the primitive's data flag must be 0 or 1");
      return std::nullopt;
    }
    if (*flag == 0) {
      // A primitive without data: nothing follows it.
      if (parts.size() != 2) failAt(*line, "a primitive without data holds its code and 0 only");
      return std::nullopt;
    }
    std::vector<double> v;
    switch (*code) {
      case 0: {
        PolylinePrimitive polyline;
        const std::optional<int> count = parts.size() > 2 ? ParseInteger(parts[2]) : std::nullopt;
        if (!count || *count < 1 || *count > PolylinePrimitive::kMaxPoints) {
          failAt(*line, "a polyline has 1 ... 12 points");
          return std::nullopt;
        }
        if (!fillAndColour(parts, 3, polyline.fill, polyline.colour)) return std::nullopt;
        // The point lines follow in order, one per point, each three dimension columns.
        polyline.points.resize(static_cast<std::size_t>(*count));
        for (TextPoint& p : polyline.points) {
          if (!point("a polyline point", p)) return std::nullopt;
        }
        return polyline;
      }
      case 1: {
        ArcPrimitive arc;
        if (!fillAndColour(parts, 2, arc.fill, arc.colour)) return std::nullopt;
        std::vector<std::string> axes;
        if (!columns("the semi-axes of an arc", 2, axes)) return std::nullopt;
        arc.a = axes[0];
        arc.b = axes[1];
        if (!point("the centre of an arc", arc.centre)) return std::nullopt;
        // The normal is three plain numbers, not dimensions, so it does not follow an element's
        // constants.
        if (!vector("the normal of an arc", arc.normal)) return std::nullopt;
        if (!numbers("the rotation of an arc", "r", v)) return std::nullopt;
        arc.rotationDeg = v[0];
        if (!numbers("the start and end angle of an arc", "rr", v)) return std::nullopt;
        arc.startDeg = v[0];
        arc.endDeg = v[1];
        return arc;
      }
      case 2: {
        if (parts.size() != 2) {
          failAt(*line, "a segment's first line holds its code and 1 only");
          return std::nullopt;
        }
        SegmentPrimitive segment;
        if (!point("the first point of a segment", segment.p1)) return std::nullopt;
        if (!point("the second point of a segment", segment.p2)) return std::nullopt;
        return segment;
      }
      case 3: {
        if (parts.size() != 2) {
          failAt(*line, "a helix's first line holds its code and 1 only");
          return std::nullopt;
        }
        HelixPrimitive helix;
        std::vector<std::string> texts;
        if (!columns("the length and radius of a helix", 2, texts)) return std::nullopt;
        helix.length = texts[0];
        helix.radius = texts[1];
        if (!point("the base point of a helix", helix.base)) return std::nullopt;
        if (!vector("the axis of a helix", helix.axis)) return std::nullopt;
        if (!numbers("the turns and points per turn of a helix", "ii", v)) return std::nullopt;
        if (!inRange("the turns of a helix", v[0], 1, kMaxPrimitivePoints, helix.turns) ||
            !inRange("the points per turn of a helix", v[1], 1, kMaxPrimitivePoints,
                     helix.pointsPerTurn)) {
          return std::nullopt;
        }
        // The point count turns × pointsPerTurn must stay within kMaxPrimitivePoints, though each
        // factor alone may reach that limit; the product is formed in long.
        if (static_cast<long>(helix.turns) * helix.pointsPerTurn > kMaxPrimitivePoints) {
          failAt(*m_last, "a helix may have at most 10000 points");
          return std::nullopt;
        }
        return helix;
      }
      case 4: {
        if (parts.size() != 2) {
          failAt(*line, "an ellipsoid's first line holds its code and 1 only");
          return std::nullopt;
        }
        EllipsoidPrimitive ellipsoid;
        std::vector<std::string> texts;
        if (!columns("the semi-axes of an ellipsoid", 3, texts)) return std::nullopt;
        ellipsoid.a = texts[0];
        ellipsoid.b = texts[1];
        ellipsoid.c = texts[2];
        if (!point("the centre of an ellipsoid", ellipsoid.centre)) return std::nullopt;
        if (!vector("the rotation axis of an ellipsoid", ellipsoid.axis)) return std::nullopt;
        if (!numbers("the rotation angle of an ellipsoid", "r", v)) return std::nullopt;
        ellipsoid.angleDeg = v[0];
        if (!numbers("the parallels and meridians of an ellipsoid", "ii", v)) return std::nullopt;
        // Every parallel and meridian is 21 points in the geometry, so the ellipse budget is
        // kMaxPrimitivePoints / 21, shared by both counts.
        constexpr int kMaxEllipses = kMaxPrimitivePoints / 21;
        if (!inRange("the parallels of an ellipsoid", v[0], 0, kMaxEllipses, ellipsoid.parallels) ||
            !inRange("the meridians of an ellipsoid", v[1], 0, kMaxEllipses, ellipsoid.meridians)) {
          return std::nullopt;
        }
        if (ellipsoid.parallels + ellipsoid.meridians > kMaxEllipses) {
          failAt(*m_last, "an ellipsoid may have at most 10000 points");
          return std::nullopt;
        }
        return ellipsoid;
      }
      case 5: {
        if (parts.size() != 2) {
          failAt(*line, "a band's first line holds its code and 1 only");
          return std::nullopt;
        }
        BandPrimitive band;
        std::vector<std::string> texts;
        if (!columns("the height and radii of a band", 3, texts)) return std::nullopt;
        band.height = texts[0];
        band.r1 = texts[1];
        band.r2 = texts[2];
        if (!numbers("the angles of a band's first arc", "rr", v)) return std::nullopt;
        band.start1Deg = v[0];
        band.end1Deg = v[1];
        if (!numbers("the angles of a band's second arc", "rr", v)) return std::nullopt;
        band.start2Deg = v[0];
        band.end2Deg = v[1];
        if (!point("the centre of a band", band.centre)) return std::nullopt;
        if (!vector("the axis of a band", band.axis)) return std::nullopt;
        int lines = 0;
        // Each connecting line sits at one of `lines` equal steps of the arcs: at least two.
        if (!integer("the connecting lines of a band", 2, (kMaxPrimitivePoints - 42) / 2, lines)) {
          return std::nullopt;
        }
        band.lines = lines;
        return band;
      }
      // Code 6: three formula lines, then the p1 and p2 ranges, each with a line count and a point
      // count.
      default: {
        if (parts.size() != 2) {
          failAt(*line, "a surface's first line holds its code and 1 only");
          return std::nullopt;
        }
        SurfacePrimitive surface;
        if (!formula("the x formula of a surface", surface.x) ||
            !formula("the y formula of a surface", surface.y) ||
            !formula("the z formula of a surface", surface.z)) {
          return std::nullopt;
        }
        if (!numbers("the p1 range of a surface", "rrii", v)) return std::nullopt;
        surface.p1Min = v[0];
        surface.p1Max = v[1];
        // At least 2 points per line so each line spans its minimum to its maximum; a count of 0
        // lines leaves that family out.
        if (!inRange("the lines of constant p1", v[2], 0, kMaxPrimitivePoints, surface.n1) ||
            !inRange("the points along p1", v[3], 2, kMaxPrimitivePoints, surface.k1)) {
          return std::nullopt;
        }
        if (!numbers("the p2 range of a surface", "rrii", v)) return std::nullopt;
        surface.p2Min = v[0];
        surface.p2Max = v[1];
        if (!inRange("the lines of constant p2", v[2], 0, kMaxPrimitivePoints, surface.n2) ||
            !inRange("the points along p2", v[3], 2, kMaxPrimitivePoints, surface.k2)) {
          return std::nullopt;
        }
        // n1 lines of k2 points plus n2 lines of k1 points must fit within kMaxPrimitivePoints.
        if (static_cast<long>(surface.n1) * surface.k2 +
                static_cast<long>(surface.n2) * surface.k1 >
            kMaxPrimitivePoints) {
          failAt(*m_last, "a surface may have at most 10000 points");
          return std::nullopt;
        }
        return surface;
      }
    }
  }

  // m_headerExact and every SourceLine view the text passed to the constructor, which must outlive
  // the reader.
  std::string_view m_headerExact;
  std::vector<SourceLine> m_lines;
  std::size_t m_next = 0;
  // The line last read by numbers() or a primitive's first line; inRange and fillAndColour report
  // against it.
  const SourceLine* m_last = nullptr;
  std::string m_error;
};

// Collects each distinct name in order of first appearance. A letter run counts as a name only
// when it is not preceded by a letter, digit or '.', so the exponent of "1e-2" or "2.e5" is not
// taken for a name.
void collectNames(std::string_view text, std::vector<std::string>& names) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (isNameStart(text[i]) && (i == 0 || !isNameChar(text[i - 1])) &&
        (i == 0 || (text[i - 1] != '.' && !(text[i - 1] >= '0' && text[i - 1] <= '9')))) {
      std::size_t end = i;
      while (end < text.size() && isNameChar(text[end])) ++end;
      std::string name(text.substr(i, end - i));
      bool known = false;
      for (const std::string& n : names) known = known || n == name;
      if (!known) names.push_back(std::move(name));
      i = end;
    } else {
      ++i;
    }
  }
}

}  // namespace

// Object numbers count from 1 in file order; anything outside 1 ... size gives nullptr.
const TShapeObject* TShapeLibrary::Object(int number) const {
  if (number < 1 || number > static_cast<int>(objects.size())) return nullptr;
  return &objects[static_cast<std::size_t>(number - 1)];
}

LocalText ShapeLibraryFormatMessage() {
  return InterfaceText(TextId::ShapeFileDamaged);
}

LocalText ShapeLibraryMissingMessage(const std::filesystem::path& path) {
  return ComposeText({TextId::ShapeFileMissing, path.string(), TextId::ShapeFileMissingEnd});
}

ShapeLibraryResult ParseShapeLibrary(std::string_view text) { return Reader(text).Read(); }

// The file is read in binary so CR LF line ends reach the reader unchanged, which strips them
// itself. A file that cannot be opened or read gets the missing-file message naming the path, not
// the damaged-file one.
ShapeLibraryResult LoadShapeLibrary(const std::filesystem::path& directory) {
  const std::filesystem::path path = directory / kShapeLibraryFileName;
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  if (file) content << file.rdbuf();
  if (!file || file.bad()) {
    ShapeLibraryResult result;
    result.failure = ShapeLibraryMissingMessage(path);
    result.detail = "cannot read " + path.string();
    return result;
  }
  return ParseShapeLibrary(content.str());
}

// Gathers the named constants used by any dimension text of the library, each once, in order of
// first use. Normals and axes are plain numbers and hold no names; surfaces are not visited.
std::vector<std::string> ShapeLibraryNames(const TShapeLibrary& library) {
  std::vector<std::string> names;
  auto point = [&](const TextPoint& p) {
    collectNames(p.x, names);
    collectNames(p.y, names);
    collectNames(p.z, names);
  };
  for (const TShapeObject& object : library.objects) {
    for (const TPrimitive& primitive : object.primitives) {
      std::visit(
          [&](const auto& p) {
            using T = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<T, PolylinePrimitive>) {
              for (const TextPoint& q : p.points) point(q);
            } else if constexpr (std::is_same_v<T, ArcPrimitive>) {
              collectNames(p.a, names);
              collectNames(p.b, names);
              point(p.centre);
            } else if constexpr (std::is_same_v<T, SegmentPrimitive>) {
              point(p.p1);
              point(p.p2);
            } else if constexpr (std::is_same_v<T, HelixPrimitive>) {
              collectNames(p.length, names);
              collectNames(p.radius, names);
              point(p.base);
            } else if constexpr (std::is_same_v<T, EllipsoidPrimitive>) {
              collectNames(p.a, names);
              collectNames(p.b, names);
              collectNames(p.c, names);
              point(p.centre);
            } else if constexpr (std::is_same_v<T, BandPrimitive>) {
              collectNames(p.height, names);
              collectNames(p.r1, names);
              collectNames(p.r2, names);
              point(p.centre);
            }
          },
          primitive);
    }
  }
  return names;
}

}  // namespace mobrik
