// The series-parallel worksheet: a resistance in series with a reactance (given as C, L or X) and
// the parallel pair with the same impedance at one frequency, either way round:
// Rp = (Rs^2 + Xs^2) / Rs and Xp = (Rs^2 + Xs^2) / Xs, or back Rs = Xs Xp / Rp with
// Xs = Rp^2 Xp / (Rp^2 + Xp^2).  Reactances are magnitudes; C and L are those of that reactance.
#pragma once

#include "worksheets/rule_table.h"

namespace kalvex {

// The quantities by given-bit.
enum SerParQuantity : int {
  SerParF = 0,
  SerParRs,
  SerParCs,
  SerParLs,
  SerParXs,
  SerParRp,
  SerParCp,
  SerParLp,
  SerParXp
};

// The worksheet (class TSerParForm): nine fields, 13 rules, shown with 3 digits and their units;
// "Need Rp > Rs" when a series pair cannot give the parallel resistance asked for.
const KnownCalculatedSheet& seriesParallelSheet();

}  // namespace kalvex
