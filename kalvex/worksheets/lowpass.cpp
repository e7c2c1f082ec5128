// The active low-pass filter worksheet: poles, pole table, response and sweep, page data, report.
// The stage designs are in lowpass_stages.cpp.
#include "worksheets/lowpass.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <complex>
#include <numbers>

#include "numeric/formats.h"

namespace kalvex {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The response is normalised to 0 dB at this fraction of the corner frequency.
constexpr double kNormalisingFraction = 0.001;
// Digits of the pole table's values.
constexpr int kGridDigits = 11;
// The auto-scaled sweep spans at least this many decades and at most kMostDecades.
constexpr int kFewestDecades = 2;
constexpr int kMostDecades = 6;

std::string trimmed(const std::string& text) { return trimSpaces(text); }

// The engineering text without the space that stands for "no prefix" (so "1.000 Hz", not
// "1.000  Hz"), for the texts this worksheet adds beyond the pole table.
std::string engineering(int digits, std::string_view unit, double value) {
  // formatEngineering marks "no prefix" with a space, which leaves two spaces before the unit;
  // only the first doubled space is removed, then the ends are trimmed.
  std::string text = formatEngineering(digits, unit, value);
  const std::size_t doubled = text.find("  ");
  if (doubled != std::string::npos) text.erase(doubled, 1);
  return trimSpaces(text);
}

// The value rounded to 12 significant digits.
double roundedTo12Digits(double value) {
  char buffer[64];
  // Scientific form with 11 digits after the point holds 12 significant digits; parsing it back
  // yields the rounded value, and a failed parse leaves the value unchanged.
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 11);
  double rounded = value;
  std::from_chars(buffer, written.ptr, rounded);
  return rounded;
}

// Rounding first puts a value such as 999.9999999999999 into the decade of 1000 rather than of
// 100.
int decadeOf(double value) { return Decompose(roundedTo12Digits(value)).exponent; }

double powerOfTen(int exponent) { return std::pow(10.0, exponent); }

// Q as a plain number with 11 significant digits (counted from the rounded value, so that a Q
// of 0.9999999999999999 shows as 1.0000000000).
std::string qText(double q) {
  const int exponent = decadeOf(q);
  // Decimals are 10 minus the value's exponent, never fewer than 0: Q = 1 has exponent 0 and shows
  // 10 decimals, Q = 25 shows 9.
  return formatFixed(q, std::max(0, kGridDigits - 1 - exponent));
}

// The natural logarithm of the features' product at s = j omega: each pole contributes
// -log(s - p), each zero +log(s - z), a pair for both of its roots.
std::complex<double> logProduct(const std::vector<TCustomFeature>& features, double omega) {
  // The response is evaluated on the imaginary axis, s = j omega, with omega in rad/s.
  const std::complex<double> s(0.0, omega);
  std::complex<double> sum = 0.0;
  for (const TCustomFeature& f : features) {
    switch (f.kind) {
      case FeatureKind::RealPole:
        // Summing complex logarithms instead of multiplying factors keeps high orders from
        // overflowing; the real part is the log of the magnitude and the imaginary part the sum of
        // the angles, which may leave (-pi, pi].
        sum -= std::log(s - f.re);
        break;
      case FeatureKind::RealZero:
        sum += std::log(s - f.re);
        break;
      case FeatureKind::PolePair:
        // A pair stands for a pole and its conjugate, so both factors enter.
        sum -= std::log(s - std::complex<double>(f.re, f.im)) +
               std::log(s - std::complex<double>(f.re, -f.im));
        break;
      case FeatureKind::ZeroPair:
        sum += std::log(s - std::complex<double>(f.re, f.im)) +
               std::log(s - std::complex<double>(f.re, -f.im));
        break;
      case FeatureKind::None:
        break;
    }
  }
  return sum;
}

