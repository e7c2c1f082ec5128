// Reading task files: statements, sections, element keys and the checks of every value.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "formula/real_text.h"
#include "language/interface_texts.h"
#include "model/element_fields.h"
#include "task/code_page.h"
#include "task/task_file.h"

namespace mobrik {
namespace {

constexpr double kPi = 3.141592653589793;

enum class Section {
  Unknown, Body, Force, GrChain, BdData, GrObj, End, Main, Axes, GrVar, AnimWindow, GraphWindow
};

// Section names are recognised by their beginning, in this order.
Section sectionOf(std::string_view name) {
  // Matching runs on the name with its blanks removed, so 'with bd data' reads as bd_data, and any
  // name that merely begins with a listed prefix, such as 'bodies', takes that prefix's section.
  static const std::pair<std::string_view, Section> kNames[] = {
      {"body", Section::Body},        {"force", Section::Force},
      {"gr_chain", Section::GrChain}, {"bd_data", Section::BdData},
      {"gr_obj", Section::GrObj},     {"end", Section::End},
      {"main", Section::Main},        {"axes", Section::Axes},
      {"grvar", Section::GrVar},      {"animwindow", Section::AnimWindow},
      {"graphwindow", Section::GraphWindow}};
  for (const auto& [prefix, section] : kNames) {
    if (name.substr(0, prefix.size()) == prefix) return section;
  }
  return Section::Unknown;
}

// Only space and tab count; a carriage return at the end of a line is already cut off by peekLine.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Blanks are removed inside the text too, not only at its ends: the statement 'n pt = 1 2' gives
// the key 'npt' and the value '12'.
std::string withoutBlanks(std::string_view text) {
  std::string result;
  for (char c : text) {
    if (!isBlank(c)) result.push_back(c);
  }
  return result;
}

std::string formatValue(double value) { return FormatReal(value); }

// A header statement carries only its section and leaves key and value empty; `line` is the number
// of the line it came from, counted from 1.
struct Statement {
  bool header = false;
  Section section = Section::Unknown;
  std::string key;
  std::string value;
  int line = 0;
};

// One pass over the bytes with two cursors: m_pos marks the next unread line, while m_line and
// m_linePos mark the next statement inside the current line. ReadHeader must succeed before
// ReadBody is called.
class Reader {
 public:
  // Only references and a view are kept, so the bytes, the mechanism and the report must outlive
  // the reader.
  Reader(std::string_view bytes, TMechanism& mechanism, TaskFileReport& report)
      : m_bytes(bytes), m_task(mechanism), m_report(report) {}

  // False when the first line is not the header.
  bool ReadHeader() {
    std::string_view line;
    // The comparison is exact once the carriage return is gone: a leading byte-order mark or a
    // trailing blank makes the file no task file.
    if (!peekLine(line) || line != kTaskHeader) return false;
    consumeLine();
    return true;
  }

  void ReadBody() {
    // A task that is read runs no faster than real time unless its own options say otherwise.
    m_task.options.fdelay2real = true;
    // Each section reader stops at the next header and returns it, so the loop dispatches on that
    // header without reading it a second time.
    std::optional<Statement> statement = next();
    bool ended = false;
    while (statement && !ended) {
      if (!statement->header) {  // a key outside every section
        statement = next();
        continue;
      }
      switch (statement->section) {
        // readElements also takes the bd_data and force sections that follow, because they belong
        // to the element being read.
        case Section::Body: statement = readElements(); break;
        case Section::Main:
          statement = readKeys([this](const Statement& s) { mainKey(s); });
          break;
        case Section::AnimWindow:
          // The window is appended before its keys are read, since their handlers write to back();
          // a section with no keys still adds a window with default values.
          m_task.animWindows.emplace_back();
          statement = readKeys([this](const Statement& s) { animWindowKey(s); });
          break;
        case Section::GraphWindow:
          m_task.graphWindows.emplace_back();
          statement = readKeys([this](const Statement& s) { graphWindowKey(s); });
          break;
        // Everything after 'with end' is left unread.
        case Section::End: ended = true; break;
        case Section::Force:
        case Section::BdData:
          // These sections count as element data only right after a body section; reached here,
          // their keys are reported once and dropped.
          problem(statement->line, "element data outside an element");
          statement = readKeys([](const Statement&) {});
          break;
        default:  // sections without content here, and unknown ones
          statement = readKeys([](const Statement&) {});
          break;
      }
    }
    // m_lineNumber is then the number of lines read, which is the last line of the file.
    if (!ended) problem(m_lineNumber, "the file ends without 'with end'");
    // The checks that need the whole file run even when 'with end' is missing.
    resolve();
  }

