// The rectifier simulation against the worksheet's documented examples and against a separate
// fine-step integration of the same circuit written here; the settling rule and time axis read
// back from the waveforms; the faults of zero inputs; the report, the field reading and the page
// data bytes.
#include "worksheets/rectifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>

#include "project/page_data.h"

namespace {

using kalvex::CalcStop;
using kalvex::RectifierCircuit;
using kalvex::RectifierRequest;
using kalvex::RectifierResult;
using kalvex::RectifierValues;

constexpr double kPi = 3.14159265358979323846;

double relativeError(double value, double expected) {
  return std::fabs(value - expected) / std::fabs(expected);
}

// ---------------------------------------------------------------------------------------------
// An independent reference: the same circuit integrated by the fully implicit (backward) Euler
// method, current and capacitor voltages solved together, with 2000 steps per cycle (ten times
// finer than the worksheet) and the source sampled at the end of each step.  The step equation
// is solved by Newton's method kept inside a bracket.  Its step halving changes the figures below
// by less than 0.1 %; what remains is the worksheet's coarser step and explicit capacitor update.

struct ReferenceDiode {
  double a, is, rd;
  double volts(double i) const { return 0.025 * (2 - a / (a + i)) * std::log(i / is + 1) + i * rd; }
  double slope(double i) const {
    return 0.025 * a / ((a + i) * (a + i)) * std::log(i / is + 1) +
           0.025 * (2 - a / (a + i)) / (i + is) + rd;
  }
};

struct ReferenceCycle {
  double dcVolts, peakVolts, minimumVolts, rmsAmps, capRmsAmps, diodeWatts, peakAmps;
};

// Integrates `cycles` cycles and measures the last one.
ReferenceCycle integrate(const RectifierValues& r, const ReferenceDiode& diode, int cycles) {
  const int n = 2000;
  const int circuit = static_cast<int>(r.circuit);
  const int drops = circuit == 1 ? 2 : 1;  // the bridge has two diodes in the current path
  const bool doubler = circuit == 3;
  const double turns = r.secondaryVolts / r.primaryVolts;
  const double rtot = r.primaryOhms * turns * turns + r.secondaryOhms + r.seriesOhms;
  const double h = 1.0 / (r.frequencyHz * n);
  const double c = r.capacitanceFarads, esr = r.esrOhms, load = r.loadAmps;
  const double lk = r.leakageHenries < 1e-4 ? 0.0 : r.leakageHenries;
  double i = 0, vc = 0, v1 = 0, v2 = 0;
  double sumV = 0, sumI2 = 0, sumC2 = 0, sumP = 0, vmax = -1e300, vmin = 1e300, imax = 0;
  for (int k = 1; k <= n * cycles; ++k) {
    const double s = r.secondaryVolts * std::sqrt(2.0) * std::sin(2 * kPi * r.frequencyHz * k * h);
    const double source = circuit == 0 ? s : std::fabs(s);
    const bool positive = s > 0;
    const double cap = doubler ? (positive ? v1 : v2) : vc;
    // Kirchhoff's voltage law round the loop at the end of the step, the charging capacitor's
    // voltage written through its own update.
    const auto f = [&](double x) {
      return lk * (x - i) / h + drops * diode.volts(x) + x * (rtot + esr) - load * esr + cap +
             h * (x - load) / c - source;
    };
    const auto df = [&](double x) { return lk / h + drops * diode.slope(x) + rtot + esr + h / c; };
    double x = 0;
    if (f(0) < 0) {
      double lo = 0, hi = 1;
      while (f(hi) < 0) lo = hi, hi *= 2;
      x = 0.5 * (lo + hi);
      for (int it = 0; it < 100; ++it) {
        const double fx = f(x);
        (fx < 0 ? lo : hi) = x;
        double next = x - fx / df(x);
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        const bool done = std::fabs(next - x) <= 1e-14 * x;
        x = next;
        if (done) break;
      }
    }
    i = x;
    double out;
    if (doubler) {
      (positive ? v1 : v2) += h * (i - load) / c;
      (positive ? v2 : v1) -= h * load / c;
      out = v1 + v2 + (i - 2 * load) * esr;
    } else {
      vc = std::max(0.0, vc + h * (i - load) / c);
      out = vc + (i - load) * esr;
    }
    if (k > n * (cycles - 1)) {
      const double capAmps = doubler && !positive ? load : i - load;
      sumV += out, sumI2 += i * i, sumC2 += capAmps * capAmps, sumP += i * diode.volts(i);
      vmax = std::max(vmax, out), vmin = std::min(vmin, out), imax = std::max(imax, i);
    }
  }
  // A half-wave diode carries every pulse, the others every other one; a centre-tapped half
  // winding carries every other pulse as well.
  const double perDiode = circuit == 0 ? 1.0 : 0.5;
  const double winding = circuit == 2 ? std::sqrt(0.5) : 1.0;
  return {sumV / n,
          vmax,
          vmin,
          std::sqrt(sumI2 / n) * winding,
          std::sqrt(sumC2 / n),
          sumP / n * perDiode,
          imax};
}

// Diodes typed from rows 0 and 3 of the diode table (single-precision values).
const ReferenceDiode k1N4001{2.5f, 3e-14f, 0.0025f};
const ReferenceDiode kNegativeBulk{50.0f, 6e-14f, -0.002f};  // row 3

struct ReferenceCase {
  const char* what;
  double leakage, primaryOhms, secondaryOhms, esr, loadAmps;
  int diode;
  const ReferenceDiode* model;
};

TEST(RectifierSimulation, AgreesWithAFineStepIntegrationForEveryCircuit) {
  // The troublesome inputs are those where a fixed-point solve of the step equation diverges or
  // oscillates: dt*(Rtot + ESR)/Lk > 1, or a loop resistance of 0.05 ohm with no ESR.
  const ReferenceCase cases[] = {
      {"defaults", 0, 50, 0.51, 0.1, 1, 0, &k1N4001},
      {"leakage 100 uH with 5 ohm", 100e-6, 50, 5, 0.1, 0.3, 0, &k1N4001},
      {"primary 0, secondary 0.05, no ESR", 0, 0, 0.05, 0, 1, 0, &k1N4001},
      {"the same with 100 uH", 100e-6, 0, 0.05, 0, 1, 0, &k1N4001},
      {"leakage 1 mH", 0.001, 50, 0.51, 0.1, 1, 0, &k1N4001},
      {"negative bulk resistance", 0, 50, 0.51, 0.1, 1, 3, &kNegativeBulk},
  };
  for (const ReferenceCase& c : cases) {
    for (int circuit = 0; circuit < 4; ++circuit) {
      RectifierValues values;
      values.circuit = static_cast<RectifierCircuit>(circuit);
      values.leakageHenries = c.leakage;
      values.primaryOhms = c.primaryOhms;
      values.secondaryOhms = c.secondaryOhms;
      values.esrOhms = c.esr;
      values.loadAmps = c.loadAmps;
      values.diode = c.diode;
      const RectifierResult result = kalvex::simulateRectifier(values);
      // Compare the same cycle after switch-on: the settling rule decides how many there are.
      const ReferenceCycle ref = integrate(values, *c.model, result.cycles);
      SCOPED_TRACE(std::string(c.what) + ", circuit " + std::to_string(circuit));
      // The worksheet samples a cycle at 200 points: voltages agree within 1 %, RMS values and
      // powers within 2 %; a narrow current pulse's peak falls between samples, within 5 %.
      EXPECT_LT(relativeError(result.outputDcVolts, ref.dcVolts), 0.01);
      EXPECT_LT(relativeError(result.outputPeakVolts, ref.peakVolts), 0.01);
      EXPECT_LT(relativeError(result.outputMinimumVolts, ref.minimumVolts), 0.01);
      EXPECT_LT(relativeError(result.secondaryRmsAmps, ref.rmsAmps), 0.02);
      EXPECT_LT(relativeError(result.capacitorRmsAmps, ref.capRmsAmps), 0.02);
      EXPECT_LT(relativeError(result.diodeWatts, ref.diodeWatts), 0.02);
      EXPECT_LT(relativeError(result.diodePeakAmps, ref.peakAmps), 0.05);
    }
  }
}

TEST(RectifierSimulation, DefaultsGiveTheDocumentedFigures) {
  // The worksheet's documented examples (bridge, first diode), computed with a fixed-point step
  // solve; the bracketing solve moves them by well under 1 %.
  RectifierValues values;
  const RectifierResult bridge = kalvex::simulateRectifier(values);
  EXPECT_NEAR(bridge.outputDcVolts, 11.75, 0.06);
  EXPECT_NEAR(bridge.outputPeakVolts, 12.4, 0.06);
  EXPECT_NEAR(bridge.outputMinimumVolts, 11.05, 0.06);
  EXPECT_NEAR(bridge.secondaryRmsAmps, 1.70, 0.015);
  EXPECT_NEAR(bridge.capacitorRmsAmps, 1.37, 0.015);
  EXPECT_NEAR(bridge.diodePeakAmps, 3.66, 0.03);
  EXPECT_NEAR(bridge.diodeWatts, 0.62, 0.008);
  // Documented as settled after 6 cycles (7 plotted); one cycle more is allowed.
  EXPECT_GE(bridge.cycles, 7);
  EXPECT_LE(bridge.cycles, 8);
  // Rtot = 50 * (12/240)^2 + 0.51 + 0 seen from the secondary, Vpk = 12 * sqrt(2).
  EXPECT_DOUBLE_EQ(bridge.totalOhms, 0.635);
  EXPECT_NEAR(bridge.sourcePeakVolts, 16.9705627, 1e-6);

  values.circuit = RectifierCircuit::HalfWave;
  const RectifierResult half = kalvex::simulateRectifier(values);
  EXPECT_NEAR(half.outputDcVolts, 11.0, 0.06);
  EXPECT_NEAR(half.outputMinimumVolts, 9.4, 0.06);
  EXPECT_NEAR(half.secondaryRmsAmps, 2.19, 0.02);

  // The doubler rectifies the source's magnitude, so both capacitors charge to about the peak.
  values.circuit = RectifierCircuit::Doubler;
  EXPECT_NEAR(kalvex::simulateRectifier(values).outputDcVolts, 22.0, 0.12);
}

// The sum of I^2 over each cycle, read back from the current waveform.
std::vector<double> cycleSquares(const RectifierResult& result) {
  std::vector<double> sums(result.currentAmps.size() / 200, 0.0);
  for (std::size_t k = 0; k < sums.size() * 200; ++k) {
    sums[k / 200] += result.currentAmps[k] * result.currentAmps[k];
  }
  return sums;
}

TEST(RectifierSimulation, CentreTappedHalfWindingCarriesTheFullWaveRmsOverRootTwo) {
  RectifierValues values;
  values.circuit = RectifierCircuit::CentreTapped;
  const RectifierResult result = kalvex::simulateRectifier(values);
  // The RMS of the simulated (full-wave) current over the last cycle, from the waveform.
  const double fullWave = std::sqrt(cycleSquares(result).back() / 200);
  EXPECT_NEAR(result.secondaryRmsAmps, fullWave / std::sqrt(2.0), 1e-12);
  // The documented 0.87 A is that full-wave RMS halved; each half-winding carries 1.23 A.
  EXPECT_NEAR(fullWave / 2, 0.87, 0.01);
  // Rs carries the full-wave current: its power is the mean of I^2 times Rs.
  values.seriesOhms = 0.2;
  const RectifierResult withRs = kalvex::simulateRectifier(values);
  EXPECT_NEAR(withRs.seriesResistorWatts, cycleSquares(withRs).back() / 200 * 0.2, 1e-12);
}

TEST(RectifierSimulation, StopsAtTheFirstSettledCycleOrAfterSeventeen) {
  struct Case {
    const char* what;
    double leakage, secondaryOhms, loadAmps;
  } cases[] = {
      {"defaults", 0, 0.51, 1},
      {"slow to settle", 100e-6, 5, 0.3},  // Rtot * C = 28 ms: cut off at 17 cycles
      {"light load", 0, 0.51, 0.1},
  };
  for (const Case& c : cases) {
    RectifierValues values;
    values.leakageHenries = c.leakage;
    values.secondaryOhms = c.secondaryOhms;
    values.loadAmps = c.loadAmps;
    const RectifierResult result = kalvex::simulateRectifier(values);
    const std::vector<double> sums = cycleSquares(result);
    ASSERT_EQ(static_cast<int>(sums.size()), result.cycles) << c.what;
    // The cycle after the first one whose sum moved by less than 0.1 % (or after cycle 15) is
    // the last one.
    int expected = 17;
    for (int cycle = 0; cycle <= 15; ++cycle) {
      const double previous = cycle == 0 ? 0.0 : sums[cycle - 1];
      if (0.001 * sums[cycle] > std::fabs(sums[cycle] - previous)) {
        expected = cycle + 2;
        break;
      }
    }
    EXPECT_EQ(result.cycles, expected) << c.what;
  }
}

TEST(RectifierSimulation, TimeAxisRunsOnAcrossCycles) {
  RectifierValues values;
  values.frequencyHz = 60;
  const RectifierResult result = kalvex::simulateRectifier(values);
  const std::size_t points = static_cast<std::size_t>(result.cycles) * 200;
  ASSERT_EQ(result.timeMs.size(), points);
  ASSERT_EQ(result.currentAmps.size(), points);
  ASSERT_EQ(result.outputVolts.size(), points);
  // Steps of 1/(200 * 60 Hz) = 0.08333 ms from switch-on at 0.
  EXPECT_EQ(result.timeMs.front(), 0.0);
  EXPECT_NEAR(result.timeMs[1], 1000.0 / 12000, 1e-12);
  EXPECT_NEAR(result.timeMs.back(), (points - 1) * 1000.0 / 12000, 1e-9);
  EXPECT_NEAR(result.timeMs[200] + 1000.0 / 12000, 1000.0 / 60 + 1000.0 / 12000, 1e-9);
}

TEST(RectifierSimulation, LeakageBelowAHundredMicrohenriesIsLeftOut) {
  RectifierValues values;
  const RectifierResult none = kalvex::simulateRectifier(values);
  values.leakageHenries = 0.00005;
  const RectifierResult small = kalvex::simulateRectifier(values);
  EXPECT_EQ(small.currentAmps, none.currentAmps);
  EXPECT_EQ(small.outputDcVolts, none.outputDcVolts);
  // 1 mH slows the current's rise: a lower, later peak.
  values.leakageHenries = 0.001;
  const RectifierResult inductive = kalvex::simulateRectifier(values);
  EXPECT_LT(inductive.diodePeakAmps, 0.95 * none.diodePeakAmps);
}

TEST(RectifierSimulation, RefusesInputsThatLeaveItUndefined) {
  struct Case {
    const char* what;
    void (*change)(RectifierValues&);
    const char* message;
  } cases[] = {
      {"f = 0", [](RectifierValues& r) { r.frequencyHz = 0; },
       "Supply frequency must be above 0 !"},
      {"f < 0", [](RectifierValues& r) { r.frequencyHz = -50; },
       "Supply frequency must be above 0 !"},
      {"C = 0", [](RectifierValues& r) { r.capacitanceFarads = 0; },
       "Filter capacitor must be above 0 !"},
      {"Vp = 0", [](RectifierValues& r) { r.primaryVolts = 0; }, "Supply volts must be above 0 !"},
      {"Vs < 0", [](RectifierValues& r) { r.secondaryVolts = -12; },
       "No-load volts must be above 0 !"},
      {"no resistance",
       [](RectifierValues& r) {
         r.primaryOhms = 0, r.secondaryOhms = 0, r.seriesOhms = 0, r.esrOhms = 0;
       },
       "Winding resistances + Rs + ESR must be above 0 !"},
      {"negative total", [](RectifierValues& r) { r.seriesOhms = -1; },
       "Winding resistances + Rs + ESR must be above 0 !"},
      {"no diode", [](RectifierValues& r) { r.diode = 15; }, "Selection needed !"},
  };
  for (const Case& c : cases) {
    RectifierValues values;
    c.change(values);
    try {
      kalvex::simulateRectifier(values);
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const kalvex::RectifierError& error) {
      EXPECT_STREQ(error.what(), c.message) << c.what;
    }
  }
}

TEST(RectifierDiodes, TableAndForwardVoltage) {
  const auto& diodes = kalvex::rectifierDiodes();
  ASSERT_EQ(diodes.size(), 15u);
  EXPECT_EQ(diodes[0].name, "1N4001 thru 1N4007 1A diode");
  EXPECT_EQ(diodes[2].name, "1N5400 thru IN5408 3A diode");
  EXPECT_EQ(diodes[14].name, "MBR2035CT,45,50,60 20A Schottky pair");
  EXPECT_EQ(diodes[3].bulkOhms, static_cast<double>(-0.002f));
  // 0.025 * (2 - A/(A + I)) * ln(I/Is + 1) + I*Rd, worked out with Python's math module.
  const struct {
    int row;
    double amps, volts;
  } cases[] = {
      {0, 0.0, 0.0},          {0, 1.0, 1.00335075}, {0, 0.01, 0.66597789},
      {3, 100.0, 1.26040008}, {9, 2.0, 0.48613838},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(kalvex::diodeForwardVolts(diodes[c.row], c.amps), c.volts, 1e-8) << c.row;
  }
}

// The value at the end of a report line, its prefix letter applied ("...\t614 mW" gives 0.614).
double reportNumber(const std::string& line) {
  const std::string text = line.substr(line.rfind('\t') + 1);
  std::size_t used = 0;
  const double number = std::stod(text, &used);
  const char prefix = used + 1 < text.size() ? text[used + 1] : ' ';
  return prefix == 'm' ? number * 1e-3 : prefix == 'u' ? number * 1e-6 : number;
}

TEST(RectifierReport, DefaultBridgeReport) {
  const RectifierValues values;
  const std::vector<std::string> lines = kalvex::rectifierReport(kalvex::simulateRectifier(values));
  const std::vector<std::string> design = {
      "KALVEX RECTIFIER",
      "==========================",
      "",
      "DESIGN VALUES",
      "",
      "Circuit\t\t\t\tBridge",
      "Primary Voltage\t\t\t240  V",
      "Primary Resistance\t\t50.0  Ohm",
      "Secondary Voltage No Load\t12.0  V",
      "Secondary Resistance\t\t510 mOhm",
      "Leakage Inductance,",
      "\tat secondary\t\t0.0",
      "Rs\t\t\t\t0.0",
      "Diode\t\t\t\t1N4001 thru 1N4007 1A diode",
      "Filter Capacitor\t\t5.00 mF",
      "Capacitor ESR\t\t\t100 mOhm",
      "Load Amps\t\t\t1.00  A",
      "",
      "COMPONENT RATINGS",
      "",
  };
  ASSERT_EQ(lines.size(), design.size() + 13);
  for (std::size_t i = 0; i < design.size(); ++i) EXPECT_EQ(lines[i], design[i]) << i;
  const struct {
    std::size_t line;
    const char* start;
    double value;      // the documented figure
    double tolerance;  // the two digits shown and the documented figure's own rounding
  } results[] = {
      {20, "Transformer secondary RMS current\t", 1.70, 0.015},
      {21, "Capacitor Ripple RMS Current\t\t", 1.37, 0.015},
      {22, "Diode dissipation per diode\t\t", 0.62, 0.008},  // documented as about 0.62
      {23, "Diode peak repetitive current\t\t", 3.66, 0.03},
      {24, "Rs dissipation\t\t\t\t", 0.0, 0.0},
      {28, "DC Value\t\t", 11.75, 0.06},
      {29, "Ripple Peak\t\t", 12.4, 0.06},
      {30, "Ripple Minimum\t\t", 11.05, 0.06},
      {31, "Ripple Peak-Peak\t", 1.35, 0.06},
  };
  for (const auto& r : results) {
    EXPECT_EQ(lines[r.line].rfind(r.start, 0), 0u) << lines[r.line];
    EXPECT_NEAR(reportNumber(lines[r.line]), r.value, r.tolerance) << lines[r.line];
  }
  EXPECT_EQ(lines[25], "");
  EXPECT_EQ(lines[26], "OUTPUT VOLTAGE");
  EXPECT_EQ(lines[28].substr(lines[28].size() - 3), "  V");  // units: space prefix, then V
  EXPECT_EQ(lines.back(), "");
}

TEST(RectifierReport, CentreTappedNamesOneHalfOfTheSecondary) {
  RectifierValues values;
  values.circuit = RectifierCircuit::CentreTapped;
  values.leakageHenries = 0.001;
  const std::vector<std::string> lines = kalvex::rectifierReport(kalvex::simulateRectifier(values));
  const std::vector<std::string> expected = {
      "Circuit\t\t\t\tCentre Tapped",         "Primary Voltage\t\t\t240  V",
      "Primary Resistance\t\t50.0  Ohm",      "Secondary Voltage No Load\t",
      "  per half of secondary\t\t12.0  V",   "Secondary Resistance\t\t",
      "  per half of secondary\t\t510 mOhms", "Leakage Inductance,",
      "  at one side of secondary\t1.00 mH",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[5 + i], expected[i]) << i;
}

TEST(RectifierReport, ResultTextsCarryTheReportsFiguresUnderTheirKeys) {
  const RectifierResult result = kalvex::calculateRectifier(RectifierRequest{});
  const std::vector<kalvex::ResultText> texts = kalvex::rectifierResultTexts(result);
  const struct {
    const char* key;
    const char* caption;
    double value;  // the documented figure (as in DefaultBridgeReport), NAN for a text
    double tolerance;
    const char* text;
  } expected[] = {
      {"circuit", "Circuit", NAN, 0, "Bridge"},
      {"diode", "Diode", NAN, 0, "1N4001 thru 1N4007 1A diode"},
      {"cycles", "Simulated", NAN, 0, nullptr},
      {"secondary_rms_current", "Transformer secondary RMS current", 1.70, 0.015, nullptr},
      {"capacitor_rms_current", "Capacitor Ripple RMS Current", 1.37, 0.015, nullptr},
      {"diode_dissipation", "Diode dissipation per diode", 0.62, 0.008, nullptr},
      {"diode_peak_current", "Diode peak repetitive current", 3.66, 0.03, nullptr},
      {"rs_dissipation", "Rs dissipation", 0.0, 0.0, nullptr},
      {"dc_voltage", "DC Value", 11.75, 0.06, nullptr},
      {"ripple_peak", "Ripple Peak", 12.4, 0.06, nullptr},
      {"ripple_minimum", "Ripple Minimum", 11.05, 0.06, nullptr},
      {"ripple_peak_peak", "Ripple Peak-Peak", 1.35, 0.06, nullptr},
  };
  ASSERT_EQ(texts.size(), std::size(expected));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].key, expected[i].key);
    EXPECT_EQ(texts[i].caption, expected[i].caption);
    if (expected[i].text != nullptr) {
      EXPECT_EQ(texts[i].text, expected[i].text);
    }
    if (!std::isnan(expected[i].value)) {
      EXPECT_NEAR(reportNumber(texts[i].text), expected[i].value, expected[i].tolerance)
          << texts[i].text;
    }
  }
  // The cycles and the time they span: 20 ms per cycle at 50 Hz.
  const std::string& cycles = texts[2].text;
  const int count = std::stoi(cycles);
  EXPECT_EQ(cycles, std::to_string(count) + " cycles, " + std::to_string(20 * count) +
                        " ms from switch-on");

  RectifierRequest bad;
  bad.frequency = "x";
  for (const kalvex::ResultText& text :
       kalvex::rectifierResultTexts(kalvex::calculateRectifier(bad))) {
    EXPECT_EQ(text.text, "") << text.key;  // nothing computed, nothing shown
  }
}

