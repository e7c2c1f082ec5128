// The noise and power worksheet's quantities, rules and derivation.
#include "worksheets/noise_power.h"

#include <cmath>

namespace kalvex {
namespace {

// Fills each quantity that is not given by the current rule. It finds W first, from dBm, then from
// T and B, then from V and R, and derives the others from W. Later steps test known(), so the
// order of the steps matters.
void deriveNoisePower(KnownValues& v) {
  const auto in = [&](int q) { return v.inRule(q); };
  if (!in(NoiseW)) {
    if (in(NoiseDbm)) {
      // dBm to watts: 0 dBm gives 1e-3 W and 30 dBm gives 1 W.
      v.set(NoiseW, std::pow(10.0, (v[NoiseDbm] - 30) / 10));
    } else if (in(NoiseB) && in(NoiseT)) {
      // Thermal noise k*T*B. T = 298 and B = 1 Hz give about 4.114e-21 W.
      v.set(NoiseW, v[NoiseT] * kBoltzmann * v[NoiseB]);
    } else if (in(NoiseV) && in(NoiseR)) {
      v.set(NoiseW, v[NoiseV] * v[NoiseV] / v[NoiseR]);
    }
  }
  // 1 W gives 30 dBm.
  if (!in(NoiseDbm) && v.known(NoiseW)) v.set(NoiseDbm, 10 * std::log10(v[NoiseW]) + 30);
  // Runs only when V is given. The next step runs only when V is not given, so at most one of the
  // two applies.
  if (!in(NoiseR) && in(NoiseV) && v.known(NoiseW)) {
    v.set(NoiseR, v[NoiseV] * v[NoiseV] / v[NoiseW]);
  }
  if (!in(NoiseV) && v.known(NoiseW) && v.known(NoiseR)) {
    v.set(NoiseV, std::sqrt(v[NoiseW] * v[NoiseR]));
  }
  // Needs T as given. The T step below needs T not given, so B and T are never both derived.
  if (!in(NoiseB) && v.known(NoiseW) && in(NoiseT)) {
    v.set(NoiseB, v[NoiseW] / (v[NoiseT] * kBoltzmann));
  }
  if (!in(NoiseT) && v.known(NoiseW) && v.known(NoiseB)) {
    v.set(NoiseT, v[NoiseW] / (v[NoiseB] * kBoltzmann));
  }
}

}  // namespace

const KnownCalculatedSheet& noisePowerSheet() {
  // Built once on the first call; the language serialises the initialisation of a function-local
  // static.
  static const KnownCalculatedSheet kSheet = [] {
    KnownCalculatedSheet sheet;
    sheet.title = "Noise and Power";
    sheet.quantities = {
        {"WattsTEdit", "Power watts", "watts", "Power", ""},
        {"dbmTEdit", "Power dbm", "dbm", "dbm", "", false},
        {"VoltsTEdit", "volts rms", "volts", "Volts", ""},
        {"ResistanceTEdit", "Resistance", "resistance", "Resistance", ""},
        {"BandwidthTEdit", "Noise bandwidth", "bandwidth", "Bandwidth", ""},
        {"TempTEdit", "Temperature K", "temperature", "Temperature", ""},
    };
    // Matches the enum order of the quantities.
    sheet.readOrder = {NoiseW, NoiseDbm, NoiseV, NoiseR, NoiseB, NoiseT};
    const int W = NoiseW, dBm = NoiseDbm, V = NoiseV, R = NoiseR, B = NoiseB, T = NoiseT;
    // Each mask is a combination of given-bits; deriveNoisePower computes whatever a mask leaves
    // out.
    sheet.rules = {
        fieldMask({W, R, T}), fieldMask({dBm, R, T}), fieldMask({R, B, T}), fieldMask({V, B, T}),
        fieldMask({W, V, T}), fieldMask({dBm, V, T}), fieldMask({W, R, B}), fieldMask({dBm, R, B}),
        fieldMask({W, V, B}), fieldMask({dBm, V, B}), fieldMask({W, B}),    fieldMask({dBm, B}),
        fieldMask({B, T}),    fieldMask({W, T}),      fieldMask({dBm, T}),  fieldMask({V, R}),
        fieldMask({dBm, R}),  fieldMask({W, R}),      fieldMask({W}),       fieldMask({dBm}),
    };
    sheet.badNumberMessage = "number needed !";
    sheet.digits = 4;
    sheet.derive = &deriveNoisePower;
    return sheet;
  }();
  return kSheet;
}

}  // namespace kalvex
