// The circuits of the twelve circuit-analysis exercises: the resistor draw and the solution of
// each circuit family as pure functions of explicit draws.  Every formula step is computed from
// the stored 32-bit values and its result stored as a 32-bit float, which later steps use; the
// answers and texts come from these 32-bit values.
#pragma once

#include <array>

#include "circuits/random_source.h"

namespace voltari {

// The circuit families.
inline constexpr int kSeriesFamily = 1;          // R1, R2, R3 in series
inline constexpr int kParallelFamily = 2;        // R1, R2, R3 in parallel
inline constexpr int kCombinationThreeFamily = 3;  // R1 in series with R2 parallel R3
inline constexpr int kCombinationFourFamily = 4;   // R1 in series with R3 parallel (R2 + R4)
inline constexpr int kNetworkFamily = 5;         // two sources, R3 shared by both loops

// The resistor values each position is drawn from (ohms), uniformly.
inline constexpr std::array<int, 7> kR1Values = {470, 560, 680, 1000, 1500, 820, 390};
inline constexpr std::array<int, 5> kR2Values = {560, 680, 1000, 1500, 1200};
inline constexpr std::array<int, 4> kR3Values = {470, 560, 680, 1000};
inline constexpr std::array<int, 4> kR4Values = {470, 560, 680, 1000};

struct FourResistors {
  int r1 = 0;  // ohms
  int r2 = 0;
  int r3 = 0;
  int r4 = 0;
};

// Draws R1, R2, R3, R4 in this order, each as a uniform position in its list.
FourResistors GetFourResistors(RandomSource& random);

// The inclusive range of the integer k each family draws for its current or voltage.
struct DrawRange {
  int low;
  int high;
};
inline constexpr DrawRange kSeriesK{20, 98};             // I = k / 10 mA
inline constexpr DrawRange kParallelK{97, 216};          // VT = k / 10 V
inline constexpr DrawRange kCombinationThreeK{40, 129};  // I2 = k / 10 mA
inline constexpr DrawRange kCombinationFourK{20, 98};    // I2 = I4 = k / 10 mA

// The two-source network's draw: branch currents (A) and resistors (ohms).
struct NetworkDraw {
  int i1 = 0;  // -5..6, never 0
  int i2 = 0;  // -5..6, never 0, i1 + i2 never 0
  int r1 = 0;  // 2..9
  int r2 = 0;
  int r3 = 0;
};
inline constexpr DrawRange kNetworkCurrent{-5, 6};
inline constexpr DrawRange kNetworkResistor{2, 9};

// Draws I1 and I2 (each 0 replaced by 2), again both until I1 + I2 is not 0, then R1, R2, R3.
NetworkDraw drawNetwork(RandomSource& random);

// The solved circuit, all 32-bit.  Resistances in ohms, voltages in volts.  Currents in mA and
// powers in mW in families 1, 3 and 4 (mA times V); in family 2 the currents are in A and the
// powers in mW; in family 5 currents in A and no powers.  Family 5 keeps signs (a negative source
// is reversed).
struct CircuitSolution {
  float R1 = 0, R2 = 0, R3 = 0, R4 = 0;
  float RT = 0;
  float VT = 0;
  float VT2 = 0;  // family 5: the second source
  float IT = 0;
  float I1 = 0, I2 = 0, I3 = 0, I4 = 0;
  float V1 = 0, V2 = 0, V3 = 0, V4 = 0;
  float P1 = 0, P2 = 0, P3 = 0, PT = 0;
};

// Family 1, k from kSeriesK: I = k / 10 mA through all three resistors.
CircuitSolution SeriesSetup1(const FourResistors& r, int k);
// Family 2, k from kParallelK: VT = k / 10 V across all three resistors.
CircuitSolution ParallelSetup1(const FourResistors& r, int k);
// Family 3, k from kCombinationThreeK: I2 = k / 10 mA through R2.
CircuitSolution CombinationThreeSetup1(const FourResistors& r, int k);
// Family 4, k from kCombinationFourK: I2 = I4 = k / 10 mA through the R2-R4 branch.
CircuitSolution CombinationFourSetup1(const FourResistors& r, int k);
// Family 5: V1 = R1 I1, V2 = R2 I2, V3 = R3 (I1 + I2), source 1 VT = V1 + V3, source 2
// VT2 = V3 + V2.
CircuitSolution SuperPositionSetup1(const NetworkDraw& draw);

}  // namespace voltari
