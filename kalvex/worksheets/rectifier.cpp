// The rectifier simulation, its report, waveforms and page data.
#include "worksheets/rectifier.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "numeric/formats.h"

namespace kalvex {
namespace {

// dt is 1/(200 f): at 50 Hz each step is 100 us.
constexpr int kStepsPerCycle = 200;
// The settling test runs after cycles 0..15, so at most 17 cycles are simulated.
constexpr int kLastSettlingCycle = 15;
// Below this leakage inductance the inductor is left out and each step is solved resistively.
constexpr double kSmallestLeakageHenries = 0.0001;
// Turns the RMS no-load secondary volts into the source's peak.
constexpr double kSqrt2 = 1.4142135624;
constexpr double kPi = 3.14159265358979323846;
// A step current beyond this has no physical meaning: the search for it gives up.
constexpr double kLargestStepAmps = 1e30;

// The diode table.  The numbers are written as single-precision constants so the model sees
// exactly the values the table has always held.
const std::array<RectifierDiode, 15> kDiodes = {{
    {"1N4001 thru 1N4007 1A diode", 2.5f, 3e-14f, 0.0025f},
    {"W005G thru W10G 1.5A bridge", 6.0f, 5e-14f, 0.0f},
    {"1N5400 thru IN5408 3A diode", 60.0f, 1e-14f, 0.0043f},
    {"KBL & KBU4 Series 4A bridge", 50.0f, 6e-14f, -0.002f},
    {"GI 750 thru GI 758 6A diode", 200.0f, 1e-13f, 0.0006f},
    {"P600A thru P600M 6A diode", 200.0f, 1e-13f, 0.0006f},
    {"100JB..L Series 10A bridge", 28.0f, 5e-16f, 0.004f},
    {"26MB..A & 250JB..L Series 25A bridge", 140.0f, 2e-12f, 0.0033f},
    {"36MB..A & 35MB..A Series 35A bridge", 150.0f, 1e-11f, 0.0031f},
    {"SB120 thru SB140 1A Schottky diode", 7.0f, 8e-7f, 0.018f},
    {"SB150 thru SB160 1A Schottky diode", 3.0f, 1.5e-8f, 0.03f},
    {"1N5820 3A Schottky diode", 4.0f, 1.5e-5f, 0.003f},
    {"SB520 thru SB540 5A Schottky diode", 10.0f, 1.5e-6f, 0.001f},
    {"MBRF1035, 1045 10A Schottky diode", 12.0f, 1.5e-6f, 0.003f},
    {"MBR2035CT,45,50,60 20A Schottky pair", 12.0f, 2e-6f, 0.003f},
}};

// What differs between the circuits: how many diode drops lie in the current path, whether the
// source is rectified, the factor from the simulated current's RMS to the winding's, and the
// factor from the summed diode power of a cycle to the mean power of one diode.
struct CircuitRules {
  // Multiplies the single-diode drop in the step equation.
  int diodeDrops;
  // When true, the source is the absolute value of the sine. Half wave sees negative half-cycles,
  // where the diode stays off.
  bool rectifiedSource;
  double rmsFactor;
  // 0.005 is 1/kStepsPerCycle, the mean over one cycle's steps. 0.0025 halves that for circuits
  // where each diode conducts only in alternate pulses.
  double dissipationFactor;
};

CircuitRules rulesOf(RectifierCircuit circuit) {
  switch (circuit) {
    case RectifierCircuit::HalfWave:
      return {1, false, 1.0, 0.005};
    case RectifierCircuit::Bridge:
      return {2, true, 1.0, 0.0025};
    // Each half-winding carries every other pulse, so its RMS is the full-wave RMS over sqrt(2).
    case RectifierCircuit::CentreTapped:
      return {1, true, 1.0 / std::sqrt(2.0), 0.0025};
    case RectifierCircuit::Doubler:
      return {1, true, 1.0, 0.0025};
  }
  // Reached only for a value outside the four enumerators.
  throw RectifierError("Unknown rectifier circuit");
}

// The implicit equation of one time step, as a residual that grows with the current I >= 0:
//  with leakage inductance Lk:  I - Iprev - dt*((Iload - I)*ESR + Vsrc - m*Vd(I) - I*Rtot - Vc)/Lk
//  without:                     I*(Rtot + ESR) - (Vsrc - m*Vd(I) - Vc + Iload*ESR)
struct StepEquation {
  // Refers to an entry of kDiodes, a static table, so the reference outlives the equation.
  const RectifierDiode& diode;
  int diodeDrops;
  double totalOhms;
  double esrOhms;
  double loadAmps;
  double leakageHenries;
  double dt;

