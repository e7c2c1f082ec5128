// "Copy to edit-windows": a table column taken back into the element panel, the medium panel, the
// roughness question and the gas data.
#include "project/column_inputs.h"

#include "project/tests/calculation_fixture.h"

#include <gtest/gtest.h>

namespace druck {
namespace {

// Panels that differ from every column below, so a copied field shows that it was written.
struct Inputs {
  // The panel starts from InitialElementPanel and the constructor then selects element {1, 4}. No
  // column below has that kind, so a refused copy can be seen leaving it in place.
  ElementPanel element = InitialElementPanel();
  // Oil with flow kind 1, flow "7" and flow unit 2 differs from the water medium of every column,
  // so each expected "Water", kind 0 and unit label proves that the copy wrote it.
  MediumPanel medium{.name = "Oil", .flowKind = 1, .flowText = "7", .flowUnit = 2};
  // Roughness "0.5" in unit 1, against the columns' 0.1 mm, which must come back as "0.100" in
  // unit 0.
  RoughnessInput roughness{"0.5", 1};

  Inputs() { SelectElement(element, {1, 4}); }
  // Returns the answer of CopyColumnToInputs; the refused copies below expect all three members to
  // stay unchanged.
  bool copy(const CalcTable& table, int column) {
    return CopyColumnToInputs(table, column, element, medium, roughness);
  }
};

TEST(CopyColumnToInputs, TypicalRoadComesBackIntoThePanels) {
  CalcTable table;
  table.AppendColumn(typicalRoad().source());
  Inputs in;
  // Column 1 is the first calculation column; column 0 and the empty column after the last
  // calculation are refused, as the last copy test shows.
  ASSERT_TRUE(in.copy(table, 1));
  EXPECT_EQ(in.element.kind, (ElementKind{1, 1}));
  EXPECT_EQ(in.element.title, "Straight pipes - circular");
  // Numbers come back as the table shows them, with three decimals, not as they were typed: "100"
  // becomes "100.000".
  EXPECT_EQ(in.element.fields[0].text, "100.000");
  EXPECT_EQ(in.element.fields[1].text, "1.000");
  EXPECT_EQ(in.element.fields[0].unitIndex, 0);
  EXPECT_EQ(in.element.quantityText, "1");
  EXPECT_TRUE(in.element.quantityEnabled);
  EXPECT_EQ(in.medium.name, "Water");
  EXPECT_FALSE(in.medium.isGas);
  EXPECT_EQ(in.medium.flowKind, 0);
  EXPECT_EQ(FlowUnitLabel(in.medium), "m³/h");
  EXPECT_EQ(in.medium.flowText, "1.000");
  EXPECT_EQ(in.medium.densityText, "998.200");
  EXPECT_EQ(in.medium.viscosityText, "1002.000");
  EXPECT_EQ(in.roughness.text, "0.100");
  EXPECT_EQ(in.roughness.unitIndex, 0);
}

TEST(CopyColumnToInputs, UsColumnSelectsTheUsUnits) {
  CalcTable table(OutputSettings{false, 3});
  table.AppendColumn(calculate({1, 2}, {"100", "50", "1"}).source());
  Inputs in;
  ASSERT_TRUE(in.copy(table, 1));
  // The US table holds inches: 100 mm / 25.4 = 3.93700…, shown with the table's three decimals as
  // "3.937".
  EXPECT_EQ(in.element.fields[0].text, "3.937");
  EXPECT_EQ(in.element.fields[0].unitIndex, 1);
  EXPECT_EQ(in.element.fields[1].unitIndex, 1);
  EXPECT_EQ(in.element.fields[2].unitIndex, 1);  // "Length of pipe L in ft."
  EXPECT_EQ(FlowUnitLabel(in.medium), "gal/min");
  EXPECT_EQ(DensityUnitLabel(in.medium), "lb./cu.ft.");
  EXPECT_EQ(ViscosityUnitLabel(in.medium), "cP");
  EXPECT_EQ(in.roughness.unitIndex, 1);
}

// A medium name holding a "/" must not turn the column into a gas.
TEST(CopyColumnToInputs, MediumNameWithSlashStaysWhole) {
  CalcTable table;
  table.AppendColumn(calculate({1, 1}, {"100", "1"}, MediumPanel{.name = "Water/glycol 30%"}).source());
  Inputs in;
  ASSERT_TRUE(in.copy(table, 1));
  EXPECT_EQ(in.medium.name, "Water/glycol 30%");
  EXPECT_FALSE(in.medium.isGas);
}

TEST(CopyColumnToInputs, GasColumnRestoresTheGasDataOrClearsThem) {
  MediumPanel air{.name = "Air", .isGas = true, .flowText = "100", .densityText = "1.2",
                  .viscosityText = "18", .pressureText = "1013", .pressureUnit = 1,
                  .temperatureInText = "68", .temperatureInUnit = 2,
                  .temperatureOutText = "290", .temperatureOutUnit = 1};
  CalcTable table;
  table.AppendColumn(calculate({1, 1}, {"100", "1"}, air).source());
  Inputs in;
  // A quantity other than "1" in the panel shows that copying a gas column forces it back to "1"
  // and locks the field.
  in.element.quantityText = "4";
  ASSERT_TRUE(in.copy(table, 1));
  EXPECT_TRUE(in.medium.isGas);
  EXPECT_EQ(in.element.quantityText, "1");
  EXPECT_FALSE(in.element.quantityEnabled);
  EXPECT_EQ(in.medium.pressureText, "1013");
  // The gas data keep their own units: pressure unit 1 reads "mbar", temperature-in unit 2 "degF"
  // and temperature-out unit 1 "K", as set on the air panel.
  EXPECT_EQ(PressureUnitLabel(in.medium), "mbar");
  EXPECT_EQ(in.medium.temperatureInText, "68");
  EXPECT_EQ(TemperatureInUnitLabel(in.medium), "degF");
  EXPECT_EQ(TemperatureOutUnitLabel(in.medium), "K");

  // Column 1's gas record is removed and the column is copied into fresh panels, whose pressure
  // and both temperatures must then be empty.
  table.setGasRecord(1, std::nullopt);
  Inputs without;
  ASSERT_TRUE(without.copy(table, 1));
  EXPECT_EQ(without.medium.pressureText, "");
  EXPECT_EQ(without.medium.temperatureInText, "");
  EXPECT_EQ(without.medium.temperatureOutText, "");
}

TEST(CopyColumnToInputs, OptionRowsSelectTheirItems) {
  CalcTable table;
  Calculation entrance = calculate({2, 4}, {"100"}, MediumPanel{.flowText = "10"});
  // The option is set on the panel after the calculation but before AppendColumn, so the column
  // records it from the panel that source() reads.
  entrance.element.optionIndex = 1;
  table.AppendColumn(entrance.source());
  Calculation bend = calculate({4, 4}, {"100", "100", "300", "90"}, MediumPanel{.flowText = "10"});
  bend.element.surfaceIndex = 1;
  table.AppendColumn(bend.source());
  table.AppendColumn(calculate({9, 5}, {"100", "50"}, MediumPanel{.flowText = "10"}).source());

  Inputs in;
  ASSERT_TRUE(in.copy(table, 1));
  EXPECT_EQ(in.element.optionIndex, 1);
  ASSERT_TRUE(in.copy(table, 2));
  EXPECT_EQ(in.element.surfaceIndex, 1);
  // The fourth field comes back as "90", not "90.000" like the pipe dimensions in the first test.
  EXPECT_EQ(in.element.fields[3].text, "90");
  ASSERT_TRUE(in.copy(table, 3));
  // The third column was appended with an untouched option, so this copy must reset the 1 left
  // over from column 1 to 0.
  EXPECT_EQ(in.element.optionIndex, 0);
}

// The branch flow is not in the table; continuity gives it back from Q, D1, D2, w1 and w2.
TEST(CopyColumnToInputs, BranchFlowIsRebuiltFromTheVelocities) {
  CalcTable table;
  table.AppendColumn(
      calculate({5, 6}, {"100", "50", "0", "45"}, MediumPanel{.flowText = "10"}, "4").source());
  Inputs in;
  ASSERT_TRUE(in.copy(table, 1));
  EXPECT_EQ(in.element.kind, (ElementKind{5, 6}));
  // The rebuilt branch flow matches the "4" given to the calculation, shown with three decimals.
  EXPECT_EQ(in.element.branchFlowText, "4.000");
}

TEST(CopyColumnToInputs, OnlyCalculationColumnsWithAKnownElementAreCopied) {
  CalcTable table;
  table.AppendColumn(typicalRoad().source());
  Inputs in;
  EXPECT_FALSE(in.copy(table, 0));
  EXPECT_FALSE(in.copy(table, 2));
  // Row 7 holds the element text; an element the catalogue does not know makes the copy refuse and
  // leave the panels as they were.
  table.setText(1, 7, "Spiral pipe/1");
  EXPECT_FALSE(in.copy(table, 1));
  EXPECT_EQ(in.element.kind, (ElementKind{1, 4}));
  EXPECT_EQ(in.medium.name, "Oil");
}

// A column of a project from another version or language names an element this catalogue does
// not know: the message names the column and the element.
TEST(UnknownElementMessage, NamesTheColumnAndTheElement) {
  CalcTable table;
  table.AppendColumn(typicalRoad().source());
  table.AppendColumn(typicalRoad().source());
  EXPECT_FALSE(UnknownElementMessage(table, 2).has_value());
  EXPECT_FALSE(UnknownElementMessage(table, 3).has_value());  // the empty last column
  // The text after the last "/" is cut off for the message, so "Kreisrohr/a/2" is named as
  // "Kreisrohr/a".
  table.setText(2, 7, "Kreisrohr/a/2");
  const std::optional<Message> message = UnknownElementMessage(table, 2);
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->text,
            "The element of column 2, \"Kreisrohr/a\", is not known to this program.\nThe input "
            "windows stay as they are.");
}

}  // namespace
}  // namespace druck
