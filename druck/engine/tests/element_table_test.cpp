// Every element of the catalogue calculated once with representative inputs (and the laminar
// rules of the straight pipes), its ζ and pressure drop compared with values worked out apart
// from the program: element_table_reference.py beside this file (Python 3 with numpy and scipy,
// run as /usr/bin/python3 element_table_reference.py) computes them in SI units from the formulas
// of the elements (continuity, Reynolds number, the friction equation solved by scipy's brentq,
// the tables interpolated by numpy) and printed the rows below.  A change that moves one
// element's result shows here.
#include "engine/calculation.h"
#include "engine/catalogue.h"
#include "engine/element_inputs.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

namespace druck {
namespace {

struct ElementRow {
  ElementKind kind;
  std::array<double, 4> v;  // V1..V4 in internal units
  double flowM3h;
  double branchFlowM3h;
  int option;
  double roughnessMm;
  // Expected, from the script:
  double zeta;
  double dpBar;
  double zetaBranch;
  double dpBranchMbar;
};

// Water at 998.2 kg/m³ and 1002 · 10⁻⁶ kg/(m·s).
const ElementRow kRows[] = {
    // 1.1 circular
    {{1, 1},
     {100.0, 10.0, 0.0, 0.0},
     20,
     0.0,
     0,
     0.1,
     2.298977765939824,
     0.005741132472723406,
     0.0,
     0.0},
    // 1.2 rectangular 100 x 50
    {{1, 2},
     {100.0, 50.0, 10.0, 0.0},
     20,
     0.0,
     0,
     0.1,
     3.6473570674334397,
     0.022474023609333694,
     0.0,
     0.0},
    // 1.3 ring 100/50
    {{1, 3},
     {100.0, 50.0, 10.0, 0.0},
     20,
     0.0,
     0,
     0.1,
     5.329944167059036,
     0.023662625470544353,
     0.0,
     0.0},
    // 1.4 channel 1000 x 500
    {{1, 4},
     {1000.0, 500.0, 10.0, 0.0},
     1000,
     0.0,
     0,
     0.1,
     0.23182404495675796,
     0.00035710920011703057,
     0.0,
     0.0},
    // 1.5 other form A 0.01 m², U 0.4 m
    {{1, 5},
     {0.01, 0.4, 10.0, 0.0},
     50,
     0.0,
     0,
     0.1,
     2.154927739252302,
     0.020746999125401695,
     0.0,
     0.0},
    // 1.1 laminar: λ = 64/Re
    {{1, 1},
     {100.0, 10.0, 0.0, 0.0},
     0.5,
     0.0,
     0,
     0.1,
     3.6328921723194876,
     5.670160105887258e-06,
     0.0,
     0.0},
    // 1.2 laminar: φ(0.5) = 0.97
    {{1, 2}, {100.0, 50.0, 10.0, 0.0}, 0.2, 0.0, 0, 0.1, 0.0, 7.77552e-06, 0.0, 0.0},
    // 1.3 laminar: φ(D/Di = 2)
    {{1, 3}, {100.0, 50.0, 10.0, 0.0}, 0.2, 0.0, 0, 0.1, 0.0, 1.7993308069348896e-05, 0.0, 0.0},
    // 1.4 laminar: φ(0.25)
    {{1, 4}, {200.0, 50.0, 10.0, 0.0}, 0.3, 0.0, 0, 0.1, 0.0, 4.80125e-06, 0.0, 0.0},
    // 2.1 crushed entrance
    {{2, 1}, {100.0, 0.0, 0.0, 0.0}, 20, 0.0, 1, 0.0, 0.25, 0.0006243136142702567, 0.0, 0.0},
    // 2.2 rounded entrance
    {{2, 2}, {100.0, 0.0, 0.0, 0.0}, 20, 0.0, 0, 0.0, 0.05, 0.00012486272285405133, 0.0, 0.0},
    // 2.3 entrance at 35 degrees
    {{2, 3},
     {100.0, 35.0, 0.0, 0.0},
     20,
     0.0,
     0,
     0.0,
     0.8799476276192644,
     0.0021974531350700834,
     0.0,
     0.0},
    // 2.4 sharp-edged inward projecting
    {{2, 4}, {100.0, 0.0, 0.0, 0.0}, 20, 0.0, 0, 0.0, 3.0, 0.00749176337124308, 0.0, 0.0},
    // 3.1 sudden enlargement 50 -> 100: Borda-Carnot ζ = 9 on w2
    {{3, 1}, {50.0, 100.0, 0.0, 0.0}, 20, 0.0, 0, 0.0, 9.0, -0.014983526742486153, 0.0, 0.0},
    // 3.2 gradual enlargement 50 -> 80, 10 degrees
    {{3, 2},
     {50.0, 80.0, 10.0, 0.0},
     20,
     0.0,
     0,
     0.1,
     0.15162062123424458,
     -0.027801094319336667,
     0.0,
     0.0},
    // 3.3 sudden contraction 100 -> 60
    {{3, 3},
     {100.0, 60.0, 0.0, 0.0},
     20,
     0.0,
     0,
     0.0,
     0.35777087639996635,
     0.0236655493452695,
     0.0,
     0.0},
    // 3.4 gradual contraction 100 -> 60, 20 degrees
    {{3, 4},
     {100.0, 60.0, 20.0, 0.0},
     20,
     0.0,
     0,
     0.1,
     0.06506858802379614,
     0.01802548688967377,
     0.0,
     0.0},
    // 4.1 rough circular bend R/D 2.5, 75 degrees
    {{4, 1},
     {100.0, 250.0, 75.0, 0.0},
     20,
     0.0,
     1,
     0.0,
     0.24012499999999998,
     0.0005996532265065814,
     0.0,
     0.0},
    // 4.2 bend of segments, 50 degrees
    {{4, 2},
     {100.0, 50.0, 0.0, 0.0},
     20,
     0.0,
     0,
     0.0,
     0.16666666666666666,
     0.00041620907618017107,
     0.0,
     0.0},
    // 4.3 cast-iron bend D 250
    {{4, 3},
     {250.0, 0.0, 0.0, 0.0},
     60,
     0.0,
     0,
     0.0,
     1.9500000000000002,
     0.0011219664824773637,
     0.0,
     0.0},
    // 4.4 smooth rectangular bend R 150, 60 degrees
    {{4, 4},
     {100.0, 50.0, 150.0, 60.0},
     20,
     0.0,
     0,
     0.0,
     0.0476875,
     0.0002938374228395062,
     0.0,
     0.0},
    // 4.5 circular miter bend 45 degrees, k 0.05
    {{4, 5},
     {100.0, 45.0, 0.0, 0.0},
     50,
     0.0,
     0,
     0.05,
     0.37853684408165095,
     0.005908142631576801,
     0.0,
     0.0},
    // 4.6 rectangular miter bend 30 degrees, k 0.05
    {{4, 6},
     {100.0, 50.0, 30.0, 0.0},
     30,
     0.0,
     0,
     0.05,
     0.21342530993434658,
     0.0029589047830064544,
     0.0,
     0.0},
    // 5.1 tee
    {{5, 1}, {100.0, 0.0, 0.0, 0.0}, 20, 0.0, 0, 0.0, 1.3, 0.0032464307942053345, 0.0, 0.0},
    // 5.2 tee
    {{5, 2}, {100.0, 0.0, 0.0, 0.0}, 20, 0.0, 0, 0.0, 5.0, 0.012486272285405131, 0.0, 0.0},
    // 5.3 tee
    {{5, 3}, {100.0, 0.0, 0.0, 0.0}, 20, 0.0, 0, 0.0, 0.7, 0.0017480781199567185, 0.0, 0.0},
    // 5.4 tee
    {{5, 4}, {100.0, 0.0, 0.0, 0.0}, 20, 0.0, 0, 0.0, 0.9, 0.0022475290113729237, 0.0, 0.0},
    // 5.5 dividing: 6 of 20 m³/h into D2 50, R 10, 60 degrees
    {{5, 5},
     {100.0, 50.0, 10.0, 60.0},
     20,
     6,
     0,
     0.0,
     0.004200000000000002,
     1.0488468719740316e-05,
     0.9811637059864624,
     2.450215437900831},
    // 5.6 combining: 6 of 20 m³/h from D2 50, R 10, 60 degrees
    {{5, 6},
     {100.0, 50.0, 10.0, 60.0},
     20,
     6,
     0,
     0.0,
     0.20051049894151535,
     0.0005007257371732396,
     1.0521604989415154,
     2.627512495546296},
    // 5.7 Y-pipe straight, 40 degrees
    {{5, 7},
     {100.0, 40.0, 0.0, 0.0},
     20,
     0.0,
     0,
     0.0,
     0.5666666666666667,
     0.0014151108590125816,
     0.0,
     0.0},
    // 5.8 Y-pipe bent, R/D 1.2
    {{5, 8}, {100.0, 120.0, 0.0, 0.0}, 20, 0.0, 0, 0.0, 0.34, 0.0008490665154075491, 0.0, 0.0},
    // 6.1 compensator of 4 ridges
    {{6, 1}, {100.0, 4.0, 0.0, 0.0}, 20, 0.0, 0, 0.0, 0.8, 0.0019978035656648212, 0.0, 0.0},
    // 6.2 corrugated lyra bend
    {{6, 2}, {100.0, 0.0, 0.0, 0.0}, 20, 0.0, 1, 0.0, 1.4, 0.003496156239913437, 0.0, 0.0},
    // 6.3 U-bend, L/D 1.5
    {{6, 3}, {100.0, 150.0, 0.0, 0.0}, 20, 0.0, 0, 0.0, 0.24, 0.0005993410696994464, 0.0, 0.0},
    // 7.1 forged globe valve
    {{7, 1}, {100.0, 0.0, 0.0, 0.0}, 20, 0.0, 0, 0.0, 6.5, 0.016232153971026675, 0.0, 0.0},
    // 7.2 globe valve Y-pattern
    {{7, 2}, {100.0, 0.0, 0.0, 0.0}, 20, 0.0, 0, 0.0, 2.0, 0.004994508914162053, 0.0, 0.0},
    // 7.3 angle valve
    {{7, 3}, {100.0, 0.0, 0.0, 0.0}, 20, 0.0, 0, 0.0, 3.0, 0.00749176337124308, 0.0, 0.0},
    // 7.4 gate valve, H/D 0.35
    {{7, 4},
     {100.0, 35.0, 0.0, 0.0},
     20,
     0.0,
     0,
     0.0,
     7.300000000000001,
     0.0182299575366915,
     0.0,
     0.0},
    // 7.5 cock at 25 degrees
    {{7, 5}, {100.0, 25.0, 0.0, 0.0}, 20, 0.0, 0, 0.0, 3.995, 0.009976531556038701, 0.0, 0.0},
    // 7.6 swing valve at 45 degrees
    {{7, 6},
     {100.0, 45.0, 0.0, 0.0},
     20,
     0.0,
     0,
     0.0,
     21.700000000000003,
     0.05419042171865828,
     0.0,
     0.0},
    // 8.1 check valve globe lift
    {{8, 1}, {100.0, 0.0, 0.0, 0.0}, 20, 0.0, 0, 0.0, 5.5, 0.013734899513945645, 0.0, 0.0},
    // 8.2 check valve Y-pattern
    {{8, 2}, {100.0, 0.0, 0.0, 0.0}, 20, 0.0, 0, 0.0, 2.5, 0.006243136142702566, 0.0, 0.0},
    // 8.3 swing check valve D 120
    {{8, 3}, {120.0, 0.0, 0.0, 0.0}, 20, 0.0, 0, 0.0, 1.42, 0.0017101183106939901, 0.0, 0.0},
    // 9.1 standard orifice D2 60
    {{9, 1},
     {100.0, 60.0, 0.0, 0.0},
     20,
     0.0,
     0,
     0.0,
     11.34765311162742,
     0.028337977310420953,
     0.0,
     0.0},
    // 9.2 sharp-edged orifice D2 50
    {{9, 2},
     {100.0, 50.0, 0.0, 0.0},
     50,
     0.0,
     0,
     0.0,
     30.67823351108971,
     0.478820971068383,
     0.0,
     0.0},
    // 9.3 thick-edged orifice D2 50, L 30
    {{9, 3},
     {100.0, 50.0, 30.0, 0.0},
     20,
     0.0,
     0,
     0.0,
     23.488737666136906,
     0.05865735482796738,
     0.0,
     0.0},
    // 9.4 nozzle D2 60
    {{9, 4},
     {100.0, 60.0, 0.0, 0.0},
     20,
     0.0,
     0,
     0.0,
     3.2000000000000006,
     0.007991214262659285,
     0.0,
     0.0},
    // 9.5 venturi tube D2 60, 30 degrees
    {{9, 5},
     {100.0, 60.0, 0.0, 0.0},
     20,
     0.0,
     1,
     0.0,
     1.2000000000000002,
     0.002996705348497232,
     0.0,
     0.0},
    // 10.1 vertical difference of 12 m: ρ·g·H
    {{10, 1}, {12.0, 0.0, 0.0, 0.0}, 20, 0.0, 0, 0.0, 0.0, 1.1750810400000002, 0.0, 0.0},
    // 10.2 known resistance coefficient 3.5
    {{10, 2}, {100.0, 3.5, 0.0, 0.0}, 20, 0.0, 0, 0.0, 3.5, 0.008740390599783593, 0.0, 0.0},
};

std::string name(ElementKind kind) {
  return std::to_string(kind.group) + "." + std::to_string(kind.element);
}

// The program stops its friction iteration at a change of λ below 1e-8, which leaves λ within a
// relative 1e-13 of the script's root here; everything else agrees to rounding.
constexpr double kTolerance = 1e-12;

void expectClose(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, kTolerance * std::fabs(expected)) << what;
}

TEST(ElementTable, EveryElementAgainstItsFormula) {
  for (const ElementRow& row : kRows) {
    SCOPED_TRACE("element " + name(row.kind) + " at " + std::to_string(row.flowM3h) + " m³/h");
    // The inputs are ones the element accepts.
    Messages checks;
    EXPECT_TRUE(CheckElementInputs(row.kind, ElementValues{row.v, 1}, checks));

    CalcRequest request;
    request.mediumName = "Water";
    request.flowM3h = row.flowM3h;
    request.branchFlowM3h = row.branchFlowM3h;
    request.densityKgM3 = 998.2;
    request.viscosityMicroPaS = 1002;
    request.element = row.kind;
    request.v = row.v;
    request.option = row.option;
    FixedRoughness roughness(row.roughnessMm);
    const CalcOutcome out = Calculate(request, roughness);

    EXPECT_EQ(out.status, CalcStatus::Added);
    EXPECT_TRUE(out.messages.empty());
    expectClose(out.result.zeta, row.zeta, "zeta");
    expectClose(out.result.dpBar, row.dpBar, "dp");
    expectClose(out.result.zetaBranch, row.zetaBranch, "zeta of the branch");
    expectClose(out.result.dpBranchMbar, row.dpBranchMbar, "dp of the branch");
  }
}

TEST(ElementTable, HasARowForEveryElement) {
  std::set<ElementKind> calculated;
  for (const ElementRow& row : kRows) calculated.insert(row.kind);
  for (const ElementSpec& element : Catalogue()) {
    EXPECT_TRUE(calculated.contains(element.kind)) << name(element.kind) << " " << element.name;
  }
}

}  // namespace
}  // namespace druck