// Pole positions on the Butterworth circle; `stretchRe` and `stretchIm` turn it into the
// Chebyshev ellipse.
std::vector<TCustomFeature> polesOnEllipse(int order, double omegaC, double stretchRe,
                                           double stretchIm) {
  std::vector<TCustomFeature> poles;
  const int pairs = order / 2;
  if (order % 2 == 1) {
    // sin(n pi / 2n) = 1: the real pole sits at -omegaC on the circle.
    poles.push_back({-omegaC * stretchRe, 0.0, false, FeatureKind::RealPole});
  }
  for (int i = 0; i < pairs; ++i) {
    // Angles run from the pair nearest the real axis to the one nearest the j omega axis: order 4
    // gives 3 pi / 8 and then pi / 8, and order 2 gives pi / 4, a pair at (-0.7071 ± j0.7071)
    // omegaC with Q 0.7071.
    const double theta = (2.0 * (pairs - i) - 1.0) * std::numbers::pi / (2.0 * order);
    poles.push_back({-omegaC * std::sin(theta) * stretchRe, omegaC * std::cos(theta) * stretchIm,
                     false, FeatureKind::PolePair});
  }
  return poles;
}

CalcStop errorStop(std::string field, std::string message) {
  return {CalcStop::Kind::Error, std::move(field), std::move(message)};
}

// A CSV number: 15 significant digits, positional where printf's "%.15g" is.
std::string numberText(double value) {
  char buffer[64];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  return std::string(buffer, written.ptr);
}

const char* filterName(FilterType type) {
  return type == FilterType::Chebyshev ? "Chebychev" : "Butterworth";
}

const char* unitName(FrequencyUnit unit) { return unit == FrequencyUnit::Hz ? "Hz" : "rad/sec"; }

}  // namespace

// FeatureKind::None falls through to the empty name.
std::string_view featureKindName(FeatureKind kind) {
  switch (kind) {
    case FeatureKind::RealPole:
      return "Real Pole";
    case FeatureKind::RealZero:
      return "Real Zero";
    case FeatureKind::PolePair:
      return "Pole Pair";
    case FeatureKind::ZeroPair:
      return "Zero Pair";
    case FeatureKind::None:
      break;
  }
  return "";
}

bool isPair(const TCustomFeature& feature) {
  return feature.kind == FeatureKind::PolePair || feature.kind == FeatureKind::ZeroPair;
}

double featureOmega0(const TCustomFeature& feature) {
  // For a pair the natural frequency is the pole's distance from the origin; for a real pole or
  // zero it is the distance along the real axis.
  return isPair(feature) ? std::hypot(feature.re, feature.im) : std::fabs(feature.re);
}

double featureQ(const TCustomFeature& feature) {
  // Q = omega0 / (2 |sigma|); re is negative for a stable pole, so the result is positive, and
  // single real features have Q 0.
  return isPair(feature) ? -featureOmega0(feature) / (2.0 * feature.re) : 0.0;
}

std::vector<TCustomFeature> butterworthPoles(int order, double omegaC) {
  return polesOnEllipse(order, omegaC, 1.0, 1.0);
}

std::vector<TCustomFeature> chebyshevPoles(int order, double rippleDb, double omegaC) {
  // epsilon comes from the passband ripple: 1 dB gives 10^0.1 - 1 = 0.2589, epsilon ≈ 0.5088; the
  // circle's real parts then shrink by sinh v and the imaginary parts grow by cosh v.
  const double epsilon = std::sqrt(std::pow(10.0, rippleDb / 10.0) - 1.0);
  const double v = std::asinh(1.0 / epsilon) / order;
  return polesOnEllipse(order, omegaC, std::sinh(v), std::cosh(v));
}

double normalisingLog10Gain(const std::vector<TCustomFeature>& features, double omega) {
  // Negating the log magnitude at omega makes gain times response exactly 1 (0 dB) there; dividing
  // by ln 10 turns it into a base-10 logarithm.
  return -logProduct(features, omega).real() / std::numbers::ln10;
}

ResponsePoint responseAt(const TFeatureList& list, double omega) {
  const std::complex<double> logH = logProduct(list.features, omega);
  ResponsePoint point;
  point.frequency = omega;
  // 20 times the base-10 log of gain times the product's magnitude, all added as logarithms.
  point.magnitudeDb = 20.0 * (list.log10Gain + logH.real() / std::numbers::ln10);
  // The sum of the factors' angles, brought into (-180, 180].
  double degrees = std::remainder(logH.imag(), 2.0 * std::numbers::pi) * 180.0 / std::numbers::pi;
  if (degrees <= -180.0) degrees += 360.0;
  point.phaseDeg = degrees;
  return point;
}

