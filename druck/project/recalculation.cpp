// Re-calculation of one table column or of many columns at once.
#include "project/recalculation.h"

#include "engine/number_text.h"
#include "engine/units.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace druck {
namespace {

// True for an empty text and for one of spaces only; a tab or any other character counts as
// content.
bool isBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// The text before the last "/" of a row-1 or row-7 cell.
std::string beforeLastSlash(const std::string& text) {
  // Cuts at the last slash, so "A/B/C" gives "A/B"; a text without a slash comes back whole.
  const std::size_t slash = text.rfind('/');
  return slash == std::string::npos ? text : text.substr(0, slash);
}

// Both LoadColumnValues and RecalculateColumn give this error when CopyColumnToInputs cannot take
// the column's element, quoting row 7 without its suffix after the last slash.
Message unknownElementMessage(const CalcTable& table, int column) {
  return {"The element of column " + std::to_string(column) + ", \"" +
              beforeLastSlash(table.text(column, TableRow::Element)) +
              "\", is not known to this program.\nThe column cannot be calculated again.",
          MessageIcon::Error, Field::None};
}

// A field of the column dialog that must hold a number; an empty field counts as unreadable
// where `required`.
bool readable(std::string_view text, std::string_view label, Field field, bool required,
              Messages& messages) {
  // Only required fields add the blank test, so a blank optional field passes whenever ReadNumber
  // accepts it; each failing field adds exactly one input error message.
  if (!ReadNumber(text).ok || (required && isBlank(text))) {
    messages.push_back(InputErrorMessage(label, field));
    return false;
  }
  return true;
}

// The calculation `source` took the place of column `column`: the new last column is moved there
// and the old one deleted; the column keeps `specification`.  A specification waiting in the
// empty column for the next calculation (a fitting copied from the database) keeps waiting.
std::optional<Message> replaceColumn(CalcTable& table, int column, const ColumnSource& source,
                                     const std::string& specification) {
  // The waiting specification is read before the append and set again at the end, so it stays with
  // the empty column. With columns 0..4 and 4 empty, the append puts the result at 4 and the empty
  // column at 5; moving 4 to `column` pushes the old column one place right, where it is deleted.
  const std::string waiting = table.text(table.columnCount() - 1, TableRow::Specification);
  std::optional<Message> note = table.AppendColumn(source);
  const int added = table.columnCount() - 2;
  table.MoveColumn(added, column);
  table.DeleteColumn(column + 1);
  table.SetSpecification(column, specification);
  table.SetNextSpecification(waiting);
  return note;
}

// The roughness of the column dialog: its field when the element needs one and the field holds
// a value (in inches for US output), else the roughness question.
class ColumnRoughness : public RoughnessSource {
 public:
  // The dialog's values and the message list are held by reference and must outlive this object,
  // which lives only for one Calculate call.
  ColumnRoughness(const ColumnValues& values, bool metric, RoughnessSource& question,
                  Messages& messages)
      : m_values(values), m_metric(metric), m_question(question), m_messages(messages) {}

  // A hidden or blank field sends the request on to the roughness question; otherwise the field is
  // read in the table's unit.
  std::optional<double> roughnessMm(const CalcRequest& request) override {
    if (!m_values.roughnessShown || isBlank(m_values.roughnessText)) {
      m_usedQuestion = true;
      return m_question.roughnessMm(request);
    }
    // Set before the read so that withoutRoughness can tell an unreadable field (an input error)
    // from a readable value that ReadRoughness rejected (a failed check).
    m_readFailed = !ReadNumber(m_values.roughnessText).ok;
    // Unit index 0 reads millimetres for metric output and 1 reads inches for US output.
    return ReadRoughness(m_values.roughnessText, m_metric ? 0 : 1, m_messages);
  }
  // When the question supplied the roughness, its own reason for giving none is passed on.
  CalcStatus withoutRoughness() const override {
    if (m_usedQuestion) return m_question.withoutRoughness();
    return m_readFailed ? CalcStatus::InputError : CalcStatus::FailedCheck;
  }

 private:
  const ColumnValues& m_values;
  bool m_metric;
  RoughnessSource& m_question;
  Messages& m_messages;
  bool m_usedQuestion = false;
  bool m_readFailed = false;
};

// The roughness of a table run: row 18 of the column when it holds a value, else the answer the
// user gave for all columns, else the roughness dialog.
class TableRunRoughness : public RoughnessSource {
 public:
  // Made once per table run, so an answer chosen "for all" carries from column to column.
  TableRunRoughness(TableRunDialogs& dialogs, bool metric) : m_dialogs(dialogs), m_metric(metric) {}

