// Re-calculation of one table column with changed data and of many columns with a new diameter or
// medium: which columns change, that the others and every column whose calculation stops stay as
// they were, and the roughness and radius rules of a table run.
#include "project/recalculation.h"

#include "engine/number_text.h"
#include "project/tests/calculation_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace druck {
namespace {

// Water at 1.0 m³/h through 100 mm pipes of 1, 2 and 3 m, roughness 0.1 mm.
CalcTable threePipes(OutputSettings output = {}) {
  CalcTable table(output);
  for (const char* length : {"1", "2", "3"}) {
    table.AppendColumn(calculate({1, 1}, {"100", length}).source());
  }
  return table;
}

std::array<std::string, kTableRows> cells(const CalcTable& table, int column) {
  std::array<std::string, kTableRows> out;
  for (int row = 0; row < kTableRows; ++row)
    out[static_cast<std::size_t>(row)] = table.text(column, row);
  return out;
}

// A roughness question that records being asked and answers with a fixed value, or cancels.
class RecordingQuestion : public RoughnessSource {
 public:
  explicit RecordingQuestion(std::optional<double> answer) : m_answer(answer) {}
  std::optional<double> roughnessMm(const CalcRequest&) override {
    ++asked;
    return m_answer;
  }
  int asked = 0;

 private:
  std::optional<double> m_answer;
};

ColumnValues load(const CalcTable& table, int column) {
  Messages messages;
  const std::optional<ColumnValues> values =
      LoadColumnValues(table, column, InputSnapshot{}, messages);
  EXPECT_TRUE(values.has_value());
  EXPECT_TRUE(messages.empty());
  return values.value_or(ColumnValues{});
}

bool hasText(const Messages& messages, const std::string& part) {
  for (const Message& message : messages) {
    if (message.text.find(part) != std::string::npos) return true;
  }
  return false;
}

// ---- one column -------------------------------------------------------------------------------

TEST(LoadColumnValues, ShowsTheColumnAsTheDialogEditsIt) {
  CalcTable table = threePipes();
  table.SetSpecification(2, "pump line");
  const ColumnValues values = load(table, 2);
  EXPECT_EQ(values.column, 2);
  EXPECT_EQ(values.element.kind, (ElementKind{1, 1}));
  EXPECT_EQ(values.element.fields[0].text, "100.000");
  EXPECT_EQ(values.element.fields[1].text, "2.000");
  EXPECT_EQ(values.element.fields[1].unitLabel(), "m");
  EXPECT_EQ(values.medium.flowText, "1.000");
  EXPECT_TRUE(values.roughnessShown);
  EXPECT_EQ(values.roughnessText, "0.100");
  EXPECT_EQ(values.specification, "pump line");

  // A valve has no roughness to show.
  table.AppendColumn(calculate({7, 2}, {"100"}, MediumPanel{.flowText = "20"}).source());
  EXPECT_FALSE(load(table, 4).roughnessShown);

  Messages messages;
  EXPECT_FALSE(LoadColumnValues(table, 5, InputSnapshot{}, messages));  // the empty column
  table.setText(1, TableRow::Element, "Kreisrohr/1");
  EXPECT_FALSE(LoadColumnValues(table, 1, InputSnapshot{}, messages));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].text,
            "The element of column 1, \"Kreisrohr\", is not known to this program.\nThe column "
            "cannot be calculated again.");
}

// Column 2 of 3 with the flow doubled is replaced in place; columns 1 and 3 stay as they were.
// Reference: 2 m³/h of water through 2 m of 100 mm pipe, k = 0.1 mm, from the friction equation
// solved by scipy.optimize.brentq: λ = 0.0352225, dp = 1.75919e-5 bar.
TEST(RecalculateColumn, DoubledFlowReplacesTheColumnInPlace) {
  CalcTable table = threePipes(OutputSettings{true, 6});
  table.SetSpecification(2, "pump line");
  const auto first = cells(table, 1);
  const auto third = cells(table, 3);
  ColumnValues values = load(table, 2);
  values.medium.flowText = "2";
  values.specification = "pump line, doubled";
  RecordingQuestion question(0.3);

  const RecalcResult result = RecalculateColumn(table, values, InputSnapshot{}, question);
  EXPECT_EQ(result.status, CalcStatus::Added);
  EXPECT_EQ(question.asked, 0);  // the dialog's roughness field holds 0.1
  ASSERT_FALSE(result.messages.empty());
  EXPECT_EQ(result.messages.back().text, "The column 2 is new calculated.");
  EXPECT_EQ(table.calculationCount(), 3);
  EXPECT_EQ(cells(table, 1), first);
  EXPECT_EQ(cells(table, 3), third);
  EXPECT_EQ(table.text(2, TableRow::Number), "2");
  EXPECT_EQ(table.text(2, TableRow::Flow), "2.000000");
  EXPECT_EQ(table.text(2, TableRow::Specification), "pump line, doubled");
  EXPECT_EQ(table.text(2, TableRow::V2), "Length of pipe L in m: 2.000000");
  EXPECT_NEAR(table.number(2, TableRow::Lambda), 0.0352225449, 1e-9);
  EXPECT_NEAR(table.number(2, TableRow::DpLarge), 1.7591931e-5, 1e-11);
  // The total follows the new column.
  const double total = table.number(1, TableRow::DpSmall) + table.number(2, TableRow::DpSmall) +
                       table.number(3, TableRow::DpSmall);
  EXPECT_NEAR(ReadNumber(table.totalText().substr(0, table.totalText().find(" mbar"))).value, total,
              3e-6);
}