std::vector<PoleGridRow> poleGrid(const std::vector<TCustomFeature>& features,
                                  PoleDisplay display) {
  // The first row is always the header chosen by the display, so the feature rows start at index
  // 1.
  std::vector<PoleGridRow> rows;
  switch (display) {
    case PoleDisplay::SPlane:
      rows.push_back({"", "Type", "sigma", "j omega"});
      break;
    case PoleDisplay::OmegaQ:
      rows.push_back({"", "Type", "Wo", "Q"});
      break;
    case PoleDisplay::FrequencyQ:
      rows.push_back({"", "Type", "Fo", "Q"});
      break;
  }
  const auto value = [](double v) { return trimSpaces(formatEngineering(kGridDigits, "", v)); };
  for (std::size_t i = 0; i < features.size(); ++i) {
    const TCustomFeature& f = features[i];
    PoleGridRow row{std::to_string(i + 1), std::string(featureKindName(f.kind)), "", ""};
    if (f.unknown) {
      // A feature flagged unknown shows "?" in both value columns regardless of the display.
      row[2] = row[3] = "?";
    } else if (display == PoleDisplay::SPlane) {
      row[2] = value(f.re);
      if (isPair(f)) row[3] = value(f.im);
    } else {
      const double omega0 = featureOmega0(f);
      // Fo is the natural frequency in hertz, omega0 / 2 pi; the Q column is filled only for
      // pairs.
      row[2] = value(display == PoleDisplay::OmegaQ ? omega0 : omega0 / kTwoPi);
      if (isPair(f)) row[3] = qText(featureQ(f));
    }
    rows.push_back(row);
  }
  return rows;
}

SweepLimits autoSweepLimits(const std::vector<TCustomFeature>& features, FrequencyUnit unit) {
  // lowest of 0 means "none seen yet"; features with a natural frequency of zero or NaN are
  // skipped, and if none remain the limits are left at their defaults.
  double highest = 0.0, lowest = 0.0;
  for (const TCustomFeature& f : features) {
    double omega0 = featureOmega0(f);
    if (unit == FrequencyUnit::Hz) omega0 /= kTwoPi;
    if (!(omega0 > 0.0)) continue;
    highest = std::max(highest, omega0);
    lowest = lowest == 0.0 ? omega0 : std::min(lowest, omega0);
  }
  if (highest == 0.0) return {};
  // Two decades beyond the extreme features: poles at 1 kHz and 10 kHz give 10 Hz to 1 MHz; poles
  // at 1 Hz and 1 MHz would span 10 decades, so the lower limit becomes upper - 6, giving 100 Hz
  // to 100 MHz.
  const int upper = decadeOf(highest) + 2;
  int lower = decadeOf(lowest) - 2;
  if (upper - lower > kMostDecades || upper - lower < kFewestDecades) lower = upper - kMostDecades;
  return {powerOfTen(lower), powerOfTen(upper)};
}

std::vector<ResponsePoint> sweepResponse(const TFeatureList& list, SweepLimits limits,
                                         FrequencyUnit unit) {
  std::vector<ResponsePoint> points;
  points.reserve(kSweepPoints);
  const double ratio = limits.upper / limits.lower;
  for (int i = 0; i < kSweepPoints; ++i) {
    // Points are spaced evenly on a log scale; the last is set to the upper limit itself so
    // rounding in pow cannot miss it.
    const double x =
        i == kSweepPoints - 1
            ? limits.upper
            : limits.lower * std::pow(ratio, static_cast<double>(i) / (kSweepPoints - 1));
    // The model works in rad/s, so hertz are converted before evaluation and the point then keeps
    // the frequency in the display unit.
    ResponsePoint point = responseAt(list, unit == FrequencyUnit::Hz ? kTwoPi * x : x);
    point.frequency = x;
    // A point whose magnitude or phase is not finite is dropped, so the sweep can hold fewer than
    // kSweepPoints points.
    if (std::isfinite(point.magnitudeDb) && std::isfinite(point.phaseDeg)) points.push_back(point);
  }
  return points;
}

