// The LCR worksheet's quantities, rules and derivation.
#include "worksheets/lcr.h"

#include <cmath>
#include <numbers>

namespace kalvex {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Each quantity from the rule's inputs only, in a fixed order; a quantity is known once derived.
void deriveLcr(KnownValues& v) {
  // A quantity counts as an input only when the rule lists it as given; the steps below test
  // inputs with this and test derived values with known(), so a derived value never overrides a
  // typed one.
  const auto in = [&](int q) { return v.inRule(q); };
  // X comes first, from the first listed pair of inputs that fits, e.g. F = 1e6 Hz and C = 1e-9 F
  // give X = 1 / (2 pi 1e6 1e-9) ≈ 159.15 ohms.
  if (!in(LcrX)) {
    if (in(LcrF) && in(LcrC)) {
      v.set(LcrX, 1 / (kTwoPi * v[LcrF] * v[LcrC]));
    } else if (in(LcrF) && in(LcrL)) {
      v.set(LcrX, kTwoPi * v[LcrF] * v[LcrL]);
    } else if (in(LcrRp) && in(LcrQ)) {
      v.set(LcrX, v[LcrRp] / v[LcrQ]);
    } else if (in(LcrRs) && in(LcrQ)) {
      v.set(LcrX, v[LcrRs] * v[LcrQ]);
    } else if (in(LcrC) && in(LcrL)) {
      // At resonance w L = 1 / (w C), so X squared is L / C; C = 1e-9 and L = 1e-6 give X ≈ 31.62
      // ohms.
      v.set(LcrX, std::sqrt(v[LcrL] / v[LcrC]));
    } else if (in(LcrRp) && in(LcrRs)) {
      // Rp = X Q and Rs = X / Q multiply to X squared, so X is their geometric mean.
      v.set(LcrX, std::sqrt(v[LcrRs] * v[LcrRp]));
    }
  }
  // F needs X and a given C or L; with only {C, L} given, the X of sqrt(L / C) gives F ≈ 5.033 MHz
  // for the numbers above.
  if (!in(LcrF) && v.known(LcrX)) {
    if (in(LcrC)) {
      v.set(LcrF, 1 / (kTwoPi * v[LcrX] * v[LcrC]));
    } else if (in(LcrL)) {
      v.set(LcrF, v[LcrX] / (kTwoPi * v[LcrL]));
    }
  }
  // Once F and X are both known, any of C and L not given follows; this runs after the F step so a
  // derived F is used.
  if (v.known(LcrF) && v.known(LcrX)) {
    if (!in(LcrC)) v.set(LcrC, 1 / (kTwoPi * v[LcrF] * v[LcrX]));
    if (!in(LcrL)) v.set(LcrL, v[LcrX] / (kTwoPi * v[LcrF]));
  }
  // Q is taken from a given Rp first, then from a given Rs; the other loss resistance then follows
  // from X and Q.
  if (!in(LcrQ) && v.known(LcrX)) {
    if (in(LcrRp)) {
      v.set(LcrQ, v[LcrRp] / v[LcrX]);
    } else if (in(LcrRs)) {
      v.set(LcrQ, v[LcrX] / v[LcrRs]);
    }
  }
  if (v.known(LcrQ) && v.known(LcrX)) {
    if (!in(LcrRp)) v.set(LcrRp, v[LcrX] * v[LcrQ]);
    if (!in(LcrRs)) v.set(LcrRs, v[LcrX] / v[LcrQ]);
  }
}

}  // namespace

const KnownCalculatedSheet& lcrSheet() {
  // Built once, on the first call, and returned by reference on every later call.
  static const KnownCalculatedSheet kSheet = [] {
    KnownCalculatedSheet sheet;
    sheet.title = "LCR";
    sheet.quantities = {
        {"FreqTEdit", "Frequency Hz", "frequency", "F", ""},
        {"CTEdit", "C Farads", "c", "C", ""},
        {"LTEdit", "L Henries", "l", "L", ""},
        {"XTEdit", "Xc Xl ohms", "x", "X", ""},
        {"RpTEdit", "Rp ohms", "rp", "Rp", ""},
        {"RsTEdit", "Rs ohms", "rs", "Rs", ""},
        {"QTEdit", "Q", "q", "Q", ""},
    };
    // Fields are read with Rs before Rp, unlike the quantity numbering.
    sheet.readOrder = {LcrF, LcrC, LcrL, LcrX, LcrRs, LcrRp, LcrQ};
    const int F = LcrF, C = LcrC, L = LcrL, X = LcrX, Rp = LcrRp, Rs = LcrRs, Q = LcrQ;
    // Each mask is a set of fields that may be given together: 21 of three fields, then 11 of two.
    // The two-field sets without F or with only losses leave F, C and L underived.
    sheet.rules = {
        fieldMask({F, C, Q}),  fieldMask({F, C, Rs}),  fieldMask({F, C, Rp}),
        fieldMask({F, L, Q}),  fieldMask({F, L, Rs}),  fieldMask({F, L, Rp}),
        fieldMask({F, X, Q}),  fieldMask({F, X, Rs}),  fieldMask({F, X, Rp}),
        fieldMask({F, Rp, Q}), fieldMask({F, Rs, Q}),  fieldMask({F, Rp, Rs}),
        fieldMask({C, L, Q}),  fieldMask({C, L, Rs}),  fieldMask({C, L, Rp}),
        fieldMask({L, Rs, Q}), fieldMask({C, Rs, Q}),  fieldMask({L, Rp, Q}),
        fieldMask({C, Rp, Q}), fieldMask({L, Rp, Rs}), fieldMask({C, Rp, Rs}),
        fieldMask({X, Rp}),    fieldMask({X, Rs}),     fieldMask({Rp, Q}),
        fieldMask({Rs, Q}),    fieldMask({Rp, Rs}),    fieldMask({F, C}),
        fieldMask({F, L}),     fieldMask({F, X}),      fieldMask({C, L}),
        fieldMask({C, X}),     fieldMask({L, X}),
    };
    sheet.badNumberMessage = "number needed !";
    sheet.digits = 9;
    // The sheet's machinery calls this to fill in the quantities a matching rule leaves open.
    sheet.derive = &deriveLcr;
    return sheet;
  }();
  return kSheet;
}

}  // namespace kalvex
