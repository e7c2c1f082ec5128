// The series-parallel worksheet's quantities, rules and derivation.
#include "worksheets/series_parallel.h"

#include <cmath>
#include <numbers>

namespace kalvex {
namespace {

// The angular frequency w = 2 pi F; every capacitance and inductance on this sheet converts
// through it.
constexpr double kTwoPi = 2 * std::numbers::pi;

// This returns at once once Xs is known, so it can be called repeatedly. The sources are tried in
// order: Cs or Ls with F, then the parallel pair, then Rs with Rp. For example, F = 1 MHz and Cs =
// 1 nF give w = 6.283e6 and Xs = 1 / 6.283e-3 = 159.2 ohm.
void deriveXs(KnownValues& v) {
  const auto in = [&](int q) { return v.inRule(q); };
  if (v.known(SerParXs)) return;
  const double w = kTwoPi * v[SerParF];
  if (in(SerParCs) && v.known(SerParF)) {
    v.set(SerParXs, 1 / (w * v[SerParCs]));
  } else if (in(SerParLs) && v.known(SerParF)) {
    v.set(SerParXs, w * v[SerParLs]);
  } else if (v.known(SerParXp) && in(SerParRp)) {
    // For example, Rp = 100 and Xp = 100 give Xs = 1e4 * 100 / 2e4 = 50 ohm.
    const double rp2 = v[SerParRp] * v[SerParRp];
    v.set(SerParXs, rp2 * v[SerParXp] / (rp2 + v[SerParXp] * v[SerParXp]));
  } else if (in(SerParRs) && in(SerParRp)) {
    // A series pair only ever gives a parallel resistance above its own.
    if (v[SerParRp] - v[SerParRs] > 0) {
      // For example, Rs = 50 and Rp = 100 give sqrt(50 * 50) = 50 ohm. In the warning case Xs
      // stays unknown, so every later step that needs it is skipped.
      v.set(SerParXs, std::sqrt(v[SerParRs] * (v[SerParRp] - v[SerParRs])));
    } else {
      v.warning = "Need Rp > Rs";
    }
  }
}

void deriveXp(KnownValues& v) {
  const auto in = [&](int q) { return v.inRule(q); };
  if (v.known(SerParXp)) return;
  const double w = kTwoPi * v[SerParF];
  if (in(SerParCp) && v.known(SerParF)) {
    v.set(SerParXp, 1 / (w * v[SerParCp]));
  } else if (in(SerParLp) && v.known(SerParF)) {
    v.set(SerParXp, w * v[SerParLp]);
  } else if (v.known(SerParXs) && in(SerParRs)) {
    // For example, Rs = 50 and Xs = 50 give Xp = 5000 / 50 = 100 ohm.
    v.set(SerParXp, (v[SerParRs] * v[SerParRs] + v[SerParXs] * v[SerParXs]) / v[SerParXs]);
  } else if (in(SerParRs) && in(SerParRp) && v.known(SerParXs)) {
    v.set(SerParXp, v[SerParRp] * v[SerParRs] / v[SerParXs]);
  }
}

void deriveSerPar(KnownValues& v) {
  const auto in = [&](int q) { return v.inRule(q); };
  const double w = kTwoPi * v[SerParF];
  // The second deriveXs serves the rules {F, Rp, Cp} and {F, Rp, Lp}, where Xp only becomes known
  // in deriveXp.
  deriveXs(v);
  deriveXp(v);
  deriveXs(v);
  if (v.known(SerParF) && v.known(SerParXs)) {
    // Cs and Ls both describe the same reactance magnitude, so an input Cs also yields the Ls of
    // equal reactance.
    if (!in(SerParCs)) v.set(SerParCs, 1 / (w * v[SerParXs]));
    if (!in(SerParLs)) v.set(SerParLs, v[SerParXs] / w);
  }
  if (!in(SerParRs) && v.known(SerParXs) && v.known(SerParXp) && in(SerParRp)) {
    // For example, Xs = 50, Xp = 100 and Rp = 100 give Rs = 50, which matches (Rs^2 + Xs^2) / Rs =
    // 100.
    v.set(SerParRs, v[SerParXs] * v[SerParXp] / v[SerParRp]);
  }
  if (v.known(SerParF) && v.known(SerParXp) && !in(SerParCp)) {
    v.set(SerParCp, 1 / (w * v[SerParXp]));
  }
  deriveXp(v);
  if (v.known(SerParF) && v.known(SerParXp) && !in(SerParLp)) {
    v.set(SerParLp, v[SerParXp] / w);
  }
  if (!in(SerParRp) && v.known(SerParXs) && v.known(SerParXp) && in(SerParRs)) {
    v.set(SerParRp, v[SerParXs] * v[SerParXp] / v[SerParRs]);
  }
}

}  // namespace

const KnownCalculatedSheet& seriesParallelSheet() {
  // The sheet is built once, on the first call, and the returned reference refers to that static
  // object.
  static const KnownCalculatedSheet kSheet = [] {
    KnownCalculatedSheet sheet;
    sheet.title = "Series < > Parallel";
    // The entries follow the given-bit order of SerParQuantity. Each one keeps `positive`, so any
    // value of the applied rule at or below 0 stops with "Need ... > 0".
    sheet.quantities = {
        {"FTEdit", "frequ, Hz", "frequency", "F", ""},
        {"RsTEdit", "Rs", "rs", "Rs", " Ohm"},
        {"CsTEdit", "Cs", "cs", "Cs", "F"},
        {"LsTEdit", "Ls", "ls", "Ls", "H"},
        {"XsTEdit", "Xs", "xs", "Xs", " Ohm"},
        {"RpTEdit", "Rp", "rp", "Rp", " Ohm"},
        {"CpTEdit", "Cp", "cp", "Cp", "F"},
        {"LpTEdit", "Lp", "lp", "Lp", "H"},
        {"XpTEdit", "Xp", "xp", "Xp", " Ohm"},
    };
    sheet.readOrder = {SerParF,  SerParRs, SerParCs, SerParLs, SerParXs,
                       SerParRp, SerParCp, SerParLp, SerParXp};
    const int F = SerParF, Rs = SerParRs, Cs = SerParCs, Ls = SerParLs, Xs = SerParXs,
              Rp = SerParRp, Cp = SerParCp, Lp = SerParLp, Xp = SerParXp;
    // Rules are tried in order: the complete series and parallel sets first, then Rs with Rp, then
    // F with a single reactance. A filled-in Rp that is not an input of the chosen series rule is
    // replaced by the derived one.
    sheet.rules = {
        fieldMask({F, Rs, Cs}), fieldMask({F, Rs, Ls}), fieldMask({F, Rs, Xs}),
        fieldMask({F, Rp, Cp}), fieldMask({F, Rp, Lp}), fieldMask({F, Rp, Xp}),
        fieldMask({F, Rs, Rp}), fieldMask({F, Cs}),     fieldMask({F, Ls}),
        fieldMask({F, Xs}),     fieldMask({F, Cp}),     fieldMask({F, Lp}),
        fieldMask({F, Xp}),
    };
    sheet.badNumberMessage = "number needed (or blank) !";
    // Results are shown with 3 significant digits instead of the default 4.
    sheet.digits = 3;
    sheet.derive = &deriveSerPar;
    return sheet;
  }();
  return kSheet;
}

}  // namespace kalvex