std::string decadeLabel(double value) {
  if (!(value > 0.0) || !std::isfinite(value)) return {};
  // Only a value within a relative 1e-9 of a power of ten gets a label: 1000 is labelled, 2000
  // gets "".
  const double exponent = std::round(std::log10(value));
  const double power = std::pow(10.0, exponent);
  if (std::fabs(value - power) > 1e-9 * power) return {};
  return trimSpaces(formatEngineering(2, "", power));
}

std::string cornerFrequencyCaption(FrequencyUnit unit) {
  return unit == FrequencyUnit::Hz ? "Corner Freq (Hz)" : "Corner Freq (rad/sec)";
}

LowPassResult calculateLowPass(const LowPassRequest& request) {
  LowPassResult result;
  result.units = request.units;
  result.display = request.display;

  // Manual sweep limits: an unreadable limit is shown; an upper limit not above the lower one
  // becomes ten times the lower, and its field says so.
  SweepLimits manual;
  // Manual limits are checked before anything else, upper field first, so their errors come before
  // any error in the corner or ripple fields.
  if (!request.autoScale) {
    const ParsedNumber upper = parseEngineering(request.upperFrequency);
    if (!upper.ok) {
      result.stop = errorStop("UpperFreqTEdit", upper.error);
      return result;
    }
    const ParsedNumber lower = parseEngineering(request.lowerFrequency);
    if (!lower.ok) {
      result.stop = errorStop("LowerFreqTEdit", lower.error);
      return result;
    }
    if (!(lower.value > 0.0)) {
      result.stop = errorStop("LowerFreqTEdit", "Lower Freq <= 0 !");
      return result;
    }
    manual = {lower.value, upper.value};
    // An upper limit at or below the lower one becomes ten times the lower: lower 100 and upper 50
    // give 1000, and the upper field is rewritten with it.
    if (manual.upper <= manual.lower) {
      manual.upper = 10.0 * manual.lower;
      if (!std::isfinite(manual.upper)) {
        result.stop = errorStop("UpperFreqTEdit", "Upper Freq <= Lower Freq !");
        return result;
      }
      result.upperFieldText = formatGeneral(manual.upper);
    }
  }

  const ParsedNumber corner = parseEngineering(request.frequency);
  if (!corner.ok) {
    // An unreadable corner frequency stops as a blank field rather than an error, and so does an
    // unreadable ripple.
    result.stop = {CalcStop::Kind::BlankField, "FreqTEdit", {}};
    return result;
  }
  if (!(corner.value > 0.0)) {
    result.stop = errorStop("FreqTEdit", "Corner Freq <= 0 !");
    return result;
  }
  // The order is clamped into the supported range rather than rejected; the report still shows the
  // order as requested.
  const int order = std::clamp(request.order, kLowPassMinOrder, kLowPassMaxOrder);
  const double omegaC = request.units == FrequencyUnit::Hz ? kTwoPi * corner.value : corner.value;

  std::vector<TCustomFeature> poles;
  if (request.type == FilterType::Chebyshev) {
    const ParsedNumber ripple = parsePlainNumber(request.ripple);
    if (!ripple.ok) {
      result.stop = {CalcStop::Kind::BlankField, "RippleTEdit", {}};
      return result;
    }
    if (!(ripple.value > 0.0)) {
      result.stop = errorStop("RippleTEdit", "Ripple <= 0 !");
      return result;
    }
    poles = chebyshevPoles(order, ripple.value, omegaC);
  } else {
    poles = butterworthPoles(order, omegaC);
  }
  // A ripple too small or too large for double precision puts the poles at infinity or on the
  // j omega axis; a huge corner frequency overflows.
  for (const TCustomFeature& pole : poles) {
    // Every pole must be finite and strictly in the left half-plane; the fault is blamed on the
    // ripple for Chebyshev and on the corner frequency for Butterworth.
    if (!std::isfinite(pole.re) || !std::isfinite(pole.im) || !(pole.re < 0.0) ||
        !std::isfinite(featureOmega0(pole))) {
      result.stop = request.type == FilterType::Chebyshev
                        ? errorStop("RippleTEdit", "Ripple out of range !")
                        : errorStop("FreqTEdit", "Corner Freq out of range !");
      return result;
    }
  }

  result.list.features = poles;
  // The gain is fixed so the response is 0 dB at a thousandth of the corner frequency, well inside
  // the passband.
  result.list.log10Gain = normalisingLog10Gain(poles, kNormalisingFraction * omegaC);
  result.grid = poleGrid(poles, request.display);
  result.sweep = request.autoScale ? autoSweepLimits(poles, request.units) : manual;
  // Default limits from an auto scale with no usable feature fail this test too; the result is
  // cleared first so no grid or response accompanies the error.
  if (!(result.sweep.upper > result.sweep.lower)) {
    result = LowPassResult{};
    result.stop = errorStop("UpperFreqTEdit", "Upper Freq <= Lower Freq !");
    return result;
  }
  result.response = sweepResponse(result.list, result.sweep, request.units);
  result.foot = std::string(filterName(request.type)) + ", order " + std::to_string(order) +
                ", corner " + engineering(4, unitName(request.units), corner.value);
  if (request.type == FilterType::Chebyshev)
    result.foot += ", ripple " + trimmed(request.ripple) + " dB";
  return result;
}

