// Volume of pipe and filling time over a range of table columns: only straight pipes count, each
// by its cross-section and quantity; US tables are taken back to metric; the time picks its unit.
#include "tools/pipe_volume.h"

#include "project/tests/calculation_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace druck {
namespace {

// A column of `quantity` elements of `kind` with the fields typed as given, 10 m³/h of water.
void append(CalcTable& table, ElementKind kind, std::vector<std::string> fields,
            const std::string& quantity = "1") {
  Calculation c;
  SelectElement(c.element, kind);
  for (std::size_t i = 0; i < fields.size(); ++i) c.element.fields[i].text = fields[i];
  c.element.quantityText = quantity;
  c.medium.flowText = "10";
  FixedRoughness roughness(0.1);
  c.outcome = CalculatePressureDrop(c.element, c.medium, roughness);
  ASSERT_TRUE(c.outcome.addToTable());
  table.AppendColumn(c.source());
}

PipeVolumeResult volume(const CalcTable& table, int from, int to, const std::string& flow,
                        int flowUnit = 0) {
  return CalculatePipeVolume(table, {from, to, flow, flowUnit});
}

TEST(PipeVolume, CircularPipesWithTheirQuantity) {
  CalcTable table;
  append(table, {1, 1}, {"100", "10"}, "2");
  // π/4·0.1²·10 m·2 = 0.15708 m³; at 10 m³/h 0.015708 h = 56.549 s.
  EXPECT_NEAR(PipeVolumeM3(table, 1, 1), 0.157079633, 1e-9);
  const PipeVolumeResult r = volume(table, 1, 1, "10");
  EXPECT_EQ(r.volume, "0.16 m³");
  EXPECT_EQ(r.fillingTime, "56.55 s");
  EXPECT_TRUE(r.messages.empty());
  // One pipe of the same size: 0.0785398 m³, below 0.1 m³ shown in litres.
  CalcTable single;
  append(single, {1, 1}, {"100", "10"});
  EXPECT_EQ(volume(single, 1, 1, "10").volume, "78.54 l");
}

TEST(PipeVolume, EveryStraightPipeByItsCrossSectionAndNothingElse) {
  CalcTable table;
  append(table, {1, 2}, {"200", "100", "5"});        // 0.2·0.1·5 = 0.1 m³
  append(table, {4, 1}, {"100", "150", "90"});       // a bend: ignored
  append(table, {1, 3}, {"100", "50", "2"});         // (0.1² − 0.05²)·π/4·2 = 0.011781 m³
  append(table, {7, 1}, {"100"});                    // a valve: ignored
  append(table, {1, 4}, {"1000", "500", "3"});       // channel: 1·0.5·3 = 1.5 m³
  append(table, {1, 5}, {"0.01", "0.4", "3"}, "4");  // other form: 0.01·3·4 = 0.12 m³
  EXPECT_NEAR(PipeVolumeM3(table, 1, 1), 0.1, 1e-12);
  EXPECT_EQ(volume(table, 1, 1, "1").volume, "0.10 m³");
  EXPECT_NEAR(PipeVolumeM3(table, 3, 3), 0.011780972, 1e-9);
  EXPECT_EQ(volume(table, 3, 3, "1").volume, "11.78 l");
  EXPECT_NEAR(PipeVolumeM3(table, 1, 6), 0.1 + 0.011780972 + 1.5 + 0.12, 1e-9);
  // "to" below "from" is the same range.
  EXPECT_DOUBLE_EQ(PipeVolumeM3(table, 6, 1), PipeVolumeM3(table, 1, 6));
  // Bends and valves alone hold no volume.
  EXPECT_EQ(PipeVolumeM3(table, 2, 2), 0);
  EXPECT_EQ(volume(table, 4, 4, "10").volume, "0.00 l");
  // 1.731781 m³ at 1 m³/h: 1.73 h; at 60 m³/h: 1.7318 min.
  EXPECT_EQ(volume(table, 1, 6, "1").fillingTime, "1.73 h");
  EXPECT_EQ(volume(table, 1, 6, "60").fillingTime, "1.73 min");
  EXPECT_EQ(volume(table, 1, 6, "1", 4).fillingTime, "28.86 min");  // 1 l/s = 3.6 m³/h
}

TEST(PipeVolume, UsTablesAreTakenBackToMetric) {
  CalcTable table(OutputSettings{false, 3});
  append(table, {1, 1}, {"100", "10"});
  append(table, {1, 5}, {"0.01", "0.4", "3"});
  // 0.0785398 m³ = 2.7736 ft³; with the other form 0.1085398 m³ = 3.8330 ft³.
  EXPECT_NEAR(PipeVolumeM3(table, 1, 1), 0.0785398163, 1e-9);
  EXPECT_NEAR(PipeVolumeM3(table, 1, 2), 0.1085398163, 1e-9);
  EXPECT_EQ(volume(table, 1, 1, "0").volume, "2.77 ft³");
  EXPECT_EQ(volume(table, 1, 2, "0").volume, "3.83 ft³");
}

TEST(PipeVolume, StartsWithTheWholeTableAndTheFirstFlow) {
  CalcTable table;
  append(table, {1, 1}, {"100", "10"});
  append(table, {1, 1}, {"50", "10"});
  const PipeVolumeInput start = PipeVolumeStart(table);
  EXPECT_EQ(start.from, 1);
  EXPECT_EQ(start.to, 2);
  EXPECT_EQ(start.flowText, "10.000");
  EXPECT_EQ(start.flowUnit, 0);
  CalcTable us(OutputSettings{false, 3});
  append(us, {1, 1}, {"100", "10"});
  EXPECT_EQ(PipeVolumeStart(us).flowUnit, 11);  // "gal/min"
}

TEST(PipeVolume, FlowThatFillsNothingOrCannotBeRead) {
  CalcTable table;
  append(table, {1, 1}, {"100", "10"});
  EXPECT_EQ(volume(table, 1, 1, "0").fillingTime, "");
  EXPECT_EQ(volume(table, 1, 1, "-5").fillingTime, "");
  const PipeVolumeResult bad = volume(table, 1, 1, "ten");
  EXPECT_EQ(bad.volume, "78.54 l");
  EXPECT_EQ(bad.fillingTime, "");
  ASSERT_EQ(bad.messages.size(), 1u);
  EXPECT_EQ(bad.messages[0].text, "Incorrect input in the input field\n\"Volume flow:\"!");
}

}  // namespace
}  // namespace druck