TEST(RectifierReport, WorksheetReportForCopyAndPrint) {
  // Completed: the design values as the report words them, then the figures and no message.
  RectifierRequest request;
  request.circuitTab = 2;
  const std::string done = kalvex::reportText(
      kalvex::rectifierWorksheetReport(request, kalvex::calculateRectifier(request)));
  for (const char* line :
       {"\nDesign values\n", "  Circuit ", "Centre Tapped\n",
        "  Secondary Voltage No Load, per half of secondary 12.0  V\n", "  Filter Capacitor ",
        "5.00 mF\n", "\nComponent ratings\n", "  Transformer secondary RMS current ",
        "\nOutput voltage\n", "  DC Value ", "  Simulated "}) {
    EXPECT_NE(done.find(line), std::string::npos) << line << "\n" << done;
  }
  EXPECT_EQ(done.find("Message:"), std::string::npos) << done;

  // Stopped: the inputs as typed, with their units, no figures, and the message.
  request.esr = "0.1x";
  request.loadAmps = "";
  const std::string stopped = kalvex::reportText(
      kalvex::rectifierWorksheetReport(request, kalvex::calculateRectifier(request)));
  for (const char* line : {"  Capacitor ESR ", "0.1x Ohm\n", "5000 uF\n", "240 V\n",
                           "  Message: ", "number needed !\n"}) {
    EXPECT_NE(stopped.find(line), std::string::npos) << line << "\n" << stopped;
  }
  EXPECT_EQ(stopped.find("Load Amps"), std::string::npos) << stopped;  // blank: left out
  EXPECT_EQ(stopped.find("DC Value"), std::string::npos) << stopped;
}