std::string lowPassSeriesCsv(const LowPassResult& result) {
  // The CSV header names the frequency unit; each point then takes one line with 15-digit numbers.
  std::string csv = result.units == FrequencyUnit::Hz ? "frequency_hz" : "frequency_rad_s";
  csv += ",magnitude_db,phase_deg\n";
  for (const ResponsePoint& point : result.response) {
    csv += numberText(point.frequency) + "," + numberText(point.magnitudeDb) + "," +
           numberText(point.phaseDeg) + "\n";
  }
  return csv;
}

WorksheetReport lowPassReport(const LowPassRequest& request, const LowPassResult& result,
                              const std::vector<StageDesign>& stages) {
  WorksheetReport report{"Active Low Pass Filter", {}};
  ReportSection filter{"Filter",
                       {{"", "Type", filterName(request.type)},
                        {"", "Order", std::to_string(request.order)},
                        {"", cornerFrequencyCaption(request.units), request.frequency}}};
  if (request.type == FilterType::Chebyshev)
    filter.lines.push_back({"", "Ripple, db", request.ripple});
  // The sweep line appears only when the calculation reached a response; the message line always
  // follows.
  if (!result.response.empty()) {
    filter.lines.push_back({"", "Sweep",
                            engineering(3, unitName(result.units), result.sweep.lower) + " to " +
                                engineering(3, unitName(result.units), result.sweep.upper) +
                                (request.autoScale ? " (auto scale)" : "")});
  }
  filter.lines.push_back({"", "Message:", std::string(stopMessage(result.stop))});
  report.sections.push_back(std::move(filter));
  // A stopped calculation leaves the grid empty, so the report then holds only the filter section.
  if (result.grid.empty()) return report;

  ReportSection poles{"Poles", {}};
  const PoleGridRow& header = result.grid.front();
  for (std::size_t i = 1; i < result.grid.size(); ++i) {
    const PoleGridRow& row = result.grid[i];
    // Each pole line pairs the header captions with the row's values, adding the second only when
    // it has one (pairs).
    std::string text = header[2] + " " + row[2];
    if (!row[3].empty()) text += ", " + header[3] + " " + row[3];
    poles.lines.push_back({"", row[0] + " " + row[1], text});
  }
  report.sections.push_back(std::move(poles));

  static constexpr const char* kTopologies[] = {"MFB", "State Variable", "RLC"};
  for (std::size_t i = 0; i < stages.size(); ++i) {
    const StageDesign& stage = stages[i];
    // A real-pole stage always reports its RLC texts; a pair stage's stored topology is clamped
    // into 0..2 before it selects the texts and the circuit name.
    const int topology = stage.pair ? std::clamp(stage.fields.topology, 0, 2) : 2;
    const StageDesignTexts& texts = topology == 0   ? stage.mfbTexts
                                    : topology == 1 ? stage.stateVariableTexts
                                                    : stage.rlcTexts;
    ReportSection section{
        "Stage " + std::to_string(i + 1),
        {{"", "Pole",
          stage.description[0] + (stage.description[1].empty() ? "" : ", " + stage.description[1])},
         {"", "Circuit", kTopologies[topology]}}};
    for (const ComponentText& component : texts.components) {
      section.lines.push_back({"", component.name, component.value});
    }
    section.lines.push_back({"", "Gain", texts.gain});
    section.lines.push_back({"", "Check", texts.check});
    section.lines.push_back({"", "Warning:", texts.warning});
    report.sections.push_back(std::move(section));
  }
  return report;
}

