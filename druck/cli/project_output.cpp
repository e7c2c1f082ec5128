// Writing a project as key=value lines or JSON.
#include "cli/project_output.h"

#include "cli/calc_output.h"
#include "cli/calc_request.h"
#include "engine/catalogue.h"
#include "engine/number_text.h"

#include <utility>
#include <vector>

namespace druck {
namespace {

using Value = OutputValue;
using Fields = std::vector<std::pair<std::string, Value>>;

// A cell that holds a number: the number it shows, its text when that is no number.
Value cellValue(const std::string& text) {
  // An empty cell becomes the empty value. Text that ReadNumber accepts becomes a number, and any
  // other text is kept as a word.
  if (text.empty()) return {};
  const NumberRead read = ReadNumber(text);
  return read.ok ? Value::of(read.value) : Value::word(text);
}

// Result cells under the key of each unit system: numbers, and the regime as a word.
struct ResultRow {
  // The index of the table row that is read.
  int row;
  // The key used when the table shows metric units.
  const char* metric;
  // The key used when the table shows US units.
  const char* us;
  // False for a row whose text is output as a word rather than read as a number.
  bool number = true;
};
// The order of this array is the order in which these keys follow "option" for each column.
constexpr ResultRow kResultRows[] = {
    {TableRow::Flow, "flow_m3h", "flow_gal_min"},
    {TableRow::Density, "density_kg_m3", "density_lb_cuft"},
    {TableRow::Viscosity, "viscosity_micro_pa_s", "viscosity_cp"},
    {TableRow::W1, "w1_m_s", "w1_ft_s"},
    {TableRow::Re1, "re1", "re1"},
    {TableRow::W2, "w2_m_s", "w2_ft_s"},
    {TableRow::Re2, "re2", "re2"},
    {TableRow::Regime, "regime", "regime", false},
    {TableRow::Roughness, "roughness_mm", "roughness_in"},
    {TableRow::Lambda, "lambda", "lambda"},
    {TableRow::Zeta, "zeta", "zeta"},
    {TableRow::ZetaBranch, "zeta_branch", "zeta_branch"},
    {TableRow::DpBranch, "dp_branch_mbar", "dp_branch_lbw_sqft"},
    {TableRow::DpSmall, "dp_mbar", "dp_lbw_sqft"},
    {TableRow::DpLarge, "dp_bar", "dp_psi"},
};

// The text before and after the last "/" ("" after it when there is none).
std::pair<std::string, std::string> splitAtLastSlash(const std::string& text) {
  // Because the split is at the last slash, "a/b/c" gives {"a/b", "c"} and "Water/liq." gives
  // {"Water", "liq."}.
  const std::size_t slash = text.rfind('/');
  if (slash == std::string::npos) return {text, {}};
  return {text.substr(0, slash), text.substr(slash + 1)};
}

// Builds the fields of calculation column `c` in a fixed key order. The gas keys are present only
// for a column with a gas record. The result keys are taken from kResultRows, and
// table.output().metricUnits chooses between their metric and US names.
Fields columnFields(const CalcTable& table, int c) {
  const bool metric = table.output().metricUnits;
  Fields fields;
  fields.emplace_back("number", cellValue(table.text(c, TableRow::Number)));
  const auto [medium, state] = splitAtLastSlash(table.text(c, TableRow::Medium));
  fields.emplace_back("medium", Value::word(medium));
  // Only "liq." and "gas." are renamed. Any other state text, including an empty one, is passed
  // through unchanged.
  fields.emplace_back("condition", Value::word(state == "liq."   ? "liquid"
                                               : state == "gas." ? "gas"
                                                                 : state));
  if (const std::optional<GasRecord>& gas = table.gasRecord(c)) {
    const char* keys[] = {"gas_p1",      "gas_t1",      "gas_t2",
                          "gas_p1_unit", "gas_t1_unit", "gas_t2_unit"};
    // The six texts of the record are paired with the six keys by position, so texts[0] is gas_p1
    // and texts[5] is gas_t2_unit.
    for (std::size_t i = 0; i < 6; ++i) fields.emplace_back(keys[i], Value::word(gas->texts[i]));
  }
  fields.emplace_back("specification", Value::word(table.text(c, TableRow::Specification)));
  const auto [element, quantity] = splitAtLastSlash(table.text(c, TableRow::Element));
  // The name before the slash is looked up as an element kind. An unknown name gives an empty
  // "element", but "element_name" still carries the raw text.
  const std::optional<ElementKind> kind = FindElementByName(element);
  fields.emplace_back("element", kind ? Value::word(ElementText(*kind)) : Value{});
  fields.emplace_back("element_name", Value::word(element));
  fields.emplace_back("quantity", cellValue(quantity));
  for (int i = 0; i < 4; ++i) {
    const std::string& line = table.text(c, TableRow::V1 + i);
    const std::string key = "dimension" + std::to_string(i + 1);
    // Only the part after the last ": " is read as the value. For example, "d: 50" gives
    // dimensionN "d: 50" and dimensionN_value 50, and a line without ": " gives an empty value.
    const std::size_t colon = line.rfind(": ");
    fields.emplace_back(key, line.empty() ? Value{} : Value::word(line));
    fields.emplace_back(key + "_value",
                        colon == std::string::npos ? Value{} : cellValue(line.substr(colon + 2)));
  }
  const std::string& option = table.text(c, TableRow::Option);
  fields.emplace_back("option", option.empty() ? Value{} : Value::word(option));
  for (const ResultRow& row : kResultRows) {
    const std::string& text = table.text(c, row.row);
    // Number rows go through cellValue. The regime row is a word, or empty when its cell is empty.
    fields.emplace_back(metric ? row.metric : row.us, row.number     ? cellValue(text)
                                                      : text.empty() ? Value{}
                                                                     : Value::word(text));
  }
  return fields;
}

// The total as the status line shows it and as numbers, summed from row 23 as shown.
Fields totalFields(const CalcTable& table) {
  // Only the DpSmall cells that ReadNumber accepts are summed, so an empty or unreadable cell adds
  // nothing. Columns are counted from 1 for as long as isCalculationColumn holds.
  double sum = 0;
  for (int c = 1; table.isCalculationColumn(c); ++c) {
    const NumberRead read = ReadNumber(table.text(c, TableRow::DpSmall));
    if (read.ok) sum += read.value;
  }
  const bool metric = table.output().metricUnits;
  return {{"total", Value::word(table.totalText())},
          {metric ? "total_mbar" : "total_lbw_sqft", Value::of(sum)},
          {metric ? "total_bar" : "total_psi", Value::of(sum / (metric ? 1000 : 144))}};
}

void plainMessages(const Messages& messages, std::ostream& out) {
  std::size_t n = 0;
  for (const Message& m : messages) {
    // Messages are numbered from 1, giving keys such as message.1.icon and message.1.text.
    const std::string key = "message." + std::to_string(++n) + ".";
    out << key << "icon=" << IconName(m.icon) << "\n";
    out << key << "text=" << EscapedLine(m.text) << "\n";
  }
}

void jsonMessages(const Messages& messages, std::ostream& out) {
  out << "  \"messages\": [";
  for (std::size_t i = 0; i < messages.size(); ++i) {
    out << (i == 0 ? "\n" : ",\n") << "    {\"icon\": " << JsonString(IconName(messages[i].icon))
        << ", \"text\": " << JsonString(messages[i].text) << "}";
  }
  // An empty list is closed as "[]" on the same line. The comma is always written because another
  // key follows in both callers.
  out << (messages.empty() ? "],\n" : "\n  ],\n");
}

void jsonObject(const Fields& fields, const char* indent, std::ostream& out) {
  out << "{";
  bool first = true;
  for (const auto& [key, value] : fields) {
    // A comma precedes every field but the first, so the object never ends with a trailing comma.
    out << (first ? "\n" : ",\n") << indent << "  " << JsonString(key) << ": " << value.json();
    first = false;
  }
  out << "\n" << indent << "}";
}

}  // namespace

// The plain form writes the file, units, count and messages, then every column field as
// column.C.key, then the totals, and ends with status=read. The JSON form holds the same data as
// an object.
void WriteProjectListing(const std::string& file, const CalcTable& table, const Messages& messages,
                         bool json, std::ostream& out) {
  const char* units = table.output().metricUnits ? "metric" : "US";
  const Fields total = totalFields(table);
  if (!json) {
    out << "file=" << EscapedLine(file) << "\n";
    out << "units=" << units << "\n";
    out << "calculations=" << table.calculationCount() << "\n";
    plainMessages(messages, out);
    for (int c = 1; table.isCalculationColumn(c); ++c) {
      for (const auto& [key, value] : columnFields(table, c)) {
        out << "column." << c << "." << key << "=" << value.plain() << "\n";
      }
    }
    for (const auto& [key, value] : total) out << key << "=" << value.plain() << "\n";
    out << "status=read\n";
    return;
  }
  out << "{\n";
  out << "  \"file\": " << JsonString(file) << ",\n";
  out << "  \"status\": \"read\",\n";
  out << "  \"units\": " << JsonString(units) << ",\n";
  out << "  \"calculations\": " << table.calculationCount() << ",\n";
  jsonMessages(messages, out);
  out << "  \"columns\": [";
  for (int c = 1; table.isCalculationColumn(c); ++c) {
    // The first column gets no leading comma, since columns are numbered from 1.
    out << (c == 1 ? "\n    " : ",\n    ");
    jsonObject(columnFields(table, c), "    ", out);
  }
  // This choice of closing must agree with the loop above, which prints no column when the table
  // is empty.
  out << (table.isEmpty() ? "],\n" : "\n  ],\n");
  for (std::size_t i = 0; i < total.size(); ++i) {
    // Only the last total field is written without a comma, which closes the object correctly.
    out << "  " << JsonString(total[i].first) << ": " << total[i].second.json()
        << (i + 1 < total.size() ? ",\n" : "\n");
  }
  out << "}\n";
}

void WriteUnreadableProject(const std::string& file, const Message& message, bool json,
                            std::ostream& out) {
  if (!json) {
    out << "file=" << EscapedLine(file) << "\n";
    // The single message is wrapped in a one-element list so that the listing's own message writer
    // can be reused.
    plainMessages({message}, out);
    out << "status=unreadable\n";
    return;
  }
  out << "{\n";
  out << "  \"file\": " << JsonString(file) << ",\n";
  out << "  \"status\": \"unreadable\",\n";
  jsonMessages({message}, out);
  // null rather than an empty list tells an unreadable file apart from a project without
  // calculations.
  out << "  \"columns\": null\n";
  out << "}\n";
}

}  // namespace druck
