// The calculation table: the column a calculation becomes, the total, unit switches, deleting and
// moving columns, free texts and the clipboard text.
#include "project/calc_table.h"

#include "project/tests/calculation_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace druck {
namespace {

std::vector<std::string> lines(const std::string& text, const std::string& separator) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos;
       start = at + separator.size()) {
    out.push_back(text.substr(start, at - start));
  }
  out.push_back(text.substr(start));
  return out;
}

TEST(CalcTable, NewTableHasLabelsAndAnEmptyColumn) {
  CalcTable table;
  EXPECT_EQ(table.columnCount(), 2);
  EXPECT_TRUE(table.isEmpty());
  EXPECT_EQ(table.text(0, 0), "Calculating number:");
  EXPECT_EQ(table.text(0, 1), "Flow medium:");
  EXPECT_EQ(table.text(0, 2), "Rate of flow in m³/h");
  EXPECT_EQ(table.text(0, 24), "Pressure drop in bar:");
  EXPECT_EQ(table.totalText(), "0,00 bar");
  EXPECT_EQ(table.projectName(), "NONAME.DRU");
  EXPECT_FALSE(table.modified());
  EXPECT_EQ(CalcTable(OutputSettings{false, 3}).totalText(), "0,00 psi");
  EXPECT_EQ(CalcTable(OutputSettings{false, 3}).text(0, 18), "Absolute roughness in in.");
}

// Reference values worked out by hand for the typical road: w = Q·4·10⁴/(d²·π·36) = 0.035368 m/s,
// Re = d·w·ρ·1000/η = 3523.4, λ = 0.042393 from the Colebrook equation solved by bisection for
// k/d = 0.001, ζ = λ·L/d·1000 = 0.42393, dp = ζ/2·ρ·w²/10⁵ = 2.6467e-6 bar.
TEST(CalcTable, AppendColumnWritesTheTypicalRoadInMetricUnits) {
  CalcTable table;
  const Calculation road = typicalRoad();
  EXPECT_FALSE(table.AppendColumn(road.source()).has_value());
  ASSERT_EQ(table.columnCount(), 3);
  const std::vector<std::pair<int, std::string>> expected{
      {0, "1"},
      {1, "Water/liq."},
      {2, "1.000"},
      {3, "998.200"},
      {4, "1002.000"},
      {5, ""},
      {6, ""},
      {7, "circular/1"},
      {8, "Diameter of pipe D in mm: 100.000"},
      {9, "Length of pipe L in m: 1.000"},
      {10, ""},
      {11, ""},
      {12, ""},
      {13, "0.035"},
      {14, "3523"},
      {15, ""},
      {16, ""},
      {17, "turbulent"},
      {18, "0.100"},
      {19, "0.042"},
      {20, "0.424"},
      {21, ""},
      {22, ""},
      {23, "0.003"},
      {24, "0.000"},
  };
  for (const auto& [row, text] : expected) EXPECT_EQ(table.text(1, row), text) << "row " << row;
  EXPECT_EQ(table.text(2, 0), "");
  EXPECT_NEAR(table.number(1, 23), 2.6466598e-3, 1e-9);
  EXPECT_EQ(table.totalText(), "0.003 mbar or 0.000 bar");
  EXPECT_TRUE(table.modified());
}

// US values: 1 m³/h = 4.4029 gal/min, 998.2 kg/m³ = 62.3156 lb./cu.ft., 1002e-6 kg/(m·s) =
// 1.002 cP, 100 mm = 3.9370 in., 1 m = 3.2808 ft., 0.035368 m/s = 0.11604 ft./s, 0.1 mm =
// 0.003937 in.; dp = 2.6467e-6 bar = 0.0055277 lbw./sq.ft. = 3.8387e-5 psi.
TEST(CalcTable, AppendColumnWritesUsUnits) {
  CalcTable table(OutputSettings{false, 4});
  table.AppendColumn(typicalRoad().source());
  const std::vector<std::pair<int, std::string>> expected{
      {2, "4.4029"},
      {3, "62.3156"},
      {4, "1.0020"},
      {8, "Diameter of pipe D in in.: 3.9370"},
      {9, "Length of pipe L in ft.: 3.2808"},
      {13, "0.1160"},
      {14, "3523"},
      {18, "0.0039"},
      {23, "0.0055"},
      {24, "0.0000"},
  };
  for (const auto& [row, text] : expected) EXPECT_EQ(table.text(1, row), text) << "row " << row;
  EXPECT_EQ(table.text(0, 2), "Rate of flow in gal/min:");
  EXPECT_EQ(table.totalText(), "0.0055 lbw./sq.ft. or 0.0000 psi");
}

