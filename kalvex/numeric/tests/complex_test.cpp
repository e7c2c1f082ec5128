// Complex helpers against hand-worked products and quotients.
#include "numeric/complex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using kalvex::Complex;

// Compares real and imaginary parts separately, each within EXPECT_DOUBLE_EQ's four-ulp tolerance.
void expectComplex(Complex actual, Complex expected) {
  EXPECT_DOUBLE_EQ(actual.real(), expected.real());
  EXPECT_DOUBLE_EQ(actual.imag(), expected.imag());
}

TEST(ComplexHelpers, MagnitudeAndArgument) {
  EXPECT_DOUBLE_EQ(kalvex::magnitude({3, 4}), 5);
  // On the negative real axis the argument is +pi, not -pi.
  EXPECT_DOUBLE_EQ(kalvex::argument({-1, 0}), std::numbers::pi);
  EXPECT_DOUBLE_EQ(kalvex::argument({0, -1}), -std::numbers::pi / 2);
}

TEST(ComplexHelpers, ProductQuotientAndReciprocal) {
  // (1 + 2j)(3 + 4j) = 3 + 4j + 6j - 8 = -5 + 10j, and back again by division.
  expectComplex(kalvex::product({1, 2}, {3, 4}), {-5, 10});
  expectComplex(kalvex::quotient({-5, 10}, {3, 4}), {1, 2});
  // 1/(2j) = -j/2, so the real part stays 0 and the imaginary part is -0.5.
  expectComplex(kalvex::reciprocal({0, 2}), {0, -0.5});
  expectComplex(kalvex::reciprocal({4, 0}), {0.25, 0});
  // A zero divisor yields a non-finite part instead of an exception.
  EXPECT_FALSE(std::isfinite(kalvex::reciprocal({0, 0}).real()));
}

}  // namespace
