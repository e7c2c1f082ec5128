// The pressure-drop curve of the table: its flows, its pressure drops against values worked out
// separately, the messages that abandon it, and what the diagram shows and copies.
#include "project/curve.h"

#include "engine/units.h"
#include "project/tests/calculation_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace druck {
namespace {

// Takes the bounds before the count, unlike the field order of CurveRange, {from, to, flowUnit,
// points}; flow unit 0 is m³/h, as the first curve's unit label shows.
CurveRange range(double from, double to, int points, int flowUnit = 0) {
  return CurveRange{from, to, flowUnit, points};
}

// A calculation with the element's option chosen (item 1), which a quiet run cannot read.
Calculation withOption(ElementKind kind, std::vector<std::string> fields, MediumPanel medium,
                       std::string branchFlow = {}) {
  Calculation c;
  SelectElement(c.element, kind);
  for (std::size_t i = 0; i < fields.size(); ++i) c.element.fields[i].text = fields[i];
  // Unlike calculate(), this sets option 1 before the engine runs and leaves the gas switch as the
  // panel has it.
  c.element.optionIndex = 1;
  c.element.branchFlowText = std::move(branchFlow);
  c.medium = std::move(medium);
  FixedRoughness roughness(0.1);
  c.outcome = CalculatePressureDrop(c.element, c.medium, roughness);
  EXPECT_TRUE(c.outcome.addToTable());
  return c;
}

TEST(ReadCurveRange, TheDialogsNumbers) {
  struct Case {
    CurveDialogTexts texts;
    int points;  // 0: refused
    CurveField focus;
    const char* message;
  };
  // A fractional count becomes whole before the limits of 2 and 10000 are checked: 20.4 gives 20,
  // 10000.4 gives 10000, and 1.4 becomes 1 and is refused. A "from" of 0 is accepted; only a
  // negative one is refused.
  const Case cases[] = {
      {{"1", "10", 0, "20"}, 20, CurveField::None, ""},
      {{"0", "10", 0, "2"}, 2, CurveField::None, ""},
      {{"1", "10", 0, "20.4"}, 20, CurveField::None, ""},
      {{"1", "10", 0, "10000.4"}, 10000, CurveField::None, ""},
      {{"abc", "10", 0, "20"},
       0,
       CurveField::From,
       "Incorrect input in the input field\n\"from\"!"},
      {{"1", "", 0, "20"}, 0, CurveField::To, ""},  // an empty "to" reads 0: not above "from"
      {{"1", "10", 0, "x"},
       0,
       CurveField::Points,
       "Incorrect input in the input field\n\"Quantity of calculating points:\"!"},
      {{"-1", "10", 0, "20"}, 0, CurveField::From, "must be bigger than zero!"},
      {{"5", "5", 0, "20"},
       0,
       CurveField::To,
       "The rate of flow \"to\" must be bigger than the rate of flow \"from\"!"},
      {{"1", "10", 0, "1"}, 0, CurveField::Points, "Minimal value: 2"},
      {{"1", "10", 0, "1.4"}, 0, CurveField::Points, "Minimal value: 2"},
      {{"1", "10", 0, "10001"}, 0, CurveField::Points, "Maximal value: 10000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts.from + " " + c.texts.to + " " + c.texts.points);
    Messages messages;
    CurveField focus = CurveField::None;
    const std::optional<CurveRange> read = ReadCurveRange(c.texts, messages, &focus);
    EXPECT_EQ(read.has_value(), c.points > 0);
    if (read) {
      EXPECT_EQ(read->points, c.points);
    }
    EXPECT_EQ(focus, c.focus);
    // An empty expected message skips the check; otherwise exactly one message must contain the
    // expected text.
    if (*c.message != '\0') {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_NE(messages[0].text.find(c.message), std::string::npos) << messages[0].text;
    }
  }
}

TEST(CurveUnavailable, GasMediumOrEmptyTable) {
  CalcTable table;
  MediumPanel gas;
  gas.isGas = true;
  // The gas message is given although the table is empty too, so the medium is checked before the
  // table.
  EXPECT_EQ(CurveUnavailable(table, gas)->text, "This function is available for liquids only!");
  EXPECT_EQ(CurveUnavailable(table, MediumPanel{})->text,
            "In the table are no values. So i can not calculate the diagram!\nLook Help!!");
  EXPECT_EQ(CurveUnavailable(table, MediumPanel{})->icon, MessageIcon::Error);
  table.AppendColumn(typicalRoad().source());
  // One calculation column is enough to allow the curve.
  EXPECT_FALSE(CurveUnavailable(table, MediumPanel{}).has_value());
}

// Water through 10 m of 100 mm pipe, k = 0.1 mm, 1 .. 10 m³/h in 20 points (step 9/19).  The
// pressure drops come from the friction equation solved by scipy.optimize.brentq.
TEST(ComputeCurve, StraightPipeAgainstTheFrictionEquation) {
  CalcTable table;
  table.AppendColumn(calculate({1, 1}, {"100", "10"}).source());
  // At 1 m³/h the velocity in 100 mm is (1/3600) / (π · 0.1² / 4) = 0.035368 m/s, so Re = 0.035368
  // · 0.1 · 998.2 / 1002e-6 = 3523.36; at 10 m³/h it is ten times that.
  const CurveOutcome curve = ComputeCurve(table, MediumPanel{}, range(1, 10, 20));
  ASSERT_EQ(curve.status, CurveStatus::Drawn);
  EXPECT_TRUE(curve.messages.empty());
  const std::vector<CurvePoint>& p = curve.data.points;
  ASSERT_EQ(p.size(), 20u);
  EXPECT_DOUBLE_EQ(p[0].flow, 1);
  // The second flow is 1 + 9/19 = 1.4736842105.
  EXPECT_NEAR(p[1].flow, 1.4736842105, 1e-9);
  EXPECT_DOUBLE_EQ(p[19].flow, 10);
  EXPECT_NEAR(p[0].dp, 2.64665978e-5, 1e-12);
  EXPECT_NEAR(p[1].dp, 5.16652983e-5, 1e-12);
  EXPECT_NEAR(p[19].dp, 1.57851432e-3, 1e-10);
  EXPECT_NEAR(curve.data.reMin, 3523.3636, 1e-3);
  EXPECT_NEAR(curve.data.reMax, 35233.636, 1e-2);
  // The smallest and largest drops are the end points, since this pipe's drop rises with the flow.
  EXPECT_EQ(curve.data.dpMin, p[0].dp);
  EXPECT_EQ(curve.data.dpMax, p[19].dp);
  EXPECT_EQ(curve.data.flowUnit, "m³/h");

  // The same pipe over 1 .. 2 l/s: the flows stay in l/s, 1 l/s = 3.6 m³/h.
  const CurveOutcome litres = ComputeCurve(table, MediumPanel{}, range(1, 2, 2, 4));
  ASSERT_EQ(litres.status, CurveStatus::Drawn);
  EXPECT_EQ(litres.data.flowUnit, "l/s");
  EXPECT_DOUBLE_EQ(litres.data.points[1].flow, 2);
  EXPECT_NEAR(litres.data.points[0].dp, 2.48285739e-4, 1e-11);
  EXPECT_NEAR(litres.data.points[1].dp, 8.65016798e-4, 1e-11);
}

// Each element is calculated at the curve's flows with the values of its column: at the table's
// own flow the curve gives the table's total.  The bend and the valve have their second option
// (ζ from the column, which a quiet run cannot read), the branch its flow ratio, the vertical
// difference its static head; metric and US tables alike.
TEST(ComputeCurve, AtTheTablesFlowTheCurveGivesTheTablesTotal) {
  for (const bool metric : {true, false}) {
    SCOPED_TRACE(metric ? "metric" : "US");
    CalcTable table(OutputSettings{metric, 6});
    const MediumPanel flow{.flowText = "10"};
    table.AppendColumn(calculate({1, 1}, {"100", "10"}, flow).source());
    table.AppendColumn(withOption({4, 1}, {"100", "150", "90"}, flow).source());
    table.AppendColumn(withOption({7, 1}, {"80"}, flow).source());
    table.AppendColumn(calculate({5, 5}, {"100", "50", "0", "45"}, flow, "4").source());
    table.AppendColumn(calculate({1, 2}, {"60", "80", "3"}, flow).source());
    table.AppendColumn(calculate({10, 1}, {"5"}, flow).source());
    double total = 0;
    // The reference total sums the large pressure-drop row of each calculation column, 1 ..
    // calculationCount().
    for (int c = 1; c <= table.calculationCount(); ++c) {
      total += table.number(c, TableRow::DpLarge);
    }
    // Six points from 5 to 10 end at the columns' own 10 m³/h, where the curve must reproduce the
    // table.
    const CurveOutcome curve = ComputeCurve(table, MediumPanel{}, range(5, 10, 6));
    ASSERT_EQ(curve.status, CurveStatus::Drawn);
    EXPECT_DOUBLE_EQ(curve.data.points.back().flow, 10);
    // The tolerance is relative, 1e-5 of the total, so it suits bar and psi alike.
    EXPECT_NEAR(curve.data.points.back().dp, total, 1e-5 * total);
    EXPECT_EQ(curve.data.metric, metric);
  }
}

// A table holding only a vertical difference: the same pressure drop at every flow, also at no
// flow (10 m of water: 10 · 998.2 · 9.81 Pa = 0.9792342 bar, or 14.202589 psi).
TEST(ComputeCurve, VerticalDifferenceIsAFlatCurve) {
  for (const bool metric : {true, false}) {
    CalcTable table(OutputSettings{metric, 6});
    table.AppendColumn(calculate({10, 1}, {"10"}).source());
    const CurveOutcome curve = ComputeCurve(table, MediumPanel{}, range(0, 4, 5));
    ASSERT_EQ(curve.status, CurveStatus::Drawn);
    const double expected = metric ? 0.9792342 : 14.2025894;
    for (const CurvePoint& point : curve.data.points) EXPECT_NEAR(point.dp, expected, 1e-6);
    // No element with a flow velocity: no Reynolds numbers, so no transition message.
    EXPECT_TRUE(curve.messages.empty());
    // 0.979 bar stays below 1 bar, so the metric diagram uses mbar; the US one uses psi.
    EXPECT_EQ(ChooseDiagramUnits(curve.data).pressure, metric ? "mbar" : "psi");
  }
}

// 0.5 .. 2 m³/h through 100 mm: Re from 1762 to 7047.  The low end is laminar, Hagen-Poiseuille
// 32 η L w / d² = 5.67016e-6 bar.
TEST(ComputeCurve, FlowChangingFromLaminarToTurbulentIsPointedOut) {
  CalcTable table;
  table.AppendColumn(calculate({1, 1}, {"100", "10"}).source());
  // The points lie at 0.5, 1, 1.5 and 2 m³/h; with Re = 3523.36 per m³/h, the first has Re 1762
  // and the last 7047.
  const CurveOutcome curve = ComputeCurve(table, MediumPanel{}, range(0.5, 2, 4));
  ASSERT_EQ(curve.status, CurveStatus::Drawn);
  ASSERT_EQ(curve.messages.size(), 1u);
  EXPECT_EQ(curve.messages[0].text,
            "In the specified range of rate of flow the flow changes from laminar to turbulent. "
            "Errors of calcualtion are possible within this area.");
  // The message is only information: the curve is still drawn, with the laminar value at its first
  // point.
  EXPECT_EQ(curve.messages[0].icon, MessageIcon::Information);
  EXPECT_NEAR(curve.data.points[0].dp, 5.67016e-6, 1e-11);
}

TEST(ComputeCurve, LaminarOnlyElementAbandonsTheCurve) {
  CalcTable table;
  table.AppendColumn(typicalRoad().source());
  // The orifice at 50 m³/h is accepted into the table, but at 0.1 .. 1 m³/h it cannot be
  // calculated. One such element abandons the whole curve, unlike an unknown element, which is
  // only left out.
  table.AppendColumn(calculate({9, 2}, {"100", "50"}, MediumPanel{.flowText = "50"}).source());
  const CurveOutcome curve = ComputeCurve(table, MediumPanel{}, range(0.1, 1, 10));
  EXPECT_EQ(curve.status, CurveStatus::Abandoned);
  ASSERT_EQ(curve.messages.size(), 1u);
  EXPECT_EQ(curve.messages[0].text,
            "Calculating of the element \"Orifice sharp-edged:\" is not possible in the specified "
            "range of rate of flow, because the flow is laminar.\nPlease enlarge the rate of flow "
            "or reduce the diameter!");
}

TEST(ComputeCurve, UnknownElementIsLeftOutWithAMessage) {
  CalcTable table;
  table.AppendColumn(calculate({1, 1}, {"100", "10"}).source());
  table.AppendColumn(calculate({1, 1}, {"100", "10"}).source());
  table.setText(1, TableRow::Element, "Kreisrohr/1");
  const CurveOutcome curve = ComputeCurve(table, MediumPanel{}, range(1, 10, 20));
  ASSERT_EQ(curve.status, CurveStatus::Drawn);
  ASSERT_EQ(curve.messages.size(), 1u);
  EXPECT_EQ(curve.messages[0].text,
            "The element of column 1, \"Kreisrohr\", is not known to this program.\nThe column is "
            "left out of the curve.");
  // 2.64665978e-5 is the drop of one 10 m pipe at 1 m³/h from the first curve test, so column 1
  // adds nothing.
  EXPECT_NEAR(curve.data.points[0].dp, 2.64665978e-5, 1e-12);  // the one pipe of column 2
}

TEST(ComputeCurve, NegativeOrTinyPressureDropIsNotDrawn) {
  for (const bool metric : {true, false}) {
    CalcTable table(OutputSettings{metric, 3});
    // A vertical difference of -5 m gives a negative drop at every flow, so no point can be drawn.
    table.AppendColumn(calculate({10, 1}, {"-5"}).source());
    const CurveOutcome curve = ComputeCurve(table, MediumPanel{}, range(1, 10, 20));
    EXPECT_EQ(curve.status, CurveStatus::TooSmall);
    ASSERT_EQ(curve.messages.size(), 1u);
    EXPECT_EQ(curve.messages[0].text,
              std::string("In the specified range of rate of flow is the pressure drop < 0.0001 ") +
                  (metric ? "mbar" : "psi") + " or negative. So the diagramm will not calculate.");
  }
}

TEST(ComputeCurve, UnreadableMediumStopsIt) {
  CalcTable table;
  table.AppendColumn(typicalRoad().source());
  MediumPanel medium;
  medium.densityText = "heavy";
  // The medium passed in is read even though the column was calculated with water, so an
  // unreadable density abandons the curve and its message points at the density field.
  CurveOutcome curve = ComputeCurve(table, medium, range(1, 10, 20));
  EXPECT_EQ(curve.status, CurveStatus::Abandoned);
  ASSERT_EQ(curve.messages.size(), 1u);
  EXPECT_EQ(curve.messages[0].focus, Field::Density);
  // A readable but zero density is refused as well.
  medium.densityText = "0";
  curve = ComputeCurve(table, medium, range(1, 10, 20));
  EXPECT_EQ(curve.status, CurveStatus::Abandoned);
  EXPECT_NE(curve.messages.at(0).text.find("must be bigger than zero"), std::string::npos);
}

TEST(DiagramUnits, PsiInUsOutputBarFromOneBarUpElseMbar) {
  CurveData data;
  data.dpMin = 0.2;
  data.dpMax = 0.99;
  // Below 1 bar the diagram shows mbar with factor 1000; from exactly 1 bar it shows bar with
  // factor 1.
  EXPECT_EQ(ChooseDiagramUnits(data).pressure, "mbar");
  EXPECT_EQ(ChooseDiagramUnits(data).factor, 1000);
  data.dpMax = 1;
  EXPECT_EQ(ChooseDiagramUnits(data).pressure, "bar");
  EXPECT_EQ(ChooseDiagramUnits(data).factor, 1);
  data.metric = false;
  data.dpMax = 0.01;
  // US output shows psi even for a drop as small as 0.01.
  EXPECT_EQ(ChooseDiagramUnits(data).pressure, "psi");
  EXPECT_EQ(PressureAxisTitle(ChooseDiagramUnits(data)), "Pressure drop (psi)");
  data.flowUnit = "gal/min";
  EXPECT_EQ(FlowAxisTitle(data), "Rate of flow (gal/min)");
}

TEST(DiagramHeader, TheMediumAsTheMainWindowShowsIt) {
  const DiagramHeader water = MakeDiagramHeader(MediumPanel{});
  EXPECT_EQ(water.medium, "Water");
  EXPECT_EQ(water.density, "Density in kg/m³: 998.2");
  EXPECT_EQ(water.viscosity, "Abs.viscos. in 10-6 kg/ms: 1002");
  EXPECT_EQ(water.condition, "liquid");
  MediumPanel oil{.name = "Oil", .densityText = "0.9"};
  oil.densityUnit = 1;  // kg/l
  // Viscosity kind 1 makes the header read "Kin.viscos." where water read "Abs.viscos.".
  SetViscosityKind(oil, 1);
  oil.viscosityText = "46";
  oil.viscosityUnit = 3;  // cSt
  const DiagramHeader header = MakeDiagramHeader(oil);
  EXPECT_EQ(header.density, "Density in kg/l: 0.9");
  EXPECT_EQ(header.viscosity, "Kin.viscos. in cSt: 46");
}

TEST(CurveCopy, ClipboardTextAndCsv) {
  CurveData data;
  data.flowUnit = "m³/h";
  data.points = {{1, 0.5}, {1.4736842105, 0.000004}, {12000, 12}};
  const DiagramUnits mbar{"mbar", 1000};
  // Drops are scaled by the factor, so 0.5 bar is 500.000 mbar. Very small or very large numbers
  // switch to an exponent form with a leading blank: 0.000004 bar is 0.004 mbar, written "
  // 4.00E-0003", and 12000 becomes " 1.20E+0004". Tabs split the columns and rows end in CR LF.
  EXPECT_EQ(CurveClipboardText(data, mbar),
            "Rate of flow in m³/h\tPressure drop in mbar\r\n"
            "1.000\t500.000\r\n"
            "1.474\t 4.00E-0003\r\n"
            " 1.20E+0004\t 1.20E+0004\r\n");
  // The CSV writes the numbers unrounded in their shortest form, split by commas, with plain line
  // feeds.
  EXPECT_EQ(CurveCsv(data, DiagramUnits{"bar", 1}),
            "Rate of flow in m³/h,Pressure drop in bar\n"
            "1,0.5\n"
            "1.4736842105,4e-06\n"
            "12000,12\n");
}

}  // namespace
}  // namespace druck
