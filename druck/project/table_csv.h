// The calculation table as CSV for a spreadsheet ("Export table as CSV..." and druck-calc
// --project --csv): UTF-8, one row per table row with the row labels first and one column per
// calculation, numbers written with "." so that a spreadsheet reads them as numbers.
#pragma once

#include "project/calc_table.h"

#include <string>

namespace druck {

// The CSV text of `table`: a UTF-8 byte order mark (by which spreadsheets recognise the encoding),
// rows 0 to 24, then a row with "Total pressure drop:" and the total as the status line shows
// it; fields separated by ",", rows ended by CR LF.
// - A number cell is written as its number: blanks removed and a decimal comma made a point.
// - A dimension line keeps its text, its value after ": " written the same way.
// - A field with a comma, a quotation mark or a line break is quoted; a text that begins with
//   "=", "+", "-" or "@" gets a leading apostrophe, so that a spreadsheet shows it instead of
//   running it as a formula.
std::string TableCsv(const CalcTable& table);

}  // namespace druck
