// Complex arithmetic for frequency responses: magnitude, argument, product, quotient, reciprocal.
#pragma once

#include <complex>

namespace kalvex {

using Complex = std::complex<double>;

// |z|, the hypotenuse of its parts.
double magnitude(Complex z);

// The angle of z in radians, atan2(im, re), in -pi..pi.
double argument(Complex z);

// a * b.
Complex product(Complex a, Complex b);

// a / b = ((a.re b.re + a.im b.im) / |b|^2, (a.im b.re - a.re b.im) / |b|^2); a zero b gives
// non-finite parts, which the caller must check.
Complex quotient(Complex a, Complex b);

// 1 / z.
Complex reciprocal(Complex z);

}  // namespace kalvex