  // Must be called for each column before its calculation; it replaces the prompt and row-18 text
  // but keeps m_forAll.
  void setColumn(TableRoughnessPrompt prompt, std::string rowText) {
    m_prompt = std::move(prompt);
    m_rowText = std::move(rowText);
  }

  // A readable, non-negative row-18 value wins, converted from inches in US output (0.002 in gives
  // 0.0508 mm). A negative or unreadable value falls through to the shared answer and then to the
  // dialog.
  std::optional<double> roughnessMm(const CalcRequest&) override {
    if (!isBlank(m_rowText)) {
      const NumberRead read = ReadNumber(m_rowText);
      if (read.ok && read.value >= 0) return m_metric ? read.value : read.value * 25.4;
    }
    if (m_forAll) return *m_forAll;
    const std::optional<TableRoughnessAnswer> answer = m_dialogs.askRoughness(m_prompt);
    // A cancelled dialog gives no roughness, so this column is not updated; later columns are
    // asked again.
    if (!answer) return std::nullopt;
    // Stored only when the user ticked "for all"; from then on no column without its own row-18
    // value opens the dialog.
    if (answer->useForAll) m_forAll = answer->valueMm;
    return answer->valueMm;
  }

 private:
  TableRunDialogs& m_dialogs;
  bool m_metric;
  TableRoughnessPrompt m_prompt;
  std::string m_rowText;
  std::optional<double> m_forAll;
};

// The form listed in TableRunResult::leftAlone, for example "Column 3: " followed by the group
// name, "/" and the element name.
std::string leftAloneText(int column, ElementKind kind) {
  return "Column " + std::to_string(column) + ": " + std::string(GroupName(kind.group)) + "/" +
         std::string(ElementName(kind));
}

}  // namespace

// ---- one column -------------------------------------------------------------------------------

std::optional<ColumnValues> LoadColumnValues(const CalcTable& table, int column,
                                             const InputSnapshot& inputs, Messages& messages) {
  // The check comes before any cell is read, so an out-of-range column only gives a message.
  if (!table.isCalculationColumn(column)) {
    messages.push_back({"The table has no calculation " + std::to_string(column) + ".",
                        MessageIcon::Error, Field::None});
    return std::nullopt;
  }
  // The caller's snapshot is left untouched; only the copy takes the column.
  InputSnapshot taken = inputs;
  if (!CopyColumnToInputs(table, column, taken.element, taken.medium, taken.roughness)) {
    messages.push_back(unknownElementMessage(table, column));
    return std::nullopt;
  }
  ColumnValues values;
  values.column = column;
  values.element = std::move(taken.element);
  values.medium = std::move(taken.medium);
  // The roughness text is filled only for elements that need the friction number; for others it
  // stays "".
  values.roughnessShown = NeedsFrictionNumber(values.element.kind);
  values.roughnessText = values.roughnessShown ? table.text(column, TableRow::Roughness) : "";
  values.specification = table.text(column, TableRow::Specification);
  return values;
}

