// The matching-networks worksheet: eight lossless LC networks that match a higher resistance R1 to
// a lower resistance R2 at one frequency with a loaded Q.  Every recalculation computes all eight;
// the window's tab set only chooses the one it draws.  Component values are in henries and farads.
//
// Topologies (R1 on the left, R2 on the right, "shunt" means from the line to ground):
//   Tapped C     shunt L at R1; C1 from R1 to the tap, C2 from the tap to ground, R2 at the tap
//   Transformer  shunt C and the primary (inductance Lp) at R1; an ideal N : 1 transformer to R2
//   Pi           shunt C1 at R1, series L, shunt C2 at R2
//   L Network    shunt C at R1, series L to R2
//   L-C-C 1      series C2 from R1, shunt C1, series L to R2
//   L-C-C 2      shunt C2 at R1, series C1 and L to R2
//   T            series L1 from R1, shunt C, series L2 to R2
//   Top C        shunt L and C1 at R1, series C2 to R2
#pragma once

#include <array>
#include <string>
#include <vector>

#include "project/page_data.h"
#include "worksheets/calc_result.h"

namespace kalvex {

// The networks in the order of the tab set.
enum class MatchNetwork { TappedC = 0, Transformer, Pi, LNetwork, Lcc1, Lcc2, Tee, TopC };
inline constexpr int kMatchNetworkCount = 8;

// The tab captions ("Tapped C", ..., "Top C") and the titles drawn above the schematics ("Tapped
// C", ..., "LCC 1", "LCC 1", "T", "Top C").
const std::array<const char*, kMatchNetworkCount>& matchTabCaptions();
const char* matchNetworkTitle(MatchNetwork network);
// The network's name in kalvex-calc keys: "tapped_c", "transformer", "pi", "l_network", "lcc_1",
// "lcc_2", "t", "top_c".
const char* matchNetworkKey(MatchNetwork network);

// The inputs as typed (engineering notation: "1M" is 1 MHz) and the tab drawn.  The defaults are a
// new page's.
struct MatchRequest {
  int network = static_cast<int>(MatchNetwork::TopC);  // NetworkTTabSet
  std::string r1 = "1000";                             // R1TEdit, ohms
  std::string r2 = "100";                              // R2TEdit, ohms
  std::string q = "12";                                // QTEdit
  std::string frequency = "1M";                        // FreqTEdit, hertz
};

// One component of a network: its name on the schematic, its unit ("H" or "F") and its value.
struct MatchComponent {
  std::string name;
  std::string unit;
  double value = 0.0;
  std::string text;  // engineering notation, 4 digits, with the unit
};

struct MatchNetworkResult {
  bool computed = false;
  std::string message;                     // "Need R1 > R2", "Need Q > 3.00", "" when computed
  std::vector<MatchComponent> components;  // in the order the schematic names them
  double turnsRatio = 0.0;                 // Transformer: N of N : 1
  double q = 0.0;                          // L Network: its own Q
  // The extra texts of the schematic: "N = 3.16 : 1" (Transformer), "Q = 3.00" (L Network).
  std::string extra;
};

struct MatchResult {
  std::string warning;     // WarningTLabel: "Numbers needed !", "Need R1 > 0", ...
  std::string focusField;  // the field a warning concerns, "" for none
  std::array<MatchNetworkResult, kMatchNetworkCount> networks;
  // A field that is no number stops as BadNumber (shown in the warning label, not in a box); a
  // frequency that is not above zero is an Error for the general error display.
  CalcStop stop;

  const MatchNetworkResult& operator[](MatchNetwork network) const {
    return networks[static_cast<std::size_t>(network)];
  }
};

MatchResult calculateMatch(const MatchRequest& request);

// The warning and, per network, its message or component values, keyed "tapped_c.l", ...
std::vector<ResultText> matchTexts(const MatchResult& result);

// Inputs, the warning and every network for the clipboard and the printer.
WorksheetReport matchReport(const MatchRequest& request, const MatchResult& result);

// The page data of the worksheet (class TMatchForm) and back.
PageContent matchPageContent(const MatchRequest& request);
MatchRequest matchRequestFromPage(const PageContent& content);

}  // namespace kalvex
