// The stages of the low-pass worksheet: one multiple-feedback, state-variable and RLC design per
// real pole or pole pair, what their components give, and the texts of their schematics.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "numeric/ee_series.h"
#include "numeric/formats.h"
#include "worksheets/lowpass.h"

namespace kalvex {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The state-variable summing amplifier needs its divider resistor R7 only when its gain
// k = 2 - 1/Q exceeds 1 by more than this.
constexpr double kDividerThreshold = 1e-7;

// A stage field read leniently: a text that is not a positive number is replaced by `fallback`
// (the field is rewritten) and read as that.
double readStageField(std::string& text, const char* fallback) {
  const LenientReading reading = readLenientField(text);
  if (!reading.replaced && reading.value > 0.0) return reading.value;
  text = fallback;
  return parseEngineering(fallback).value;
}

// The engineering text with the "no prefix" space dropped: "150.0 Ohms", "1.125 kOhms".
std::string valueText(double value, std::string_view unit) {
  std::string text = formatEngineering(3, unit, value);
  const std::size_t doubled = text.find("  ");
  if (doubled != std::string::npos) text.erase(doubled, 1);
  return trimSpaces(text);
}

// A preferred value as its two or three significant digits: "12 kOhms", "4.7 nF".
std::string preferredText(double value, std::string_view unit) {
  std::string text = formatEngineering(2, unit, value);
  const std::size_t space = text.find(' ');
  std::string number = text.substr(0, space);
  if (number.find('.') != std::string::npos) {
    while (number.back() == '0') number.pop_back();
    if (number.back() == '.') number.pop_back();
  }
  text = number + text.substr(space);
  const std::size_t doubled = text.find("  ");
  if (doubled != std::string::npos) text.erase(doubled, 1);
  return trimSpaces(text);
}

bool allFinitePositive(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(),
                     [](double v) { return std::isfinite(v) && v > 0.0; });
}

double e24(double value) { return nearestPreferred(kSeriesE24, value); }

// The line on what the nearest E24 values give, in the pole's display unit.
std::string checkText(const std::vector<ComponentText>& rounded, const StageResponse& response,
                      PoleDisplay display, bool pair) {
  std::string text = "Nearest E24:";
  for (std::size_t i = 0; i < rounded.size(); ++i) {
    text += (i == 0 ? " " : ", ") + rounded[i].name + " " + rounded[i].value;
  }
  text += "\ngive ";
  text += display == PoleDisplay::FrequencyQ ? "Fo " + valueText(response.omega0 / kTwoPi, "Hz")
                                             : "Wo " + valueText(response.omega0, "rad/sec");
  if (pair) text += ", Q " + formatFixed(response.q, 3);
  text += ", gain " + formatFixed(response.gain, 3);
  return text;
}

void designMfb(double omega0, double q, PoleDisplay display, StageInputs& fields,
               StageDesign& stage) {
  MfbDesign& d = stage.mfb;
  d.c2 = readStageField(fields.mfbC2, "1");
  d.c5 = readStageField(fields.mfbC5, "1");
  d.ho = readStageField(fields.mfbHo, "1");
  StageDesignTexts& texts = stage.mfbTexts;
  texts = {};
  try {
    // The square root below needs C5/C2 < 1 / (4 Q^2 (Ho + 1)): else C2 grows to the next E12
    // value above the limit.
    double a = d.c5 / d.c2;
    const double limit = 1.0 / (4.0 * q * q * (d.ho + 1.0));
    if (a >= limit) {
      d.c2 = nextPreferredAbove(kSeriesE12, d.c5 / limit);
      fields.mfbC2 = formatEngineering(3, "F", d.c2);
      a = d.c5 / d.c2;
    }
    d.r4 = (1.0 + std::sqrt(1.0 - 4.0 * q * q * a * (d.ho + 1.0))) / (2.0 * q * a * omega0 * d.c2);
    d.r1 = d.r4 / d.ho;
    d.r3 = 1.0 / (a * d.r4 * d.c2 * d.c2 * omega0 * omega0);
  } catch (const NumericError&) {
    d.r1 = d.r3 = d.r4 = 0.0;
  }
  if (!allFinitePositive({d.c2, d.c5, d.ho, d.r1, d.r3, d.r4})) {
    texts.warning = "No component values for these inputs - change C2, C5 or Ho";
    return;
  }
  texts.components = {{"R1", valueText(d.r1, "Ohms")},
                      {"R3", valueText(d.r3, "Ohms")},
                      {"R4", valueText(d.r4, "Ohms")},
                      {"C5", valueText(d.c5, "F")},
                      {"C2", valueText(d.c2, "F")}};
  texts.gain = "Pass-band gain -" + formatFixed(d.ho, 3) + " (inverting)";
  const MfbDesign r = nearestE24(d);
  texts.check = checkText({{"R1", preferredText(r.r1, "Ohms")},
                           {"R3", preferredText(r.r3, "Ohms")},
                           {"R4", preferredText(r.r4, "Ohms")}},
                          mfbResponse(r), display, true);
}

