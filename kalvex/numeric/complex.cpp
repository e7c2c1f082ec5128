// Complex arithmetic for frequency responses.
#include "numeric/complex.h"

#include <cmath>

namespace kalvex {

// hypot does not square the parts directly, so large or tiny parts neither overflow nor vanish.
double magnitude(Complex z) { return std::hypot(z.real(), z.imag()); }

double argument(Complex z) { return std::atan2(z.imag(), z.real()); }

Complex product(Complex a, Complex b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

// Multiplies by b's conjugate and divides by |b|^2. For 1 / 2i: squared = 4, real = 0 / 4 = 0,
// imag = (0 - 1 * 2) / 4 = -0.5.
Complex quotient(Complex a, Complex b) {
  const double squared = b.real() * b.real() + b.imag() * b.imag();
  return {(a.real() * b.real() + a.imag() * b.imag()) / squared,
          (a.imag() * b.real() - a.real() * b.imag()) / squared};
}

Complex reciprocal(Complex z) { return quotient({1.0, 0.0}, z); }

}  // namespace kalvex
