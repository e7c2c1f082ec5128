// The circuit setups.  Each formula is evaluated in double from the stored 32-bit values and the
// result stored as a 32-bit float ("stored" below): later formulas see only the stored values.
// The target is built with floating-point contraction off, so no step is fused with the next.
#include "circuits/circuit_setups.h"

namespace voltari {
namespace {

// Rounds each double result to 32 bits, so the next formula reads the rounded value rather than
// the exact one.
float stored(double value) { return static_cast<float>(value); }

}  // namespace

// Each position takes a uniform index from 0 to size − 1 of its list, in the order R1 to R4. A
// scripted source therefore feeds its values to the resistors in that order.
FourResistors GetFourResistors(RandomSource& random) {
  FourResistors r;
  r.r1 = kR1Values[static_cast<std::size_t>(random.uniform(0, kR1Values.size() - 1))];
  r.r2 = kR2Values[static_cast<std::size_t>(random.uniform(0, kR2Values.size() - 1))];
  r.r3 = kR3Values[static_cast<std::size_t>(random.uniform(0, kR3Values.size() - 1))];
  r.r4 = kR4Values[static_cast<std::size_t>(random.uniform(0, kR4Values.size() - 1))];
  return r;
}

NetworkDraw drawNetwork(RandomSource& random) {
  NetworkDraw d;
  // A zero current becomes 2 before the sum is tested. So draws of 0 and −2 give 2 and −2, whose
  // sum is 0, and both currents are drawn again. The resistors are drawn once, after the loop.
  do {
    d.i1 = random.uniform(kNetworkCurrent.low, kNetworkCurrent.high);
    if (d.i1 == 0) d.i1 = 2;
    d.i2 = random.uniform(kNetworkCurrent.low, kNetworkCurrent.high);
    if (d.i2 == 0) d.i2 = 2;
  } while (d.i1 + d.i2 == 0);
  d.r1 = random.uniform(kNetworkResistor.low, kNetworkResistor.high);
  d.r2 = random.uniform(kNetworkResistor.low, kNetworkResistor.high);
  d.r3 = random.uniform(kNetworkResistor.low, kNetworkResistor.high);
  return d;
}

namespace {

// The ohm values are small integers, so the float conversion keeps them exact.
CircuitSolution withResistors(const FourResistors& r) {
  CircuitSolution s;
  s.R1 = stored(r.r1);
  s.R2 = stored(r.r2);
  s.R3 = stored(r.r3);
  s.R4 = stored(r.r4);
  return s;
}

}  // namespace

CircuitSolution SeriesSetup1(const FourResistors& r, int k) {
  CircuitSolution s = withResistors(r);
  const float I = stored(k / 10.0);
  s.IT = s.I1 = s.I2 = s.I3 = I;
  s.RT = stored(double{s.R1} + s.R2 + s.R3);
  s.V1 = stored(double{s.R1} * I / 1000);
  s.V2 = stored(double{s.R2} * I / 1000);
  s.V3 = stored(double{s.R3} * I / 1000);
  s.VT = stored(double{I} * s.RT / 1000);
  s.P1 = stored(double{I} * s.V1);
  s.P2 = stored(double{I} * s.V2);
  s.P3 = stored(double{I} * s.V3);
  s.PT = stored(double{I} * s.VT);
  return s;
}

// Vs / R here yields currents in A, so the powers are scaled by 1000 into mW. For k = 120, 12 V
// across 1000, 1500 and 680 Ω gives RT = 318.75.
CircuitSolution ParallelSetup1(const FourResistors& r, int k) {
  CircuitSolution s = withResistors(r);
  s.RT = stored(1.0 / (1.0 / s.R1 + 1.0 / s.R2 + 1.0 / s.R3));
  s.VT = stored(k / 10.0);
  s.V1 = s.V2 = s.V3 = s.VT;
  s.I1 = stored(double{s.VT} / s.R1);
  s.I2 = stored(double{s.VT} / s.R2);
  s.I3 = stored(double{s.VT} / s.R3);
  s.IT = stored(double{s.I1} + s.I2 + s.I3);
  s.PT = stored(double{s.VT} * s.IT * 1000);
  s.P1 = stored(double{s.VT} * s.I1 * 1000);
  s.P2 = stored(double{s.VT} * s.I2 * 1000);
  s.P3 = stored(double{s.VT} * s.I3 * 1000);
  return s;
}

// I3 comes from R2 × I2 / R3 directly, not from the stored V2, so it stays in mA. RT sums the
// parallel pair and R1 in a single rounding.
CircuitSolution CombinationThreeSetup1(const FourResistors& r, int k) {
  CircuitSolution s = withResistors(r);
  s.I2 = stored(k / 10.0);
  s.V2 = stored(double{s.R2} * s.I2 / 1000);
  s.V3 = s.V2;
  s.I3 = stored(double{s.R2} * s.I2 / s.R3);
  s.IT = s.I1 = stored(double{s.I2} + s.I3);
  s.RT = stored(1.0 / (1.0 / s.R2 + 1.0 / s.R3) + s.R1);
  s.V1 = stored(double{s.R1} * s.IT / 1000);
  s.VT = stored(double{s.IT} * s.RT / 1000);
  s.P1 = stored(double{s.IT} * s.V1);
  s.P2 = stored(double{s.I2} * s.V2);
  s.P3 = stored(double{s.I3} * s.V3);
  s.PT = stored(double{s.IT} * s.VT);
  return s;
}

// V4 uses I2, which holds the same value as I4. The * 1000 on I3 and the / 1000 in RT convert
// between V, mA and Ω. No power is computed here, so the power fields keep 0.
CircuitSolution CombinationFourSetup1(const FourResistors& r, int k) {
  CircuitSolution s = withResistors(r);
  s.I2 = s.I4 = stored(k / 10.0);
  s.V2 = stored(double{s.R2} * s.I2 / 1000);
  s.V4 = stored(double{s.R4} * s.I2 / 1000);
  s.V3 = stored(double{s.V2} + s.V4);
  s.I3 = stored(double{s.V3} / s.R3 * 1000);
  s.IT = s.I1 = stored(double{s.I2} + s.I3);
  s.V1 = stored(double{s.R1} * s.IT / 1000);
  s.VT = stored(double{s.V3} + s.V1);
  s.RT = stored(double{s.VT} / (double{s.IT} / 1000));
  return s;
}

// No unit scaling is applied and signs are kept. With currents 3 and −5 and resistors 4, 2 and 7:
// I3 = −2, V1 = 12, V2 = −10, V3 = −14, VT = −2, VT2 = −24.
CircuitSolution SuperPositionSetup1(const NetworkDraw& d) {
  CircuitSolution s;
  s.R1 = stored(d.r1);
  s.R2 = stored(d.r2);
  s.R3 = stored(d.r3);
  s.I1 = stored(d.i1);
  s.I2 = stored(d.i2);
  s.I3 = stored(double{s.I1} + s.I2);
  s.V1 = stored(double{s.R1} * s.I1);
  s.V2 = stored(double{s.R2} * s.I2);
  s.V3 = stored(double{s.R3} * s.I3);
  s.VT = stored(double{s.V1} + s.V3);
  s.VT2 = stored(double{s.V3} + s.V2);
  return s;
}

}  // namespace voltari
