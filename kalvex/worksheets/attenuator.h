// The resistive attenuator worksheet: matched attenuators for an attenuation A in dB and a
// characteristic resistance R0 in ohms, as a Pi, a Tee, a bridged T and a four-tap ladder.
//
//   Pi         shunt Rp, series Rs, shunt Rp
//   Tee        series Rt, shunt Rm, series Rt
//   Bridged-T  two series arms R0, the bridge Rb across both, the shunt Rsh from their middle
//   Ladder     a source Vs with its resistor Re, then taps 0, A, 2A and 3A dB down joined by
//              series Rl, a shunt Rh at the two inner taps and Re at the far end: three Pi sections
//              for 2 R0 sharing their shunts, so that every tap is A dB below the one before and
//              has a source resistance of R0
#pragma once

#include <array>
#include <string>
#include <vector>

#include "project/page_data.h"
#include "worksheets/calc_result.h"

namespace kalvex {

struct AttenuatorRequest {
  std::string attenuation = "10";  // AttenTEdit, dB
  std::string r0 = "50";           // R0TEdit, ohms
};

// The resistances in ohms.
struct AttenuatorValues {
  double attenuationDb = 0;  // A, the attenuation of every section
  double k = 0;              // the voltage ratio 10^(-A/20)
  double piRp = 0, piRs = 0;
  double teeRt = 0, teeRm = 0;
  double bridgedRb = 0, bridgedRsh = 0, bridgedArm = 0;
  double ladderRe = 0, ladderRl = 0, ladderRh = 0;
};

// The values of a positive attenuation and resistance (no checks; see calculateAttenuator).
AttenuatorValues attenuatorValues(double attenuationDb, double r0);

struct AttenuatorResult {
  bool computed = false;
  AttenuatorValues values;
  // The texts on the schematics (engineering notation, 4 digits, no unit), K with 5 decimals and
  // the ladder's tap labels "0db", "10.00db", "20.00db", "30.00db".
  std::string k;
  std::string piRp, piRs, teeRt, teeRm, bridgedRb, bridgedRsh, bridgedArm;
  std::string ladderRe, ladderRl, ladderRh;
  std::array<std::string, 4> taps;
  // A field that is no number, an attenuation or resistance not above 0, or values out of range:
  // an Error for the general error display, with the field concerned.
  CalcStop stop;
};

AttenuatorResult calculateAttenuator(const AttenuatorRequest& request);

std::vector<ResultText> attenuatorTexts(const AttenuatorResult& result);

WorksheetReport attenuatorReport(const AttenuatorRequest& request, const AttenuatorResult& result);

// The page data of the worksheet (class TAttenuatorForm) and back.
PageContent attenuatorPageContent(const AttenuatorRequest& request);
AttenuatorRequest attenuatorRequestFromPage(const PageContent& content);

}  // namespace kalvex