TEST(RectifierSeries, CsvHoldsEveryStep) {
  const RectifierResult result = kalvex::simulateRectifier(RectifierValues{});
  const std::string csv = kalvex::rectifierSeriesCsv(result);
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "time_ms,current_a,output_v");
  // Switch-on, with the source at 0 and the capacitor empty: the load pulls the output to
  // -1 A * 0.1 ohm, and that 0.1 V across two diodes lets only a leakage current through.
  std::getline(in, line);
  double time = -1, amps = -1, volts = 0;
  char comma1 = 0, comma2 = 0;
  std::istringstream(line) >> time >> comma1 >> amps >> comma2 >> volts;
  EXPECT_EQ(time, 0.0);
  EXPECT_EQ(comma1, ',');
  EXPECT_EQ(comma2, ',');
  EXPECT_GE(amps, 0.0);
  EXPECT_LT(amps, 1e-9);
  EXPECT_NEAR(volts, -0.1, 1e-9);
  std::getline(in, line);
  EXPECT_EQ(line.rfind("0.1,", 0), 0u);
  std::size_t rows = 2;
  while (std::getline(in, line)) ++rows;
  EXPECT_EQ(rows, result.timeMs.size());
}

TEST(RectifierRequest, ReadInOrderAndStopAtTheFirstProblem) {
  const RectifierResult defaults = kalvex::calculateRectifier(RectifierRequest{});
  ASSERT_FALSE(defaults.stop.stopped());
  EXPECT_EQ(defaults.values.circuit, RectifierCircuit::Bridge);
  EXPECT_DOUBLE_EQ(defaults.values.capacitanceFarads, 5000e-6);  // the field holds microfarads
  EXPECT_DOUBLE_EQ(defaults.values.secondaryOhms, 0.51);
  EXPECT_DOUBLE_EQ(defaults.values.frequencyHz, 50);
  EXPECT_EQ(defaults.cycles * 200u, defaults.timeMs.size());  // simulated as well

  using Kind = CalcStop::Kind;
  struct Case {
    const char* what;
    void (*change)(RectifierRequest&);
    Kind kind;
    const char* field;
    const char* message;
  } cases[] = {
      {"blank supply", [](RectifierRequest& r) { r.primaryVolts = "  "; }, Kind::BlankField,
       "PrimaryVoltsTEdit", ""},
      {"bad ESR", [](RectifierRequest& r) { r.esr = "0.1x"; }, Kind::BadNumber, "ESRTEdit",
       "number needed !"},
      {"no diode", [](RectifierRequest& r) { r.diode = -1; }, Kind::Error, "DiodeTComboBox",
       "Selection needed !"},
      // The diode is checked after ESR and before the load current.
      {"no diode, blank load", [](RectifierRequest& r) { r.diode = -1, r.loadAmps = ""; },
       Kind::Error, "DiodeTComboBox", "Selection needed !"},
      {"no diode, blank leakage", [](RectifierRequest& r) { r.diode = -1, r.leakage = ""; },
       Kind::BlankField, "LeakageTEdit", ""},
      {"bad frequency", [](RectifierRequest& r) { r.frequency = "fifty"; }, Kind::BadNumber,
       "FrequencyTEdit", "number needed !"},
      {"blank Rs before bad f", [](RectifierRequest& r) { r.seriesOhms = "", r.frequency = "?"; },
       Kind::BlankField, "RsTEdit", ""},
      // Read, but the circuit cannot be simulated: an error for the general error display.
      {"zero frequency", [](RectifierRequest& r) { r.frequency = "0"; }, Kind::Error, "",
       "Supply frequency must be above 0 !"},
      {"zero capacitance", [](RectifierRequest& r) { r.microfarads = "0"; }, Kind::Error, "",
       "Filter capacitor must be above 0 !"},
  };
  for (const Case& c : cases) {
    RectifierRequest request;
    c.change(request);
    const RectifierResult result = kalvex::calculateRectifier(request);
    EXPECT_EQ(result.stop.kind, c.kind) << c.what;
    EXPECT_EQ(result.stop.field, c.field) << c.what;
    EXPECT_EQ(result.stop.message, c.message) << c.what;
    EXPECT_TRUE(result.timeMs.empty()) << c.what;                    // nothing for the charts
    EXPECT_TRUE(kalvex::rectifierReport(result).empty()) << c.what;  // nor for the report
  }

  // SI letters: 4k7 microfarads, 2k2 volts; 60 Hz, the half-wave tab, a Schottky diode.
  RectifierRequest typed;
  typed.microfarads = "4k7";
  typed.primaryVolts = "2k2";
  typed.frequency = "60";
  typed.circuitTab = 0;
  typed.diode = 9;
  kalvex::RectifierValues values;
  ASSERT_FALSE(kalvex::readRectifierRequest(typed, values).stopped());
  EXPECT_DOUBLE_EQ(values.capacitanceFarads, 4700e-6);
  EXPECT_DOUBLE_EQ(values.primaryVolts, 2200);
  EXPECT_DOUBLE_EQ(values.frequencyHz, 60);
  EXPECT_EQ(values.circuit, RectifierCircuit::HalfWave);
  EXPECT_EQ(values.diode, 9);
}