// A hand-made result shows the formatting rules without depending on the correlations.
TEST(CalcTable, LargeValuesUseTheExponentFormAndZeroZetaStaysEmpty) {
  Calculation c = typicalRoad();
  c.outcome.result.re1 = 123456;
  c.outcome.result.zeta = 0;
  c.outcome.result.dpBar = 12.5;  // 12500 mbar
  CalcTable table;
  table.AppendColumn(c.source());
  EXPECT_EQ(table.text(1, 14), "1.23E+0005");
  EXPECT_EQ(table.text(1, 20), "");
  EXPECT_EQ(table.text(1, 23), " 1.25E+0004");
  EXPECT_EQ(table.text(1, 24), "12.500");
  EXPECT_EQ(table.totalText(), " 1.25E+0004 mbar or 12.500 bar");
}

// 10 m of water column: dp = H·ρ·g/10⁵ = 10·998.2·9.81/10⁵ = 0.97923 bar.
TEST(CalcTable, VerticalDifferenceLeavesTheFlowRowsEmpty) {
  CalcTable table;
  table.AppendColumn(calculate({10, 1}, {"10"}).source());
  EXPECT_EQ(table.text(1, 8), "Vertical difference H in m: 10.000");
  for (int row = 13; row <= 20; ++row) EXPECT_EQ(table.text(1, row), "") << "row " << row;
  EXPECT_EQ(table.text(1, 23), "979.234");
  EXPECT_EQ(table.text(1, 24), "0.979");
}

TEST(CalcTable, OptionAndSurfaceRows) {
  CalcTable table;
  Calculation entrance = calculate({2, 1}, {"100"}, MediumPanel{.flowText = "10"});
  entrance.element.optionIndex = 1;
  table.AppendColumn(entrance.source());
  EXPECT_EQ(table.text(1, 12), "The pipe entrance is:  crushed");

  Calculation bend = calculate({4, 4}, {"100", "100", "300", "90"}, MediumPanel{.flowText = "10"});
  bend.element.surfaceIndex = 1;
  table.AppendColumn(bend.source());
  EXPECT_EQ(table.text(2, 11), "Angle w: 90");
  EXPECT_EQ(table.text(2, 12), "The Surface of Pipe is: rough");
  EXPECT_EQ(table.text(2, 10), "Radius R in mm: 300.000");
}

// Branch flowing asunder, 10 m³/h with 4 m³/h into the 50 mm branch: w2 = 4·4·10⁴/(50²·π·36) =
// 0.56588 m/s.  The second section and the branch rows are filled.
TEST(CalcTable, BranchRowsAndTheSecondSection) {
  const Calculation c =
      calculate({5, 5}, {"100", "50", "0", "45"}, MediumPanel{.flowText = "10"}, "4");
  CalcTable table;
  table.AppendColumn(c.source());
  EXPECT_EQ(table.text(1, 15), "0.566");
  EXPECT_FALSE(table.text(1, 16).empty());
  EXPECT_FALSE(table.text(1, 21).empty());
  EXPECT_FALSE(table.text(1, 22).empty());
  EXPECT_EQ(table.text(1, 11), "Angle w in degree: 45");
  EXPECT_EQ(table.text(1, 18), "");
}

