// Cholesky factorization and solution, Gauss-Jordan reduction of constraints, rotation helpers.
#include "solver/dense_solvers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace mobrik {
namespace {

TMatrix MakeMatrix(const std::vector<std::vector<double>>& rows) {
  TMatrix m(int(rows.size()), int(rows.empty() ? 0 : rows[0].size()));
  for (int i = 0; i < m.Rows(); ++i) {
    for (int j = 0; j < m.Cols(); ++j) m(i, j) = rows[i][j];
  }
  return m;
}

TEST(Cholesky, FactorsTwoByTwoByHand) {
  // [[4, 2], [2, 3]] = L L^T with L = [[2, 0], [1, sqrt 2]] (2*2 = 4, 1*2 = 2, 1 + 2 = 3).
  TMatrix a = MakeMatrix({{4, 2}, {2, 3}});
  ASSERT_EQ(CholeskyFactor(a, 2), kCholeskyOk);
  EXPECT_DOUBLE_EQ(a(0, 0), 2.0);
  EXPECT_DOUBLE_EQ(a(1, 0), 1.0);
  EXPECT_DOUBLE_EQ(a(1, 1), std::sqrt(2.0));
}

TEST(Cholesky, ZeroRowIsSingularAndNothingIsSolved) {
  TMatrix a = MakeMatrix({{4, 0, 0}, {0, 0, 0}, {1, 0, 2}});
  TMatrix factor = a;
  EXPECT_EQ(CholeskyFactor(factor, 3), kCholeskySingular);
  EXPECT_EQ(factor(1, 1), 0.0);
  EXPECT_EQ(factor(2, 1), 0.0);
  EXPECT_DOUBLE_EQ(factor(2, 2), std::sqrt(2.0 - 0.5 * 0.5));  // the rows after it go on

  std::vector<double> b{1, 2, 3};
  EXPECT_EQ(CholeskySolve(a, 3, {b}), kCholeskySingular);
  EXPECT_EQ(b, (std::vector<double>{1, 2, 3}));
}

TEST(Cholesky, NearlyDependentRowIsSingular) {
  // The second row repeats the first up to 1e-14 of its diagonal.
  TMatrix a = MakeMatrix({{2, 2}, {2, 2 + 2e-14}});
  EXPECT_EQ(CholeskyFactor(a, 2), kCholeskySingular);
}

TEST(Cholesky, SolvesSeveralRightHandSidesOfASparseTreeMatrix) {
  // An arrow-shaped matrix with zeros, as the mass matrix of two branches on one root joint.
  // The right-hand sides are A x for x = (1, -2, 3, 0.5) and x = (0, 1, 0, -1).
  TMatrix a = MakeMatrix({{10, 2, 0, 1}, {2, 5, 0, 0}, {0, 0, 4, 1}, {1, 0, 1, 3}});
  const std::vector<double> x1{1, -2, 3, 0.5}, x2{0, 1, 0, -1};
  auto product = [&](const std::vector<double>& x) {
    std::vector<double> b(4, 0.0);
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) b[i] += a(std::max(i, j), std::min(i, j)) * x[j];
    }
    return b;
  };
  std::vector<double> b1 = product(x1), b2 = product(x2);
  ASSERT_EQ(CholeskySolve(a, 4, {b1, b2}), kCholeskyOk);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(b1[i], x1[i], 1e-14);
    EXPECT_NEAR(b2[i], x2[i], 1e-14);
  }
}

TEST(Cholesky, LightSmallBodyIsNotSingular) {
  // A free brick of mass 1e-5 kg with sides 1e-4 m: m (a^2 + b^2) / 12 = 1.67e-14 kg m^2.
  // Its mass matrix diag(m, m, I) is regular; an absolute pivot bound of 1e-12 called it singular.
  const double m = 1e-5, inertia = m * (1e-8 + 1e-8) / 12;
  TMatrix a = MakeMatrix({{m, 0, 0}, {0, m, 0}, {0, 0, inertia}});
  std::vector<double> force{0, -9.81 * m, 1e-15};
  ASSERT_EQ(CholeskySolve(a, 3, {force}), kCholeskyOk);
  EXPECT_NEAR(force[1], -9.81, 1e-12);
  EXPECT_NEAR(force[2], 1e-15 / inertia, 1e-9);
}

TEST(Cholesky, SubstitutionStopsAtZeroDiagonal) {
  TMatrix l = MakeMatrix({{1, 0}, {0.5, 1e-21}});
  std::vector<double> b{1, 1};
  EXPECT_EQ(CholeskySubstitute(l, 2, {b}), kCholeskyZeroDiagonal);
}

