// The resistive attenuator worksheet.
#include "worksheets/attenuator.h"

#include <cmath>

#include "numeric/formats.h"

namespace kalvex {
namespace {

// Resistances as the schematics show them: engineering notation with 4 significant digits and no
// unit.
std::string ohms(double value) { return formatEngineering(4, "", value); }

// "%2.2fdb": the cumulative attenuation of a tap.
std::string tapLabel(double db) { return formatFixed(db, 2) + "db"; }

}  // namespace

// Plain formulas with no checks, each driven by K. For A = 10 dB and R0 = 50: K = 0.31623, Pi Rp ≈
// 96.25 and Rs ≈ 71.15, Tee Rt ≈ 25.97 and Rm ≈ 35.14, bridged-T Rsh ≈ 23.12 and Rb ≈ 108.1.
AttenuatorValues attenuatorValues(double a, double r0) {
  AttenuatorValues v;
  v.attenuationDb = a;
  v.k = std::pow(10.0, -a / 20.0);
  const double k = v.k;
  v.piRp = (k + 1.0) * r0 / (1.0 - k);
  v.piRs = 2.0 * v.piRp * r0 * r0 / (v.piRp * v.piRp - r0 * r0);
  v.teeRt = (1.0 - k) * r0 / (1.0 + k);
  v.teeRm = (r0 * r0 - v.teeRt * v.teeRt) / (2.0 * v.teeRt);
  // The ladder's sections are Pi sections for h = 2 R0 with shunt m; neighbouring sections share
  // a tap, so an inner shunt is m || m, and the ends are m || h.
  const double h = 2.0 * r0;
  // m is the Pi shunt for 2 R0. At A = 10 dB and R0 = 50, h = 100 and m ≈ 192.5, which gives Rl ≈
  // 142.3, Rh = m / 2 ≈ 96.25 (two shunts m in parallel) and Re = m || h ≈ 65.8.
  const double m = (k + 1.0) * h / (1.0 - k);
  v.ladderRl = 2.0 * m * h * h / (m * m - h * h);
  v.ladderRh = m / 2.0;
  v.ladderRe = m * h / (m + h);
  // Rsh × Rb comes out as R0², the bridged-T matching condition; the two arms are R0 itself.
  v.bridgedRsh = r0 * k / (1.0 - k);
  v.bridgedRb = (1.0 - k) * r0 / k;
  v.bridgedArm = r0;
  return v;
}

AttenuatorResult calculateAttenuator(const AttenuatorRequest& request) {
  AttenuatorResult result;
  // Records the stop as an Error on the named field and returns the result with computed still
  // false and every text empty.
  const auto fail = [&](const char* field, std::string message) {
    result.stop = {CalcStop::Kind::Error, field, std::move(message)};
    return result;
  };
  // Both texts are parsed before any range test, so a non-number in either field is reported ahead
  // of a value not above 0. The negated comparisons below also reject NaN.
  const ParsedNumber a = parsePlainNumber(request.attenuation);
  if (!a.ok) return fail("AttenTEdit", a.error);
  const ParsedNumber r0 = parsePlainNumber(request.r0);
  if (!r0.ok) return fail("R0TEdit", r0.error);
  if (!(a.value > 0.0)) return fail("AttenTEdit", "Need attenuation > 0 dB");
  if (!(r0.value > 0.0)) return fail("R0TEdit", "Need resistance > 0 ohm");

  const AttenuatorValues v = attenuatorValues(a.value, r0.value);
  // A tiny attenuation leaves K = 1 in double precision and a huge one K = 0; either divides by
  // zero somewhere.
  for (const double value : {v.piRp, v.piRs, v.teeRt, v.teeRm, v.bridgedRb, v.bridgedRsh,
                             v.ladderRe, v.ladderRl, v.ladderRh, 3.0 * v.attenuationDb}) {
    // Three times A is tested as well because it feeds the last tap label. The bridged-T arms need
    // no test, since they equal R0, which is already above 0.
    if (!std::isfinite(value) || !(value > 0.0)) {
      return fail("AttenTEdit", "Attenuation out of range for these attenuators");
    }
  }
  // Only once every check passes are computed, the values and the texts filled; K is shown with 5
  // decimals.
  result.computed = true;
  result.values = v;
  result.k = formatFixed(v.k, 5);
  result.piRp = ohms(v.piRp);
  result.piRs = ohms(v.piRs);
  result.teeRt = ohms(v.teeRt);
  result.teeRm = ohms(v.teeRm);
  result.bridgedRb = ohms(v.bridgedRb);
  result.bridgedRsh = ohms(v.bridgedRsh);
  result.bridgedArm = ohms(v.bridgedArm);
  result.ladderRe = ohms(v.ladderRe);
  result.ladderRl = ohms(v.ladderRl);
  result.ladderRh = ohms(v.ladderRh);
  // The first tap is the source itself, so its label is the literal "0db"; the rest are A, 2A and
  // 3A, such as "10.00db", "20.00db" and "30.00db" for A = 10.
  result.taps = {"0db", tapLabel(v.attenuationDb), tapLabel(2.0 * v.attenuationDb),
                 tapLabel(3.0 * v.attenuationDb)};
  return result;
}

// Each entry is a key, a caption and a text. Tap captions count from 1 while their keys count from
// 0; after a stop every text here is empty.
std::vector<ResultText> attenuatorTexts(const AttenuatorResult& result) {
  return {{"k", "K =", result.k},
          {"pi.rp", "Pi Rp =", result.piRp},
          {"pi.rs", "Pi Rs =", result.piRs},
          {"tee.rt", "Tee Rt =", result.teeRt},
          {"tee.rm", "Tee Rm =", result.teeRm},
          {"bridged_t.r0", "Bridged-T arms R0 =", result.bridgedArm},
          {"bridged_t.rb", "Bridged-T Rb =", result.bridgedRb},
          {"bridged_t.rsh", "Bridged-T Rsh =", result.bridgedRsh},
          {"ladder.re", "Ladder Re =", result.ladderRe},
          {"ladder.rl", "Ladder Rl =", result.ladderRl},
          {"ladder.rh", "Ladder Rh =", result.ladderRh},
          {"ladder.tap_0", "Ladder tap 1", result.taps[0]},
          {"ladder.tap_1", "Ladder tap 2", result.taps[1]},
          {"ladder.tap_2", "Ladder tap 3", result.taps[2]},
          {"ladder.tap_3", "Ladder tap 4", result.taps[3]}};
}

// The message line, and after a stop every resistance line, may have empty text, which reportText
// leaves out; the "Resistances (ohm)" heading is still printed.
WorksheetReport attenuatorReport(const AttenuatorRequest& request, const AttenuatorResult& result) {
  WorksheetReport report{"Attenuator", {}};
  report.sections.push_back({"Inputs",
                             {{"", "Attenuation db", request.attenuation},
                              {"", "Resistance ohm", request.r0},
                              {"", "Message:", std::string(stopMessage(result.stop))}}});
  ReportSection values{"Resistances (ohm)", {}};
  for (const ResultText& line : attenuatorTexts(result)) values.lines.push_back(line);
  report.sections.push_back(std::move(values));
  return report;
}

// Stores the two texts under their control names, which attenuatorRequestFromPage reads back.
PageContent attenuatorPageContent(const AttenuatorRequest& request) {
  PageContent content;
  content.values = {{"AttenTEdit", request.attenuation}, {"R0TEdit", request.r0}};
  return content;
}

AttenuatorRequest attenuatorRequestFromPage(const PageContent& content) {
  AttenuatorRequest request;
  request.attenuation = content.text("AttenTEdit");
  request.r0 = content.text("R0TEdit");
  return request;
}

}  // namespace kalvex
