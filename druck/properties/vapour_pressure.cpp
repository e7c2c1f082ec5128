// Vapour pressure equations and liquid density of the vapour pressure database.
#include "properties/vapour_pressure.h"

#include "properties/data_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace druck {
namespace {

constexpr std::size_t kFieldCount = 17;

// Only ASCII A to Z are folded, so any other byte, including a UTF-8 letter, must match exactly;
// names of different byte length never match.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Why a line's fields do not make a substance; "" when they do.
std::string readSubstance(const std::vector<std::string>& fields, VapourSubstance& s) {
  // More than 17 fields are accepted and the extra ones are never read.
  if (fields.size() < kFieldCount) {
    return std::to_string(fields.size()) + " fields instead of " + std::to_string(kFieldCount);
  }
  // An empty name or one made only of spaces is refused; the description may be empty.
  if (fields[0].find_first_not_of(' ') == std::string::npos) return "no name";
  s.name = fields[0];
  s.description = fields[1];
  // The indices of value follow those of fields, so value[0] and value[1] stay 0 and the message
  // counts from 1: a bad fields[2] reports "field 3".
  std::array<double, kFieldCount> value{};
  for (std::size_t i = 2; i < kFieldCount; ++i) {
    const std::optional<double> read = DataNumber(fields[i]);
    if (!read) return "field " + std::to_string(i + 1) + " is no number";
    value[i] = *read;
  }
  // A value counts as whole only if it equals its floor and lies below 1e6 in magnitude, so the
  // int casts below cannot overflow; 2.5 and 1e7 both fail.
  const auto whole = [](double v) { return v == std::floor(v) && std::fabs(v) < 1e6; };
  if (!whole(value[5]) || value[5] < 1 || value[5] > 3) return "the equation type is not 1, 2 or 3";
  if (!whole(value[10]) || !whole(value[11])) return "the range of validity is not in whole K";
  s.molarMass = value[2];
  s.meltingC = value[3];
  s.boilingC = value[4];
  s.equation = static_cast<int>(value[5]);
  s.a = value[6];
  s.b = value[7];
  s.c = value[8];
  s.d = value[9];
  s.lowestK = static_cast<int>(value[10]);
  s.highestK = static_cast<int>(value[11]);
  s.criticalK = value[12];
  s.criticalBar = value[13];
  s.referenceDensityGcm3 = value[14];
  s.referenceK = value[15];
  s.rackettZ = value[16];
  // The negated comparisons also refuse NaN, which a test for <= 0 would let through.
  if (!(s.criticalK > 0) || !(s.criticalBar > 0) || !(s.referenceDensityGcm3 > 0) ||
      !(s.referenceK > 0) || !(s.rackettZ > 0)) {
    return "critical or density data at or below zero";
  }
  // This must run after lowestK and highestK are set. Example: lowestK 300 and highestK 302 give
  // 27 and 28, cut to 25, so 27 > 25 is refused.
  const TemperatureRange range = VapourTemperatureRange(s);
  if (range.lowestC > range.highestC) return "no whole degree within the range of validity";
  return {};
}

// std::to_chars ignores the locale, so the point is always '.'; the buffer holds a finite double
// of about 309 integer digits with the few decimals used here.
std::string format(double value, int decimals) {
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

// Frost-Kalkwarf: ln p = A − B/T + C ln T + D p / T², p in bar.  Newton's method runs on ln p, so
// that no step can leave the positive pressures (a step in p itself jumps below zero from a start
// at atmospheric pressure when the vapour pressure is small).
double frostKalkwarf(const VapourSubstance& s, double t) {
  // Only the term with p changes between iterations; Newton solves g(q) = fixedPart +
  // pressureTerm·e^q − q = 0 for q = ln p.
  const double fixedPart = s.a - s.b / t + s.c * std::log(t);
  const double pressureTerm = s.d / (t * t);
  double q = std::log(1.325);  // the start value: 1.325 bar
  for (int i = 0; i < 100; ++i) {
    const double p = std::exp(q);
    const double g = fixedPart + pressureTerm * p - q;
    // The derivative of g with respect to q; where it is 0 Newton cannot step, so NaN is returned.
    const double slope = pressureTerm * p - 1;
    if (slope == 0 || !std::isfinite(g)) return std::numeric_limits<double>::quiet_NaN();
    const double next = q - g / slope;
    if (!std::isfinite(next)) return std::numeric_limits<double>::quiet_NaN();
    // Convergence is judged on the change of p in bar, not of q; after 100 iterations without it
    // the last q is returned anyway.
    const bool converged = std::fabs(std::exp(next) - p) < 1e-8;
    q = next;
    if (converged) break;
  }
  return std::exp(q);
}

}  // namespace

// The first bad line ends the parse and clears every substance read before it; bytes with no data
// lines give ok with no substances.
VapourFile ParseVapourFile(std::string_view bytes) {
  VapourFile file;
  for (const DataLine& line : DataLines(bytes)) {
    VapourSubstance substance;
    const std::string problem = readSubstance(TabFields(line.text), substance);
    if (!problem.empty()) {
      file.problem = "line " + std::to_string(line.number) + ": " + problem;
      file.substances.clear();
      return file;
    }
    file.substances.push_back(std::move(substance));
  }
  file.ok = true;
  return file;
}

VapourFile ReadVapourFile(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (bytes) return ParseVapourFile(*bytes);
  VapourFile file;
  file.problem = "cannot read " + path.string();
  return file;
}

Message VapourFileMissingMessage() {
  return Message{"The file \"" + std::string(kVapourFileName) +
                     "\" was not found or is damaged.\nIt is not possible to show the database.",
                 MessageIcon::Error, Field::None};
}

// The first match in file order wins; the pointer points into the vector and stays valid only
// while that vector is unchanged.
const VapourSubstance* FindSubstance(const std::vector<VapourSubstance>& substances,
                                     std::string_view name) {
  for (const VapourSubstance& substance : substances) {
    if (sameName(substance.name, name)) return &substance;
  }
  return nullptr;
}

double AbsoluteK(double celsius) { return celsius + 273.15; }

double VapourPressureBar(const VapourSubstance& s, double celsius) {
  const double t = AbsoluteK(celsius);
  switch (s.equation) {
    case 1: {
      const double tau = 1 - t / s.criticalK;
      // At the critical temperature the sum is 0 and the result is pc; above it tau is negative
      // and pow(tau, 1.5) is NaN.
      if (tau == 0) return s.criticalBar;
      const double sum = s.a * tau + s.b * std::pow(tau, 1.5) + s.c * std::pow(tau, 3) +
                         s.d * std::pow(tau, 6);
      return s.criticalBar * std::exp(sum * s.criticalK / t);
    }
    case 2:
      return frostKalkwarf(s, t);
    case 3:
      // Antoine with the natural logarithm and C added to T in K.
      return std::exp(s.a - s.b / (t + s.c));
    default:
      return std::numeric_limits<double>::quiet_NaN();
  }
}

double LiquidDensityKgM3(const VapourSubstance& s, double celsius) {
  const double t = AbsoluteK(celsius);
  // Above Tc the base is negative and the 2/7 power is NaN, which LiquidDensityText shows as "".
  // At T = Tr, x is 0 and ρr 0.998 gives 998 kg/m³.
  const double x = std::pow(1 - t / s.criticalK, 2.0 / 7) -
                   std::pow(1 - s.referenceK / s.criticalK, 2.0 / 7);
  return s.referenceDensityGcm3 / std::pow(s.rackettZ, x) * 1000;
}

std::string VapourPressureText(double bar) {
  return std::isfinite(bar) ? format(bar, 3) : std::string();
}

std::string LiquidDensityText(double kgM3) {
  return std::isfinite(kgM3) ? format(kgM3, 0) : std::string();
}

TemperatureRange VapourTemperatureRange(const VapourSubstance& s) {
  // Integer division truncates towards zero, which is the direction the upper end moves.
  const int upper = s.highestK - 274;
  // Example: lowestK 250 and highestK 373 give −23 up to 95 (99 cut to 95).
  return {s.lowestK - 273, upper / 5 * 5};
}

int TemperatureStepper::step() const {
  constexpr std::array<int, 5> kSteps = {1, 2, 5, 10, 20};
  // Grow and Reset keep m_stage within 0 to 4, so the index is always in range.
  return kSteps[static_cast<std::size_t>(m_stage)];
}

void TemperatureStepper::Grow() {
  // After the fourth Grow the step stays at 20 until Reset.
  if (m_stage < 4) ++m_stage;
}

}  // namespace druck
