// The calculation table: appending, totalling, unit conversion, deleting and moving columns.
#include "project/calc_table.h"

#include "engine/number_text.h"

#include <algorithm>
#include <utility>

namespace druck {
namespace {

// A row's label in each unit system.
struct RowLabel {
  std::string_view metric;
  std::string_view us;  // "" when the metric label holds for both
};

// Built once on first use; one entry per table row, in row order, which SetRowLabels indexes by
// row number.
const std::array<RowLabel, kTableRows>& rowLabels() {
  static const std::array<RowLabel, kTableRows> labels{{
      {"Calculating number:", ""},
      {kMediumLabel, ""},
      {"Rate of flow in m³/h", "Rate of flow in gal/min:"},
      {"Weight Density in kg/m³:", "Weight Density in lb./cu.ft.:"},
      {"Abs.Viscos. in 10-6 kg/ms:", "Abs.Viscos. in cP:"},
      {"", ""},
      {"Specification (user):", ""},
      {"Element of pipe/quantity:", ""},
      {"Dimensions of element:", ""},
      {"", ""},
      {"", ""},
      {"", ""},
      {"", ""},
      {"Velocity of flow in m/s:", "Velocity of flow in ft./s:"},
      {"Reynolds number:", ""},
      {"Velocity of flow 2 in m/s:", "Velocity of flow 2 in ft./s:"},
      {"Reynolds number 2:", ""},
      {"Flow:", ""},
      {"Absolute roughness in mm:", "Absolute roughness in in."},
      {"Pipe friction number:", ""},
      {"Resistance coefficient:", ""},
      {"Resist.coeff.branch.pipe:", ""},
      {"Press.drop branch.pipe mbar:", "Press.drop branch.pipe lbw./sq.ft.:"},
      {"Pressure drop in mbar:", "Pressure drop in lbw./sq.ft.:"},
      {"Pressure drop in bar:", "Pressure drop in psi:"},
  }};
  return labels;
}

// The conversion of a dimension shown in the unit system of its pair.
UsQuantity dimensionQuantity(UnitPair pair) {
  // m and m² have conversions of their own; every other pair converts as millimetres.
  switch (pair) {
    case UnitPair::M: return UsQuantity::DimensionM;
    case UnitPair::M2: return UsQuantity::DimensionM2;
    default: return UsQuantity::DimensionMm;
  }
}

// A dimension unit found in a dimension line, and what it becomes in the other unit system.
struct DimensionUnit {
  std::string_view unit;
  std::string_view other;
  UsQuantity quantity;
  bool metric;       // the unit belongs to the metric system
  bool firstRowOnly; // only the first dimension line can hold an area
};
// Each unit appears once per direction, so a line in either system finds the entry that turns it
// into the other.
constexpr DimensionUnit kDimensionUnits[] = {
    {"mm", "in.", UsQuantity::DimensionMm, true, false},
    {"in.", "mm", UsQuantity::DimensionMm, false, false},
    {"m²", "sq.yd.", UsQuantity::DimensionM2, true, true},
    {"sq.yd.", "m²", UsQuantity::DimensionM2, false, true},
    {"m", "ft.", UsQuantity::DimensionM, true, false},
    {"ft.", "m", UsQuantity::DimensionM, false, false},
};

// toMetric picks the direction: true turns a US value into metric, false the reverse.
double convert(UsQuantity quantity, double value, bool toMetric) {
  return toMetric ? ToMetric(quantity, value) : ToUS(quantity, value);
}

// mbar and lbw./sq.ft. for the pressure-drop rows: the branch pressure drop's conversion.
constexpr UsQuantity kMbarToLbwSqFt = UsQuantity::BranchPressureDrop;
// lbw./sq.ft. per psi and mbar per bar: row 24 follows from row 23.
constexpr double kLbwSqFtPerPsi = 144;
constexpr double kMbarPerBar = 1000;

// Objects with static lifetime, so text() and gasRecord() can hand out references for out-of-range
// indices that stay valid.
const std::string kEmpty;
const std::optional<GasRecord> kNoGas;

}  // namespace

// Tabs, CRs and LFs become spaces ("a\tb\r\n" gives "a b  "), so no cell can break the
// tab-and-CRLF grid of ClipboardText.
std::string CleanCellText(std::string_view text) {
  std::string clean(text);
  std::replace_if(clean.begin(), clean.end(),
                  [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return clean;
}

// m_output is set before ResetTable, which reads metricUnits for the labels and the zero total.
CalcTable::CalcTable(OutputSettings output) : m_output(output) { ResetTable(); }

void CalcTable::ResetTable() {
  // Two columns: column 0 for the row labels and the empty trailing column that the next
  // calculation fills.
  m_columns.assign(2, Column{});
  SetRowLabels();
  m_totalText = m_output.metricUnits ? "0,00 bar" : "0,00 psi";
  m_projectName = std::string(kNewProjectName);
  m_modified = false;
  m_format = TableFormat{};
}

// Null for any column or row out of range, so every setter built on it silently ignores bad
// indices.
const CalcTable::Cell* CalcTable::findCell(int column, int row) const {
  if (column < 0 || column >= columnCount() || row < 0 || row >= kTableRows) return nullptr;
  return &m_columns[static_cast<std::size_t>(column)].cells[static_cast<std::size_t>(row)];
}

CalcTable::Cell* CalcTable::cell(int column, int row) {
  // Reuses the const lookup so the bounds check lives in one place.
  return const_cast<Cell*>(std::as_const(*this).findCell(column, row));
}

const std::string& CalcTable::text(int column, int row) const {
  const Cell* found = findCell(column, row);
  return found != nullptr ? found->text : kEmpty;
}

// A cell written by setNumber or setDimension returns its exact value; a cell with text only (such
// as a column from AppendStoredColumn) is parsed, and text that does not read as a number gives 0.
double CalcTable::number(int column, int row) const {
  const Cell* found = findCell(column, row);
  if (found == nullptr) return 0;
  if (found->value) return *found->value;
  std::string_view shown = found->text;
  // Dimension lines read "label in unit: number", so only the part after the last ": " is parsed;
  // a line without one is parsed as empty text.
  if (row >= TableRow::V1 && row <= TableRow::V4) {
    const std::size_t colon = shown.rfind(": ");
    shown = colon == std::string_view::npos ? std::string_view{} : shown.substr(colon + 2);
  }
  const NumberRead read = ReadNumber(shown);
  return read.ok ? read.value : 0;
}

// Clearing value makes number() parse the new text instead of returning a stale number.
void CalcTable::setText(int column, int row, std::string_view text) {
  if (Cell* target = cell(column, row)) {
    target->text = CleanCellText(text);
    target->value.reset();
  }
}

void CalcTable::setNumber(int column, int row, double value, bool allowExponent) {
  if (Cell* target = cell(column, row)) {
    // The text holds the rounded form; value keeps the unrounded number for later conversions and
    // sums.
    target->text = FormatNumber(value, m_output.decimalPlaces, allowExponent);
    target->value = value;
  }
}

void CalcTable::setDimension(int column, int row, std::string prefix, double value,
                             bool commaDecimal) {
  if (Cell* target = cell(column, row)) {
    std::string number = FormatNumber(value, m_output.decimalPlaces, false);
    // Every '.' of the formatted number becomes ',', so "2.5" would show as "2,5"; value stays
    // exact.
    if (commaDecimal) std::replace(number.begin(), number.end(), '.', ',');
    target->text = CleanCellText(prefix + number);
    target->value = value;
  }
}

const std::optional<GasRecord>& CalcTable::gasRecord(int column) const {
  if (column < 0 || column >= columnCount()) return kNoGas;
  return m_columns[static_cast<std::size_t>(column)].gas;
}

void CalcTable::setGasRecord(int column, std::optional<GasRecord> record) {
  if (column < 0 || column >= columnCount()) return;
  if (record) {
    // Gas texts are cleaned the same way as cell texts.
    for (std::string& text : record->texts) text = CleanCellText(text);
  }
  m_columns[static_cast<std::size_t>(column)].gas = std::move(record);
}

void CalcTable::SetRowLabels() {
  for (int row = 0; row < kTableRows; ++row) {
    const RowLabel& label = rowLabels()[static_cast<std::size_t>(row)];
    // The US label is used only when one is given; otherwise the metric label serves both systems.
    setText(0, row, !m_output.metricUnits && !label.us.empty() ? label.us : label.metric);
  }
}

void CalcTable::setDecimalPlaces(int decimals) {
  // Clamped to 0..6: 9 becomes 6 and -1 becomes 0.
  m_output.decimalPlaces = std::clamp(decimals, 0, 6);
}

std::optional<Message> CalcTable::AppendColumn(const ColumnSource& source) {
  using namespace TableRow;
  // The trailing empty column is filled in place and a new empty one appended, so the column's
  // index is also its shown number.
  const int c = columnCount() - 1;
  const bool metric = m_output.metricUnits;
  const ElementKind kind = source.request.element;
  const CalcRequest& in = source.request;
  const CalcResult& out = source.result;
  // Values arrive metric; in US mode they are converted for display.
  auto shown = [metric](UsQuantity quantity, double value) {
    return metric ? value : ToUS(quantity, value);
  };

  setText(c, Number, std::to_string(c));
  setText(c, Medium, in.mediumName + (in.isGas ? "/gas." : "/liq."));
  if (in.isGas) {
    const MediumPanel& m = source.medium;
    setGasRecord(c, GasRecord{{m.pressureText, m.temperatureInText, m.temperatureOutText,
                               std::string(PressureUnitLabel(m)),
                               std::string(TemperatureInUnitLabel(m)),
                               std::string(TemperatureOutUnitLabel(m))}});
  }
  setNumber(c, Flow, shown(UsQuantity::Flow, in.flowM3h), false);
  setNumber(c, Density, shown(UsQuantity::Density, in.densityKgM3), false);
  setNumber(c, Viscosity, shown(UsQuantity::Viscosity, in.viscosityMicroPaS), false);

  setText(c, Element, std::string(ElementName(kind)) + "/" + source.element.quantityText);
  for (int i = 0; i < 3; ++i) {
    const PanelField& field = source.element.fields[static_cast<std::size_t>(i)];
    if (field.label.empty()) continue;
    // Drops the label's last character before the unit is added; empty labels were skipped above,
    // so size() - 1 cannot wrap.
    std::string prefix = field.label.substr(0, field.label.size() - 1);
    double value = in.v[static_cast<std::size_t>(i)];
    if (field.unit == UnitPair::None) {
      prefix += ": ";
    } else {
      const UnitPairLabels labels = LabelsOf(field.unit);
      prefix += " in ";
      prefix += metric ? labels.metric : labels.us;
      prefix += ": ";
      // Only list units are converted; other units show the value as given.
      if (IsUnitList(field.unit)) value = shown(dimensionQuantity(field.unit), value);
    }
    setDimension(c, V1 + i, std::move(prefix), value, false);
  }
  const PanelField& v4 = source.element.fields[3];
  if (!v4.label.empty()) setText(c, V4, v4.label + " " + v4.text);
  if (source.element.extraWindow == ExtraWindow::Surface) {
    // Any index other than 1 picks item 0, keeping the array access in range.
    const int item = source.element.surfaceIndex == 1 ? 1 : 0;
    setText(c, Option,
            std::string(kSurfaceOption.caption) + " " +
                std::string(kSurfaceOption.items[static_cast<std::size_t>(item)]));
  } else if (source.element.optionVisible) {
    const int item = source.element.optionIndex == 1 ? 1 : 0;
    setText(c, Option,
            source.element.optionCaption + " " +
                source.element.optionItems[static_cast<std::size_t>(item)]);
  }

  if (HasVelocity(kind)) {
    setNumber(c, W1, shown(UsQuantity::Velocity, out.w1), false);
    setText(c, Re1, FormatReynolds(out.re1));
    // Set after setText, which clears the value, so number() returns the exact Reynolds number
    // instead of parsing the formatted text.
    cell(c, Re1)->value = out.re1;
    if (HasSecondSection(kind)) {
      // A non-positive w2 is shown unconverted, so a zero or negative value keeps its number in
      // either system.
      setNumber(c, W2, out.w2 > 0 ? shown(UsQuantity::Velocity, out.w2) : out.w2, false);
      setText(c, Re2, FormatReynolds(out.re2));
      cell(c, Re2)->value = out.re2;
    }
    setText(c, Regime, out.laminar ? "laminar" : "turbulent");
    if (NeedsFrictionNumber(kind)) {
      if (out.roughnessUsed) {
        setNumber(c, Roughness,
                  out.roughnessMm > 0 ? shown(UsQuantity::Roughness, out.roughnessMm)
                                      : out.roughnessMm,
                  false);
      }
      setNumber(c, Lambda, out.lambda, false);
    }
    if (out.zeta > 0) setNumber(c, Zeta, out.zeta, false);
  }
  if (HasBranch(kind)) {
    setNumber(c, ZetaBranch, out.zetaBranch, false);
    setNumber(c, DpBranch, shown(kMbarToLbwSqFt, out.dpBranchMbar), false);
  }
  if (metric) {
    // Metric rows: mbar is bar times 1000, so 0.25 bar shows as 250 mbar; the metric rows may use
    // exponent form, the US rows never do.
    setNumber(c, DpSmall, out.dpBar * kMbarPerBar, true);
    setNumber(c, DpLarge, out.dpBar, true);
  } else {
    setNumber(c, DpSmall, ToUS(UsQuantity::PressureDropLbwSqFt, out.dpBar), false);
    setNumber(c, DpLarge, ToUS(UsQuantity::PressureDropPsi, out.dpBar), false);
  }

  // The filled column gets a new empty one after it; the total is then recomputed with the new
  // pressure drop included.
  m_columns.emplace_back();
  UpdateTotal();
  m_modified = true;
  return TransitionRangeMessage(out);
}

void CalcTable::UpdateTotal() {
  // The sum of the pressure drops as the cells show them (not of the exact values behind them),
  // so that a project shows the same total before it is saved and after it is opened again.
  double sum = 0;
  // Includes the trailing column, which adds only if its DpSmall text reads as a number.
  for (int c = 1; c < columnCount(); ++c) {
    const NumberRead shown = ReadNumber(text(c, TableRow::DpSmall));
    if (shown.ok) sum += shown.value;
  }
  const int d = m_output.decimalPlaces;
  if (m_output.metricUnits) {
    // The larger unit follows from the sum: 1500 mbar gives 1.5 bar, and in US units 288
    // lbw./sq.ft. give 2 psi.
    m_totalText = FormatNumber(sum, d, true) + " mbar or " +
                  FormatNumber(sum / kMbarPerBar, d, true) + " bar";
  } else {
    m_totalText = FormatNumber(sum, d, true) + " lbw./sq.ft. or " +
                  FormatNumber(sum / kLbwSqFtPerPsi, d, true) + " psi";
  }
}

void CalcTable::ConvertTableUnits(bool toMetric) {
  // Returning when already in that system keeps a repeated call from converting the values twice.
  if (toMetric == m_output.metricUnits) return;
  m_output.metricUnits = toMetric;
  // Labels first, then the calculation columns (the trailing one is skipped), then the total from
  // the converted DpSmall cells.
  SetRowLabels();
  for (int c = 1; c + 1 < columnCount(); ++c) convertColumn(c, toMetric);
  UpdateTotal();
}

void CalcTable::convertColumn(int c, bool toMetric) {
  using namespace TableRow;
  auto convertRow = [&](int row, UsQuantity quantity, bool allowExponent) {
    // Empty cells stay empty, so rows an element never filled do not turn into 0.
    if (!text(c, row).empty()) setNumber(c, row, convert(quantity, number(c, row), toMetric), allowExponent);
  };
  convertRow(Flow, UsQuantity::Flow, false);
  convertRow(Density, UsQuantity::Density, false);
  convertRow(Viscosity, UsQuantity::Viscosity, false);
  for (int row = V1; row <= V3; ++row) {
    const std::string line = text(c, row);
    for (const DimensionUnit& unit : kDimensionUnits) {
      // Skips units already in the target system; area units are looked for only in the first
      // dimension line.
      if (unit.metric == toMetric || (unit.firstRowOnly && row != V1)) continue;
      // The pattern ends in ':', so " in m:" cannot match a line in mm.
      const std::string pattern = " in " + std::string(unit.unit) + ":";
      const std::size_t at = line.find(pattern);
      if (at == std::string::npos) continue;
      // number() returns the exact value when the cell has one, otherwise it parses the text after
      // ": ".
      const double value = convert(unit.quantity, number(c, row), toMetric);
      // The third dimension line is written with a decimal comma after a switch.
      setDimension(c, row, line.substr(0, at) + " in " + std::string(unit.other) + ": ", value,
                   row == V3);
      // A line holds one unit, so the search stops at the first match.
      break;
    }
  }
  convertRow(W1, UsQuantity::Velocity, false);
  convertRow(W2, UsQuantity::Velocity, false);
  convertRow(Roughness, UsQuantity::Roughness, false);
  convertRow(DpBranch, kMbarToLbwSqFt, false);
  // DpLarge is derived from the converted DpSmall rather than converted separately, keeping the
  // rows consistent: 144 lbw./sq.ft. give 1 psi. Exponent form is allowed only toward metric, as
  // in AppendColumn.
  if (!text(c, DpSmall).empty()) {
    const double small = convert(kMbarToLbwSqFt, number(c, DpSmall), toMetric);
    setNumber(c, DpSmall, small, toMetric);
    setNumber(c, DpLarge, small / (toMetric ? kMbarPerBar : kLbwSqFtPerPsi), toMetric);
  }
}

// Each column after the labels shows its index except the trailing one, which is blanked: with 5
// columns, columns 1 to 3 show "1" to "3" and column 4 shows "".
void CalcTable::renumber() {
  for (int c = 1; c < columnCount(); ++c) {
    setText(c, TableRow::Number, c + 1 < columnCount() ? std::to_string(c) : std::string());
  }
}

bool CalcTable::DeleteColumn(int column) {
  // isCalculationColumn decides which indices may be deleted; after the erase the numbers and the
  // total are recomputed.
  if (!isCalculationColumn(column)) return false;
  m_columns.erase(m_columns.begin() + column);
  renumber();
  UpdateTotal();
  m_modified = true;
  return true;
}

bool CalcTable::MoveColumn(int from, int to) {
  const int last = columnCount() - 1;
  // Both ends may be any column from 1 to the trailing one, so the trailing column itself can be
  // moved.
  if (from < 1 || from > last || to < 1 || to > last) return false;
  if (from != to) {
    // Taken out before the erase, so `to` counts positions in the shortened vector.
    Column moved = std::move(m_columns[static_cast<std::size_t>(from)]);
    m_columns.erase(m_columns.begin() + from);
    m_columns.insert(m_columns.begin() + to, std::move(moved));
    m_modified = true;
  }
  // Runs even when from equals to.
  NormaliseAfterMove();
  return true;
}

// The highest-indexed column with no element text is removed and a fresh one appended, putting the
// empty column back at the end: [labels, A, B, empty] moved 3 to 1 gives [labels, empty, A, B],
// then [labels, A, B, fresh empty].
void CalcTable::NormaliseAfterMove() {
  int empty = 0;
  for (int c = 1; c < columnCount(); ++c) {
    if (text(c, TableRow::Element).empty()) empty = c;
  }
  if (empty > 0) {
    m_columns.erase(m_columns.begin() + empty);
    m_columns.emplace_back();
  }
  renumber();
}

bool CalcTable::SetSpecification(int column, std::string_view text) {
  if (!isCalculationColumn(column)) return false;
  // Compared after cleaning, so text that cleans to the current contents neither rewrites the cell
  // nor marks the project modified; true means only that the column was valid.
  if (this->text(column, TableRow::Specification) != CleanCellText(text)) {
    setText(column, TableRow::Specification, text);
    m_modified = true;
  }
  return true;
}

void CalcTable::SetNextSpecification(std::string_view text) {
  // Writes to the trailing column without marking the project modified; AppendColumn leaves the
  // Specification row alone, so this text stays with the calculation that later fills the column.
  setText(columnCount() - 1, TableRow::Specification, text);
}

int CalcTable::columnWidth(int column) const {
  // 0 for any column out of range.
  if (column < 0 || column >= columnCount()) return 0;
  return m_columns[static_cast<std::size_t>(column)].width;
}

void CalcTable::setColumnWidth(int column, int width) {
  if (column < 0 || column >= columnCount()) return;
  m_columns[static_cast<std::size_t>(column)].width = width;
}

void CalcTable::AppendStoredColumn(const std::array<std::string, kTableRows>& cells,
                                   std::optional<GasRecord> gas, int width) {
  // The old trailing column is filled after a new one is appended, keeping an empty column at the
  // end. Texts go in through setText, so no exact values are cached and number() parses them;
  // nothing here marks the project modified or recomputes the total.
  const int c = columnCount() - 1;
  m_columns.emplace_back();
  for (int row = 0; row < kTableRows; ++row) setText(c, row, cells[static_cast<std::size_t>(row)]);
  setGasRecord(c, std::move(gas));
  setColumnWidth(c, width);
}

std::string CalcTable::ClipboardText() const {
  std::string clip;
  for (int row = 0; row < kTableRows; ++row) {
    // The trailing column is left out; cells are tab-separated and rows end in CRLF, which
    // CleanCellText keeps unambiguous.
    for (int c = 0; c + 1 < columnCount(); ++c) {
      if (c > 0) clip += '\t';
      clip += text(c, row);
    }
    clip += "\r\n";
  }
  // The total line follows the last CRLF, caption and total text joined with no separator added
  // here.
  clip += kTotalCaption;
  clip += m_totalText;
  return clip;
}

std::vector<ShortDisplayLine> CalcTable::ShortDisplayLines() const {
  std::vector<ShortDisplayLine> lines;
  // One line per calculation column, from 1 up to the one before the trailing column.
  for (int c = 1; c + 1 < columnCount(); ++c) {
    lines.push_back({c, text(c, TableRow::Number), text(c, TableRow::Element),
                     text(c, TableRow::Specification), text(c, TableRow::DpLarge)});
  }
  return lines;
}

std::string CalcTable::ShortDisplayTotal() const {
  return std::string(kTotalCaption) + " " + m_totalText;
}

std::string_view CalcTable::ShortDisplayPressureHeading() const {
  return m_output.metricUnits ? "dp/bar" : "dp/psi";
}

}  // namespace druck
