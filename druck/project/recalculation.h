// Re-calculation of columns that are already in the calculation table: one column with any of its
// data changed ("Change table column and new calculation"), or many columns at once with a new
// inner diameter and/or a new liquid medium ("Table change and new calculation").  Both run the
// normal calculation on a copy of the main window's inputs into which the column was taken, and
// a result that would be added to the table takes the place of the old column: it keeps its
// number and its specification.  A calculation that stops or is rejected leaves the column as it
// was.
#pragma once

#include "engine/calc_status.h"
#include "engine/calculation.h"
#include "engine/messages.h"
#include "project/calc_table.h"
#include "project/input_snapshot.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace druck {

// Labels of the column dialog, which its messages name.
inline constexpr std::string_view kColumnDensityLabel = "Density:";
inline constexpr std::string_view kColumnViscosityLabel = "Viscosity:";
inline constexpr std::string_view kColumnPressureLabel = "Pressure (incoming):";
inline constexpr std::string_view kColumnTemperatureInLabel = "Temp. (incoming):";
inline constexpr std::string_view kColumnTemperatureOutLabel = "Temp. (leaving):";
inline constexpr std::string_view kColumnRoughnessLabel = "Roughness:";

// What the column dialog shows of one calculation column and the user may change: the medium with
// its gas data, the element's values (V1..V4 in the units their rows name, so mm or in. as the
// table is written), the quantity, the branch flow of a branching element, the roughness and the
// user's specification.
struct ColumnValues {
  int column = 0;
  ElementPanel element;  // the column's element as "Copy to edit-windows" fills the panel
  MediumPanel medium;
  // Row 18 as it stands, in the table's roughness unit (mm metric, in. US); "" when the column
  // has none.  Shown and used only when the element needs the friction number.
  std::string roughnessText;
  bool roughnessShown = false;
  std::string specification;  // row 6
};

// The column's values, taken into a copy of `inputs` the way "Copy to edit-windows" takes it;
// nullopt, with the message in `messages`, when `column` is no calculation column or names an
// element this program does not know.
std::optional<ColumnValues> LoadColumnValues(const CalcTable& table, int column,
                                             const InputSnapshot& inputs, Messages& messages);

// The outcome of re-calculating columns: the calculation's status of the last column run, and
// the messages in the order they are to be shown.
struct RecalcResult {
  CalcStatus status = CalcStatus::InputError;
  Messages messages;
};

// "&New calculation of column": checks the dialog's values (flow, density, viscosity readable;
// for a gas the three gas fields readable and not empty; a gas is one element), takes column
// `values.column` into a copy of `inputs`, puts the dialog's values over it and calculates.  The
// roughness is the dialog's (converted from inches in US output) when the element needs one and
// the field is not empty; otherwise `question` is asked.  Only a result that would be added to
// the table replaces the column (number and user's description kept, the description being the
// dialog's); then the last message is "The column c is new calculated.".  The table is unchanged
// in every other case.
RecalcResult RecalculateColumn(CalcTable& table, const ColumnValues& values,
                               const InputSnapshot& inputs, RoughnessSource& question);

// ---- the table run ----------------------------------------------------------------------------

// What "Table change and new calculation" asks for: columns `first` .. `last` (calculation
// numbers), a new inner diameter (text and unit 0 "mm", 1 "in.") and/or the main window's liquid
// medium.
struct TableChange {
  int first = 1;
  int last = 1;
  bool changeDiameter = false;
  std::string diameterText;
  int diameterUnit = 0;
  bool changeMedium = false;
};

inline constexpr std::string_view kTableDiameterLabel =
    "Change the inner diameter of all elements to";

// The roughness dialog of a table run, "Rauhigkeitswerte", is asked for a column whose element
// needs the friction number when the column has no roughness of its own.
struct TableRoughnessPrompt {
  int column = 0;
  std::string specification;  // row 6
  std::string element;        // row 7
};
struct TableRoughnessAnswer {
  double valueMm = 0;
  bool useForAll = true;  // "Wert bei allen Elementen der Tabelle verwenden."
};

// The user during a table run: messages are shown as they come, between the questions.
class TableRunDialogs {
 public:
  virtual ~TableRunDialogs() = default;
  virtual void show(const Messages& messages) = 0;
  // nullopt when the user cancelled ("&Abbrechen"); that column is then not updated.
  virtual std::optional<TableRoughnessAnswer> askRoughness(const TableRoughnessPrompt& prompt) = 0;
};

// Why a table run did not start.
enum class TableRunStop {
  None,                // it ran
  NothingChecked,      // neither the diameter nor the medium is to change
  MediumUnreadable,    // the main window's medium cannot be read (its message was shown)
  DiameterUnreadable,  // the new diameter cannot be read or is not above zero (message shown)
  OldGasColumns,       // a gas column without its gas data cannot take only a new diameter
};

struct TableRunResult {
  TableRunStop stop = TableRunStop::None;
  std::vector<int> updated;     // columns re-calculated and replaced
  std::vector<int> notUpdated;  // columns whose calculation stopped or was rejected
  // The columns left alone, as "Column " k ": " group name "/" element name.
  std::vector<std::string> leftAlone;
};

// "&New calculation of table".  Every column of the range that the change applies to is taken
// into a copy of `inputs`; it gets the new medium and/or the new diameter (a circular bend's
// radius keeps its ratio to the diameter and takes the diameter's unit), its roughness from row
// 18 (the roughness dialog when that is empty), and is calculated.  A result that would be added
// replaces the column and keeps its specification; any other outcome shows the calculation's
// messages and "It ist not possible to update the column k!" and the run goes on.  Columns whose
// element the diameter or medium change does not apply to are listed, not calculated.
TableRunResult RecalculateTable(CalcTable& table, const TableChange& change,
                                const InputSnapshot& inputs, TableRunDialogs& dialogs);

// Whether a table change leaves a column of element `kind` alone: with a new diameter the
// elements whose first input is no plain diameter or whose checks tie it to other dimensions
// (1.2 to 1.5, changes of section, 4.3, 4.4, 4.6, 7.4, orifices and nozzles, 10.1); the
// branchings 5.5 and 5.6 always, because their branch flow is not stored with the column.
bool LeftAloneByTableChange(ElementKind kind, bool changeDiameter);

// The new radius text of a circular bend whose diameter changes from `oldDiameterMm` to
// `newDiameter` (in its own unit): R / D kept, written with `decimals` decimals and a decimal
// comma, in the unit of the new diameter.
std::string ScaledBendRadius(double oldRadiusMm, double oldDiameterMm, double newDiameter,
                             int decimals);

inline constexpr std::string_view kOldGasTableMessage =
    "The table contains calculations of gases from program version < 5.0.You can not use this "
    "function for this table. ";
inline constexpr std::string_view kTableRunDoneMessage = "The table was new calculated.";
inline constexpr std::string_view kLeftAloneHeading =
    "It's not possible to change the following elements,";
inline constexpr std::string_view kLeftAloneHint =
    "please change them one by one with the function Table/Change table column:";

// "It ist not possible to update the column k!", followed for a laminar flow by the probable
// reason.
Message NotUpdatedMessage(int column, CalcStatus status);

}  // namespace druck