void designStateVariable(double omega0, double q, PoleDisplay display, StageInputs& fields,
                         StageDesign& stage) {
  StateVariableDesign& d = stage.stateVariable;
  d.c = readStageField(fields.svC, "1");
  d.r = readStageField(fields.svR, "1");
  StageDesignTexts& texts = stage.stateVariableTexts;
  texts = {};
  d.c1 = d.c2 = d.c;
  d.r5 = d.r6 = d.r;
  d.r1 = d.r2 = 1.0 / (omega0 * d.c);
  d.r4 = (2.0 * q - 1.0) * d.r;
  const double k = 2.0 - 1.0 / q;
  if (k - 1.0 > kDividerThreshold) {
    // R3 and R7 divide the input by k, so that the stage's gain k is brought back to 1.
    d.r3 = k * d.r;
    d.r7 = k * d.r / (k - 1.0);
  } else {
    // Without the divider the input resistor must equal R for the wanted Q; the stage's gain is
    // then k = 2 - 1/Q (below 1).
    d.r3 = d.r;
    d.r7 = 0.0;
  }
  if (!(q > 0.5)) {
    texts.warning = "Need Q > 0.5 for the state variable filter";
    return;
  }
  if (!allFinitePositive({d.c, d.r, d.r1, d.r3, d.r4}) || !std::isfinite(d.r7)) {
    texts.warning = "No component values for these inputs - change C or R";
    return;
  }
  texts.components = {{"R1", valueText(d.r1, "Ohms")}, {"R2", valueText(d.r2, "Ohms")},
                      {"R3", valueText(d.r3, "Ohms")}, {"R4", valueText(d.r4, "Ohms")},
                      {"R5", valueText(d.r5, "Ohms")}, {"R6", valueText(d.r6, "Ohms")}};
  if (d.r7 > 0.0) texts.components.push_back({"R7", valueText(d.r7, "Ohms")});
  texts.components.push_back({"C1", valueText(d.c1, "F")});
  texts.components.push_back({"C2", valueText(d.c2, "F")});
  texts.gain = d.r7 > 0.0 ? std::string("Pass-band gain 1.000")
                          : "Pass-band gain " + formatFixed(k, 3) +
                                " = 2 - 1/Q (R7 is needed only for Q > 1)";
  const StateVariableDesign r = nearestE24(d);
  std::vector<ComponentText> rounded = {{"R1", preferredText(r.r1, "Ohms")},
                                        {"R2", preferredText(r.r2, "Ohms")},
                                        {"R3", preferredText(r.r3, "Ohms")},
                                        {"R4", preferredText(r.r4, "Ohms")}};
  if (r.r7 > 0.0) rounded.push_back({"R7", preferredText(r.r7, "Ohms")});
  texts.check = checkText(rounded, stateVariableResponse(r), display, true);
}

void designRlc(const TCustomFeature& pole, double omega0, double q, PoleDisplay display,
               StageInputs& fields, StageDesign& stage) {
  RlcDesign& d = stage.rlc;
  d.realPole = !isPair(pole);
  d.c1 = readStageField(fields.rlcC, "1n0");
  StageDesignTexts& texts = stage.rlcTexts;
  texts = {};
  if (d.realPole) {
    d.r1 = 1.0 / (omega0 * d.c1);
    d.l1 = 0.0;
  } else {
    d.l1 = 1.0 / (d.c1 * omega0 * omega0);
    d.r1 = q / (omega0 * d.c1);
  }
  if (!allFinitePositive({d.c1, d.r1}) || !(d.realPole || allFinitePositive({d.l1}))) {
    texts.warning = "No component values for this C1";
    return;
  }
  texts.components = {{"R1", valueText(d.r1, "Ohms")}};
  if (!d.realPole) texts.components.push_back({"L1", valueText(d.l1, "H")});
  texts.components.push_back({"C1", valueText(d.c1, "F")});
  texts.gain = "Pass-band gain 1.000";
  const RlcDesign r = nearestE24(d);
  std::vector<ComponentText> rounded = {{"R1", preferredText(r.r1, "Ohms")}};
  if (!d.realPole) rounded.push_back({"L1", preferredText(r.l1, "H")});
  texts.check = checkText(rounded, rlcResponse(r), display, !d.realPole);
}

}  // namespace

