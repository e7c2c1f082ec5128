// Writing the calculation table as CSV.
#include "project/table_csv.h"

#include "engine/number_text.h"

#include <algorithm>
#include <string_view>

namespace druck {
namespace {

// Rows whose cells are numbers (the column number, the medium values, velocities, Reynolds
// numbers, roughness, friction number, resistance coefficients and pressure drops).
bool isNumberRow(int row) {
  using namespace TableRow;
  switch (row) {
    case Number:
    case Flow:
    case Density:
    case Viscosity:
    case W1:
    case Re1:
    case W2:
    case Re2:
    case Roughness:
    case Lambda:
    case Zeta:
    case ZetaBranch:
    case DpBranch:
    case DpSmall:
    case DpLarge:
      return true;
    default:
      return false;
  }
}

// A number as it is typed and shown ("1 000,5", " 1.25E+0004") in the form a spreadsheet reads:
// no blanks, a decimal point.
std::string plainNumber(std::string_view text) {
  std::string plain;
  for (const char c : text) {
    if (c != ' ') plain += c == ',' ? '.' : c;
  }
  return plain;
}

std::string textField(std::string_view text) {
  std::string field(text);
  if (!field.empty() && std::string_view("=+-@").find(field.front()) != std::string_view::npos) {
    field.insert(field.begin(), '\'');
  }
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (const char c : field) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

std::string cellField(const CalcTable& table, int column, int row) {
  const std::string& text = table.text(column, row);
  if (column == 0 || text.empty()) return textField(text);
  if (isNumberRow(row) && ReadNumber(text).ok) return plainNumber(text);
  if (row >= TableRow::V1 && row <= TableRow::V3) {
    const std::size_t colon = text.rfind(": ");
    if (colon != std::string::npos && ReadNumber(text.substr(colon + 2)).ok) {
      return textField(text.substr(0, colon + 2) + plainNumber(text.substr(colon + 2)));
    }
  }
  return textField(text);
}

}  // namespace

std::string TableCsv(const CalcTable& table) {
  std::string csv = "\xEF\xBB\xBF";
  for (int row = 0; row < kTableRows; ++row) {
    for (int c = 0; c + 1 < table.columnCount(); ++c) {
      if (c > 0) csv += ',';
      csv += cellField(table, c, row);
    }
    csv += "\r\n";
  }
  csv += textField(kTotalCaption) + "," + textField(table.totalText()) + "\r\n";
  return csv;
}

}  // namespace druck