  // The diode drop is zero at zero current, so without leakage the residual at 0 is -(Vsrc - Vc +
  // Iload*ESR). It is negative exactly when the source can push current past the capacitor.
  double residual(double amps, double previousAmps, double sourceVolts, double capVolts) const {
    const double drop = diodeDrops * diodeForwardVolts(diode, amps);
    // Below 0.1 mH the residual drops the inductive term and uses the resistive form.
    if (leakageHenries >= kSmallestLeakageHenries) {
      return amps - previousAmps -
             dt * ((loadAmps - amps) * esrOhms + sourceVolts - drop - amps * totalOhms - capVolts) /
                 leakageHenries;
    }
    return amps * (totalOhms + esrOhms) - (sourceVolts - drop - capVolts + loadAmps * esrOhms);
  }

  // The step's current: zero when the residual at zero is not negative (the diodes stay off),
  // otherwise the root, bracketed by doubling and then bisected to the last bits.
  double solve(double previousAmps, double sourceVolts, double capVolts) const {
    // A residual that is not negative at zero means the diodes stay off, so the step carries no
    // current.
    if (residual(0.0, previousAmps, sourceVolts, capVolts) >= 0.0) return 0.0;
    double low = 0.0;
    // The bracket starts at twice the last current, or at 1 mA. This keeps the number of doublings
    // small while the current changes little between steps.
    double high = std::max(1e-3, 2.0 * previousAmps);
    // For example, a root at 5 A with a start of 1 mA ends after 13 doublings with low = 4.096 and
    // high = 8.192.
    while (residual(high, previousAmps, sourceVolts, capVolts) < 0.0) {
      low = high;
      high *= 2.0;
      // The search stops with an error rather than doubling without end when no root can be
      // bracketed.
      if (high > kLargestStepAmps) {
        throw RectifierError("The rectifier simulation found no current for a time step !");
      }
    }
    // Bisection to a relative width of 1e-13, far below anything the report shows.
    while (high - low > 1e-13 * high) {
      const double middle = 0.5 * (low + high);
      if (residual(middle, previousAmps, sourceVolts, capVolts) < 0.0) {
        low = middle;
      } else {
        high = middle;
      }
    }
    // The midpoint of a bracket whose width is under 1e-13 of its upper end.
    return 0.5 * (low + high);
  }
};

void requirePositive(double value, const char* message) {
  // Written as !(value > 0.0) so that NaN is rejected as well.
  if (!(value > 0.0) || !std::isfinite(value)) throw RectifierError(message);
}

void requireFinite(double value) {
  if (!std::isfinite(value)) {
    throw RectifierError("The rectifier simulation gave a value out of range !");
  }
}

// std::to_chars writes the shortest form that reads back to the same double, independent of
// locale.
std::string csvNumber(double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

}  // namespace

std::string_view rectifierCircuitName(RectifierCircuit circuit) {
  switch (circuit) {
    case RectifierCircuit::HalfWave:
      return "Half Wave";
    case RectifierCircuit::Bridge:
      return "Bridge";
    case RectifierCircuit::CentreTapped:
      return "Centre Tapped";
    case RectifierCircuit::Doubler:
      return "Fullwave Doubler";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

const std::array<RectifierDiode, 15>& rectifierDiodes() { return kDiodes; }

double diodeForwardVolts(const RectifierDiode& diode, double amps) {
  const double a = diode.halfwayAmps;
  return 0.025 * (2.0 - a / (a + amps)) * std::log1p(amps / diode.saturationAmps) +
         amps * diode.bulkOhms;
}

// Checks the values, then steps the circuit cycle by cycle from discharged capacitors until the
// RMS current settles. It then takes every rating from the last simulated cycle and throws
// RectifierError on any bad input or result.
RectifierResult simulateRectifier(const RectifierValues& values) {
  // These may be zero or negative but must be finite.
  for (double value : {values.primaryOhms, values.secondaryOhms, values.leakageHenries,
                       values.esrOhms, values.loadAmps, values.seriesOhms}) {
    requireFinite(value);
  }
  requirePositive(values.frequencyHz, "Supply frequency must be above 0 !");
  requirePositive(values.capacitanceFarads, "Filter capacitor must be above 0 !");
  requirePositive(values.primaryVolts, "Supply volts must be above 0 !");
  requirePositive(values.secondaryVolts, "No-load volts must be above 0 !");
  // The same range check readRectifierRequest makes, repeated for callers that build the values
  // directly.
  if (values.diode < 0 || values.diode >= static_cast<int>(kDiodes.size())) {
    throw RectifierError("Selection needed !");
  }

  RectifierResult result;
  result.values = values;
  // 12 V RMS gives a peak of about 16.97 V.
  result.sourcePeakVolts = values.secondaryVolts * kSqrt2;
  // Secondary over primary: 12 V from 230 V gives about 0.0522.
  result.turnsRatio = values.secondaryVolts / values.primaryVolts;
  // The primary resistance is referred to the secondary by the square of the turns ratio. 10 ohms
  // times 0.0522 squared is about 0.027 ohm.
  result.totalOhms = values.primaryOhms * result.turnsRatio * result.turnsRatio +
                     values.secondaryOhms + values.seriesOhms;
  requirePositive(result.totalOhms + values.esrOhms,
                  "Winding resistances + Rs + ESR must be above 0 !");

  const CircuitRules rules = rulesOf(values.circuit);
  const bool doubler = values.circuit == RectifierCircuit::Doubler;
  // With the step count per cycle fixed, the step length scales with the supply period.
  const double dt = 1.0 / (kStepsPerCycle * values.frequencyHz);
  const double c = values.capacitanceFarads;
  const double load = values.loadAmps;
  const double esr = values.esrOhms;
  // Built once; only the previous current, source volts and capacitor volts change from step to
  // step.
  const StepEquation equation{kDiodes[values.diode],
                              rules.diodeDrops,
                              result.totalOhms,
                              esr,
                              load,
                              values.leakageHenries,
                              dt};

  // Carried from step to step as the previous current and across cycles; zero capacitor volts
  // model switch-on.
  double amps = 0.0;
  double capVolts = 0.0;                      // the single filter capacitor
  double upperVolts = 0.0, lowerVolts = 0.0;  // the doubler's two capacitors
  // Counts steps over all cycles, so the time axis runs on without restarting each cycle.
  long step = 0;
  double previousSquares = 0.0;
  bool finalCycle = false;
  double sumVolts = 0.0, sumCapSquares = 0.0, sumDiodePower = 0.0, sumSquares = 0.0;
  double peakVolts = 0.0, minimumVolts = std::numeric_limits<double>::infinity(), peakAmps = 0.0;

  // 200 steps times at most 17 cycles, 3400 points per vector.
  const std::size_t expectedPoints = kStepsPerCycle * (kLastSettlingCycle + 2);
  result.timeMs.reserve(expectedPoints);
  result.currentAmps.reserve(expectedPoints);
  result.outputVolts.reserve(expectedPoints);

  for (int cycle = 0;; ++cycle) {
    // Reset each cycle, so after the loop these sums hold the final cycle alone.
    sumSquares = 0.0;
    sumVolts = 0.0;
    for (int j = 0; j < kStepsPerCycle; ++j) {
      // j = 0 is the rising zero crossing and j = 50 the positive peak.
      const double signedSource = result.sourcePeakVolts * std::sin(2.0 * kPi * j / kStepsPerCycle);
      const double source = rules.rectifiedSource ? std::fabs(signedSource) : signedSource;
      // Taken from the signed sine even for rectified sources; only the doubler uses it, to choose
      // which capacitor charges.
      const bool positiveHalf = signedSource > 0.0;
      double output = 0.0;
      if (doubler) {
        // On the positive half the current charges the upper capacitor; on the negative half it
        // charges the lower. The load drains both capacitors throughout.
        amps = equation.solve(amps, source, positiveHalf ? upperVolts : lowerVolts);
        if (positiveHalf) {
          upperVolts += (amps - load) * dt / c;
          lowerVolts -= load * dt / c;
        } else {
          lowerVolts += (amps - load) * dt / c;
          upperVolts -= load * dt / c;
        }
        // The output is the two capacitors in series plus the ESR drop of the net current.
        output = upperVolts + lowerVolts + (amps - 2.0 * load) * esr;
      } else {
        amps = equation.solve(amps, source, capVolts);
        capVolts += (amps - load) * dt / c;
        // Keeps the load from driving the capacitor below zero before the first charging pulses
        // arrive.
        if (capVolts < 0.0) capVolts = 0.0;
        output = (amps - load) * esr + capVolts;
      }
      requireFinite(output);

      result.timeMs.push_back(static_cast<double>(step) * dt * 1000.0);
      result.currentAmps.push_back(amps);
      result.outputVolts.push_back(output);

      // Summed on every cycle, because the settling test compares it between cycles.
      sumSquares += amps * amps;
      if (finalCycle) {
        sumVolts += output;
        // Squared below, so its sign does not matter.
        const double capAmps = doubler && !positiveHalf ? load : amps - load;
        sumCapSquares += capAmps * capAmps;
        // One diode's drop times the current; dissipationFactor turns the sum into the mean power
        // per diode.
        sumDiodePower += amps * diodeForwardVolts(kDiodes[values.diode], amps);
        peakVolts = std::max(peakVolts, output);
        minimumVolts = std::min(minimumVolts, output);
        peakAmps = std::max(peakAmps, amps);
      }
      ++step;
    }
    if (finalCycle) {
      // Counts the measured cycle too: at least 2 and at most 17.
      result.cycles = cycle + 1;
      break;
    }
    // The RMS current has settled when a cycle's sum of squares moves by less than 0.1 %.
    finalCycle =
        cycle == kLastSettlingCycle || 0.001 * sumSquares > std::fabs(sumSquares - previousSquares);
    previousSquares = sumSquares;
  }

  // From the final cycle only, because the sums were reset at its start.
  const double meanSquare = sumSquares / kStepsPerCycle;
  result.secondaryRmsAmps = std::sqrt(meanSquare) * rules.rmsFactor;
  result.capacitorRmsAmps = std::sqrt(sumCapSquares / kStepsPerCycle);
  // Applies the circuit's factor from rulesOf to the final cycle's summed diode power.
  result.diodeWatts = rules.dissipationFactor * sumDiodePower;
  result.diodePeakAmps = peakAmps;
  // Rs carries the simulated current at every step, whichever winding it comes from.
  result.seriesResistorWatts = meanSquare * values.seriesOhms;
  // The mean output over the final cycle's steps.
  result.outputDcVolts = sumVolts / kStepsPerCycle;
  result.outputPeakVolts = peakVolts;
  result.outputMinimumVolts = minimumVolts;
  // Stops with an error rather than reporting infinite or NaN figures.
  for (double value : {result.secondaryRmsAmps, result.capacitorRmsAmps, result.diodeWatts,
                       result.diodePeakAmps, result.seriesResistorWatts, result.outputDcVolts,
                       result.outputPeakVolts, result.outputMinimumVolts}) {
    requireFinite(value);
  }
  return result;
}

// Tab-separated text lines, with the tab counts chosen so the value column lines up.
std::vector<std::string> rectifierReport(const RectifierResult& result) {
  if (result.stop.stopped()) return {};  // a stopped calculation leaves the report empty
  const RectifierValues& values = result.values;
  // Every figure is shown with two digits and its unit.
  const auto value = [](double number, std::string_view unit) {
    return formatEngineering(2, unit, number);
  };
  const bool centreTapped = values.circuit == RectifierCircuit::CentreTapped;
  std::vector<std::string> lines = {"KALVEX RECTIFIER", "==========================", "",
                                    "DESIGN VALUES", ""};
  lines.push_back("Circuit\t\t\t\t" + std::string(rectifierCircuitName(values.circuit)));
  lines.push_back("Primary Voltage\t\t\t" + value(values.primaryVolts, "V"));
  lines.push_back("Primary Resistance\t\t" + value(values.primaryOhms, "Ohm"));
  if (centreTapped) {
    lines.push_back("Secondary Voltage No Load\t");
    lines.push_back("  per half of secondary\t\t" + value(values.secondaryVolts, "V"));
    lines.push_back("Secondary Resistance\t\t");
    lines.push_back("  per half of secondary\t\t" + value(values.secondaryOhms, "Ohms"));
  } else {
    lines.push_back("Secondary Voltage No Load\t" + value(values.secondaryVolts, "V"));
    lines.push_back("Secondary Resistance\t\t" + value(values.secondaryOhms, "Ohm"));
  }
  lines.push_back("Leakage Inductance,");
  lines.push_back((centreTapped ? "  at one side of secondary\t" : "\tat secondary\t\t") +
                  value(values.leakageHenries, "H"));
  lines.push_back("Rs\t\t\t\t" + value(values.seriesOhms, "Ohm"));
  // at() checks the index against the diode table.
  lines.push_back("Diode\t\t\t\t" + std::string(kDiodes.at(values.diode).name));
  lines.push_back("Filter Capacitor\t\t" + value(values.capacitanceFarads, "F"));
  lines.push_back("Capacitor ESR\t\t\t" + value(values.esrOhms, "Ohm"));
  lines.push_back("Load Amps\t\t\t" + value(values.loadAmps, "A"));
  lines.push_back("");
  lines.push_back("COMPONENT RATINGS");
  lines.push_back("");
  lines.push_back("Transformer secondary RMS current\t" + value(result.secondaryRmsAmps, "A"));
  lines.push_back("Capacitor Ripple RMS Current\t\t" + value(result.capacitorRmsAmps, "A"));
  lines.push_back("Diode dissipation per diode\t\t" + value(result.diodeWatts, "W"));
  lines.push_back("Diode peak repetitive current\t\t" + value(result.diodePeakAmps, "A"));
  lines.push_back("Rs dissipation\t\t\t\t" + value(result.seriesResistorWatts, "W"));
  lines.push_back("");
  lines.push_back("OUTPUT VOLTAGE");
  lines.push_back("");
  lines.push_back("DC Value\t\t" + value(result.outputDcVolts, "V"));
  lines.push_back("Ripple Peak\t\t" + value(result.outputPeakVolts, "V"));
  lines.push_back("Ripple Minimum\t\t" + value(result.outputMinimumVolts, "V"));
  // The peak-to-peak ripple is worked out here from the peak and the minimum.
  lines.push_back("Ripple Peak-Peak\t" +
                  value(result.outputPeakVolts - result.outputMinimumVolts, "V"));
  lines.push_back("");
  return lines;
}

// A fixed list of 12 entries. rectifierWorksheetReport slices it by position (index 2 for cycles,
// 3 to 7 for ratings, 8 on for the output), so the order must stay as it is.
std::vector<ResultText> rectifierResultTexts(const RectifierResult& result) {
  const bool done = !result.stop.stopped();
  // Gives empty texts when the calculation stopped, so stale numbers are never shown.
  const auto value = [done](double number, std::string_view unit) {
    return done ? formatEngineering(2, unit, number) : std::string();
  };
  const RectifierValues& values = result.values;
  std::string cycles;
  if (done) {
    // For example, 17 cycles at 50 Hz reads "17 cycles, 340 ms from switch-on".
    cycles = std::to_string(result.cycles) + " cycles, " +
             formatGeneral(result.cycles * 1000.0 / values.frequencyHz) + " ms from switch-on";
  }
  return {
      {"circuit", "Circuit", done ? std::string(rectifierCircuitName(values.circuit)) : ""},
      {"diode", "Diode", done ? std::string(kDiodes.at(values.diode).name) : ""},
      {"cycles", "Simulated", cycles},
      {"secondary_rms_current", "Transformer secondary RMS current",
       value(result.secondaryRmsAmps, "A")},
      {"capacitor_rms_current", "Capacitor Ripple RMS Current",
       value(result.capacitorRmsAmps, "A")},
      {"diode_dissipation", "Diode dissipation per diode", value(result.diodeWatts, "W")},
      {"diode_peak_current", "Diode peak repetitive current", value(result.diodePeakAmps, "A")},
      {"rs_dissipation", "Rs dissipation", value(result.seriesResistorWatts, "W")},
      {"dc_voltage", "DC Value", value(result.outputDcVolts, "V")},
      {"ripple_peak", "Ripple Peak", value(result.outputPeakVolts, "V")},
      {"ripple_minimum", "Ripple Minimum", value(result.outputMinimumVolts, "V")},
      {"ripple_peak_peak", "Ripple Peak-Peak",
       value(result.outputPeakVolts - result.outputMinimumVolts, "V")},
  };
}

// When the calculation stopped, the design values come from the request as typed, because
// result.values may be incomplete.
WorksheetReport rectifierWorksheetReport(const RectifierRequest& request,
                                         const RectifierResult& result) {
  const bool done = !result.stop.stopped();
  const RectifierValues& values = result.values;
  // The same clamp readRectifierRequest applies, so the wording matches the circuit that was read.
  const bool centreTapped =
      std::clamp(request.circuitTab, 0, 3) == static_cast<int>(RectifierCircuit::CentreTapped);
  // A design value as the report words it, or as typed (with its unit) when nothing was computed.
  const auto input = [done](const std::string& typed, double number, std::string_view unit) {
    // After a run the value is shown as computed; after a stop it is shown as typed with the unit,
    // or blank when nothing was typed.
    if (done) return formatEngineering(2, unit, number);
    return typed.empty() ? std::string() : typed + " " + std::string(unit);
  };
  const std::string half = centreTapped ? ", per half of secondary" : "";
  const int circuit = std::clamp(request.circuitTab, 0, 3);
  const bool diodeChosen = request.diode >= 0 && request.diode < static_cast<int>(kDiodes.size());
  ReportSection design{
      "Design values",
      {
          {"", "Circuit",
           std::string(rectifierCircuitName(static_cast<RectifierCircuit>(circuit)))},
          {"", "Primary Voltage", input(request.primaryVolts, values.primaryVolts, "V")},
          {"", "Primary Resistance", input(request.primaryOhms, values.primaryOhms, "Ohm")},
          {"", "Secondary Voltage No Load" + half,
           input(request.secondaryVolts, values.secondaryVolts, "V")},
          {"", "Secondary Resistance" + half,
           input(request.secondaryOhms, values.secondaryOhms, "Ohm")},
          {"",
           centreTapped ? "Leakage Inductance, at one side of secondary"
                        : "Leakage Inductance, at secondary",
           input(request.leakage, values.leakageHenries, "H")},
          {"", "Rs", input(request.seriesOhms, values.seriesOhms, "Ohm")},
          {"", "Diode", diodeChosen ? std::string(kDiodes[request.diode].name) : ""},
          {"", "Filter Capacitor",
           done ? formatEngineering(2, "F", values.capacitanceFarads)
                : (request.microfarads.empty() ? "" : request.microfarads + " uF")},
          {"", "Capacitor ESR", input(request.esr, values.esrOhms, "Ohm")},
          {"", "Load Amps", input(request.loadAmps, values.loadAmps, "A")},
          {"", "Supply Frequency", input(request.frequency, values.frequencyHz, "Hz")},
      }};
  // The same entries the window shows, so the report and the window agree.
  const std::vector<ResultText> texts = rectifierResultTexts(result);
  // Indices 3 to 7: the five component ratings.
  ReportSection ratings{"Component ratings", {texts.begin() + 3, texts.begin() + 8}};
  // Indices 8 to 11: the DC value and the three ripple figures.
  ReportSection output{"Output voltage", {texts.begin() + 8, texts.end()}};
  // The simulated-cycles entry goes after the output lines.
  output.lines.push_back(texts[2]);
  output.lines.push_back({"", "Message:", std::string(stopMessage(result.stop))});
  return {"Rectifier with Capacitor Input Filter", {design, ratings, output}};
}

// Writes one CSV row per simulated step under a header row; the three vectors are filled together
// and have the same length.
std::string rectifierSeriesCsv(const RectifierResult& result) {
  std::string csv = "time_ms,current_a,output_v\n";
  for (std::size_t i = 0; i < result.timeMs.size(); ++i) {
    csv += csvNumber(result.timeMs[i]) + ',' + csvNumber(result.currentAmps[i]) + ',' +
           csvNumber(result.outputVolts[i]) + '\n';
  }
  return csv;
}

// Reads the fields in the window's order and stops at the first blank or invalid one, recording
// which field it was. The diode choice is checked between ESR and load amps, and that order
// decides which field a stop names.
CalcStop readRectifierRequest(const RectifierRequest& request, RectifierValues& values) {
  CalcStop stop;
  // Reads one field into `target`; false when the reading stops there.
  const auto read = [&stop](const std::string& text, const char* field, double& target) {
    // Every field is required, so a blank field stops the reading too.
    const FieldReading parsed = readField(text, FieldRule::Required);
    switch (parsed.state) {
      case FieldReading::State::Number:
        target = parsed.value;
        return true;
      case FieldReading::State::Blank:
        stop.kind = CalcStop::Kind::BlankField;
        break;
      case FieldReading::State::Invalid:
        stop.kind = CalcStop::Kind::BadNumber;
        stop.message = parsed.message;
        break;
    }
    stop.field = field;
    return false;
  };
  // Any tab index outside 0 to 3 is clamped to the nearest circuit.
  values.circuit = static_cast<RectifierCircuit>(std::clamp(request.circuitTab, 0, 3));
  double microfarads = 0.0;
  if (!read(request.primaryVolts, "PrimaryVoltsTEdit", values.primaryVolts) ||
      !read(request.primaryOhms, "PrimaryOhmsTEdit", values.primaryOhms) ||
      !read(request.secondaryVolts, "SecondaryVoltsTEdit", values.secondaryVolts) ||
      !read(request.secondaryOhms, "SecondaryOhmsTEdit", values.secondaryOhms) ||
      !read(request.leakage, "LeakageTEdit", values.leakageHenries) ||
      !read(request.microfarads, "MicrofaradsTEdit", microfarads) ||
      !read(request.esr, "ESRTEdit", values.esrOhms)) {
    return stop;
  }
  // The field is typed in microfarads: 1000 uF becomes 1e-3 F.
  values.capacitanceFarads = microfarads * 1e-6;
  if (request.diode < 0 || request.diode >= static_cast<int>(kDiodes.size())) {
    stop.kind = CalcStop::Kind::Error;
    stop.field = "DiodeTComboBox";
    stop.message = "Selection needed !";
    return stop;
  }
  values.diode = request.diode;
  if (!read(request.loadAmps, "LoadAmpsTEdit", values.loadAmps) ||
      !read(request.seriesOhms, "RsTEdit", values.seriesOhms) ||
      !read(request.frequency, "FrequencyTEdit", values.frequencyHz)) {
    return stop;
  }
  return stop;
}

// Turns a reading stop, or a RectifierError thrown by the simulation, into a stopped result. It
// keeps the values that were read so the report can still show them.
RectifierResult calculateRectifier(const RectifierRequest& request) {
  RectifierValues values;
  const CalcStop stop = readRectifierRequest(request, values);
  if (stop.stopped()) {
    RectifierResult stopped;
    stopped.stop = stop;
    stopped.values = values;
    return stopped;
  }
  try {
    return simulateRectifier(values);
  } catch (const RectifierError& failure) {
    RectifierResult failed;
    failed.stop.kind = CalcStop::Kind::Error;
    // The error's text becomes the stop message shown by the window and the report.
    failed.stop.message = failure.what();
    failed.values = values;
    return failed;
  }
}

// Stores the request under the window's field names. rectifierRequestFromPage reads the same names
// back, so the two lists must stay in step.
PageContent rectifierPageContent(const RectifierRequest& request) {
  PageContent content;
  content.values = {
      {"Notebook", request.notebookPage},
      {"SchematicTTabSet", request.circuitTab},
      {"DiodeTComboBox", request.diode},
      {"LoadAmpsTEdit", request.loadAmps},
      {"RsTEdit", request.seriesOhms},
      {"FrequencyTEdit", request.frequency},
      {"MicrofaradsTEdit", request.microfarads},
      {"ESRTEdit", request.esr},
      {"PrimaryVoltsTEdit", request.primaryVolts},
      {"PrimaryOhmsTEdit", request.primaryOhms},
      {"SecondaryVoltsTEdit", request.secondaryVolts},
      {"SecondaryOhmsTEdit", request.secondaryOhms},
      {"LeakageTEdit", request.leakage},
  };
  return content;
}

RectifierRequest rectifierRequestFromPage(const PageContent& content) {
  RectifierRequest request;
  // The notebook page, tab and diode choice are stored as integers; the other fields are stored as
  // text.
  request.notebookPage = content.integer("Notebook");
  request.circuitTab = content.integer("SchematicTTabSet");
  request.diode = content.integer("DiodeTComboBox");
  request.loadAmps = content.text("LoadAmpsTEdit");
  request.seriesOhms = content.text("RsTEdit");
  request.frequency = content.text("FrequencyTEdit");
  request.microfarads = content.text("MicrofaradsTEdit");
  request.esr = content.text("ESRTEdit");
  request.primaryVolts = content.text("PrimaryVoltsTEdit");
  request.primaryOhms = content.text("PrimaryOhmsTEdit");
  request.secondaryVolts = content.text("SecondaryVoltsTEdit");
  request.secondaryOhms = content.text("SecondaryOhmsTEdit");
  request.leakage = content.text("LeakageTEdit");
  return request;
}

}  // namespace kalvex