// A calculation that stops or is rejected never touches the table: the old behaviour moved the
// last column over the re-calculated one whenever nothing was "rejected".
TEST(RecalculateColumn, ACalculationThatStopsLeavesTheTableAsItWas) {
  struct Case {
    const char* name;
    bool orifice;  // column 1 is an orifice, calculated in the turbulent range only; else a pipe
    void (*change)(ColumnValues&);
    CalcStatus status;
    const char* message;
  };
  const Case cases[] = {
      {"unreadable flow", false, [](ColumnValues& v) { v.medium.flowText = "abc"; },
       CalcStatus::InputError, "Incorrect input in the input field\n\"Volume flow:\"!"},
      {"unreadable density", false, [](ColumnValues& v) { v.medium.densityText = "1,2,3"; },
       CalcStatus::InputError, "\"Density:\""},
      {"unreadable viscosity", false, [](ColumnValues& v) { v.medium.viscosityText = "x"; },
       CalcStatus::InputError, "\"Viscosity:\""},
      {"gas without pressure", false,
       [](ColumnValues& v) {
         v.medium.isGas = true;
         v.medium.pressureText = "";
       },
       CalcStatus::InputError, "\"Pressure (incoming):\""},
      {"failed element check", false, [](ColumnValues& v) { v.element.fields[0].text = "0"; },
       CalcStatus::FailedCheck, "must be bigger than zero"},
      {"unreadable roughness", false, [](ColumnValues& v) { v.roughnessText = "rough"; },
       CalcStatus::InputError, "\"Roughness:\""},
      {"laminar flow", true, [](ColumnValues& v) { v.medium.flowText = "0.01"; },
       CalcStatus::Laminar, "laminar flow"},
      {"overflow", true, [](ColumnValues& v) { v.medium.flowText = "1e300"; }, CalcStatus::Overflow,
       "The volume flow is to much"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalcTable table;
    if (c.orifice) {
      table.AppendColumn(calculate({9, 2}, {"100", "50"}, MediumPanel{.flowText = "50"}).source());
      table.AppendColumn(typicalRoad().source());
    } else {
      table = threePipes();
    }
    const std::string before = table.ClipboardText();
    ColumnValues values = load(table, 1);
    c.change(values);
    RecordingQuestion question(0.1);
    const RecalcResult result = RecalculateColumn(table, values, InputSnapshot{}, question);
    EXPECT_EQ(result.status, c.status);
    EXPECT_TRUE(hasText(result.messages, c.message));
    EXPECT_FALSE(hasText(result.messages, "is new calculated"));
    EXPECT_EQ(table.ClipboardText(), before);
  }
}

TEST(RecalculateColumn, RoughnessFromTheDialogOrTheQuestion) {
  // US output: the dialog's roughness is in inches.  0.01 in. = 0.254 mm; 10 m³/h of water in
  // 1 m of 100 mm pipe: λ = 0.0285951 (scipy.optimize.brentq on the friction equation).
  CalcTable table(OutputSettings{false, 6});
  table.AppendColumn(calculate({1, 1}, {"100", "1"}, MediumPanel{.flowText = "10"}).source());
  ColumnValues values = load(table, 1);
  EXPECT_EQ(values.roughnessText, "0.003937");
  values.roughnessText = "0.01";
  RecordingQuestion question(std::nullopt);
  EXPECT_EQ(RecalculateColumn(table, values, InputSnapshot{}, question).status, CalcStatus::Added);
  EXPECT_EQ(question.asked, 0);
  EXPECT_EQ(table.text(1, TableRow::Roughness), "0.010000");
  EXPECT_NEAR(table.number(1, TableRow::Lambda), 0.0285950975, 1e-9);

  // An empty field (a column that was laminar has no roughness) asks the roughness question;
  // cancelling it leaves the column.
  values = load(table, 1);
  values.roughnessText.clear();
  const std::string before = table.ClipboardText();
  EXPECT_EQ(RecalculateColumn(table, values, InputSnapshot{}, question).status,
            CalcStatus::Cancelled);
  EXPECT_EQ(question.asked, 1);
  EXPECT_EQ(table.ClipboardText(), before);
}

TEST(RecalculateColumn, AGasIsOneElement) {
  MediumPanel air{
      .name = "Air", .isGas = true, .flowText = "100", .densityText = "1.2", .viscosityText = "18"};
  air.pressureText = "1";
  air.temperatureInText = "20";
  air.temperatureOutText = "20";
  CalcTable table;
  table.AppendColumn(calculate({7, 2}, {"100"}, air).source());
  ColumnValues values = load(table, 1);
  EXPECT_EQ(values.medium.pressureText, "1");
  values.element.quantityText = "3";
  RecordingQuestion question(0.1);
  const RecalcResult result = RecalculateColumn(table, values, InputSnapshot{}, question);
  EXPECT_EQ(result.status, CalcStatus::Added);
  EXPECT_EQ(result.messages.front().text, kGasQuantityMessage);
  EXPECT_EQ(table.text(1, TableRow::Element), "Globe valve Y-pattern/1");
  EXPECT_TRUE(table.gasRecord(1).has_value());
}

TEST(RecalculateColumn, ASpecificationWaitingForTheNextCalculationStays) {
  CalcTable table = threePipes();
  table.SetNextSpecification("Valves Globe valve DN 50");
  ColumnValues values = load(table, 3);
  values.medium.flowText = "3";
  RecordingQuestion question(0.1);
  EXPECT_EQ(RecalculateColumn(table, values, InputSnapshot{}, question).status, CalcStatus::Added);
  EXPECT_EQ(table.text(4, TableRow::Specification), "Valves Globe valve DN 50");
  EXPECT_EQ(table.text(3, TableRow::Specification), "");
}

// ---- the table run ----------------------------------------------------------------------------

// Records what the user would see and answers the roughness dialog.
class RecordingDialogs : public TableRunDialogs {
 public:
  void show(const Messages& messages) override {
    shown.insert(shown.end(), messages.begin(), messages.end());
  }
  std::optional<TableRoughnessAnswer> askRoughness(const TableRoughnessPrompt& prompt) override {
    prompts.push_back(prompt);
    return answer;
  }
  Messages shown;
  std::vector<TableRoughnessPrompt> prompts;
  std::optional<TableRoughnessAnswer> answer = TableRoughnessAnswer{0.1, true};
};

TableChange newDiameter(const char* text, int unit = 0) {
  TableChange change;
  change.first = 1;
  change.last = 99;
  change.changeDiameter = true;
  change.diameterText = text;
  change.diameterUnit = unit;
  return change;
}

TEST(RecalculateTable, OrificeLeftAloneAndListedBendRadiusScaled) {
  CalcTable table;
  const MediumPanel flow{.flowText = "10"};
  table.AppendColumn(calculate({1, 1}, {"100", "1"}, flow).source());
  table.AppendColumn(calculate({9, 1}, {"100", "60"}, flow).source());
  table.AppendColumn(calculate({4, 1}, {"100", "150", "90"}, flow).source());
  const auto orifice = cells(table, 2);
  RecordingDialogs dialogs;

  const TableRunResult result =
      RecalculateTable(table, newDiameter("200"), InputSnapshot{}, dialogs);
  EXPECT_EQ(result.stop, TableRunStop::None);
  EXPECT_EQ(result.updated, (std::vector<int>{1, 3}));
  EXPECT_TRUE(result.notUpdated.empty());
  EXPECT_EQ(result.leftAlone,
            (std::vector<std::string>{"Column 2: Nozzles and orifices/Orifice DIN 1952"}));
  EXPECT_EQ(cells(table, 2), orifice);
  EXPECT_EQ(table.text(1, TableRow::V1), "Diameter of pipe D in mm: 200.000");
  EXPECT_EQ(table.text(3, TableRow::V1), "Diameter of pipe D in mm: 200.000");
  EXPECT_EQ(table.text(3, TableRow::V2), "Radius R in mm: 300.000");
  EXPECT_TRUE(dialogs.prompts.empty());  // the pipe had its roughness in row 18
}

// A new diameter in inches: the radius takes the inch unit too (8 in. = 203.2 mm, R = 12 in. =
// 304.8 mm); a radius of 12 mm would fail the bend's R/D check.
TEST(RecalculateTable, BendRadiusTakesTheUnitOfTheNewDiameter) {
  CalcTable table;
  table.AppendColumn(
      calculate({4, 1}, {"100", "150", "90"}, MediumPanel{.flowText = "10"}).source());
  RecordingDialogs dialogs;
  const TableRunResult result =
      RecalculateTable(table, newDiameter("8", 1), InputSnapshot{}, dialogs);
  EXPECT_EQ(result.updated, (std::vector<int>{1}));
  EXPECT_EQ(table.text(1, TableRow::V1), "Diameter of pipe D in mm: 203.200");
  EXPECT_EQ(table.text(1, TableRow::V2), "Radius R in mm: 304.800");
  EXPECT_EQ(ScaledBendRadius(150, 100, 200, 3), "300,000");
  EXPECT_EQ(ScaledBendRadius(150, 100, 8, 2), "12,00");
}

// A diameter that breaks one element's check (Y-pipe bent: R/D within 0.5 .. 2) leaves that column
// and goes on; a column that turns laminar likewise.
TEST(RecalculateTable, ColumnsThatCannotBeCalculatedStayAndTheRunGoesOn) {
  CalcTable table;
  const MediumPanel flow{.flowText = "10"};
  table.AppendColumn(calculate({5, 8}, {"100", "100"}, flow).source());
  table.AppendColumn(calculate({1, 1}, {"100", "1"}, flow).source());
  table.AppendColumn(calculate({2, 2}, {"100"}, flow).source());
  const auto bend = cells(table, 1);
  RecordingDialogs dialogs;

  TableRunResult result = RecalculateTable(table, newDiameter("250"), InputSnapshot{}, dialogs);
  EXPECT_EQ(result.updated, (std::vector<int>{2, 3}));
  EXPECT_EQ(result.notUpdated, (std::vector<int>{1}));
  EXPECT_EQ(cells(table, 1), bend);
  ASSERT_GE(dialogs.shown.size(), 2u);
  EXPECT_TRUE(hasText({dialogs.shown[0]}, "The ratio radius R / diameter of pipe D"));
  EXPECT_EQ(dialogs.shown[1].text, "It ist not possible to update the column 1!");

  // A thick oil at the main window: the entrance (turbulent range only) turns laminar, the pipe
  // is calculated in the laminar range.
  InputSnapshot oil;
  oil.medium =
      MediumPanel{.name = "Oil", .flowText = "1", .densityText = "900", .viscosityText = "500000"};
  TableChange medium;
  medium.first = 2;
  medium.last = 3;
  medium.changeMedium = true;
  dialogs.shown.clear();
  result = RecalculateTable(table, medium, oil, dialogs);
  EXPECT_EQ(result.updated, (std::vector<int>{2}));
  EXPECT_EQ(result.notUpdated, (std::vector<int>{3}));
  EXPECT_EQ(table.text(2, TableRow::Medium), "Oil/liq.");
  EXPECT_EQ(table.text(2, TableRow::Regime), "laminar");
  EXPECT_EQ(table.text(3, TableRow::Medium), "Water/liq.");
  EXPECT_EQ(dialogs.shown.back().text,
            "It ist not possible to update the column 3!\nProbably it is not possible to "
            "calculate the pipe element because the flow is laminar.");
}

// Row 18 empty (the column was laminar): the roughness dialog is asked for the column; with "use
// for all elements" the answer serves the later columns too.
TEST(RecalculateTable, RoughnessDialogOnceForAllOrPerColumn) {
  for (const bool forAll : {true, false}) {
    SCOPED_TRACE(forAll);
    CalcTable table;
    table.AppendColumn(calculate({1, 1}, {"100", "1"}, MediumPanel{.flowText = "0.5"}).source());
    table.AppendColumn(calculate({1, 1}, {"100", "2"}, MediumPanel{.flowText = "0.5"}).source());
    table.SetSpecification(1, "suction");
    ASSERT_EQ(table.text(1, TableRow::Roughness), "");
    InputSnapshot water;
    water.medium.flowText = "20";
    TableChange change;
    change.first = 1;
    change.last = 2;
    change.changeMedium = true;
    RecordingDialogs dialogs;
    dialogs.answer = TableRoughnessAnswer{0.2, forAll};
    const TableRunResult result = RecalculateTable(table, change, water, dialogs);
    EXPECT_EQ(result.updated, (std::vector<int>{1, 2}));
    ASSERT_EQ(dialogs.prompts.size(), forAll ? 1u : 2u);
    EXPECT_EQ(dialogs.prompts[0].column, 1);
    EXPECT_EQ(dialogs.prompts[0].specification, "suction");
    EXPECT_EQ(dialogs.prompts[0].element, "circular/1");
    EXPECT_EQ(table.text(2, TableRow::Roughness), "0.200");
    EXPECT_EQ(table.text(1, TableRow::Specification), "suction");
  }
}

TEST(RecalculateTable, StopsBeforeAnyColumn) {
  CalcTable table;
  MediumPanel air{
      .name = "Air", .isGas = true, .flowText = "100", .densityText = "1.2", .viscosityText = "18"};
  air.temperatureInText = "20";
  air.temperatureOutText = "20";
  table.AppendColumn(calculate({1, 1}, {"100", "1"}, air).source());
  table.setGasRecord(1, std::nullopt);  // a gas column of an old version
  const std::string before = table.ClipboardText();
  RecordingDialogs dialogs;

  EXPECT_EQ(RecalculateTable(table, TableChange{}, InputSnapshot{}, dialogs).stop,
            TableRunStop::NothingChecked);
  EXPECT_EQ(RecalculateTable(table, newDiameter("12x"), InputSnapshot{}, dialogs).stop,
            TableRunStop::DiameterUnreadable);
  EXPECT_EQ(RecalculateTable(table, newDiameter("0"), InputSnapshot{}, dialogs).stop,
            TableRunStop::DiameterUnreadable);
  EXPECT_EQ(RecalculateTable(table, newDiameter("80"), InputSnapshot{}, dialogs).stop,
            TableRunStop::OldGasColumns);
  TableChange medium;
  medium.changeMedium = true;
  InputSnapshot unreadable;
  unreadable.medium.densityText = "dense";
  EXPECT_EQ(RecalculateTable(table, medium, unreadable, dialogs).stop,
            TableRunStop::MediumUnreadable);
  ASSERT_EQ(dialogs.shown.size(), 4u);
  EXPECT_EQ(dialogs.shown[0].text,
            "Incorrect input in the input field\n\"Change the inner diameter of all elements "
            "to\"!");
  EXPECT_EQ(dialogs.shown[2].text, kOldGasTableMessage);
  EXPECT_EQ(table.ClipboardText(), before);

  // With a new (liquid) medium the old gas column is calculated again as that liquid.
  EXPECT_EQ(RecalculateTable(table, medium, InputSnapshot{}, dialogs).updated,
            (std::vector<int>{1}));
}

TEST(RecalculateTable, OnlyThePartOfTheTableAsked) {
  CalcTable table = threePipes();
  const auto first = cells(table, 1);
  const auto third = cells(table, 3);
  TableChange change = newDiameter("150");
  change.first = 2;
  change.last = 2;
  RecordingDialogs dialogs;
  EXPECT_EQ(RecalculateTable(table, change, InputSnapshot{}, dialogs).updated,
            (std::vector<int>{2}));
  EXPECT_EQ(cells(table, 1), first);
  EXPECT_EQ(cells(table, 3), third);
  EXPECT_EQ(table.text(2, TableRow::V1), "Diameter of pipe D in mm: 150.000");
}

TEST(LeftAloneByTableChange, ElementsWhoseDiameterCannotSimplyChange) {
  // Written out from the rule: with a new diameter 1.2-1.5, group 3, 4.3, 4.4, 4.6, 7.4, group 9
  // and 10.1; always 5.5 and 5.6.
  const std::vector<ElementKind> withDiameter = {
      {1, 2}, {1, 3}, {1, 4}, {1, 5}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {4, 3}, {4, 4},
      {4, 6}, {5, 5}, {5, 6}, {7, 4}, {9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 5}, {10, 1}};
  for (const ElementSpec& spec : Catalogue()) {
    SCOPED_TRACE(std::string(spec.name));
    const bool listed =
        std::find(withDiameter.begin(), withDiameter.end(), spec.kind) != withDiameter.end();
    EXPECT_EQ(LeftAloneByTableChange(spec.kind, true), listed);
    const bool branching = spec.kind == ElementKind{5, 5} || spec.kind == ElementKind{5, 6};
    EXPECT_EQ(LeftAloneByTableChange(spec.kind, false), branching);
  }
}

}  // namespace
}  // namespace druck