TEST(CalcTable, TransitionRangeIsReportedAndTheColumnStillAdded) {
  Calculation c = typicalRoad();
  c.outcome.result.re1 = 2250;
  CalcTable table;
  const std::optional<Message> note = table.AppendColumn(c.source());
  ASSERT_TRUE(note.has_value());
  EXPECT_EQ(note->text,
            "The flow is in the range laminar to turbulent. An error of calculation is possible!");
  EXPECT_EQ(note->icon, MessageIcon::Information);
  EXPECT_EQ(table.calculationCount(), 1);
}

TEST(CalcTable, GasColumnCarriesItsGasRecord) {
  MediumPanel air{.name = "Air", .isGas = true, .flowText = "100", .densityText = "1.2",
                  .viscosityText = "18", .pressureText = "2", .temperatureInText = "20",
                  .temperatureOutText = "20"};
  CalcTable table;
  table.AppendColumn(calculate({1, 1}, {"100", "1"}, air).source());
  EXPECT_EQ(table.text(1, 1), "Air/gas.");
  EXPECT_EQ(table.text(1, 7), "circular/1");
  ASSERT_TRUE(table.gasRecord(1).has_value());
  EXPECT_EQ(table.gasRecord(1)->texts,
            (std::array<std::string, 6>{"2", "20", "20", "bar", "°C", "°C"}));
  EXPECT_FALSE(table.gasRecord(2).has_value());
}

TEST(CalcTable, FreeTextsLoseTabsAndLineBreaks) {
  Calculation c = typicalRoad();
  c.outcome.request.mediumName = "Oil\tSAE\r\n30";
  CalcTable table;
  table.AppendColumn(c.source());
  EXPECT_EQ(table.text(1, 1), "Oil SAE  30/liq.");
  EXPECT_TRUE(table.SetSpecification(1, "pump\tline\nA"));
  EXPECT_EQ(table.text(1, 6), "pump line A");
  table.setGasRecord(1, GasRecord{{"1\t", "2\n", "3", "bar", "K", "K"}});
  EXPECT_EQ(table.gasRecord(1)->texts[0], "1 ");
  EXPECT_EQ(table.gasRecord(1)->texts[1], "2 ");
  EXPECT_FALSE(table.SetSpecification(0, "label"));
  EXPECT_FALSE(table.SetSpecification(2, "empty column"));
}

// A text put into row 6 of the empty column (a fitting copied from the database) is carried by
// the next calculation and leaves the project unmodified until then.
TEST(CalcTable, TheNextSpecificationGoesWithTheNextColumn) {
  CalcTable table;
  table.SetNextSpecification("Generic valves Gate\tvalve");
  EXPECT_EQ(table.text(1, 6), "Generic valves Gate valve");
  EXPECT_FALSE(table.modified());
  const Calculation c = typicalRoad();
  table.AppendColumn(c.source());
  EXPECT_EQ(table.text(1, 6), "Generic valves Gate valve");
  EXPECT_EQ(table.text(2, 6), "");  // the new empty column starts without it
  table.AppendColumn(c.source());
  EXPECT_EQ(table.text(2, 6), "");
}

// Totals add row 23 of every column: 979.234 + 979.234 mbar.
TEST(CalcTable, TotalSumsRow23AndDeletingRenumbers) {
  CalcTable table;
  table.AppendColumn(calculate({10, 1}, {"10"}).source());
  table.AppendColumn(typicalRoad().source());
  table.AppendColumn(calculate({10, 1}, {"10"}).source());
  EXPECT_EQ(table.totalText(), "1958.471 mbar or 1.958 bar");

  EXPECT_FALSE(table.DeleteColumn(0));
  EXPECT_FALSE(table.DeleteColumn(4));  // the empty last column
  EXPECT_TRUE(table.DeleteColumn(2));
  EXPECT_EQ(table.calculationCount(), 2);
  EXPECT_EQ(table.text(1, 0), "1");
  EXPECT_EQ(table.text(2, 0), "2");
  EXPECT_EQ(table.text(2, 7), "Vertical difference/1");
  EXPECT_EQ(table.text(3, 0), "");
  EXPECT_EQ(table.totalText(), "1958.468 mbar or 1.958 bar");

  EXPECT_TRUE(table.DeleteColumn(1));
  EXPECT_TRUE(table.DeleteColumn(1));
  EXPECT_TRUE(table.isEmpty());
  EXPECT_EQ(table.totalText(), "0.000 mbar or 0.000 bar");
}