RecalcResult RecalculateColumn(CalcTable& table, const ColumnValues& values,
                               const InputSnapshot& inputs, RoughnessSource& question) {
  RecalcResult result;
  const int column = values.column;
  // An exception rather than a message, because `values` is expected to come from LoadColumnValues
  // on this same table.
  if (!table.isCalculationColumn(column)) {
    throw std::out_of_range("The table has no calculation " + std::to_string(column) + ".");
  }

  // The dialog's own fields first, named by its labels.
  const MediumPanel& m = values.medium;
  // Any flowKind other than 1 selects the first label.
  const std::string_view flowLabel = FlowKindLabels()[m.flowKind == 1 ? 1 : 0];
  // The short-circuit stops at the first unreadable field, so at most one input message is given;
  // the three gas fields are also checked for blanks.
  if (!readable(m.flowText, flowLabel, Field::Flow, false, result.messages) ||
      !readable(m.densityText, kColumnDensityLabel, Field::Density, false, result.messages) ||
      !readable(m.viscosityText, kColumnViscosityLabel, Field::Viscosity, false, result.messages) ||
      (m.isGas && (!readable(m.pressureText, kColumnPressureLabel, Field::GasPressure, true,
                             result.messages) ||
                   !readable(m.temperatureInText, kColumnTemperatureInLabel,
                             Field::GasTemperatureIn, true, result.messages) ||
                   !readable(m.temperatureOutText, kColumnTemperatureOutLabel,
                             Field::GasTemperatureOut, true, result.messages)))) {
    // Status keeps its default InputError.
    return result;
  }

  // The column goes into a copy of the main window's inputs, then the dialog's values over it.
  InputSnapshot run = inputs;
  // The column is taken again from the table, and only the dialog's editable values are laid over
  // it. Both panels come from CopyColumnToInputs for the same column, so their field indexes
  // match.
  if (!CopyColumnToInputs(table, column, run.element, run.medium, run.roughness)) {
    result.status = CalcStatus::FailedCheck;
    result.messages.push_back(unknownElementMessage(table, column));
    return result;
  }
  for (std::size_t i = 0; i < run.element.fields.size(); ++i) {
    run.element.fields[i].text = values.element.fields[i].text;
  }
  run.element.quantityText = values.element.quantityText;
  run.element.branchFlowText = values.element.branchFlowText;
  run.medium = values.medium;
  // A gas is calculated as one element: a quantity above 1 is set to 1 with a note.
  if (run.medium.isGas) {
    if (std::optional<Message> note = CheckGasQuantity(run.element)) {
      result.messages.push_back(*note);
    }
  }
  SetGasMedium(run.element, run.medium.isGas);

  // BuildRequest's messages are kept whether or not it succeeds; on failure its status is returned
  // and the table is not touched.
  CalcOutcome checked;
  const bool valid = BuildRequest(run.element, run.medium, checked);
  result.messages.insert(result.messages.end(), checked.messages.begin(), checked.messages.end());
  if (!valid) {
    result.status = checked.status;
    return result;
  }
  // Roughness messages are gathered apart from the outcome's, so they are shown before the
  // calculation's own messages.
  Messages roughnessMessages;
  ColumnRoughness roughness(values, table.output().metricUnits, question, roughnessMessages);
  const CalcOutcome outcome = Calculate(checked.request, roughness);
  result.messages.insert(result.messages.end(), roughnessMessages.begin(), roughnessMessages.end());
  result.messages.insert(result.messages.end(), outcome.messages.begin(), outcome.messages.end());
  result.status = outcome.status;
  // Any outcome the table would not take ends here with the table unchanged.
  if (!outcome.addToTable()) return result;

  const std::optional<Message> note =
      replaceColumn(table, column, {run.element, run.medium, outcome.request, outcome.result},
                    values.specification);
  if (note) result.messages.push_back(*note);
  result.messages.push_back({"The column " + std::to_string(column) + " is new calculated.",
                             MessageIcon::Information, Field::None});
  return result;
}

// ---- the table run ----------------------------------------------------------------------------

bool LeftAloneByTableChange(ElementKind kind, bool changeDiameter) {
  // Branchings 5.5 and 5.6 are left alone even when only the medium changes.
  if (kind == ElementKind{5, 5} || kind == ElementKind{5, 6}) return true;
  if (!changeDiameter) return false;
  // Every group not listed keeps its columns in the run.
  switch (kind.group) {
    case 1:
      return kind.element >= 2;
    case 3:
    case 9:
      return true;
    case 4:
      return kind.element == 3 || kind.element == 4 || kind.element == 6;
    case 7:
      return kind.element == 4;
    case 10:
      return kind.element == 1;
    default:
      return false;
  }
}