StageResponse mfbResponse(const MfbDesign& d) {
  // H(s) = -(1 / (R1 R3 C2 C5)) / (s^2 + s (1/R1 + 1/R3 + 1/R4) / C2 + 1 / (R3 R4 C2 C5)).
  StageResponse response;
  response.omega0 = 1.0 / std::sqrt(d.r3 * d.r4 * d.c2 * d.c5);
  response.q = response.omega0 * d.c2 / (1.0 / d.r1 + 1.0 / d.r3 + 1.0 / d.r4);
  response.gain = d.r4 / d.r1;
  return response;
}

StageResponse stateVariableResponse(const StateVariableDesign& d) {
  // The summing amplifier holds a HP + b LP = c IN + e BP with the weights of its two input
  // nodes; the integrators give BP = -HP w1 / s and LP = -BP w2 / s.  So
  // LP / IN = (c/a) w1 w2 / (s^2 + (e/a) w1 s + (b/a) w1 w2).
  const double g3 = 1.0 / d.r3, g4 = 1.0 / d.r4, g5 = 1.0 / d.r5, g6 = 1.0 / d.r6;
  const double g7 = d.r7 > 0.0 ? 1.0 / d.r7 : 0.0;
  const double a = g6 / (g5 + g6), b = g5 / (g5 + g6);
  const double c = g3 / (g3 + g4 + g7), e = g4 / (g3 + g4 + g7);
  const double w1 = 1.0 / (d.r1 * d.c1), w2 = 1.0 / (d.r2 * d.c2);
  StageResponse response;
  response.omega0 = std::sqrt(b / a * w1 * w2);
  response.q = response.omega0 * a / (e * w1);
  response.gain = c / b;
  return response;
}

StageResponse rlcResponse(const RlcDesign& d) {
  StageResponse response;
  response.gain = 1.0;
  if (d.realPole) {
    response.omega0 = 1.0 / (d.r1 * d.c1);
  } else {
    // H(s) = 1 / (s^2 L C + s L / R + 1).
    response.omega0 = 1.0 / std::sqrt(d.l1 * d.c1);
    response.q = d.r1 * std::sqrt(d.c1 / d.l1);
  }
  return response;
}

MfbDesign nearestE24(const MfbDesign& design) {
  MfbDesign r = design;
  r.r1 = e24(design.r1);
  r.r3 = e24(design.r3);
  r.r4 = e24(design.r4);
  return r;
}

StateVariableDesign nearestE24(const StateVariableDesign& design) {
  StateVariableDesign r = design;
  r.r1 = e24(design.r1);
  r.r2 = e24(design.r2);
  r.r3 = e24(design.r3);
  r.r4 = e24(design.r4);
  r.r7 = design.r7 > 0.0 ? e24(design.r7) : 0.0;
  return r;
}

RlcDesign nearestE24(const RlcDesign& design) {
  RlcDesign r = design;
  r.r1 = e24(design.r1);
  if (!design.realPole) r.l1 = e24(design.l1);
  return r;
}

std::array<std::string, 2> stageDescription(const TCustomFeature& pole, PoleDisplay display) {
  const double omega0 = featureOmega0(pole);
  if (!isPair(pole)) {
    switch (display) {
      case PoleDisplay::SPlane:
        return {"real pole : " + valueText(pole.re, "rad/sec"), ""};
      case PoleDisplay::OmegaQ:
        return {"real pole : " + valueText(omega0, "rad/sec"), ""};
      case PoleDisplay::FrequencyQ:
        break;
    }
    return {"real pole : " + valueText(omega0 / kTwoPi, "Hz"), ""};
  }
  const std::string q = "Q : " + formatFixed(featureQ(pole), 4);
  switch (display) {
    case PoleDisplay::SPlane:
      return {valueText(pole.re, "rad/sec"), "+-j " + valueText(pole.im, "rad/sec")};
    case PoleDisplay::OmegaQ:
      return {"Wo : " + valueText(omega0, "rad/sec"), q};
    case PoleDisplay::FrequencyQ:
      break;
  }
  return {"Fo : " + valueText(omega0 / kTwoPi, "Hz"), q};
}

StageDesign designStage(const TCustomFeature& pole, PoleDisplay display, const StageInputs& inputs,
                        std::optional<int> topology) {
  StageDesign stage;
  stage.description = stageDescription(pole, display);
  stage.pair = isPair(pole);
  stage.fields = inputs;
  if (!stage.pair) stage.fields.topology = 2;
  const double omega0 = featureOmega0(pole);
  const double q = featureQ(pole);
  const auto wanted = [&](int t) { return !topology || *topology == t; };
  if (stage.pair && wanted(0)) designMfb(omega0, q, display, stage.fields, stage);
  if (stage.pair && wanted(1)) designStateVariable(omega0, q, display, stage.fields, stage);
  if (wanted(2)) designRlc(pole, omega0, q, display, stage.fields, stage);
  return stage;
}

}  // namespace kalvex