// The total adds row 23 as the cells show it, so that it is the same after saving and opening
// the project: twice 2.6467e-3 mbar shows "0.003" each and totals 0.006 (not 0.005293 → "0.005").
TEST(CalcTable, TotalAddsThePressureDropsAsShown) {
  CalcTable table;
  table.AppendColumn(typicalRoad().source());
  table.AppendColumn(typicalRoad().source());
  EXPECT_EQ(table.text(1, 23), "0.003");
  EXPECT_EQ(table.totalText(), "0.006 mbar or 0.000 bar");
}

TEST(CalcTable, MovingColumnsKeepsTheEmptyColumnLast) {
  CalcTable table;
  table.AppendColumn(typicalRoad().source());
  MediumPanel air{.name = "Air", .isGas = true, .flowText = "100", .densityText = "1.2",
                  .viscosityText = "18", .pressureText = "2"};
  table.AppendColumn(calculate({10, 1}, {"10"}, air).source());
  table.setModified(false);

  // The empty last column dropped between the two calculations goes back to the end.
  ASSERT_TRUE(table.MoveColumn(3, 2));
  EXPECT_EQ(table.text(1, 7), "circular/1");
  EXPECT_EQ(table.text(2, 7), "Vertical difference/1");
  EXPECT_EQ(table.text(3, 7), "");
  EXPECT_EQ(table.text(3, 0), "");

  // Swapping the calculations renumbers them; the gas record travels with its column.
  ASSERT_TRUE(table.MoveColumn(2, 1));
  EXPECT_EQ(table.text(1, 7), "Vertical difference/1");
  EXPECT_EQ(table.text(1, 0), "1");
  EXPECT_EQ(table.text(2, 0), "2");
  EXPECT_TRUE(table.gasRecord(1).has_value());
  EXPECT_FALSE(table.gasRecord(2).has_value());
  EXPECT_TRUE(table.modified());

  EXPECT_FALSE(table.MoveColumn(0, 1));
  EXPECT_FALSE(table.MoveColumn(1, 4));
}

TEST(CalcTable, ClipboardTextHasOneLinePerRowAndTheStatusAtTheEnd) {
  CalcTable table;
  table.AppendColumn(typicalRoad().source());
  table.AppendColumn(calculate({10, 1}, {"10"}).source());
  const std::string clip = table.ClipboardText();
  const std::vector<std::string> rows = lines(clip, "\r\n");
  ASSERT_EQ(rows.size(), 26u);  // 25 rows, then the status texts
  for (std::size_t r = 0; r < 25; ++r) {
    EXPECT_EQ(lines(rows[r], "\t").size(), 3u) << "row " << r;
  }
  EXPECT_EQ(rows[7], "Element of pipe/quantity:\tcircular/1\tVertical difference/1");
  EXPECT_EQ(rows[25], "Total pressure drop:" + table.totalText());
}

// Switching to US and back re-formats from the exact values: with 0 decimals a 100 mm diameter
// shows "4" in. and then "100" mm again (not 4 × 25.4 = "102").
TEST(CalcTable, UnitSwitchRoundTripKeepsTheExactValues) {
  CalcTable table(OutputSettings{true, 0});
  table.AppendColumn(typicalRoad().source());
  const CalcTable before = table;
  table.ConvertTableUnits(false);
  EXPECT_EQ(table.text(1, 8), "Diameter of pipe D in in.: 4");
  EXPECT_EQ(table.text(1, 9), "Length of pipe L in ft.: 3");
  EXPECT_EQ(table.text(1, 2), "4");
  EXPECT_EQ(table.text(0, 24), "Pressure drop in psi:");
  table.ConvertTableUnits(true);
  for (int row = 0; row < kTableRows; ++row) {
    EXPECT_EQ(table.text(1, row), before.text(1, row)) << "row " << row;
    EXPECT_EQ(table.text(0, row), before.text(0, row)) << "label " << row;
  }
  EXPECT_EQ(table.totalText(), before.totalText());
}