PageContent lowPassPageContent(const LowPassRequest& request) {
  PageContent content;
  content.values = {
      {"FilterTypeTCombobox", static_cast<std::int32_t>(request.type)},
      {"RippleTEdit", request.ripple},
      {"RippleTEditEnabled", request.type == FilterType::Chebyshev ? 1 : 0},
      {"OrderTUpDown", request.order},
      {"FreqTEdit", request.frequency},
      {"FreqUnitsTComboBox", static_cast<std::int32_t>(request.units)},
      {"AutoScaleTCheckBox", request.autoScale ? 1 : 0},
      {"LowerFreqTEdit", request.lowerFrequency},
      {"UpperFreqTEdit", request.upperFrequency},
      {"DisplayModeTComboBox", static_cast<std::int32_t>(request.display)},
      {"ActiveTab", request.activeTab},
  };
  for (const StageInputs& stage : request.stages) {
    content.stages.push_back({{"Topology", stage.topology},
                              {"MFB_C2TEdit", stage.mfbC2},
                              {"MFB_C5TEdit", stage.mfbC5},
                              {"MFB_HoTEdit", stage.mfbHo},
                              {"StateVariable_CTEdit", stage.svC},
                              {"StateVariable_RTEdit", stage.svR},
                              {"RLC_CTEdit", stage.rlcC}});
  }
  return content;
}

LowPassRequest lowPassRequestFromPage(const PageContent& content) {
  LowPassRequest request;
  request.type = static_cast<FilterType>(content.integer("FilterTypeTCombobox"));
  request.ripple = content.text("RippleTEdit");
  // A stored order outside the supported range is clamped on reading.
  request.order = std::clamp(content.integer("OrderTUpDown"), kLowPassMinOrder, kLowPassMaxOrder);
  request.frequency = content.text("FreqTEdit");
  request.units = static_cast<FrequencyUnit>(content.integer("FreqUnitsTComboBox"));
  request.autoScale = content.integer("AutoScaleTCheckBox") != 0;
  request.lowerFrequency = content.text("LowerFreqTEdit");
  request.upperFrequency = content.text("UpperFreqTEdit");
  request.display = static_cast<PoleDisplay>(content.integer("DisplayModeTComboBox"));
  request.activeTab = content.integer("ActiveTab");
  for (const PageValues& values : content.stages) {
    // A stage value that is missing or is not text reads as an empty string.
    const auto text = [&](std::string_view name) -> std::string {
      const auto it = values.find(name);
      if (it == values.end()) return {};
      const auto* value = std::get_if<std::string>(&it->second);
      return value ? *value : std::string();
    };
    StageInputs stage;
    const auto topology = values.find("Topology");
    // The stage's topology is taken only when it is stored as a 32-bit integer; otherwise
    // StageInputs keeps its default.
    if (topology != values.end()) {
      if (const auto* index = std::get_if<std::int32_t>(&topology->second)) stage.topology = *index;
    }
    stage.mfbC2 = text("MFB_C2TEdit");
    stage.mfbC5 = text("MFB_C5TEdit");
    stage.mfbHo = text("MFB_HoTEdit");
    stage.svC = text("StateVariable_CTEdit");
    stage.svR = text("StateVariable_RTEdit");
    stage.rlcC = text("RLC_CTEdit");
    request.stages.push_back(std::move(stage));
  }
  return request;
}

}  // namespace kalvex
