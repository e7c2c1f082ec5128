// The CMOS gate oscillator worksheet.
#include "worksheets/gate_osc.h"

#include <cmath>

#include "numeric/ee_series.h"
#include "numeric/formats.h"

namespace kalvex {
namespace {

// R1 with the gate's input capacitance (about 15 pF) must stay well below the timing constant:
// R1 x 15 pF against 20 (good) or 10 (poor) times R2 C.
constexpr double kGateInputFarads = 1.5e-11;
// The input resistor is kept to about 1 MOhm at most.
constexpr double kR1Limit = 1.1e6;
// The automatic capacitor: C = 1 / (f x this), chosen so that R2 lands near 100 kOhm (4000 series)
// or 10 kOhm (74HC and faster).
constexpr double kAutoFactor4000 = 220000.0;
constexpr double kAutoFactorHc = 22000.0;
// The family's scale c of the timing resistance: R2 >= 19.9 c for an excellent grade, below 9.9 c
// the grade is poor.
constexpr double kFamilyScale4000 = 500.0;
// With c = 50 an excellent grade needs R2 >= 995 ohms and R2 below 495 ohms is poor; for the 4000
// series (c = 500) the bounds are 9950 and 4950 ohms.
constexpr double kFamilyScaleHc = 50.0;

// Because R2 C = 1 / (2.2 f), this tests R1 x 15 pF >= times / (2.2 f); at 1 MHz with times 20 it
// holds from R1 of about 606 kOhm.
bool inputLoadsTiming(double r1, double r2, double c, double times) {
  return r1 * kGateInputFarads >= times * r2 * c;
}

}  // namespace

GateOscValues gateOscValues(double f, GateCapacitor capacitor, double manualFarads,
                            GateFamily family) {
  GateOscValues v;
  if (capacitor == GateCapacitor::Auto) {
    const double factor = family == GateFamily::Cmos4000 ? kAutoFactor4000 : kAutoFactorHc;
    // Before rounding, R2 = 1 / (2.2 f C) = factor / 2.2, about 100 kOhm for 220000 and 10 kOhm
    // for 22000 at any frequency; rounding C to E6 moves R2 away from it.
    v.c = nearestPreferred(kSeriesE6, 1.0 / (f * factor));
  } else {
    v.c = manualFarads;
  }
  // R2 is computed from the capacitor as chosen or rounded, so the period 2.2 R2 C holds for the C
  // that is shown.
  v.r2 = 1.0 / (2.2 * f * v.c);
  // R1 starts at 10 R2 and drops to 5 R2, then 2 R2, while above 1.1 MOhm: R2 = 300 kOhm gives 3
  // MOhm, then 1.5 MOhm, then 600 kOhm.
  double r1 = 10.0 * v.r2;
  if (r1 > kR1Limit) r1 = 5.0 * v.r2;
  if (r1 > kR1Limit) r1 = 2.0 * v.r2;
  // The input-load test can change R1 again; only the final value is rounded to E12.
  if (inputLoadsTiming(r1, v.r2, v.c, 20.0)) r1 = 5.0 * v.r2;
  if (inputLoadsTiming(r1, v.r2, v.c, 20.0)) r1 = 2.0 * v.r2;
  v.r1 = nearestPreferred(kSeriesE12, r1);
  return v;
}

std::string gateOscGrade(const GateOscValues& v, GateFamily family) {
  const double c = family == GateFamily::Cmos4000 ? kFamilyScale4000 : kFamilyScaleHc;
  // Excellent needs every one of: input load below 20 R2 C, R1 at least about 10 R2, R1 up to just
  // over 500 kOhm, C at least about 470 pF, and R2 at least 19.9 c.
  const bool excellent = v.r1 * kGateInputFarads <= 20.0 * v.r2 * v.c && v.r1 >= 9.9 * v.r2 &&
                         v.r1 <= 500001.0 && v.c >= 4.71e-10 && v.r2 >= 19.9 * c;
  if (excellent) return ": Excellent";
  // Any one of these makes the grade poor; a design neither excellent nor poor is good.
  const bool poor = inputLoadsTiming(v.r1, v.r2, v.c, 10.0) || v.r1 < 1.99 * v.r2 ||
                    v.r1 > 1000001.0 || v.c < 9.99e-11 || v.r2 < 9.9 * c;
  return poor ? ": Poor" : ": Good";
}

GateOscResult calculateGateOsc(const GateOscRequest& request) {
  GateOscResult result;
  // The frequency is read before the capacitance, so its bad number is reported first; the range
  // checks come only after both fields are read.
  const ParsedNumber f = parseEngineering(trimSpaces(request.frequency));
  if (!f.ok) {
    result.stop = {CalcStop::Kind::BadNumber, "FrequencyTEdit", "number needed !"};
    return result;
  }
  double manual = 0.0;
  if (request.capacitor == GateCapacitor::Manual) {
    const std::string text = trimSpaces(request.capacitance);
    if (text.empty()) {
      // Only in manual mode is the capacitance read at all, and only then is a blank one a silent
      // stop.
      result.stop = {CalcStop::Kind::BlankField, "CapacitanceTEdit", {}};
      return result;
    }
    const ParsedNumber c = parseEngineering(text);
    if (!c.ok) {
      result.stop = {CalcStop::Kind::BadNumber, "CapacitanceTEdit", "number needed !"};
      return result;
    }
    manual = c.value;
  }
  // The negated comparison also rejects a NaN frequency.
  if (!(f.value > 0.0)) {
    result.stop = {CalcStop::Kind::Error, "FrequencyTEdit", "Need frequency > 0 Hz"};
    return result;
  }
  if (request.capacitor == GateCapacitor::Manual && !(manual > 0.0)) {
    result.stop = {CalcStop::Kind::Error, "CapacitanceTEdit", "Need capacitance > 0 F"};
    return result;
  }
  GateOscValues v;
  try {
    v = gateOscValues(f.value, request.capacitor, manual, request.family);
  } catch (const NumericError&) {
    // The zeroed values fail the check below, so this also ends as the out-of-range error.
    v = {};  // a value beyond double range on the way to a preferred value
  }
  // Infinite or non-positive values from an extreme frequency or capacitance end here instead of
  // reaching the texts.
  if (!std::isfinite(v.r2) || !std::isfinite(v.r1) || !(v.r2 > 0.0) || !(v.r1 > 0.0) ||
      !(v.c > 0.0)) {
    result.stop = {CalcStop::Kind::Error, "FrequencyTEdit",
                   "Frequency and capacitance out of range"};
    return result;
  }
  // The texts are set only for a computed design; after any stop they stay empty.
  result.computed = true;
  result.values = v;
  result.c = formatEngineering(2, "F", v.c);
  result.r2 = formatEngineering(2, "", v.r2);
  result.r1 = formatEngineering(2, "", v.r1);
  result.stability = gateOscGrade(v, request.family);
  return result;
}

std::vector<ResultText> gateOscTexts(const GateOscResult& result) {
  return {{"c", "C =", result.c},
          {"r2", "R2 =", result.r2},
          {"r1", "R1 =", result.r1},
          {"stability", "Stability", result.stability}};
}

WorksheetReport gateOscReport(const GateOscRequest& request, const GateOscResult& result) {
  WorksheetReport report{"CMOS Gate Oscillators", {}};
  ReportSection inputs{
      "Inputs",
      {{"", "Frequency Hz", request.frequency},
       {"", "Capacitor", request.capacitor == GateCapacitor::Auto ? "Auto C" : "Manual C"}}};
  // The capacitance is listed only in manual mode, where it was read.
  if (request.capacitor == GateCapacitor::Manual) {
    inputs.lines.push_back({"", "C Farads", request.capacitance});
  }
  inputs.lines.push_back(
      {"", "Gate Family",
       request.family == GateFamily::Cmos4000 ? "74C or 4000 series" : "74HC and faster"});
  ReportSection results{"Two and three gate oscillators", {}};
  for (const ResultText& line : gateOscTexts(result)) results.lines.push_back(line);
  results.lines.push_back({"", "Message:", std::string(stopMessage(result.stop))});
  report.sections = {std::move(inputs), std::move(results)};
  return report;
}

PageContent gateOscPageContent(const GateOscRequest& request) {
  PageContent content;
  content.values = {{"FrequencyTEdit", request.frequency},
                    {"CapacitanceTEdit", request.capacitance},
                    {"CapacitorTRadiogroup", static_cast<std::int32_t>(request.capacitor)},
                    {"FamilyTRadioGroup", static_cast<std::int32_t>(request.family)}};
  return content;
}

GateOscRequest gateOscRequestFromPage(const PageContent& content) {
  GateOscRequest request;
  request.frequency = content.text("FrequencyTEdit");
  request.capacitance = content.text("CapacitanceTEdit");
  // A negative integer, an option stored as none, keeps the request's default.
  if (const int capacitor = content.integer("CapacitorTRadiogroup"); capacitor >= 0) {
    request.capacitor = static_cast<GateCapacitor>(capacitor);
  }
  if (const int family = content.integer("FamilyTRadioGroup"); family >= 0) {
    request.family = static_cast<GateFamily>(family);
  }
  return request;
}

}  // namespace kalvex