// US conversions of the switch: rows 2, 3, 4, 13, 18, 23 and 24, and the dimension lines; the
// third dimension line is written with a decimal comma.  1 m = 3.2808 ft.; dp 979.234 mbar =
// 2045.173 lbw./sq.ft. = 14.2026 psi.
TEST(CalcTable, SwitchToUsConvertsEveryUnitRow) {
  CalcTable table;
  table.AppendColumn(calculate({1, 2}, {"100", "50", "1"}).source());
  table.AppendColumn(calculate({10, 1}, {"10"}).source());
  table.ConvertTableUnits(false);
  EXPECT_EQ(table.text(1, 8), "Width of pipe B in in.: 3.937");
  EXPECT_EQ(table.text(1, 9), "Height of pipe H in in.: 1.969");
  EXPECT_EQ(table.text(1, 10), "Length of pipe L in ft.: 3,281");
  EXPECT_EQ(table.text(1, 2), "4.403");
  EXPECT_EQ(table.text(1, 3), "62.316");
  EXPECT_EQ(table.text(1, 4), "1.002");
  EXPECT_EQ(table.text(1, 18), "0.004");
  EXPECT_EQ(table.text(2, 8), "Vertical difference H in ft.: 32.808");
  EXPECT_EQ(table.text(2, 13), "");
  EXPECT_EQ(table.text(2, 23), "2045.173");
  EXPECT_EQ(table.text(2, 24), "14.203");
  EXPECT_NE(table.totalText().find(" lbw./sq.ft. or "), std::string::npos);
  // A second switch to the same system changes nothing.
  const std::string again = table.text(2, 23);
  table.ConvertTableUnits(false);
  EXPECT_EQ(table.text(2, 23), again);
}

// Texts typed or loaded without an exact value are read back with ReadNumber.
TEST(CalcTable, CellsWithoutExactValueAreReadFromTheirText) {
  CalcTable table;
  table.AppendColumn(typicalRoad().source());
  table.setText(1, 23, "1 000,6");
  table.setText(1, 8, "Diameter of pipe D in mm: 80,5");
  EXPECT_DOUBLE_EQ(table.number(1, 23), 1000.6);
  EXPECT_DOUBLE_EQ(table.number(1, 8), 80.5);
  table.setText(1, 24, "abc");
  EXPECT_EQ(table.number(1, 24), 0);
  table.UpdateTotal();
  EXPECT_EQ(table.totalText(), "1000.600 mbar or 1.001 bar");
}

TEST(CalcTable, ShortDisplayLinesFollowTheColumns) {
  CalcTable table;
  table.AppendColumn(calculate({10, 1}, {"10"}).source());
  table.SetSpecification(1, "riser");
  const std::vector<ShortDisplayLine> shortLines = table.ShortDisplayLines();
  ASSERT_EQ(shortLines.size(), 1u);
  EXPECT_EQ(shortLines[0].number, "1");
  EXPECT_EQ(shortLines[0].element, "Vertical difference/1");
  EXPECT_EQ(shortLines[0].specification, "riser");
  EXPECT_EQ(shortLines[0].pressureDrop, "0.979");
  EXPECT_EQ(table.ShortDisplayTotal(), "Total pressure drop: 979.234 mbar or 0.979 bar");
  EXPECT_EQ(table.ShortDisplayPressureHeading(), "dp/bar");
}

TEST(CalcTable, ResetGivesAnEmptyUnmodifiedTable) {
  CalcTable table;
  table.AppendColumn(typicalRoad().source());
  table.setProjectName("plant.dru");
  table.ResetTable();
  EXPECT_TRUE(table.isEmpty());
  EXPECT_FALSE(table.modified());
  EXPECT_EQ(table.projectName(), "NONAME.DRU");
  EXPECT_EQ(table.totalText(), "0,00 bar");
  EXPECT_EQ(table.text(1, 0), "");
}

}  // namespace
}  // namespace druck
