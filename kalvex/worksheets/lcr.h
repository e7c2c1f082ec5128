// The LCR worksheet: frequency, capacitance, inductance, reactance, the parallel and series loss
// resistances and Q of a tuned circuit, any two or three of them given, the rest derived.  At
// resonance the reactances of L and C are equal (X = w L = 1 / (w C)); the losses relate to Q as
// Rp = X Q (parallel) and Rs = X / Q (series), the forms for a Q well above 1.
#pragma once

#include "worksheets/rule_table.h"

namespace kalvex {

// The quantities by given-bit.
enum LcrQuantity : int { LcrF = 0, LcrC, LcrL, LcrX, LcrRp, LcrRs, LcrQ };

// The worksheet (class TLCRForm): seven fields, 32 rules, shown with 9 digits and no unit.
const KnownCalculatedSheet& lcrSheet();

}  // namespace kalvex