using Bytes = std::vector<std::uint8_t>;

void appendInteger(Bytes& bytes, std::int32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
void appendText(Bytes& bytes, const std::string& text) {
  appendInteger(bytes, static_cast<std::int32_t>(text.size() + 1));
  bytes.insert(bytes.end(), text.begin(), text.end());
  bytes.push_back(0);
}

TEST(RectifierPage, DefaultsAreStoredInTheWorksheetsLayout) {
  // Notebook page, circuit tab, diode, then the inputs from the load current on.
  Bytes expected;
  appendInteger(expected, 0);
  appendInteger(expected, 1);
  appendInteger(expected, 0);
  for (const char* text : {"1", "0", "50", "5000", "0.1", "240", "50", "12", "0.51", "0"}) {
    appendText(expected, text);
  }
  const kalvex::PageLayout& layout = kalvex::pageLayout("TRectifierForm");
  const Bytes bytes =
      kalvex::writePageData(layout, kalvex::rectifierPageContent(RectifierRequest{}));
  EXPECT_EQ(bytes, expected);

  RectifierRequest edited;
  edited.notebookPage = 3;
  edited.circuitTab = 2;
  edited.diode = -1;
  edited.leakage = "1m";
  edited.primaryVolts = "";
  const RectifierRequest back = kalvex::rectifierRequestFromPage(kalvex::parsePageData(
      layout, kalvex::writePageData(layout, kalvex::rectifierPageContent(edited))));
  EXPECT_EQ(back.notebookPage, 3);
  EXPECT_EQ(back.circuitTab, 2);
  EXPECT_EQ(back.diode, -1);
  EXPECT_EQ(back.leakage, "1m");
  EXPECT_EQ(back.primaryVolts, "");
  EXPECT_EQ(back.frequency, "50");
  EXPECT_EQ(back.secondaryOhms, "0.51");
}

}  // namespace
