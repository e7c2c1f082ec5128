// The correlations against the documented edge cases and values worked out by hand (Python,
// evaluating each published formula on its own).
#include "engine/correlations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace druck {
namespace {

// One named case: the formula is wrapped in a callable so that it runs inside the loop, and a
// failing value is reported under its own label.
struct ValueCase {
  const char* what;
  std::function<double()> compute;
  double expected;
};

// Each case passes within 1e-12 relative to its expected value, or 1e-12 absolute when that value
// is below 1 in size, so an expected 251 allows 2.51e-10 while 0.07 allows 1e-12.
void expectAll(std::initializer_list<ValueCase> cases) {
  for (const ValueCase& c : cases) {
    EXPECT_NEAR(c.compute(), c.expected, 1e-12 * std::max(1.0, std::fabs(c.expected))) << c.what;
  }
}

// The first two arguments are values and the third and fourth their places; 20 lies halfway
// between 30 and 10, so the result lies halfway between 0.4 and 0.1.
TEST(Interpolate, OneSegment) {
  EXPECT_DOUBLE_EQ(Interpolate(0.4, 0.1, 30, 10, 20), 0.25);
  // At the second place exactly, the second value comes back unchanged.
  EXPECT_DOUBLE_EQ(Interpolate(0.4, 0.1, 30, 10, 10), 0.1);
}

// A table gives 0 outside its first and last point and interpolates linearly in between.
TEST(TableValue, EndsAndOutside) {
  const TablePoint points[] = {{1, 10}, {2, 20}, {4, 0}};
  EXPECT_DOUBLE_EQ(TableValue(points, 1), 10);
  EXPECT_DOUBLE_EQ(TableValue(points, 1.5), 15);
  // 3 lies halfway between the points at 2 and 4, so 20 falls halfway to 0.
  EXPECT_DOUBLE_EQ(TableValue(points, 3), 10);
  EXPECT_DOUBLE_EQ(TableValue(points, 4), 0);
  EXPECT_DOUBLE_EQ(TableValue(points, 0.99), 0);
  EXPECT_DOUBLE_EQ(TableValue(points, 4.01), 0);
  // A ratio that rounding leaves a few units beside an end still finds the end's value.
  EXPECT_DOUBLE_EQ(TableValue(points, 0.9999999999999999), 10);
}

TEST(Correlations, LaminarFrictionNumbers) {
  expectAll({
      {"rectangle r = 0.5", [] { return LaminarRectangle(50, 100, 1000); }, 0.06208},
      {"rectangle sides swapped", [] { return LaminarRectangle(100, 50, 1000); }, 0.06208},
      {"rectangle square", [] { return LaminarRectangle(100, 100, 1000); }, 0.88 * 0.064},
      {"rectangle r = 0.25", [] { return LaminarRectangle(25, 100, 64); }, 1.15},
      {"ring s = 2", [] { return LaminarRing(50, 100, 1000); }, 0.0952},
      {"ring s = 100", [] { return LaminarRing(1, 100, 64); }, 1.25},
      {"ring s = 200", [] { return LaminarRing(0.5, 100, 64); }, 0},
  });
}

// The cases at R/D 10.5, 91 degrees and cast iron 20 lie outside their tables and give 0. The inch
// case keeps R/D at 76.2 / 7.62 = 10, and the value for 50 degrees is interpolated a third of the
// way from 45 towards 60.
TEST(Correlations, Bends) {
  expectAll({
      {"circular smooth R/D 1", [] { return CircularBend(90, 100, 100, false); }, 0.21},
      {"circular rough R/D 1", [] { return CircularBend(90, 100, 100, true); }, 0.51},
      {"circular R/D 10", [] { return CircularBend(90, 1000, 100, false); }, 0.11},
      {"circular R/D 10.5", [] { return CircularBend(90, 1050, 100, false); }, 0},
      {"circular 45 deg R/D 3", [] { return CircularBend(45, 300, 100, false); }, 0.55 * 0.125},
      {"circular R/D 10 from inches", [] { return CircularBend(90, 76.2, 0.3 * 25.4, false); },
       0.11},
      {"rectangular H/B 0.5", [] { return RectangularBend(100, 90, 200, 50, 100, false); }, 0.07},
      {"rectangular H/B 4", [] { return RectangularBend(100, 90, 200, 200, 50, false); }, 0.28},
      {"segments 90", [] { return BendOfSegments(90); }, 0.25},
      {"segments 91", [] { return BendOfSegments(91); }, 0},
      {"segments 50", [] { return BendOfSegments(50); }, 0.15 + 5 * 0.05 / 15},
      {"cast iron 20", [] { return CastIronBend(20); }, 0},
      {"cast iron 50", [] { return CastIronBend(50); }, 1.3},
      {"cast iron 150", [] { return CastIronBend(150); }, 1.65},
      {"cast iron 800", [] { return CastIronBend(800); }, 2.2},
      {"miter c = 1.0025", [] { return MiterBend(1e5, 0.0005, 100, 90); }, 1.36600400016139},
      {"miter Re <= 40000", [] { return MiterBend(3e4, 0.0005, 100, 90); }, 1.5706061069340453},
      {"miter rough c = 1.5", [] { return MiterBend(1e5, 0.5, 100, 45); }, 0.48563373086256334},
  });
}

// The expected values are full-precision results of each formula, so these cases pin the
// arithmetic as well as the formula.
TEST(Correlations, ChangesOfSection) {
  expectAll({
      {"sudden contraction", [] { return SuddenContraction(50, 100); }, 0.4029637244338282},
      {"diffuser", [] { return Diffuser(0.02, 10, 100, 50); }, 0.22055482520825814},
      {"confuser", [] { return Confuser(0.02, 10, 50, 100); }, 0.04084108562048151},
  });
}

// The 45 degree dividing branch matches the ζ that the branch test in the calculation tests
// expects for q = 0.4.
TEST(Correlations, Branchings) {
  expectAll({
      {"dividing passage 0", [] { return DividingPassage(0); }, 0.03},
      {"dividing passage 0.5", [] { return DividingPassage(0.5); }, 0.045},
      {"dividing passage 1", [] { return DividingPassage(1); }, 0.35},
      {"dividing branch", [] { return DividingBranch(45, 0, 0.25, 0.4); }, 1.5389789309126896},
      {"dividing branch 90", [] { return DividingBranch(90, 0.1, 1, 0.5); }, 0.7411546257938635},
      {"combining passage", [] { return CombiningPassage(45, 0, 0.25, 0.4); }, -0.1575283107342127},
      {"combining branch", [] { return CombiningBranch(45, 0, 0.25, 0.4); }, 1.9971532470182745},
  });
}

// Area ratios come from squared diameter ratios: 7.745966692414834 / 10 squared is 0.6, and
// sqrt(0.61)·100 / 100 squared is 0.61, which lies beyond the Venturi table and gives 0. The
// nozzle diameter squares to about 0.7, a few units off, and must still find that table point.
TEST(Correlations, FittingTables) {
  expectAll({
      {"Y straight 45", [] { return YPipeStraight(45); }, 0.7},
      {"Y straight 20", [] { return YPipeStraight(20); }, 0.2},
      {"Y bent R/D 1", [] { return YPipeBent(100, 100); }, 0.4},
      {"Y bent R/D 0.4", [] { return YPipeBent(40, 100); }, 0},
      {"U-bend L/D 1", [] { return UBend(100, 100); }, 0.27},
      {"U-bend L/D 3", [] { return UBend(300, 100); }, 0.21},
      {"gate H/D 1", [] { return GateValve(100, 100); }, 0},
      {"gate H/D 0.125", [] { return GateValve(12.5, 100); }, 97.8},
      {"gate H/D 0.25", [] { return GateValve(25, 100); }, 22.5},
      {"cock 30", [] { return Cock(30); }, 6.15},
      {"cock 55", [] { return Cock(55); }, 0},
      {"swing valve 70", [] { return SwingValve(70); }, 251},
      {"swing valve 65", [] { return SwingValve(65); }, 184.5},
      {"swing check 20", [] { return SwingCheckValve(20); }, 2.2},
      {"swing check 25", [] { return SwingCheckValve(25); }, 2.2},
      {"swing check 199", [] { return SwingCheckValve(199); }, 1.202},
      {"swing check 200", [] { return SwingCheckValve(200); }, 1.0},
      {"nozzle n 0.25", [] { return Nozzle(50, 100); }, 11.5},
      {"nozzle n 0.7 by rounding", [] { return Nozzle(83.66600265340756, 100); }, 0.2},
      {"venturi 15 n 0.6", [] { return Venturi(7.745966692414834, 10, 0); }, 0.15},
      {"venturi 30 n 0.6", [] { return Venturi(7.745966692414834, 10, 1); }, 0.2},
      {"venturi n 0.61", [] { return Venturi(std::sqrt(0.61) * 100, 100, 0); }, 0},
      {"venturi 30 n 0.25", [] { return Venturi(50, 100, 1); }, 3.4},
  });
}

// The thick orifice at Re 2000 and at Re 10⁴ differs only slightly, so these cases check that each
// Reynolds number takes its own path.
TEST(Correlations, Orifices) {
  expectAll({
      {"sharp", [] { return SharpOrifice(50, 100); }, 30.67823351108971},
      {"standard Re 1e5", [] { return StandardOrifice(1e5, 50, 100); }, 29.983168746764328},
      {"standard Re 1e6", [] { return StandardOrifice(1e6, 70, 100); }, 4.50868998042601},
      {"thick turbulent", [] { return ThickOrifice(1e4, 10, 50, 100); }, 28.160736812792155},
      {"thick laminar", [] { return ThickOrifice(2000, 10, 50, 100); }, 28.15156033204289},
  });
}

}  // namespace
}  // namespace druck
