// The single-layer inductor worksheet.
#include "worksheets/inductor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "numeric/formats.h"

namespace kalvex {
namespace {

// Indexed by gauge - kSwgFirst (see swgDiameterIn); each entry is smaller than the one before,
// which the first-fit search in realWire relies on.
constexpr float kSwg[] = {
    0.300f,  0.276f,  0.252f,  0.232f,  0.212f,  0.192f,  0.176f,  0.160f,  0.144f,  0.128f,
    0.116f,  0.104f,  0.092f,  0.080f,  0.072f,  0.064f,  0.056f,  0.048f,  0.040f,  0.036f,
    0.032f,  0.028f,  0.024f,  0.022f,  0.020f,  0.018f,  0.0164f, 0.0148f, 0.0136f, 0.0124f,
    0.0116f, 0.0108f, 0.0100f, 0.0092f, 0.0084f, 0.0076f, 0.0068f, 0.0060f, 0.0052f, 0.0048f,
    0.0044f, 0.0040f, 0.0036f, 0.0032f, 0.0028f, 0.0024f, 0.0020f, 0.0016f, 0.0012f, 0.0010f};
static_assert(std::size(kSwg) == kSwgLast - kSwgFirst + 1);

// Indexed directly by AWG gauge from 0 to kAwgLast, and falling with each gauge like kSwg.
constexpr float kAwg[] = {
    0.3249f,   0.2893f,  0.2576f,   0.2294f,   0.2043f,  0.1819f,   0.1620f,   0.1443f,
    0.1285f,   0.1144f,  0.1019f,   0.0907f,   0.0808f,  0.0720f,   0.0641f,   0.0571f,
    0.0508f,   0.0453f,  0.0403f,   0.03589f,  0.03196f, 0.02846f,  0.02535f,  0.02257f,
    0.0201f,   0.0179f,  0.01594f,  0.0142f,   0.01264f, 0.01126f,  0.01003f,  0.008928f,
    0.00795f,  0.00708f, 0.006305f, 0.005615f, 0.005f,   0.004453f, 0.003965f, 0.003531f,
    0.003145f, 0.00275f, 0.0025f,   0.00225f,  0.002f,   0.00175f,  0.0015f};
static_assert(std::size(kAwg) == kAwgLast + 1);

// Sizes from the largest to the smallest; wireSizeOf, realWire and spinWireText all rely on this
// order.
constexpr float kStandardMm[] = {1.5f, 1.25f, 1.0f,   0.8f,  0.71f,  0.56f,
                                 0.5f, 0.4f,  0.315f, 0.25f, 0.224f, 0.2f};
static_assert(std::size(kStandardMm) == kStandardMmCount);

// The searches stop when the inductance is within this fraction of the wanted one, or fail after
// this many secant steps.
constexpr double kRelativeTolerance = 1e-6;
// Each secantSearch takes at most this many steps before failToConverge.
constexpr int kIterationLimit = 100;
// The current-sheet correction K = 1 / (1 + 0.45 x - 0.005 x^2) has its pole just above
// x = 92.16 and the model is not meant for coils longer than 100 diameters.
constexpr double kMaxRatio = 92.16;
// A (form + wire diameter) / length below this warns as too small.
constexpr double kMinRatio = 0.01;
// The self-capacitance and Q fits hold for (FormDiam / Length) in 0.2 .. 5.
constexpr double kMaxFitRatio = 5.0;
// Tested only in showResonanceAndQ, after the inductance or turns are set, so outside this range
// those texts stay shown while resonance and Q do not.
constexpr double kMinFitRatio = 0.2;
// A spin step of the standard sizes skips a size closer than this to the field's number (mm).
constexpr double kSpinSlack = 0.0001;
// The wire text of the design tab is kept to this many characters.
constexpr std::size_t kWireTextLimit = 20;

// Ends a recalculation: a stop of the kind given, or a warning in the tab's label.
struct StopSignal {
  // Thrown from any depth of a recalculation and caught only by runTab, which copies the stop into
  // the tab's result.
  CalcStop stop;
};
struct WarningSignal {
  // The text shown under "Warning:"; the texts set before the throw keep their values.
  std::string text;
};

// Neither returns, so the code after a call runs only when its check passed.
[[noreturn]] void warn(std::string text) { throw WarningSignal{std::move(text)}; }
[[noreturn]] void failToConverge() {
  throw StopSignal{{CalcStop::Kind::Error, {}, "Failed to converge"}};
}

// A plain decimal number (no SI letters); blank stops silently, anything else that is not a number
// asks for one.
double readPlain(std::string_view field, const std::string& text) {
  // Blank is tested before parsing, so an empty field is BlankField, not BadNumber.
  if (trimSpaces(text).empty())
    throw StopSignal{{CalcStop::Kind::BlankField, std::string(field), {}}};
  const ParsedNumber number = parsePlainNumber(text);
  if (!number.ok) {
    throw StopSignal{{CalcStop::Kind::BadNumber, std::string(field), "number needed !"}};
  }
  return number.value;
}

double readLength(std::string_view field, const std::string& text, LengthUnit units) {
  const double value = readPlain(field, text);
  // Lengths are kept in inches throughout; millimetre input is converted once here.
  return units == LengthUnit::Millimetres ? value * kInchesPerMm : value;
}

// A gauge number's integer part, kept in int range before converting.
int integerPart(double number) {
  // Clamping first keeps a huge typed gauge such as 1e12 inside int range; the callers then limit
  // the result to the gauge table.
  return static_cast<int>(std::trunc(std::clamp(number, -1e6, 1e6)));
}

// A negative gauge reads as 1 and one above kAwgLast as kAwgLast.
int limitedAwg(int gauge) { return gauge < 0 ? 1 : std::min(gauge, kAwgLast); }

std::string gaugeText(int gauge) { return std::to_string(gauge); }
std::string sizeText(double mm) { return formatFixedWidth(mm, 5, 3); }

// Millimetres show one decimal in 4 columns, inches three decimals in 6.
std::string lengthDisplay(double lengthIn, LengthUnit units) {
  return units == LengthUnit::Millimetres ? formatFixedWidth(lengthIn * kMmPerInch, 4, 1)
                                          : formatFixedWidth(lengthIn, 6, 3);
}

// Shown under "Self Resonant Frequency =" and "Q Factor =", with the tab's frequency for Q.  The
// fits hold only for (FormDiam / Length) in 0.2 .. 5.
void showResonanceAndQ(double inductanceH, double wireDiamIn, double formDiamIn, double lengthIn,
                       std::string_view qField, const std::string& qText, std::string& resonance,
                       std::string& q) {
  // The ratio uses the diameter to the wire centres, as coilInductanceH does.
  const double ratio = (formDiamIn + wireDiamIn) / lengthIn;
  if (ratio > kMaxFitRatio) warn("Need (FormDiam / Length) < 5 for Resonant Frequ, Q display");
  if (ratio < kMinFitRatio) warn("Need (FormDiam / Length) > 0.2 for Resonant Frequ, Q display");
  // The resonance text is set before the Q field is read, so a blank or bad Q field stops with the
  // resonance still shown and Q empty.
  const double srf = selfResonantFrequencyHz(inductanceH, wireDiamIn, formDiamIn, lengthIn);
  resonance = formatEngineering(2, "Hz", srf);
  // The Q frequency field is in MHz.
  const double frequencyHz = readPlain(qField, qText) * 1e6;
  if (frequencyHz < 0.0) warn("Need Frequency for Q >= 0");
  const double value = coilQ(frequencyHz, srf, wireDiamIn, formDiamIn, lengthIn);
  // Above the self-resonant frequency the factor in coilQ makes Q negative; a NaN fails the same
  // test.
  if (!(value >= 0.0) || !std::isfinite(value)) warn("Need Frequency for Q < self resonant frequ");
  q = formatFixedWidth(value, 4, 1);
}

// The coil must stay within the model's range of (FormDiam + wire) / length on every trial.
void checkRatio(double formDiamIn, double wireDiamIn, double lengthIn) {
  // Called on every trial of the searches, so a step that leaves the range ends the design with
  // this warning.
  const double ratio = (formDiamIn + wireDiamIn) / lengthIn;
  if (ratio > kMaxRatio) warn("Form diam / Length ratio too big");
  if (ratio < kMinRatio) warn("Form diam / Length ratio too small");
}

// The secant search for a root of `error`, from two start points whose errors are known.  Equal
// errors (a flat step) and no convergence within the limit both fail; `error` may warn.
template <typename Error>
double secantSearch(double x0, double e0, double x1, double e1, double tolerance, Error error) {
  for (int step = 0; step < kIterationLimit; ++step) {
    if (e1 == e0) failToConverge();
    // The line through (x0, e0) and (x1, e1) meets zero at x; e0 = 2 at 10 and e1 = 1 at 11 give x
    // = 12.
    const double x = x1 - (x1 - x0) * e1 / (e1 - e0);
    const double e = error(x);
    // The tolerance is absolute; callers pass 1e-6 of the wanted inductance, which makes it
    // relative to that value.
    if (std::fabs(e) < tolerance) return x;
    x0 = x1;
    x1 = x;
    e0 = e1;
    e1 = e;
  }
  failToConverge();
}

// The length for whole turns: from the length of the fractional solution and 10 % more.  Every
// trial length must be positive and keep the ratio in range.
double wholeTurnLength(double turns, double formDiamIn, double wireDiamIn, double lengthIn,
                       double wantedH, double tolerance) {
  const auto error = [&](double trial) {
    // A secant step can overshoot to a zero or negative length, which coilInductanceH cannot take.
    if (!(trial > 0.0)) failToConverge();
    checkRatio(formDiamIn, wireDiamIn, trial);
    return wantedH - coilInductanceH(turns, formDiamIn, trial, wireDiamIn);
  };
  const double l0 = lengthIn, l1 = 1.1 * lengthIn;
  // The first start's error is computed directly, without the trial checks that error applies.
  const double e0 = wantedH - coilInductanceH(turns, formDiamIn, l0, wireDiamIn);
  const double e1 = error(l1);
  return secantSearch(l0, e0, l1, e1, tolerance, error);
}

// Turns for the wanted inductance with the wire given; the winding length follows from the pitch.
void designGivenWire(const InductorRequest& request, double wantedH, double formDiamIn,
                     double wireDiamIn, InductorDesignResult& result) {
  // 1 uH wanted allows a miss of 1e-12 H.
  const double tolerance = kRelativeTolerance * wantedH;
  // The winding length is turns x wire diameter x kPitchFactor, so length and turns move together
  // in this search.
  const auto lengthFor = [&](double turns) { return wireDiamIn * turns * kPitchFactor; };
  const auto errorAt = [&](double turns) {
    return wantedH - coilInductanceH(turns, formDiamIn, lengthFor(turns), wireDiamIn);
  };
  // Both start errors are computed before the checks, which apply only to the search's own trials.
  const double turns = secantSearch(10, errorAt(10), 11, errorAt(11), tolerance, [&](double n) {
    checkRatio(formDiamIn, wireDiamIn, lengthFor(n));
    // The ratio check runs first, so a trial that breaks both reports the ratio.
    if (n < 0.8) warn("Insufficient turns - use smaller form diameter");
    return errorAt(n);
  });
  const double lengthIn = lengthFor(turns);
  // The next whole number above the solution: 12.3 turns give 13, and an exact 12 also gives 13.
  const double wholeTurns = std::trunc(turns) + 1;
  const double adjusted =
      wholeTurnLength(wholeTurns, formDiamIn, wireDiamIn, lengthIn, wantedH, tolerance);
  result.adjustedLength = lengthDisplay(adjusted, request.units);
  result.turns = formatFixedWidth(wholeTurns, 5, 1);
  // Resonance and Q are for the wanted inductance on the fractional-turn length, not for the
  // adjusted whole-turn coil.
  showResonanceAndQ(wantedH, wireDiamIn, formDiamIn, lengthIn, "QFrequTEditD", request.qFrequD,
                    result.resonance, result.q);
}

// The real wire that fits a computed diameter, and its text.
std::pair<double, std::string> realWire(WireSystem system, double wireDiamIn) {
  // Each gauge system takes the first entry not larger than the computed diameter, the thickest
  // wire that still fits; warn never returns, so no case runs into the next.
  switch (system) {
    case WireSystem::Swg:
      for (int gauge = kSwgFirst; gauge <= kSwgLast; ++gauge) {
        if (swgDiameterIn(gauge) <= wireDiamIn) {
          return {swgDiameterIn(gauge), formatFixedWidth(gauge, 2, 0) + " SWG"};
        }
      }
      warn("No SWG gauges for small diam needed - increase length");
    case WireSystem::Awg:
      for (int gauge = 0; gauge <= kAwgLast; ++gauge) {
        if (awgDiameterIn(gauge) <= wireDiamIn) {
          return {awgDiameterIn(gauge), formatFixedWidth(gauge, 2, 0) + " AWG"};
        }
      }
      warn("No AWG gauges for small diam needed - increase length");
    case WireSystem::StandardMm:
      for (const float size : kStandardMm) {
        // Compared in millimetres, as the table is; the returned diameter is converted back to
        // inches.
        if (size <= wireDiamIn * kMmPerInch) {
          return {size * kInchesPerMm, formatFixedWidth(size, 6, 3) + " mm"};
        }
      }
      warn("No standard mm gauges for small diam needed - increase length");
    case WireSystem::ExactMm:
      break;
  }
  // Exact millimetres keep the computed diameter itself.
  return {wireDiamIn, formatFixedWidth(wireDiamIn * kMmPerInch, 6, 3) + " mm"};
}

// The wire for the wanted inductance on the length given: the turns whose wire fills the length
// at the standard pitch, then a real wire and the whole-turn length with it.
void designGivenLength(const InductorRequest& request, double wantedH, double formDiamIn,
                       double lengthIn, InductorDesignResult& result) {
  const double tolerance = kRelativeTolerance * wantedH;
  const auto wireFor = [&](double turns) {
    // The wire that fills the given length at the pitch: 1 inch with 10 turns gives 0.1 /
    // kPitchFactor inch.
    const double wire = lengthIn / (turns * kPitchFactor);
    checkRatio(formDiamIn, wire, lengthIn);
    return wire;
  };
  const auto errorAt = [&](double turns, double wire) {
    return wantedH - coilInductanceH(turns, formDiamIn, lengthIn, wire);
  };
  // The same start points as designGivenWire; here the wire, not the length, follows the turns.
  const double turns = secantSearch(10, errorAt(10, wireFor(10)), 11, errorAt(11, wireFor(11)),
                                    tolerance, [&](double n) {
                                      const double wire = wireFor(n);
                                      if (n < 0.8)
                                        warn("Insufficient turns - use smaller form diameter");
                                      return errorAt(n, wire);
                                    });
  // The real wire is at most the computed one, and the whole-turn length below is searched with
  // it.
  auto [wireDiamIn, wireText] = realWire(request.wireSizes, lengthIn / (turns * kPitchFactor));
  if (wireText.size() > kWireTextLimit) wireText.resize(kWireTextLimit);
  const double wholeTurns = std::trunc(turns) + 1;
  const double adjusted =
      wholeTurnLength(wholeTurns, formDiamIn, wireDiamIn, lengthIn, wantedH, tolerance);
  result.wireDiameter = wireText;
  result.adjustedLength = lengthDisplay(adjusted, request.units);
  result.turns = formatFixedWidth(wholeTurns, 5, 1);
  showResonanceAndQ(wantedH, wireDiamIn, formDiamIn, lengthIn, "QFrequTEditD", request.qFrequD,
                    result.resonance, result.q);
}

void design(const InductorRequest& request, InductorDesignResult& result) {
  // The inductance field is in microhenries.
  const double wantedH = readPlain("InductanceTEdit", request.inductance) * 1e-6;
  const double formDiamIn = readLength("FormDiamTEditD", request.formDiamD, request.units);
  // Every field of the mode is read before any range warning, so a blank field later in the order
  // stops silently even when an earlier one is out of range.
  if (!request.wireIsInput) {
    const double lengthIn = readLength("LengthTEditD", request.lengthD, request.units);
    if (!(wantedH > 0.0)) warn("Need Inductance > 0");
    if (formDiamIn < 0.0) warn("Need Form Diameter >= 0");
    if (!(lengthIn > 0.0)) warn("Need Length > 0");
    designGivenLength(request, wantedH, formDiamIn, lengthIn, result);
  } else {
    // wireSizeOf turns the typed number into the system's wire, such as a gauge limited to its
    // table; its text goes back into the wire field.
    const WireSize wire =
        wireSizeOf(request.wireSizes, readPlain("WireDiamTEditD", request.wireDiamD));
    result.wireFieldText = wire.fieldText;
    if (!(wantedH > 0.0)) warn("Need Inductance > 0");
    if (formDiamIn < 0.0) warn("Need Form Diameter >= 0");
    if (!(wire.diameterIn > 0.0)) warn("Need Wire Diameter > 0");
    designGivenWire(request, wantedH, formDiamIn, wire.diameterIn, result);
  }
}

void analyse(const InductorRequest& request, InductorAnalyseResult& result) {
  const double formDiamIn = readLength("FormDiamTEditA", request.formDiamA, request.units);
  const WireSize wire =
      wireSizeOf(request.wireSizes, readPlain("WireDiamTEditA", request.wireDiamA));
  result.wireFieldText = wire.fieldText;
  const double lengthIn = readLength("LengthTEditA", request.lengthA, request.units);
  const double turns = readPlain("TurnsTEditA", request.turnsA);
  // These warnings come only after all four fields are read.
  if (!(turns > 0.0)) warn("Need Turns > 0");
  if (!(wire.diameterIn > 0.0)) warn("Need Wire Diameter > 0");
  if (formDiamIn < 0.0) warn("Need Form Diameter >= 0");
  // A zero length makes this ratio infinite and a negative one makes it negative, so the two ratio
  // warnings also cover the length.
  const double ratio = (formDiamIn + wire.diameterIn) / lengthIn;
  if (ratio < kMinRatio) warn("Need (FormDiam / Length) > 0.01");
  if (ratio > kMaxRatio) warn("Need (FormDiam / Length) < 92.16");
  const double inductanceH = coilInductanceH(turns, formDiamIn, lengthIn, wire.diameterIn);
  // Turns closer than a wire diameter take the correction terms beyond their range.
  if (!(inductanceH > 0.0) || !std::isfinite(inductanceH)) {
    warn("No valid inductance for these dimensions");
  }
  result.inductance = formatEngineering(3, "H", inductanceH);
  showResonanceAndQ(inductanceH, wire.diameterIn, formDiamIn, lengthIn, "QFrequTEditA",
                    request.qFrequA, result.resonance, result.q);
}

// Runs a tab's recalculation, turning its early ends into the result's stop or warning.  A value
// that cannot be shown (never expected after the checks) is an error rather than "nan" in a label.
template <typename Result, typename Body>
Result runTab(Body body) {
  // A default Result holds empty texts, which body fills in as it goes.
  Result result;
  try {
    body(result);
  } catch (const StopSignal& signal) {
    // Texts set before the stop remain; only the stop is added.
    result.stop = signal.stop;
  } catch (const WarningSignal& signal) {
    result.warning = signal.text;
  } catch (const NumericError& error) {
    // A NumericError clears every text set so far, so no partial design remains beside the error.
    result = Result{};
    result.stop = {CalcStop::Kind::Error, {}, error.what()};
  }
  return result;
}

// The report text of a computed length: the number and its unit.
std::string withUnit(const std::string& text, LengthUnit units) {
  // An empty length stays empty, so reportText leaves its entry out.
  return text.empty() ? text : text + " " + inductorUnitName(units);
}

}  // namespace

std::string inductorUnitName(LengthUnit units) {
  return units == LengthUnit::Millimetres ? "mm" : "inches";
}

std::string inductorWireCaption(WireSystem system) {
  switch (system) {
    case WireSystem::Swg:
      return "Wire Size (SWG)";
    case WireSystem::Awg:
      return "Wire Size (AWG)";
    case WireSystem::StandardMm:
      return "Wire Diameter (standard mm)";
    case WireSystem::ExactMm:
      break;
  }
  return "Wire Diameter (mm)";
}

// The gauge must lie in kSwgFirst .. kSwgLast; the callers clamp or loop within it.
float swgDiameterIn(int gauge) { return kSwg[static_cast<std::size_t>(gauge - kSwgFirst)]; }
// The gauge must lie in 0 .. kAwgLast.
float awgDiameterIn(int gauge) { return kAwg[static_cast<std::size_t>(gauge)]; }
float standardMmSize(int index) { return kStandardMm[static_cast<std::size_t>(index)]; }

double coilInductanceH(double turns, double formDiamIn, double lengthIn, double wireDiamIn) {
  // The distance between turn centres.
  const double pitch = lengthIn / turns;
  const double diameter = formDiamIn + wireDiamIn;  // to the wire centres
  // The same ratio the range checks test, with kMaxRatio below the pole of K.
  const double x = diameter / lengthIn;
  // Current-sheet inductance with the short-coil factor K, then the round-wire corrections A (self
  // inductance of the wire at its pitch) and B (mutual inductance of the turns).
  const double k = 1.0 / (1.0 + 0.45 * x - 0.005 * x * x);
  // A falls below zero when 1.73 x wire / pitch < 1, a wire thinner than about 0.58 of the pitch.
  const double a = 2.3 * std::log10(1.73 * wireDiamIn / pitch);
  // B tends to 0.336 for many turns; for one turn it is 0.336 x 2.3.
  const double b = 0.336 * (1.0 - 2.5 / turns + 3.8 / (turns * turns));
  const double c = 1.0 - 2.0 * lengthIn * (a + b) / (std::numbers::pi * diameter * turns * k);
  const double sheet = std::numbers::pi * diameter * turns;
  return sheet * sheet * 2.54e-9 / lengthIn * k * c;
}

double selfResonantFrequencyHz(double inductanceH, double wireDiamIn, double formDiamIn,
                               double lengthIn) {
  const double diameter = formDiamIn + wireDiamIn;
  const double x = lengthIn / diameter;
  // The fit is in x = length / diameter, scaled by the diameter.
  const double selfCapacitanceF =
      1e-12 * diameter * (0.301468 * x * x + 0.493075 * x + 0.227858) / x;
  return 1.0 / (2.0 * std::numbers::pi * std::sqrt(inductanceH * selfCapacitanceF));
}

double coilQ(double frequencyHz, double srfHz, double wireDiamIn, double formDiamIn,
             double lengthIn) {
  const double diameter = formDiamIn + wireDiamIn;
  const double x = lengthIn / diameter;
  // p is a cubic in x, with one fit for x above 1 and another up to 1.
  const double p = x > 1.0 ? ((0.751186 * x - 9.49018) * x + 42.506) * x + 68.1191
                           : ((58.6355 * x - 171.154) * x + 200.674) * x + 0.089708;
  const double unloaded = std::sqrt(frequencyHz * 1e-6) * p * diameter;
  const double detuning = frequencyHz / srfHz;
  // At half the self-resonant frequency Q is 0.75 of the unloaded value; above it Q turns
  // negative.
  return (1.0 - detuning * detuning) * unloaded;
}

WireSize wireSizeOf(WireSystem system, double number) {
  switch (system) {
    case WireSystem::Swg: {
      // The integer part is limited to the SWG table: 3.7 reads as gauge 3 when that gauge is in
      // range.
      const int gauge = std::clamp(integerPart(number), kSwgFirst, kSwgLast);
      return {swgDiameterIn(gauge), gaugeText(gauge)};
    }
    case WireSystem::Awg: {
      const int gauge = limitedAwg(integerPart(number));
      return {awgDiameterIn(gauge), gaugeText(gauge)};
    }
    case WireSystem::StandardMm: {
      // Compared in the table's single precision, so that a typed "0.56" is the size 0.56.
      float size = kStandardMm[kStandardMmCount - 1];
      for (const float candidate : kStandardMm) {
        if (candidate <= static_cast<float>(number)) {
          size = candidate;
          break;
        }
      }
      return {size * kInchesPerMm, sizeText(size)};
    }
    case WireSystem::ExactMm:
      break;
  }
  // Exact millimetres have no text to write back into the field.
  return {number * kInchesPerMm, std::nullopt};
}

std::string spinWireText(WireSystem system, std::string_view text, bool up) {
  const ParsedNumber parsed = parsePlainNumber(text);
  // Text that is no number comes back unchanged.
  if (!parsed.ok) return std::string(text);
  const double number = parsed.value;
  const int step = up ? 1 : -1;
  switch (system) {
    case WireSystem::Swg:
      return gaugeText(std::clamp(integerPart(number) + step, kSwgFirst, kSwgLast));
    case WireSystem::Awg:
      return gaugeText(limitedAwg(integerPart(number) + step));
    case WireSystem::StandardMm:
      // Up takes the smallest size more than 0.0001 mm above the number, or the largest size when
      // none is; 0.5 goes to 0.56.
      if (up) {
        for (int i = kStandardMmCount - 1; i >= 0; --i) {
          if (standardMmSize(i) - number > kSpinSlack) return sizeText(standardMmSize(i));
        }
        return sizeText(standardMmSize(0));
      }
      // Down takes the largest size more than 0.0001 mm below, 0.5 going to 0.4; below the
      // smallest size the smallest is returned.
      for (const float size : kStandardMm) {
        if (number - size > kSpinSlack) return sizeText(size);
      }
      return sizeText(standardMmSize(kStandardMmCount - 1));
    case WireSystem::ExactMm:
      break;
  }
  // Exact millimetres step by 0.1; a step to 0.1 or below leaves the text as typed, so 0.15
  // stepped down stays 0.15.
  const double next = number + 0.1 * step;
  return next > 0.1 ? sizeText(next) : std::string(text);
}

InductorDesignResult calculateInductorDesign(const InductorRequest& request) {
  return runTab<InductorDesignResult>([&](InductorDesignResult& result) {
    // The wire diameter is a result only when the length is the input; it is set before design
    // runs, so it holds after a stop too.
    result.wireDiameterShown = !request.wireIsInput;
    design(request, result);
  });
}

InductorAnalyseResult calculateInductorAnalyse(const InductorRequest& request) {
  return runTab<InductorAnalyseResult>(
      [&](InductorAnalyseResult& result) { analyse(request, result); });
}

std::vector<ResultText> inductorDesignTexts(const InductorDesignResult& result) {
  std::vector<ResultText> texts = {{"adjusted_length", "Adjusted Length =", result.adjustedLength},
                                   {"turns", "Turns =", result.turns}};
  // Only in the given-length mode is there a wire diameter to show.
  if (result.wireDiameterShown) {
    texts.push_back({"wire_diameter", "Wire Diameter =", result.wireDiameter});
  }
  texts.push_back({"resonance", "Self Resonant Frequency =", result.resonance});
  texts.push_back({"q", "Q Factor =", result.q});
  texts.push_back({"warning", "Warning:", result.warning});
  return texts;
}

std::vector<ResultText> inductorAnalyseTexts(const InductorAnalyseResult& result) {
  return {{"inductance", "Inductance =", result.inductance},
          {"resonance", "Self Resonant Frequency =", result.resonance},
          {"q", "Q Factor =", result.q},
          {"warning", "Warning:", result.warning}};
}

WorksheetReport inductorReport(const InductorRequest& request, const InductorDesignResult& design,
                               const InductorAnalyseResult& analyse) {
  // The captions carry the unit, while the input lengths are shown as typed.
  const std::string units = inductorUnitName(request.units);
  const std::string lengthCaption = "Length (" + units + ")";
  const std::string formCaption = "Form Diameter (" + units + ")";
  WorksheetReport report{"Single Layer Solenoid Inductor", {}};

  ReportSection designPart{
      "Design",
      {{"", "Inductance (uH)", request.inductance}, {"", formCaption, request.formDiamD}}};
  // The design part lists whichever of wire and length was the input.
  designPart.lines.push_back(
      request.wireIsInput
          ? ResultText{"", inductorWireCaption(request.wireSizes), request.wireDiamD}
          : ResultText{"", lengthCaption, request.lengthD});
  designPart.lines.push_back({"", "Q at Frequency (MHz)", request.qFrequD});
  for (ResultText line : inductorDesignTexts(design)) {
    // Only the adjusted length gets the unit appended; the other results carry their own units or
    // none.
    if (line.key == "adjusted_length") line.text = withUnit(line.text, request.units);
    designPart.lines.push_back(line);
  }
  // The note is added only when a resonance was shown.
  if (!design.resonance.empty()) {
    designPart.lines.push_back(
        {"", "", "(resonance and Q for the wanted inductance before whole turns)"});
  }
  designPart.lines.push_back({"", "Message:", std::string(stopMessage(design.stop))});

  ReportSection analysePart{"Analyse",
                            {{"", formCaption, request.formDiamA},
                             {"", inductorWireCaption(request.wireSizes), request.wireDiamA},
                             {"", lengthCaption, request.lengthA},
                             {"", "Turns", request.turnsA},
                             {"", "Q at Frequency (MHz)", request.qFrequA}}};
  for (const ResultText& line : inductorAnalyseTexts(analyse)) analysePart.lines.push_back(line);
  analysePart.lines.push_back({"", "Message:", std::string(stopMessage(analyse.stop))});

  report.sections = {std::move(designPart), std::move(analysePart)};
  return report;
}

PageContent inductorPageContent(const InductorRequest& request) {
  PageContent content;
  // Every field of both tabs is stored, including the wire or length field not read in the current
  // mode.
  content.values = {
      {"TabbedNotebook1", request.tab},
      {"WireDiamEnabled", request.wireIsInput ? 1 : 0},
      {"WireSizesTRadioGroup", static_cast<std::int32_t>(request.wireSizes)},
      {"UnitsTRadioGroup", static_cast<std::int32_t>(request.units)},
      {"InductanceTEdit", request.inductance},
      {"WireDiamTEditD", request.wireDiamD},
      {"LengthTEditD", request.lengthD},
      {"FormDiamTEditD", request.formDiamD},
      {"QFrequTEditD", request.qFrequD},
      {"FormDiamTEditA", request.formDiamA},
      {"WireDiamTEditA", request.wireDiamA},
      {"LengthTEditA", request.lengthA},
      {"TurnsTEditA", request.turnsA},
      {"QFrequTEditA", request.qFrequA},
  };
  return content;
}

InductorRequest inductorRequestFromPage(const PageContent& content) {
  InductorRequest request;
  request.tab = content.integer("TabbedNotebook1");
  // Any non-zero integer means the wire is the input.
  request.wireIsInput = content.integer("WireDiamEnabled") != 0;
  // A negative integer keeps the request's default option.
  if (const int wire = content.integer("WireSizesTRadioGroup"); wire >= 0) {
    request.wireSizes = static_cast<WireSystem>(wire);
  }
  if (const int units = content.integer("UnitsTRadioGroup"); units >= 0) {
    request.units = static_cast<LengthUnit>(units);
  }
  request.inductance = content.text("InductanceTEdit");
  request.wireDiamD = content.text("WireDiamTEditD");
  request.lengthD = content.text("LengthTEditD");
  request.formDiamD = content.text("FormDiamTEditD");
  request.qFrequD = content.text("QFrequTEditD");
  request.formDiamA = content.text("FormDiamTEditA");
  request.wireDiamA = content.text("WireDiamTEditA");
  request.lengthA = content.text("LengthTEditA");
  request.turnsA = content.text("TurnsTEditA");
  request.qFrequA = content.text("QFrequTEditA");
  return request;
}

}  // namespace kalvex