 private:
  // ---- lines and statements

  bool peekLine(std::string_view& line) const {
    // Nothing is consumed here. The last line is returned even without a final newline, but a
    // newline at the very end yields no extra empty line, as m_pos then equals the size.
    if (m_pos >= m_bytes.size()) return false;
    std::size_t end = m_bytes.find('\n', m_pos);
    if (end == std::string_view::npos) end = m_bytes.size();
    line = m_bytes.substr(m_pos, end - m_pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  }

  void consumeLine() {
    const std::size_t end = m_bytes.find('\n', m_pos);
    // The line number counts consumed lines, so statements of the first line after the header
    // carry 2.
    m_pos = end == std::string_view::npos ? m_bytes.size() : end + 1;
    ++m_lineNumber;
  }

  // Forgets what is left of the current line (after `npt`, raw point lines follow).
  void dropRestOfLine() { m_linePos = std::string_view::npos; }

  std::optional<Statement> next() {
    while (true) {
      // m_linePos passes the line's size only when the last statement ended at the line's end: for
      // 'a=1', end is 3 and m_linePos becomes 4. For 'a=1;' m_linePos becomes 4, equal to the
      // size, so one empty statement is read and skipped before the next line.
      if (m_linePos == std::string_view::npos || m_linePos > m_line.size()) {
        if (!peekLine(m_line)) return std::nullopt;
        consumeLine();
        m_linePos = 0;
      }
      std::size_t end = m_line.find(';', m_linePos);
      if (end == std::string_view::npos) end = m_line.size();
      std::string_view raw = m_line.substr(m_linePos, end - m_linePos);
      m_linePos = end + 1;
      while (!raw.empty() && isBlank(raw.front())) raw.remove_prefix(1);
      // The line is split at ';' first, so a comment runs only to the next ';' and what follows it
      // is read as a new statement.
      if (raw.empty() || raw.front() == '$') continue;  // '$' starts a comment
      Statement statement;
      statement.line = m_lineNumber;
      // 'with' must be followed by a blank: 'withbody' is no header, and having no '=' it is
      // dropped silently.
      if (raw.size() > 4 && raw.substr(0, 4) == "with" && isBlank(raw[4])) {
        statement.header = true;
        statement.section = sectionOf(withoutBlanks(raw.substr(5)));
        return statement;
      }
      // Only the first '=' splits the statement, so a value may itself contain '='; text without
      // any '=' is dropped without a report.
      const std::size_t equals = raw.find('=');
      if (equals == std::string_view::npos) continue;
      statement.key = withoutBlanks(raw.substr(0, equals));
      statement.value = withoutBlanks(raw.substr(equals + 1));
      return statement;
    }
  }

  // Hands every key statement to `apply` and returns the next header (or nothing at the end).
  std::optional<Statement> readKeys(const std::function<void(const Statement&)>& apply) {
    std::optional<Statement> statement = next();
    while (statement && !statement->header) {
      apply(*statement);
      statement = next();
    }
    return statement;
  }

  // ---- values

  void problem(int line, const std::string& what) {
    m_report.incorrectData = true;
    m_report.details.push_back(line > 0 ? "line " + std::to_string(line) + ": " + what : what);
  }

  void problem(const Statement& s, const std::string& what) {
    problem(s.line, s.key + "=" + s.value + " " + what);
  }

  std::optional<int> integer(const Statement& s) {
    const std::optional<int> value = ParseInteger(s.value);
    if (!value) problem(s, "is not an integer");
    return value;
  }

  // A malformed number is reported, yet the element still gets the value ParseRealPrefix takes
  // from the text rather than its default.
  double real(const Statement& s) {
    if (const std::optional<double> value = ParseReal(s.value)) return *value;
    problem(s, "is not a number");
    return ParseRealPrefix(s.value);
  }

  // A real within a closed range; a value outside is reported and clamped.
  double real(const Statement& s, ValueRange range) {
    const double value = real(s);
    if (range.Contains(value)) return value;
    problem(s, "is outside " + formatValue(range.min) + " ... " + formatValue(range.max));
    // For the range 1e-05 ... 1e+06, mass=-1 is reported and stored as 1e-05.
    return std::fmin(range.max, std::fmax(range.min, value));
  }

  // A real that must be above zero; the fallback replaces any other value.
  double positive(const Statement& s, double fallback) {
    const double value = real(s);
    // Zero, a negative value and any value that fails this comparison all give the fallback.
    if (value > 0.0) return value;
    problem(s, "must be above 0");
    return fallback;
  }

  // An integer within a closed range; anything else is reported and leaves `target` unchanged.
  void integer(const Statement& s, int low, int high, int& target) {
    const std::optional<int> value = integer(s);
    if (!value) return;
    if (*value < low || *value > high) {
      problem(s, "is outside " + std::to_string(low) + " ... " + std::to_string(high));
      return;
    }
    target = *value;
  }

  // Only the exact text 'true' is true; 'TRUE' or '1' read as false and are not reported.
  static bool boolean(const Statement& s) { return s.value == "true"; }

  // A remark stores its blanks as '_'.
  static std::string remark(const Statement& s) {
    // The conversion runs before the replacement, so every '_' in the file becomes a blank and no
    // underscore survives in a remark.
    std::string text = Cp1251ToUtf8(s.value);
    for (char& c : text) {
      if (c == '_') c = ' ';
    }
    return text;
  }

  // ---- elements

  std::optional<Statement> readElements() {
    // The loop goes on through bd_data and force headers, whose keys go to the current element;
    // any other header ends the elements. Keys before the first objtype find no element and are
    // dropped.
    std::optional<Statement> statement = next();
    while (statement) {
      if (statement->header) {
        if (statement->section != Section::BdData && statement->section != Section::Force) break;
      } else if (statement->key == "objtype") {
        // The previous element is closed before the next one is created, so its constants are
        // published in file order.
        finishElement();
        createElement(*statement);
      } else if (m_current != nullptr) {
        elementKey(*statement);
      }
      statement = next();
    }
    finishElement();
    return statement;
  }

  void createElement(const Statement& s) {
    // A malformed kind code is reported and taken as 0.
    const int code = integer(s).value_or(0);
    std::unique_ptr<TMechanicObject> element = CreateElement(code);
    if (element == nullptr) {
      // Kept in its place so that the numbers of the following elements stay right.
      problem(s, "is no element kind");
      element = std::make_unique<TUnknownObject>(code);
    }
    m_current = element.get();
    // The flag belongs to one element; a wrong inertia of the previous element does not carry
    // over.
    m_computeAtEnd = false;
    m_task.AddElement(std::move(element));
  }

  void finishElement() {
    // Called when an objtype, a header outside the element's sections or the end of the input
    // closes the element.
    if (m_current == nullptr) return;
    if (m_computeAtEnd) {
      if (auto* body = dynamic_cast<TBody*>(m_current)) body->RecomputeInertia();
    }
    m_current->PublishConstants(m_task.Constants());
    m_current = nullptr;
  }

  // A key of the current element's kind (every other key is ignored), whichever of its
  // sections it stands in.
  void elementKey(const Statement& s) {
    // Fields are looked up by the element's kind and the key; a key the kind does not have is
    // ignored without a report.
    const TElementField* field = FindElementField(m_current->KindCode(), s.key);
    if (field == nullptr) return;
    TMechanicObject& e = *m_current;
    switch (field->type) {
      case FieldType::Real: realField(s, *field); break;
      case FieldType::Integer: integerField(s, *field); break;
      case FieldType::Reference:
        field->access.set(e, integer(s).value_or(0));  // checked once every element is known
        break;
      // Only exactly 1 sets the flag; any other value, a malformed one included, clears it without
      // a report.
      case FieldType::Flag: field->access.set(e, real(s) == 1.0 ? 1.0 : 0.0); break;
      case FieldType::Remark: field->access.setText(e, remark(s)); break;
      case FieldType::Formula:
        field->access.setText(e, NormalizedFormula(Cp1251ToUtf8(s.value)));
        break;
      case FieldType::Choice: choiceField(s, *field); break;
      case FieldType::Points: readPoints(s, *GraphicElementOf(e)); break;
    }
  }

  void realField(const Statement& s, const TElementField& field) {
    TMechanicObject& e = *m_current;
    // For a Positive field the fallback is the value the element already holds, so a wrong value
    // leaves the element's default.
    if (field.check == FieldCheck::Clamp) {
      field.access.set(e, real(s, StoredRange(field)));
      return;
    }
    if (field.check == FieldCheck::Positive) {
      field.access.set(e, positive(s, field.access.get(e)));
      return;
    }
    const double value = real(s);
    switch (field.check) {
      case FieldCheck::Wrap:
        if (value >= 0.0 && value <= 2.0 * kPi) {
          field.access.set(e, value);
        } else {
          problem(s, "is outside 0 ... 2*pi");
          // Whole turns are taken off: -1 gives -1 - 2*pi*floor(-0.159) = -1 + 2*pi, about 5.28,
          // and 7 gives about 0.717.
          field.access.set(e, value - 2.0 * kPi * std::floor(value / (2.0 * kPi)));  // same way
        }
        break;
      case FieldCheck::PositiveOrComputed:
        if (value > 0.0) {
          field.access.set(e, value);
          // The last value given decides: a valid value after a wrong one cancels the
          // recomputation.
          m_computeAtEnd = false;
        } else {
          problem(s, "must be above 0");
          m_computeAtEnd = true;  // computed from the dimensions at the end of the element
        }
        break;
      default: field.access.set(e, value); break;
    }
  }

  // An integer; a malformed one, or one outside the range of a Keep field, leaves the value.
  void integerField(const Statement& s, const TElementField& field) {
    const std::optional<int> value = integer(s);
    if (!value) return;
    // Only Keep fields are range-checked here; other integer fields take any integer.
    if (field.check == FieldCheck::Keep && !field.range.Contains(*value)) {
      problem(s, "is outside " + std::to_string(static_cast<int>(field.range.min)) + " ... " +
                     std::to_string(static_cast<int>(field.range.max)));
      return;
    }
    field.access.set(*m_current, *value);
  }

  void choiceField(const Statement& s, const TElementField& field) {
    // The value, with its blanks removed, must match a choice exactly; the index of the match is
    // stored.
    const auto word = std::find(field.choices.begin(), field.choices.end(), s.value);
    if (word != field.choices.end()) {
      field.access.set(*m_current, static_cast<double>(word - field.choices.begin()));
    } else if (field.otherChoice >= 0) {
      // An unknown word on a field with otherChoice takes that choice without a report.
      field.access.set(*m_current, field.otherChoice);
    } else {
      std::string words;
      for (std::size_t i = 0; i < field.choices.size(); ++i) {
        // Three choices a, b, c read 'a, b or c'; one choice reads just 'a'.
        words += (i == 0 ? "" : i + 1 == field.choices.size() ? " or " : ", ");
        words += field.choices[i];
      }
      problem(s, "is not " + words);
    }
  }

  // `npt` = N, then N raw lines of "x y".  A line that is not a point ends the list early (and is
  // read as statements), so a wrong count cannot swallow the rest of the file.
  void readPoints(const Statement& s, TGraphicElement& graph) {
    // This comes first so that anything after npt on its line is dropped and the point lines are
    // taken raw through peekLine, even when the count is malformed.
    dropRestOfLine();
    std::optional<int> count = integer(s);
    if (!count) return;
    if (*count < 0) {
      problem(s, "is negative");
      return;
    }
    std::vector<TGraphicElement::Point> points;
    std::string_view line;
    // Only the counted lines are taken; point lines beyond the count are read as statements and,
    // having no '=', are dropped silently.
    while (static_cast<int>(points.size()) < *count) {
      if (!peekLine(line)) {
        problem(m_lineNumber, "the file ends inside a point list");
        break;
      }
      const std::optional<TGraphicElement::Point> point = pointOf(line);
      if (!point) {
        // The line was only peeked, not consumed, so its number is one above m_lineNumber.
        problem(m_lineNumber + 1, "'" + std::string(line) + "' is not a point of " + s.key + "=" +
                                      s.value);
        break;
      }
      consumeLine();
      points.push_back(*point);
    }
    if (points.size() > static_cast<std::size_t>(TGraphicElement::kMaxPoints)) {
      problem(s, "holds more than 255 points; the first 255 are kept");
      points.resize(TGraphicElement::kMaxPoints);
    }
    auto byX = [](const auto& p, const auto& q) { return p.x < q.x; };
    // The sort is stable, so points of equal x keep their order and unique below keeps the first
    // one listed.
    if (!std::is_sorted(points.begin(), points.end(), byX)) {
      problem(s, "lists its points out of order; they are sorted");
      std::stable_sort(points.begin(), points.end(), byX);
    }
    const auto sameX = [](const auto& p, const auto& q) { return p.x == q.x; };
    // unique keeps the first point of each run of equal x: x values 1, 2, 2, 3 leave 1, 2, 3.
    const auto last = std::unique(points.begin(), points.end(), sameX);
    if (last != points.end()) {
      problem(s, "repeats an abscissa; the repeated points are dropped");
      points.erase(last, points.end());
    }
    // A short list is reported but still stored.
    if (points.size() < static_cast<std::size_t>(TGraphicElement::kMinPoints)) {
      problem(s, "gives fewer than 4 points");
    }
    graph.SetPoints(std::move(points));
  }

  // The line must hold exactly two numbers separated by blanks: '1 2 3' and '1,2' are no points.
  static std::optional<TGraphicElement::Point> pointOf(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && isBlank(line[i])) ++i;
      const std::size_t start = i;
      while (i < line.size() && !isBlank(line[i])) ++i;
      if (i > start) words.push_back(line.substr(start, i - start));
    }
    if (words.size() != 2) return std::nullopt;
    const std::optional<double> x = ParseReal(words[0]);
    const std::optional<double> y = ParseReal(words[1]);
    if (!x || !y) return std::nullopt;
    return TGraphicElement::Point{*x, *y};
  }

