// The calculation table, which is the project: 25 rows of text, one column per calculation and an
// empty last column for the next one.  Cells hold the formatted texts that are shown, printed and
// saved; a cell written from a number also keeps that number at full precision, so switching
// between metric and US units re-formats from the exact value instead of from a rounded text.
#pragma once

#include "engine/calculation.h"
#include "engine/catalogue.h"
#include "engine/medium_inputs.h"
#include "engine/messages.h"
#include "engine/units.h"
#include "project/table_format.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace druck {

inline constexpr int kTableRows = 25;

// Rows of a calculation column.
namespace TableRow {
inline constexpr int Number = 0;          // the column's number
inline constexpr int Medium = 1;          // medium name + "/liq." or "/gas."
inline constexpr int Flow = 2;            // m³/h or gal/min
inline constexpr int Density = 3;         // kg/m³ or lb./cu.ft.
inline constexpr int Viscosity = 4;       // 10⁻⁶ kg/(m·s) or cP
inline constexpr int Specification = 6;   // free text of the user
inline constexpr int Element = 7;         // element name + "/" + quantity
inline constexpr int V1 = 8;              // dimension lines V1..V3
inline constexpr int V2 = 9;
inline constexpr int V3 = 10;
inline constexpr int V4 = 11;             // V4 label + " " + V4 text
inline constexpr int Option = 12;         // option caption + " " + chosen item
inline constexpr int W1 = 13;             // m/s or ft./s
inline constexpr int Re1 = 14;
inline constexpr int W2 = 15;             // m/s or ft./s
inline constexpr int Re2 = 16;
inline constexpr int Regime = 17;         // "laminar" or "turbulent"
inline constexpr int Roughness = 18;      // mm or in.
inline constexpr int Lambda = 19;
inline constexpr int Zeta = 20;
inline constexpr int ZetaBranch = 21;
inline constexpr int DpBranch = 22;       // mbar or lbw./sq.ft.
inline constexpr int DpSmall = 23;        // mbar or lbw./sq.ft.
inline constexpr int DpLarge = 24;        // bar or psi
}  // namespace TableRow

inline constexpr std::string_view kNewProjectName = "NONAME.DRU";
inline constexpr std::string_view kTotalCaption = "Total pressure drop:";

// The gas data of a gas column, in this order: incoming pressure, incoming temperature, leaving
// temperature (the texts of the gas data fields), then the labels of their three units.
struct GasRecord {
  std::array<std::string, 6> texts;

  bool operator==(const GasRecord&) const = default;
};

// What a new column is made of: the panels as they were read and the calculation's output.
struct ColumnSource {
  const ElementPanel& element;
  const MediumPanel& medium;
  const CalcRequest& request;
  const CalcResult& result;
};

// One line of the short display.
struct ShortDisplayLine {
  int column = 0;
  std::string number;
  std::string element;
  std::string specification;
  std::string pressureDrop;
};

// Free texts may not break the tab- and line-separated files: TAB, CR and LF become blanks.
std::string CleanCellText(std::string_view text);

class CalcTable {
 public:
  explicit CalcTable(OutputSettings output = {});

  // n + 2: the label column, n calculations and the empty last column.
  int columnCount() const { return static_cast<int>(m_columns.size()); }
  int calculationCount() const { return columnCount() - 2; }
  bool isEmpty() const { return columnCount() == 2; }
  // Columns 1 .. n hold calculations.
  bool isCalculationColumn(int column) const {
    return column >= 1 && column + 1 < columnCount();
  }

  // The text of a cell; "" outside the table.
  const std::string& text(int column, int row) const;
  // The number a cell shows: the exact value it was written from, else its text read with
  // ReadNumber (rows 8 to 11: the text after ": "); 0 when empty or unreadable.
  double number(int column, int row) const;
  // Sets a cell's text (TAB, CR, LF become blanks); the cell no longer has an exact value.
  void setText(int column, int row, std::string_view text);

  const std::optional<GasRecord>& gasRecord(int column) const;
  // Texts are cleaned like cell texts.
  void setGasRecord(int column, std::optional<GasRecord> record);