TEST(ReduceConstraints, ProportionalRowIsRedundantAndMovedToTheEnd) {
  // x = (1, 0, 3) satisfies all three rows; the second row is twice the first.
  TMatrix a = MakeMatrix({{1, 2, 0}, {2, 4, 0}, {0, 1, 1}});
  std::vector<double> b{1, 2, 3};
  std::vector<int> pivotRow;
  const std::vector<char> excluded(3, 0);
  ASSERT_EQ(ReduceConstraints(a, 3, 3, {b}, excluded, pivotRow), 1);
  // Row 0 picks column 1 (|2| is largest), row 1 (the former third row) then column 2.
  EXPECT_EQ(pivotRow, (std::vector<int>{-1, 0, 1}));
  const std::vector<double> x{1, 0, 3};
  for (int r = 0; r < 2; ++r) {
    EXPECT_NEAR(a(r, 0) * x[0] + a(r, 1) * x[1] + a(r, 2) * x[2], b[r], 1e-15) << r;
  }
  // Each kept row has a unit entry in its own pivot column and none in the other's.
  EXPECT_EQ(a(0, 1), 1.0);
  EXPECT_EQ(a(0, 2), 0.0);
  EXPECT_EQ(a(1, 1), 0.0);
  EXPECT_EQ(a(1, 2), 1.0);
  // The redundant row, eliminated to nothing, sits last with its consistent right-hand side.
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(a(2, c), 0.0, 1e-15);
  EXPECT_NEAR(b[2], 0.0, 1e-15);
}

TEST(ReduceConstraints, ExcludedColumnIsNeverThePivot) {
  TMatrix a = MakeMatrix({{5, 1, -1}, {1, 0, 0}});
  std::vector<double> b{2, 1}, bv{4, 0};
  std::vector<int> pivotRow;
  const std::vector<char> excluded{1, 0, 0};
  // Row 0: the excluded 5 is passed over; 1 and -1 tie, the first wins.  Row 1 has only an
  // excluded entry left and is redundant.
  ASSERT_EQ(ReduceConstraints(a, 2, 3, {b, bv}, excluded, pivotRow), 1);
  EXPECT_EQ(pivotRow, (std::vector<int>{-1, 0, -1}));
  EXPECT_EQ(a(0, 0), 5.0);
  EXPECT_EQ(b[0], 2.0);
  EXPECT_EQ(bv[0], 4.0);
}

TEST(ReduceConstraints, GaussJordanClearsEarlierRowsAndScalesBothRightHandSides) {
  // 2 x + y = 4, x + 3 y = 7: x = 1, y = 2.  Velocity sides 3, 4: x = 1, y = 1.
  TMatrix a = MakeMatrix({{2, 1}, {1, 3}});
  std::vector<double> bq{4, 7}, bv{3, 4};
  std::vector<int> pivotRow;
  ASSERT_EQ(ReduceConstraints(a, 2, 2, {bq, bv}, {}, pivotRow), 0);
  EXPECT_EQ(pivotRow, (std::vector<int>{0, 1}));
  EXPECT_NEAR(a(0, 1), 0.0, 1e-15);
  EXPECT_NEAR(bq[0], 1.0, 1e-15);
  EXPECT_NEAR(bq[1], 2.0, 1e-15);
  EXPECT_NEAR(bv[0], 1.0, 1e-15);
  EXPECT_NEAR(bv[1], 1.0, 1e-15);
}

TEST(Rotation, QuarterTurnAboutTheNormalTakesTheFirstPlaneAxisToTheSecond) {
  // Angles count counter-clockwise in the (y, z) plane: a body at 90 degrees has its own first
  // axis along the global second axis, its second axis along minus the first.
  const TMatrix3 r = RotationMatrix({1, 0, 0}, std::numbers::pi / 2);
  const TVector3 first = Multiply(r, {0, 1, 0}), second = Multiply(r, {0, 0, 1});
  EXPECT_NEAR(first[1], 0.0, 1e-15);
  EXPECT_NEAR(first[2], 1.0, 1e-15);
  EXPECT_NEAR(second[1], -1.0, 1e-15);
  EXPECT_NEAR(second[2], 0.0, 1e-15);
}

TEST(Rotation, GeneralAxisTurnsPerpendicularVectorsByTheAngle) {
  // For a unit axis u and v perpendicular to it: R v = cos(t) v + sin(t) u x v, and R u = u.
  const TVector3 axis{1, 2, 2};  // length 3
  const TVector3 u{1.0 / 3, 2.0 / 3, 2.0 / 3}, v{0, 1 / std::sqrt(2.0), -1 / std::sqrt(2.0)};
  const double angle = 0.7;
  const TMatrix3 r = RotationMatrix(axis, angle);
  const TVector3 turned = Multiply(r, v), w = Cross(u, v), fixed = Multiply(r, u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(turned[i], std::cos(angle) * v[i] + std::sin(angle) * w[i], 1e-15);
    EXPECT_NEAR(fixed[i], u[i], 1e-15);
  }
  // The transpose undoes the turn; two turns about one axis add up.
  const TVector3 back = MultiplyTransposed(r, turned);
  const TMatrix3 twice = MatrixProduct(r, r), direct = RotationMatrix(axis, 2 * angle);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], v[i], 1e-15);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(twice[i], direct[i], 1e-15);
}

TEST(Rotation, TinyAxisGivesTheIdentity) {
  EXPECT_EQ(RotationMatrix({1e-13, 0, 0}, 1.0), (TMatrix3{1, 0, 0, 0, 1, 0, 0, 0, 1}));
}

TEST(Rotation, CrossProductIsRightHanded) {
  EXPECT_EQ(Cross({1, 0, 0}, {0, 1, 0}), (TVector3{0, 0, 1}));
  // In the plane: (w, 0, 0) x (0, ry, rz) = (0, -w rz, w ry).
  EXPECT_EQ(Cross({2, 0, 0}, {0, 3, 5}), (TVector3{0, -10, 6}));
}

}  // namespace
}  // namespace mobrik