  // ---- main section and windows

  bool placementKey(const Statement& s, WindowPlacement& placement) {
    // True for any placement key, even with a bad value, so the caller looks no further.
    const std::string& k = s.key;
    if (k == "top") {
      placement.top = integer(s).value_or(placement.top);
    } else if (k == "left") {
      placement.left = integer(s).value_or(placement.left);
    } else if (k == "width") {
      placement.width = integer(s).value_or(placement.width);
    } else if (k == "height") {
      placement.height = integer(s).value_or(placement.height);
    } else if (k == "windowstate") {
      integer(s, 0, 2, placement.windowstate);
    } else {
      return false;
    }
    return true;
  }

  bool viewKey(const Statement& s, ViewSettings& view) {
    const std::string& k = s.key;
    if (k == "centerx0") {
      view.centerx0 = integer(s).value_or(view.centerx0);
    } else if (k == "centery0") {
      view.centery0 = integer(s).value_or(view.centery0);
    } else if (k == "coefscale0") {
      integer(s, 1, 65535, view.coefscale0);  // pixels per metre, never 0
    } else if (k == "coefscaley0") {
      integer(s, 1, 65535, view.coefscaley0);
    } else {
      return false;
    }
    return true;
  }

  void mainKey(const Statement& s) {
    TaskOptions& o = m_task.options;
    const std::string& k = s.key;
    // Placement and view keys of the main section are tried before the option keys.
    if (placementKey(s, m_task.mainWindow) || viewKey(s, m_task.mainView)) return;
    if (k == "n_body") {
      // The value is only checked to be an integer; the count is otherwise unused.
      integer(s);  // the count follows from the elements themselves
    } else if (k == "WActivBodyField") {
      integer(s, 1, 10000, m_task.WActivBodyField);
    } else if (k == "ftime") {
      o.ftime = real(s);
      // The line is kept because ftime is checked against the time limits only in resolveOptions,
      // once the whole section is known.
      m_timeLine = s.line;
    } else if (k == "fprecision") {
      o.fprecision = real(s);
      m_precisionLine = s.line;
    } else if (k == "fframe") {
      o.fframe = real(s);
      m_frameLine = s.line;
    } else if (k == "fautorun") {
      o.fautorun = boolean(s);
    } else if (k == "grav") {
      o.grav = boolean(s);
    } else if (k == "prompt") {
      o.prompt = boolean(s);
    } else if (k == "fdelay2real") {
      o.fdelay2real = boolean(s);
    } else if (k == "ftimemin") {
      // The limits are taken without a range here; resolveOptions checks them together.
      o.ftimemin = integer(s).value_or(o.ftimemin);
    } else if (k == "ftimemax") {
      o.ftimemax = integer(s).value_or(o.ftimemax);
    } else if (k == "fframemin") {
      o.fframemin = integer(s).value_or(o.fframemin);
    } else if (k == "fframemax") {
      o.fframemax = integer(s).value_or(o.fframemax);
    }
  }

