// The radio path loss worksheet: a line-of-sight link in free space from the transmitter's power
// and antenna gain over a path length to the field strength, power density and the power a receive
// antenna of given gain or effective area delivers.  S = Pt Gt / (4 pi D^2), E = sqrt(S Z0),
// Ae = lambda^2 Gr / (4 pi), Pr = S Ae.
//
// The constants are those of earlier versions of the worksheet, kept so that stored pages give
// the results they always gave: c = 3e8 m/s and Z0 = 376.9911 ohm (120 pi).
#pragma once

#include "worksheets/rule_table.h"

namespace kalvex {

// The quantities by given-bit: transmit power in W and dBm, transmit gain in dBi, path length in
// m, field strength in V/m, power density in W/m2, receive gain in dBi, frequency in Hz, receive
// effective area in m2, received power in W and dBm.
enum PathLossQuantity : int {
  PathPt = 0,
  PathPtDbm,
  PathGt,
  PathD,
  PathE,
  PathS,
  PathGr,
  PathF,
  PathAe,
  PathPr,
  PathPrDbm
};

inline constexpr double kSpeedOfLight = 3e8;                   // m/s
inline constexpr double kFreeSpaceImpedance = 376.9911;        // ohm
inline constexpr double kFreeSpaceAdmittance = 0.00265258251;  // 1/ohm, for E -> S
inline constexpr double kOneOverFourPi = 0.0795774715;

// The worksheet (class TPathLossForm): eleven fields, 47 rules, shown with 4 digits.
const KnownCalculatedSheet& pathLossSheet();

}  // namespace kalvex
