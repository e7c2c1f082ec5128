// Writing a calculation and the catalogue as key=value lines or JSON.
#include "cli/calc_output.h"

#include "engine/catalogue.h"
#include "engine/number_text.h"
#include "engine/units.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace druck {
namespace {

// Length of the well-formed UTF-8 sequence that starts at text[i], 0 when none starts there.
std::size_t utf8Length(std::string_view text, std::size_t i) {
  // Turns a calculation outcome or the element catalogue into druck-calc's text, in two formats.
  // WriteCalculation gathers the element, medium name, messages, result fields and status into a
  // Report. printPlain writes that Report as key=value lines and printJson as one JSON object.
  // resultFields decides which values apply to the element and leaves the others empty instead of
  // dropping their keys. EscapedLine keeps each plain value on one line, while JsonString, with
  // utf8Length, keeps JSON valid UTF-8. WriteElementList walks the catalogue and writes each
  // element's fields and option in the same two formats.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;  // range of the second byte: no overlong forms, no surrogates
  unsigned char high = 0xBF;
  // The lead-byte ranges follow UTF-8. 0xC0 and 0xC1 could only start overlong two-byte forms, and
  // 0xF5 and above lie past U+10FFFF. These fall to the else branch and yield 0, as does a stray
  // continuation byte 0x80 to 0xBF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // After 0xE0 the second byte must be at least 0xA0, or the three bytes would encode a code
    // point that fits in two. After 0xED it must be at most 0x9F, which keeps out the surrogates
    // U+D800 to U+DFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    // In the same way, 0xF0 needs 0x90 or more against overlong forms, and 0xF4 allows at most
    // 0x8F so the code point stays at or below U+10FFFF.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as malformed. Only the second byte has the
  // narrowed range; the later ones need just the 10xxxxxx continuation pattern.
  if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// For Field::None the name is empty, so the plain output writes the field key with nothing after
// it.
std::string fieldName(Field field) {
  std::string name(FieldName(field));
  return field == Field::None ? std::string() : name;
}

using Value = OutputValue;
using Fields = std::vector<std::pair<std::string, Value>>;

// Every result key is present, always in the same order. A value that does not apply to the
// element kind, or a pressure-drop value when none was found, becomes an empty OutputValue: empty
// in plain text, null in JSON. dp_mbar is derived from dp_bar, so 0.0125 bar gives 12.5 mbar. The
// regime is a word, given only for elements with a velocity.
Fields resultFields(const CalcOutcome& outcome) {
  const CalcResult& r = outcome.result;
  const ElementKind kind = outcome.request.element;
  const bool moving = HasVelocity(kind);
  const bool second = HasSecondSection(kind);
  const bool branch = HasBranch(kind);
  const auto when = [](bool shown, double x) { return shown ? Value::of(x) : Value{}; };
  const bool found = r.pressureDropFound;
  return {
      {"w1", when(moving, r.w1)},
      {"w2", when(second, r.w2)},
      {"dh", when(HasHydraulicDiameter(kind), r.dh)},
      {"re1", when(moving, r.re1)},
      {"re2", when(second, r.re2)},
      {"regime", moving ? Value::word(r.laminar ? "laminar" : "turbulent") : Value{}},
      {"roughness_mm", when(r.roughnessUsed, r.roughnessMm)},
      {"lambda", when(NeedsFrictionNumber(kind) && found, r.lambda)},
      {"zeta", when(moving && found, r.zeta)},
      {"zeta_branch", when(branch && found, r.zetaBranch)},
      {"dp_bar", when(found, r.dpBar)},
      {"dp_mbar", when(found, r.dpBar * 1000)},
      {"dp_branch_mbar", when(branch && found, r.dpBranchMbar)},
  };
}

// The outcome in words: the status and the reason for scripts.
struct OutcomeWords {
  const char* status;
  // Empty for "added"; both printers test its first character to leave out the reason line in
  // plain text or write null in JSON.
  const char* reason;
};

// The three rejections share the status word and differ only in the reason. The final return is
// reached only for a value outside the enumerators.
OutcomeWords outcomeWords(CalcStatus status) {
  switch (status) {
    case CalcStatus::Added:
      return {"added", ""};
    case CalcStatus::InputError:
      return {"input-error", "a value could not be read"};
    case CalcStatus::FailedCheck:
      return {"invalid", "a value failed its check"};
    case CalcStatus::Overflow:
      return {"failed", "the numbers overflowed: the flow is too large for this element"};
    case CalcStatus::Laminar:
      return {"rejected", "laminar flow: this element is calculated in the turbulent range only"};
    case CalcStatus::GasLimit:
      return {"rejected", "the gas pressure drop exceeds half the inlet pressure"};
    case CalcStatus::Cancelled:
      return {"rejected", "the roughness question was cancelled"};
  }
  return {"", ""};
}

// Holds everything both printers need, gathered once by WriteCalculation. When results is empty,
// plain text leaves the result lines out and JSON writes null.
struct Report {
  ElementKind kind;
  std::string medium;
  bool gas = false;
  CalcStatus status = CalcStatus::InputError;
  Messages messages;
  std::optional<Fields> results;
};

void printPlain(const Report& report, std::ostream& out) {
  const OutcomeWords words = outcomeWords(report.status);
  out << "element=" << ElementText(report.kind) << "\n";
  out << "element_name=" << ElementName(report.kind) << "\n";
  out << "group_name=" << GroupName(report.kind.group) << "\n";
  out << "medium=" << EscapedLine(report.medium) << "\n";
  out << "condition=" << (report.gas ? "gas" : "liquid") << "\n";
  // Messages are numbered from 1 in the outcome's order, and each becomes three lines:
  // message.N.icon, message.N.field and message.N.text.
  std::size_t n = 0;
  for (const Message& m : report.messages) {
    const std::string key = "message." + std::to_string(++n) + ".";
    out << key << "icon=" << IconName(m.icon) << "\n";
    out << key << "field=" << fieldName(m.focus) << "\n";
    out << key << "text=" << EscapedLine(m.text) << "\n";
  }
  if (report.results) {
    for (const auto& [key, value] : *report.results) out << key << "=" << value.plain() << "\n";
  }
  // The status follows the messages and results, and the reason line appears only when the status
  // has one.
  out << "status=" << words.status << "\n";
  if (*words.reason != '\0') out << "reason=" << words.reason << "\n";
}

void printJson(const Report& report, std::ostream& out) {
  const OutcomeWords words = outcomeWords(report.status);
  out << "{\n";
  out << "  \"element\": " << JsonString(ElementText(report.kind)) << ",\n";
  out << "  \"element_name\": " << JsonString(ElementName(report.kind)) << ",\n";
  out << "  \"group_name\": " << JsonString(GroupName(report.kind.group)) << ",\n";
  out << "  \"medium\": " << JsonString(report.medium) << ",\n";
  out << "  \"condition\": " << JsonString(report.gas ? "gas" : "liquid") << ",\n";
  out << "  \"status\": " << JsonString(words.status) << ",\n";
  // True only for the Added status, so a script can test one boolean instead of the status word.
  out << "  \"added\": " << (report.status == CalcStatus::Added ? "true" : "false") << ",\n";
  out << "  \"reason\": " << (*words.reason == '\0' ? "null" : JsonString(words.reason)) << ",\n";
  out << "  \"messages\": [";
  for (std::size_t i = 0; i < report.messages.size(); ++i) {
    const Message& m = report.messages[i];
    // The first message starts on a new line and each later one is preceded by a comma. A message
    // without a focus field gets null, not an empty string.
    out << (i == 0 ? "\n" : ",\n") << "    {\"icon\": " << JsonString(IconName(m.icon))
        << ", \"field\": " << (m.focus == Field::None ? "null" : JsonString(fieldName(m.focus)))
        << ", \"text\": " << JsonString(m.text) << "}";
  }
  // An empty message list closes as [] on the same line; a non-empty one closes on its own
  // indented line.
  out << (report.messages.empty() ? "],\n" : "\n  ],\n");
  out << "  \"results\": ";
  if (!report.results) {
    out << "null\n";
  } else {
    out << "{";
    bool first = true;
    for (const auto& [key, value] : *report.results) {
      out << (first ? "\n" : ",\n") << "    " << JsonString(key) << ": " << value.json();
      first = false;
    }
    out << "\n  }\n";
  }
  out << "}\n";
}

std::string defaultText(const FieldSpec& field) {
  return field.keep ? "keep" : std::string(field.defaultText);
}

std::string units(const FieldSpec& field) {
  const UnitPairLabels labels = LabelsOf(field.unit);
  if (IsUnitList(field.unit)) return std::string(labels.metric) + "," + std::string(labels.us);
  return std::string(labels.metric);
}

const char* extraName(ExtraWindow extra) {
  switch (extra) {
    case ExtraWindow::Surface:
      return "surface";
    case ExtraWindow::BranchFlow:
      return "branch-flow";
    case ExtraWindow::None:
      break;
  }
  return "";
}

}  // namespace

OutputValue OutputValue::of(double x) { return {Kind::Number, x, {}}; }

OutputValue OutputValue::word(std::string s) { return {Kind::Text, 0, std::move(s)}; }

// Plain output has no null, so an empty value becomes an empty string. A number goes to
// ShortestText without the finiteness test that json() makes.
std::string OutputValue::plain() const {
  switch (kind) {
    case Kind::Number:
      return ShortestText(number);
    case Kind::Text:
      return EscapedLine(text);
    case Kind::None:
      break;
  }
  return {};
}

std::string OutputValue::json() const {
  switch (kind) {
    case Kind::Number:
      // JSON has no literal for infinity or NaN, so a non-finite number becomes null.
      return std::isfinite(number) ? ShortestText(number) : "null";
    case Kind::Text:
      return JsonString(text);
    case Kind::None:
      break;
  }
  return "null";
}

// Information is also the answer for a value outside the enumerators.
const char* IconName(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error:
      return "error";
    case MessageIcon::Warning:
      return "warning";
    case MessageIcon::Information:
      break;
  }
  return "information";
}