  void animWindowKey(const Statement& s) {
    AnimWindowData& window = m_task.animWindows.back();
    // Placement keys go first, then view keys; any other key is ignored.
    if (!placementKey(s, window.placement)) viewKey(s, window.view);
  }

  void graphVariableKey(const Statement& s, std::string_view name, GraphVariableData& variable) {
    if (name == "nr") {
      variable.nr = integer(s).value_or(0);  // checked against the bodies at the end
    } else if (name == "typ_o") {
      integer(s, 0, 10, variable.typ_o);
    } else if (name == "ang_int") {
      integer(s, 0, 1, variable.ang_int);
    } else if (name == "color") {
      variable.color = integer(s).value_or(variable.color);
    }
  }

  void graphWindowKey(const Statement& s) {
    GraphWindowData& window = m_task.graphWindows.back();
    if (placementKey(s, window.placement)) return;
    const std::string& k = s.key;
    if (k == "minx") {
      // The given x range also becomes the window's default range.
      window.minx = window.defaultMinx = real(s);
    } else if (k == "maxx") {
      window.maxx = window.defaultMaxx = real(s);
    } else if (k == "miny") {
      window.miny = real(s);
    } else if (k == "maxy") {
      window.maxy = real(s);
    } else if (k == "variable") {
      integer(s, 0, 2, window.variable);
    } else if (k == "stepx") {
      window.stepx = positive(s, window.stepx);
    } else if (k == "stepy") {
      window.stepy = positive(s, window.stepy);
    } else if (k.size() > 1 && (k.back() == '1' || k.back() == '2')) {
      graphVariableKey(s, std::string_view(k).substr(0, k.size() - 1),
                       k.back() == '1' ? window.variable1 : window.variable2);
    }
  }