  // The row labels of the current unit system (column 0).
  void SetRowLabels();

  // Fills the empty last column from a calculation that was not rejected and adds a new empty
  // column; then updates the total and marks the project modified.  Returns the note for a flow
  // between laminar and turbulent (2200 <= Re1 <= 2320), which the caller shows.
  std::optional<Message> AppendColumn(const ColumnSource& source);

  // The status text: the sum of row 23 as "... mbar or ... bar" (US: lbw./sq.ft. and psi).
  void UpdateTotal();
  const std::string& totalText() const { return m_totalText; }

  // Re-expresses every column in metric (toMetric) or US units, resets the row labels and the
  // total.  Nothing happens when the table is already in that system.
  void ConvertTableUnits(bool toMetric);

  // Deletes calculation column `column`; the later ones move left and are renumbered.  False when
  // `column` is not a calculation column.
  bool DeleteColumn(int column);

  // Moves column `from` to position `to` (both 1 .. column count - 1; the empty last column may
  // be moved too), then normalises.  False when a position is outside that range.
  bool MoveColumn(int from, int to);

  // After a move: an empty column that landed among the calculations goes back to the end, and
  // every column gets its number again.
  void NormaliseAfterMove();

  // The user's specification (row 6) of a calculation column; false for another column.
  bool SetSpecification(int column, std::string_view text);
  // Row 6 of the empty last column: the next calculation carries this text.  The project itself
  // does not change until that calculation is added.
  void SetNextSpecification(std::string_view text);

  // Rows 0..24, cells of columns 0 .. n joined by TAB, each line ended by CR LF, then the two
  // status texts without a separator.
  std::string ClipboardText() const;

  // An empty table "NONAME.DRU" in the same unit system.
  void ResetTable();

  std::vector<ShortDisplayLine> ShortDisplayLines() const;
  // The short display's total line: the two status texts joined with a blank.
  std::string ShortDisplayTotal() const;
  // "dp/bar" or "dp/psi".
  std::string_view ShortDisplayPressureHeading() const;

  const OutputSettings& output() const { return m_output; }
  // Decimals used for every number written from now on (0..6).
  void setDecimalPlaces(int decimals);

  const std::string& projectName() const { return m_projectName; }
  void setProjectName(std::string name) { m_projectName = std::move(name); }

  // Changed since the last save: set by appending, deleting, moving and editing a column.
  bool modified() const { return m_modified; }
  void setModified(bool modified) { m_modified = modified; }

  // What a project file keeps beside the cells.  The width of column 0 .. n + 1 in pixels, 0 when
  // the column has no width of its own and shows the default one.
  int columnWidth(int column) const;
  void setColumnWidth(int column, int width);
  // The table font and row height; a new table has the defaults.
  const TableFormat& format() const { return m_format; }
  void setFormat(TableFormat format) { m_format = std::move(format); }

  // Adds a column as a project file stores it, before the empty last column: its 25 texts as they
  // are (TAB, CR, LF become blanks), its gas record and its width.  Neither the total nor the
  // modified flag change; call UpdateTotal once every column is in.
  void AppendStoredColumn(const std::array<std::string, kTableRows>& cells,
                          std::optional<GasRecord> gas, int width);

 private:
  struct Cell {
    std::string text;
    std::optional<double> value;  // the exact number of a cell written from a number
  };
  struct Column {
    std::array<Cell, kTableRows> cells;
    std::optional<GasRecord> gas;
    int width = 0;  // pixels, 0 for the default
  };

  const Cell* findCell(int column, int row) const;
  Cell* cell(int column, int row);
  void setNumber(int column, int row, double value, bool allowExponent);
  void setDimension(int column, int row, std::string prefix, double value, bool commaDecimal);
  void convertColumn(int column, bool toMetric);
  void renumber();

  OutputSettings m_output;
  std::vector<Column> m_columns;
  std::string m_totalText;
  std::string m_projectName{kNewProjectName};
  bool m_modified = false;
  TableFormat m_format;
};

}  // namespace druck