// Because a typed backslash is doubled, a backslash followed by n in the output can only come from
// a line break, so a reader can undo the escaping without ambiguity.
std::string EscapedLine(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out += c;
    }
  }
  return out;
}

// JSON is UTF-8, so a byte that is not part of a well-formed UTF-8 sequence (a name typed in an
// 8-bit code page) becomes the replacement character.
std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A multi-byte sequence is copied unchanged and the index skips its continuation bytes. A byte
    // that starts no well-formed sequence is replaced on its own, so two stray bytes give two
    // U+FFFD.
    const std::size_t length = utf8Length(text, i);
    if (length == 0) {
      out += "\\ufffd";
      continue;
    }
    if (length > 1) {
      out += text.substr(i, length);
      i += length - 1;
      continue;
    }
    const char c = text[i];
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // JSON requires the other control characters below 0x20 to be escaped, so they are written
        // as u00 plus two hex digits after a backslash; 0x1B becomes u001b. The shifts act on a
        // value already known to be below 0x20.
        if (static_cast<unsigned char>(c) < 0x20) {
          constexpr char hex[] = "0123456789abcdef";
          out += "\\u00";
          out += hex[(c >> 4) & 0xF];
          out += hex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

void WriteCalculation(const CalcInput& input, const CalcOutcome& outcome, bool json,
                      std::ostream& out) {
  Report report;
  report.kind = input.element.kind;
  report.gas = input.medium.isGas;
  // The name as the calculation read it (cut to its length), or as typed when reading stopped
  // before the medium.
  report.medium =
      outcome.request.mediumName.empty() ? input.medium.name : outcome.request.mediumName;
  report.status = outcome.status;
  report.messages = outcome.messages;
  // Results are printed for an added column and for any status IsRejection accepts, so a rejection
  // shows its computed values next to its reason. A value that could not be read or failed its
  // check prints no results.
  if (outcome.status == CalcStatus::Added || IsRejection(outcome.status)) {
    report.results = resultFields(outcome);
  }
  if (json) {
    printJson(report, out);
  } else {
    printPlain(report, out);
  }
}

// The JSON form is one array with an object for each catalogue entry. The plain form is a header
// line per element, followed by indented, tab-separated lines for its fields, option and branch
// flow.
void WriteElementList(bool json, std::ostream& out) {
  if (json) out << "[";
  bool firstElement = true;
  for (const ElementSpec& spec : Catalogue()) {
    if (json) {
      out << (firstElement ? "\n" : ",\n")
          << "  {\"element\": " << JsonString(ElementText(spec.kind))
          << ", \"name\": " << JsonString(spec.name)
          << ", \"group_name\": " << JsonString(GroupName(spec.kind.group))
          << ", \"picture\": " << JsonString(PictureFile(spec.kind)) << ", \"fields\": [";
      bool firstField = true;
      // Slots keep their numbers when an earlier slot has no label, so an element labelling only
      // slots 1 and 3 lists v1 and v3, matching the --v1 to --v4 options.
      for (std::size_t i = 0; i < 4; ++i) {
        const FieldSpec& f = spec.fields[i];
        if (f.label.empty()) continue;
        // A field marked keep has no default of its own: it shows null here and "keep" in the
        // plain listing.
        out << (firstField ? "" : ", ") << "{\"field\": \"v" << i + 1
            << "\", \"label\": " << JsonString(f.label)
            << ", \"default\": " << (f.keep ? "null" : JsonString(f.defaultText))
            << ", \"units\": " << JsonString(units(f)) << "}";
        firstField = false;
      }
      out << "], \"option\": ";
      // Elements with the surface window list the fixed surface choice instead of their own
      // option, the same precedence fillElement gives --option.
      const OptionSpec& option = spec.extra == ExtraWindow::Surface ? kSurfaceOption : spec.option;
      if (option.caption.empty()) {
        out << "null";
      } else {
        out << "{\"caption\": " << JsonString(option.caption) << ", \"items\": ["
            << JsonString(option.items[0]) << ", " << JsonString(option.items[1]) << "]}";
      }
      out << ", \"extra\": "
          << (spec.extra == ExtraWindow::None ? "null" : JsonString(extraName(spec.extra))) << "}";
    } else {
      out << ElementText(spec.kind) << "\t" << ElementTitle(spec.kind)
          << "\tpicture=" << PictureFile(spec.kind) << "\n";
      for (std::size_t i = 0; i < 4; ++i) {
        const FieldSpec& f = spec.fields[i];
        if (f.label.empty()) continue;
        out << "\tv" << i + 1 << "\t" << f.label << "\tdefault=" << defaultText(f);
        // units= is left out when the field has no unit label; a field with a unit list shows both
        // labels, separated by a comma.
        if (!units(f).empty()) out << "\tunits=" << units(f);
        out << "\n";
      }
      const OptionSpec& option = spec.extra == ExtraWindow::Surface ? kSurfaceOption : spec.option;
      if (!option.caption.empty()) {
        out << "\toption\t" << option.caption << "\titems=" << option.items[0] << ","
            << option.items[1] << "\n";
      }
      if (spec.extra == ExtraWindow::BranchFlow)
        out << "\tbranch-flow\t" << kBranchFlowLabel << "\n";
    }
    firstElement = false;
  }
  if (json) out << "\n]\n";
}

}  // namespace druck