  // ---- checks that need the whole file

  void resolve() {
    // Elements are numbered from 1 in file order, the numbers their references use; a body
    // reference of 0 means the ground.
    const int elements = m_task.ElementCount();
    for (int number = 1; number <= elements; ++number) {
      TMechanicObject* element = m_task.Element(number);
      if (auto* c = dynamic_cast<TCustomMechanicObject*>(element)) {
        for (int* body : {&c->bd1, &c->bd2}) {
          // A reference to a number that is no body, a negative one included, is reported and set
          // to the ground.
          if (*body != 0 && m_task.Body(*body) == nullptr) {
            problem(0, "element " + std::to_string(number) + " joins element " +
                           std::to_string(*body) + ", which is no body; the ground is taken");
            *body = 0;
          }
        }
      } else if (auto* torque = dynamic_cast<TCustomTorque*>(element)) {
        // An owner that is not a rotational joint is reported and set to 0.
        if (m_task.ElementAs<TRotateHinge>(torque->torqueowner) == nullptr) {
          problem(0, "torque " + std::to_string(number) + " names element " +
                         std::to_string(torque->torqueowner) +
                         ", which is no rotational joint; the torque acts nowhere");
          torque->torqueowner = 0;
        }
      }
      // Screen positions are computed after the references are settled, from the main view.
      element->UpdateScreenPosition(m_task.mainView);
    }
    resolveOptions();
    const int bodies = m_task.BodyCount();
    for (std::size_t w = 0; w < m_task.graphWindows.size(); ++w) {
      GraphWindowData& window = m_task.graphWindows[w];
      const std::string name = "graph window " + std::to_string(w + 1);
      if (!ValidGraphRange(window.minx, window.maxx)) {
        problem(0, name + ": minx is not below maxx; 0 ... 11 is taken");
        window.minx = window.defaultMinx = 0.0;
        window.maxx = window.defaultMaxx = 11.0;
      }
      if (!ValidGraphRange(window.miny, window.maxy)) {
        problem(0, name + ": miny is not below maxy; -1 ... 1 is taken");
        window.miny = -1.0;
        window.maxy = 1.0;
      }
      for (GraphVariableData* variable : {&window.variable1, &window.variable2}) {
        if (variable->nr < 0 || variable->nr > bodies) {
          problem(0, name + ": body " + std::to_string(variable->nr) + " does not exist");
          variable->nr = 0;
        }
      }
      // A variable as abscissa has the other one plotted against it, so both must be set.
      if (window.variable != 0 && (window.variable1.nr == 0 || window.variable2.nr == 0)) {
        problem(0, name + ": a variable abscissa needs both variables set; time is taken");
        window.variable = 0;
      }
    }
  }