std::string ScaledBendRadius(double oldRadiusMm, double oldDiameterMm, double newDiameter,
                             int decimals) {
  // R / D is kept. For example, R 100 mm with D 50 mm and a new diameter of 2 gives 4; an old
  // diameter of zero or less gives radius 0 instead of a division.
  const double radius = oldDiameterMm > 0 ? oldRadiusMm / oldDiameterMm * newDiameter : 0;
  std::string text = FormatNumber(radius, decimals, false);
  // Every point from FormatNumber becomes a comma.
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

Message NotUpdatedMessage(int column, CalcStatus status) {
  std::string text = "It ist not possible to update the column " + std::to_string(column) + "!";
  if (status == CalcStatus::Laminar) {
    text +=
        "\nProbably it is not possible to calculate the pipe element because the flow is "
        "laminar.";
  }
  return {std::move(text), MessageIcon::Error, Field::None};
}

TableRunResult RecalculateTable(CalcTable& table, const TableChange& change,
                                const InputSnapshot& inputs, TableRunDialogs& dialogs) {
  TableRunResult result;
  if (!change.changeDiameter && !change.changeMedium) {
    result.stop = TableRunStop::NothingChecked;
    return result;
  }

  Messages problems;
  if (change.changeMedium) {
    MediumValues medium;
    // The medium is read only to prove it readable, as if for element 1.1; the values read are
    // thrown away, and each column later takes inputs.medium whole.
    if (!ReadMediumInputs(inputs.medium, ElementKind{1, 1}, {}, medium, problems)) {
      dialogs.show(problems);
      result.stop = TableRunStop::MediumUnreadable;
      return result;
    }
  }
  double newDiameter = 0;
  if (change.changeDiameter) {
    const NumberRead read = ReadNumber(change.diameterText);
    if (!read.ok) {
      problems.push_back(InputErrorMessage(kTableDiameterLabel, Field::V1));
    } else {
      // A readable diameter must still pass the range check, whose problems stop the run before
      // any column changes.
      CheckRange(read.value, kTableDiameterLabel, Field::V1, false, 0, false, problems);
    }
    if (!problems.empty()) {
      dialogs.show(problems);
      result.stop = TableRunStop::DiameterUnreadable;
      return result;
    }
    newDiameter = read.value;
  }

  // A reversed range is swapped and then clamped: first 7, last 3 with five calculations gives
  // columns 3 to 5. A range wholly outside the table runs no column.
  const int first = std::max(1, std::min(change.first, change.last));
  const int last = std::min(table.calculationCount(), std::max(change.first, change.last));

  // A gas column keeps its gas data in its record; a column of an old version has none, so it can
  // only be calculated again as a liquid.
  if (!change.changeMedium) {
    for (int c = first; c <= last; ++c) {
      const std::string& medium = table.text(c, TableRow::Medium);
      // A column counts as liquid only when its medium cell ends in "/liq."; any other column
      // needs its gas record to take only a new diameter.
      const bool liquid = medium.size() >= 5 && medium.ends_with("/liq.");
      if (!liquid && !table.gasRecord(c)) {
        dialogs.show({{std::string(kOldGasTableMessage), MessageIcon::Error, Field::None}});
        result.stop = TableRunStop::OldGasColumns;
        return result;
      }
    }
  }

  const bool metric = table.output().metricUnits;
  const int decimals = table.output().decimalPlaces;
  // One roughness source for the whole run keeps a "for all" answer from the first column that
  // asked.
  TableRunRoughness roughness(dialogs, metric);
  for (int c = first; c <= last; ++c) {
    const std::string elementText = table.text(c, TableRow::Element);
    const std::optional<ElementKind> kind = FindElementByName(beforeLastSlash(elementText));
    if (!kind) {
      result.leftAlone.push_back("Column " + std::to_string(c) + ": " +
                                 beforeLastSlash(elementText));
      continue;
    }
    if (LeftAloneByTableChange(*kind, change.changeDiameter)) {
      result.leftAlone.push_back(leftAloneText(c, *kind));
      continue;
    }

    const std::string specification = table.text(c, TableRow::Specification);
    InputSnapshot run = inputs;
    // The element is already known by FindElementByName, so the result of the copy is not checked
    // here.
    CopyColumnToInputs(table, c, run.element, run.medium, run.roughness);
    if (change.changeMedium) {
      run.medium = inputs.medium;
      SetGasMedium(run.element, run.medium.isGas);
    }
    if (change.changeDiameter) {
      PanelField& diameter = run.element.fields[0];
      // The old radius and diameter are read before the diameter text is overwritten; reversing
      // the order would scale by the new diameter.
      if (*kind == ElementKind{4, 1}) {
        // R / D is kept; R is written in the unit of the new diameter.
        PanelField& radius = run.element.fields[1];
        // Both old dimensions are brought to millimetres through their own units, so a bend stored
        // in inches scales correctly.
        const double oldDiameterMm =
            DimensionToInternal(diameter.unit, diameter.unitIndex, ReadNumber(diameter.text).value);
        const double oldRadiusMm =
            DimensionToInternal(radius.unit, radius.unitIndex, ReadNumber(radius.text).value);
        radius.text = ScaledBendRadius(oldRadiusMm, oldDiameterMm, newDiameter, decimals);
        radius.unitIndex = change.diameterUnit == 1 ? 1 : 0;
      }
      diameter.text = change.diameterText;
      diameter.unitIndex = change.diameterUnit == 1 ? 1 : 0;
    }

    // The column's prompt and row-18 text are set before each calculation, so the dialog names
    // this column.
    roughness.setColumn({c, specification, elementText}, table.text(c, TableRow::Roughness));
    const CalcOutcome outcome = CalculatePressureDrop(run.element, run.medium, roughness);
    Messages shown = outcome.messages;
    // The messages of each column are shown right after it, before the next column's questions;
    // the run goes on after a column that is not updated.
    if (outcome.addToTable()) {
      const std::optional<Message> note = replaceColumn(
          table, c, {run.element, run.medium, outcome.request, outcome.result}, specification);
      if (note) shown.push_back(*note);
      result.updated.push_back(c);
    } else {
      shown.push_back(NotUpdatedMessage(c, outcome.status));
      result.notUpdated.push_back(c);
    }
    if (!shown.empty()) dialogs.show(shown);
  }
  return result;
}

}  // namespace druck