  void resolveOptions() {
    TaskOptions& o = m_task.options;
    const TaskOptions defaults;
    // The replacement limits come from a default TaskOptions.
    if (o.ftimemin < 0 || o.ftimemax <= o.ftimemin) {
      problem(0, "time limits " + std::to_string(o.ftimemin) + " ... " +
                     std::to_string(o.ftimemax) + " are wrong; 0 ... 100 is taken");
      o.ftimemin = defaults.ftimemin;
      o.ftimemax = defaults.ftimemax;
    }
    if (o.fframemin < 10 || o.fframemax <= o.fframemin) {
      problem(0, "frame limits " + std::to_string(o.fframemin) + " ... " +
                     std::to_string(o.fframemax) + " are wrong; 10 ... 100 is taken");
      o.fframemin = defaults.fframemin;
      o.fframemax = defaults.fframemax;
    }
    clampOption(o.ftime, {double(o.ftimemin), double(o.ftimemax)}, "ftime", m_timeLine);
    clampOption(o.fprecision, TaskOptions::kPrecisionRange, "fprecision", m_precisionLine);
    clampOption(o.fframe, {double(o.fframemin), double(o.fframemax)}, "fframe", m_frameLine);
  }

  void clampOption(double& value, ValueRange range, const char* key, int line) {
    if (range.Contains(value)) return;
    problem(line, std::string(key) + "=" + formatValue(value) + " is outside " +
                      formatValue(range.min) + " ... " + formatValue(range.max));
    value = std::fmin(range.max, std::fmax(range.min, value));
  }

  std::string_view m_bytes;
  TMechanism& m_task;
  TaskFileReport& m_report;
  std::size_t m_pos = 0;
  int m_lineNumber = 0;
  std::string_view m_line;
  std::size_t m_linePos = std::string_view::npos;
  TMechanicObject* m_current = nullptr;
  bool m_computeAtEnd = false;  // a value the element computes was wrong: the inertia
  int m_timeLine = 0;
  int m_precisionLine = 0;
  int m_frameLine = 0;
};

}  // namespace

LocalText IncorrectDataMessage() {
  return InterfaceText(TextId::IncorrectData);
}

// The header is checked before Clear, so a file that is no task file leaves the mechanism
// untouched.
TaskFileReport ReadTaskText(std::string_view bytes, TMechanism& mechanism) {
  TaskFileReport report;
  Reader reader(bytes, mechanism, report);
  if (!reader.ReadHeader()) {
    report.failure = InterfaceText(TextId::IncorrectSaveFile);
    return report;
  }
  mechanism.Clear();
  reader.ReadBody();
  return report;
}

TaskFileReport ReadTask(const std::filesystem::path& path, TMechanism& mechanism) {
  // Binary mode hands the bytes over unchanged; carriage returns are removed by the reader and the
  // code page is converted per value.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  if (file) content << file.rdbuf();
  // A folder is refused explicitly as well, since a stream on it may open without failing.
  if (!file || file.bad() || std::filesystem::is_directory(path)) {
    TaskFileReport report;
    report.failure = ComposeText({TextId::CanNotOpenFile, path.string() + ">"});
    return report;
  }
  return ReadTaskText(content.str(), mechanism);
}

}  // namespace mobrik
