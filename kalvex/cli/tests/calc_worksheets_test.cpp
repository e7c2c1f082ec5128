// kalvex-calc's worksheet entries: options named after the fields map onto the window's fields,
// wrong command lines are refused with a reason, stored pages compute both tabs, and the status of
// each tab becomes the exit status.
#include "cli/calc_worksheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "worksheets/bias.h"
#include "worksheets/curve_fit.h"
#include "worksheets/inductor.h"
#include "worksheets/lowpass.h"
#include "worksheets/noise_power.h"
#include "worksheets/rectifier.h"

namespace {

using FromOptions = int (*)(const std::vector<std::string>&, kalvex::CalcOutput&);

// Keeps the entry's return value as the exit status, the rendered key=value text, and the output
// object itself so tests can inspect its series.
struct CalcRun {
  int status;
  std::string text;
  kalvex::CalcOutput out;
};

// A worksheet's entry run on the options of a command line.
CalcRun calc(FromOptions fromOptions, const std::vector<std::string>& options) {
  // The status is the entry's return value; the text is rendered only after the entry has filled
  // the output.
  CalcRun run;
  run.status = fromOptions(options, run.out);
  run.text = run.out.keyValueText();
  return run;
}

// Appending the newline anchors the match at the end of a line. An expected line such as
// "bias.ic=" therefore asserts an empty value and does not match "bias.ic=Ic = 8.52 mA".
bool has(const CalcRun& run, const std::string& line) {
  return run.text.find(line + "\n") != std::string::npos;
}

// A command line and what it gives: the exit status and lines the output holds.
struct LinesCase {
  // Each expected line is searched for anywhere in the output, so the order of the lines is not
  // checked.
  FromOptions fromOptions;
  std::vector<std::string> options;
  int status;
  std::vector<std::string> lines;
};

void expectLines(const LinesCase& c) {
  const CalcRun run = calc(c.fromOptions, c.options);
  EXPECT_EQ(run.status, c.status) << run.text;
  for (const std::string& line : c.lines)
    EXPECT_TRUE(has(run, line)) << line << " in\n" << run.text;
}

// A command line refused with a reason.
struct RefusalCase {
  FromOptions fromOptions;
  std::vector<std::string> options;
  const char* message;
};

// A refusal must surface as a UsageError whose message matches exactly. A run that returns instead
// fails the case, and exceptions of other types are not caught here.
void expectRefused(FromOptions fromOptions, const std::vector<std::string>& options,
                   const char* message) {
  try {
    calc(fromOptions, options);
    ADD_FAILURE() << "accepted " << message;
  } catch (const kalvex::UsageError& error) {
    EXPECT_EQ(std::string(error.what()), message);
  }
}

CalcRun inductor(const std::vector<std::string>& options) {
  return calc(&kalvex::inductorFromOptions, options);
}

TEST(CalcInductor, OptionsFillTheFieldsOfTheChosenTab) {
  // The documented coil: 1 in former, AWG 24, 1 in long, 35 turns.
  const CalcRun analyse = inductor({"--tab", "analyse", "--form-diam", "1", "--wire", "24",
                                    "--length", "1", "--turns", "35", "--q-freq", "10"});
  // The whole text is compared, which also pins the key order: tab first, then the tab's status,
  // its results, an empty warning, and finally wire_field.
  EXPECT_EQ(analyse.status, 0);
  EXPECT_EQ(analyse.text,
            "tab=analyse\n"
            "analyse.status=ok\n"
            "analyse.inductance=21.69 uH\n"
            "analyse.resonance=33.5 MHz\n"
            "analyse.q=257.3\n"
            "analyse.warning=\n"
            "analyse.wire_field=24\n");
  // The same coil in millimetres with the wire given as 0.5106 mm exactly (AWG 24 = 0.0201 in).
  const CalcRun mm = inductor({"--tab", "analyse", "--units", "mm", "--wire-sizes", "exact-mm",
                               "--form-diam", "25.4", "--wire", "0.51054", "--length", "25.4"});
  // 25.4 mm is 1 in and 0.51054 mm is 0.0201 in (0.0201 x 25.4), so the metric coil must give the
  // same 21.69 uH.
  EXPECT_NE(mm.text.find("analyse.inductance=21.69 uH\n"), std::string::npos) << mm.text;
}

TEST(CalcInductor, DesignReportsWarningsAndStopsWithTheirStatus) {
  // Without --tab the design tab runs. A warning still exits with 0; only stops such as an
  // unreadable number give 1.
  const CalcRun warned = inductor({"--inductance", "55", "--q-freq", "400"});
  EXPECT_EQ(warned.status, 0);
  EXPECT_NE(warned.text.find("design.status=warning\n"), std::string::npos) << warned.text;
  EXPECT_NE(warned.text.find("design.warning=Need Frequency for Q < self resonant frequ\n"),
            std::string::npos);

  // Here the inductance field does not accept the "u" suffix. The stop names the window's field
  // and gives exit status 1.
  const CalcRun bad = inductor({"--inductance", "55u"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.text.find("design.status=bad_number\ndesign.field=InductanceTEdit\n"
                          "design.message=number needed !\n"),
            std::string::npos)
      << bad.text;

  // A blank field stops the tab with status "blank" but is not treated as an error, so the exit
  // status stays 0.
  const CalcRun blank = inductor({"--form-diam", ""});
  EXPECT_EQ(blank.status, 0);
  EXPECT_NE(blank.text.find("design.status=blank\ndesign.field=FormDiamTEditD\n"),
            std::string::npos);

  const CalcRun rewritten = inductor({"--input", "wire", "--wire-sizes", "swg", "--wire", "60"});
  // The reported wire field reads 50, not the 60 that was passed. wire_field therefore shows the
  // field's text after the calculation rather than the option's value.
  EXPECT_NE(rewritten.text.find("design.wire_field=50\n"), std::string::npos) << rewritten.text;
}

// Each field option is accepted only on its own tab, --input only on the design tab, and choice
// options list their allowed words. A final option with no value is refused as well.
TEST(CalcInductor, WrongCommandLinesAreRefusedWithAReason) {
  const struct {
    std::vector<std::string> options;
    const char* message;
  } cases[] = {
      {{"--turns", "3"}, "--turns is not a field of the design tab"},
      {{"--tab", "analyse", "--inductance", "3"}, "--inductance is not a field of the analyse tab"},
      {{"--tab", "analyse", "--input", "wire"}, "--input belongs to the design tab"},
      {{"--tab", "both"}, "--tab takes design|analyse, not both"},
      {{"--wire-sizes", "bwg"}, "--wire-sizes takes swg|awg|mm|exact-mm, not bwg"},
      {{"--colour", "red"}, "unknown option --colour"},
      {{"--length"}, "--length needs a value"},
  };
  for (const auto& c : cases) expectRefused(&kalvex::inductorFromOptions, c.options, c.message);
}

TEST(CalcInductor, StoredPageComputesBothTabs) {
  kalvex::InductorRequest request;
  request.tab = 1;
  request.wireIsInput = true;
  request.wireDiamD = "";  // the design tab stops at its blank wire field
  request.turnsA = "abc";  // and the analyse tab at a text that is no number
  kalvex::CalcOutput out;
  // The stored page runs both tabs whichever one was chosen. The design tab's blank alone would
  // give 0, but the analyse tab's bad number makes the combined status 1.
  EXPECT_EQ(kalvex::inductorFromPage(kalvex::inductorPageContent(request), out), 1);
  const std::string text = out.keyValueText();
  // rfind(..., 0) == 0 checks a prefix: the text must begin with the chosen tab and then the
  // design tab's stop.
  EXPECT_EQ(text.rfind("tab=analyse\ndesign.status=blank\ndesign.field=WireDiamTEditD\n", 0), 0u)
      << text;
  EXPECT_NE(text.find("analyse.status=bad_number\nanalyse.field=TurnsTEditA\n"), std::string::npos);
}

// The worksheets with one calculation: options name their fields and choices; the results carry
// the worksheet's name as their prefix.
TEST(CalcSingleWorksheets, OptionsFillTheFieldsAndStatusesFollowTheStops) {
  // The Pi's "Need Q > 3.00" note sits under its own key and leaves match.status at ok. Values
  // keep the window's padding, such as the two trailing spaces after 490.91.
  const LinesCase cases[] = {
      // 1000 to 100 ohm at Q 2: the Pi needs Q > 3, the L network does not.
      {&kalvex::matchFromOptions,
       {"--q", "2", "--network", "pi"},
       0,
       {"network=pi", "match.status=ok", "match.pi.message=Need Q > 3.00",
        "match.l_network.l=47.746 uH"}},
      {&kalvex::matchFromOptions,
       {"--r1", "50", "--r2", "100"},
       0,
       {"match.status=warning", "match.warning=Need R1 >= R2"}},
      {&kalvex::matchFromOptions,
       {"--freq", "1 Hz"},
       1,
       {"match.status=bad_number", "match.field=FreqTEdit", "match.message=Numbers needed !"}},
      // C-B: Ib = 9.3 V / (8200 + 101 x 1000) ohm, Ic = 8.52 mA.
      {&kalvex::biasFromOptions, {"--circuit", "c-b"}, 0, {"circuit=c-b", "bias.ic=Ic = 8.52 mA"}},
      {&kalvex::biasFromOptions,
       {"--rc", "10000"},
       0,
       {"bias.status=ok", "bias.vc=Saturated !", "bias.ic="}},
      {&kalvex::biasFromOptions,
       {"--hfe", "0"},
       1,
       {"bias.status=error", "bias.field=HFETEdit", "bias.message=Need HFE > 0"}},
      {&kalvex::attenuatorFromOptions,
       {"--attenuation", "20", "--r0", "600"},
       0,
       {"attenuator.k=0.10000", "attenuator.tee.rt=490.91  ", "attenuator.ladder.tap_3=60.00db"}},
      {&kalvex::attenuatorFromOptions,
       {"--attenuation", "0"},
       1,
       {"attenuator.status=error", "attenuator.message=Need attenuation > 0 dB"}},
      {&kalvex::gateOscFromOptions,
       {"--family", "hc"},
       0,
       {"family=hc", "gate_osc.c=47.0 nF", "gate_osc.stability=: Excellent"}},
      {&kalvex::gateOscFromOptions,
       {"--capacitor", "manual", "--capacitance", ""},
       0,
       {"capacitor=manual", "gate_osc.status=blank", "gate_osc.field=CapacitanceTEdit"}},
  };
  // Each case checks its exit status and then each of its lines separately.
  for (const auto& c : cases) expectLines(c);
}

TEST(CalcSingleWorksheets, WrongCommandLinesAreRefusedWithAReason) {
  const RefusalCase cases[] = {
      {&kalvex::matchFromOptions,
       {"--network", "bridge"},
       "--network takes tapped-c|transformer|pi|l-network|lcc-1|lcc-2|t|top-c, not bridge"},
      {&kalvex::biasFromOptions, {"--vbb", "5"}, "--vbb is not a field of the standard circuit"},
      {&kalvex::biasFromOptions,
       {"--re", "1k", "--circuit", "c-b"},
       "--re is not a field of the c-b circuit"},
      {&kalvex::biasFromOptions, {"--series", "e96"}, "--series takes e6|e12|e24, not e96"},
      {&kalvex::attenuatorFromOptions, {"--db", "6"}, "unknown option --db"},
      {&kalvex::gateOscFromOptions,
       {"--capacitance", "1n"},
       "--capacitance is read with --capacitor manual only"},
  };
  // Every entry reports a command-line error by throwing, not by returning a status.
  for (const auto& c : cases) expectRefused(c.fromOptions, c.options, c.message);
}

// The known-and-calculated worksheets, the resistor combinations and the curve fit, against hand
// calculations: X = 1 / (2 pi F C), L = X / (2 pi F); S = Pt / (4 pi D^2), E = sqrt(S 376.9911),
// Ae = lambda^2 / (4 pi), Pr = S Ae; W = k T B, V = sqrt(W R); 1200 + 33 and 1800 || 3900 for
// 1234; the line y = 2 x + 1 through three points.
TEST(CalcRuleWorksheets, OptionsNameTheQuantitiesAndTheRuleIsReported) {
  // Quantities that are neither given nor calculated print with an empty value. With no options
  // the rule is "none" and the status is still ok.
  const LinesCase cases[] = {
      // F = 1 MHz, C = 100 pF: X = 1591.549431 ohm, L = 253.3029591 uH (9 digits).
      {&kalvex::lcrFromOptions,
       {"--frequency", "1M", "--c", "100p"},
       0,
       {"lcr.rule=26", "lcr.status=ok", "lcr.x=1.591549431 k", "lcr.l=253.3029591 u",
        "lcr.frequency=", "lcr.q="}},
      {&kalvex::lcrFromOptions, {}, 0, {"lcr.rule=none", "lcr.status=ok", "lcr.x="}},
      {&kalvex::lcrFromOptions,
       {"--frequency", "0", "--c", "1n"},
       0,
       {"lcr.status=warning", "lcr.warning=Need F > 0", "lcr.x="}},
      {&kalvex::lcrFromOptions,
       {"--q", "1x"},
       1,
       {"lcr.status=bad_number", "lcr.field=QTEdit", "lcr.message=number needed !"}},
      // 100 ohm with 1 uF at 1 kHz: Xs = 159.15, Rp = 353.30, Xp = 221.98, Cp = 716.97 nF.
      {&kalvex::seriesParallelFromOptions,
       {"--frequency", "1k", "--rs", "100", "--cs", "1u"},
       0,
       {"series_parallel.rule=0", "series_parallel.xs=159.2   Ohm",
        "series_parallel.rp=353.3   Ohm", "series_parallel.xp=222.0   Ohm",
        "series_parallel.cp=717.0 nF"}},
      {&kalvex::seriesParallelFromOptions,
       {"--frequency", "1k", "--rs", "100", "--rp", "50"},
       0,
       {"series_parallel.rule=6", "series_parallel.status=warning",
        "series_parallel.warning=Need Rp > Rs"}},
      // 1 W over 1 km at 100 MHz between isotropic antennas.
      {&kalvex::pathLossFromOptions,
       {"--tx-watts", "1", "--path-length", "1000", "--frequency", "100M"},
       0,
       {"path_loss.rule=0", "path_loss.power_density=79.577 n", "path_loss.field_strength=5.4772 m",
        "path_loss.rx_area=716.20 m", "path_loss.rx_watts=56.993 n", "path_loss.rx_dbm=-42.442  ",
        "path_loss.tx_dbm=30.000  ", "path_loss.tx_gain="}},
      {&kalvex::pathLossFromOptions,
       {"--rx-gain", "0", "--frequency", "0"},
       0,
       {"path_loss.status=warning", "path_loss.warning=Need Frequency > 0"}},
      // 50 ohm, 1 MHz, 290 K: W = 4.0038e-15 W (shown to 4 significant digits in the exponent
      // form), -113.98 dBm, V = 447.43 nV.
      {&kalvex::noisePowerFromOptions,
       {"--resistance", "50", "--bandwidth", "1M", "--temperature", "290"},
       0,
       {"noise_power.rule=2", "noise_power.watts=4.0040e-15", "noise_power.dbm=-113.98  ",
        "noise_power.volts=447.43 n"}},
      {&kalvex::combinationsFromOptions,
       {},
       0,
       {"series=e12", "combinations.series_first=1.20 k", "combinations.series_second=33.0  ",
        "combinations.series_error=Error : -0.08%", "combinations.parallel_first=1.80 k",
        "combinations.parallel_second=3.90 k", "combinations.parallel_error=Error : -0.20%"}},
      {&kalvex::combinationsFromOptions,
       {"--target", "4500", "--series", "e12"},
       0,
       {"combinations.series_error=Error : 0.00%", "combinations.parallel_first=10.0 k",
        "combinations.parallel_second=8.20 k", "combinations.parallel_error=Error : 0.12%"}},
      {&kalvex::combinationsFromOptions,
       {"--target", "0"},
       0,
       {"combinations.status=warning", "combinations.warning=Need Target > 0"}},
      {&kalvex::curveFitFromOptions,
       {"--order", "3", "--point", "0,1", "--point", "1,3", "--point", "2,5"},
       0,
       {"curve_fit.points=3", "curve_fit.order=2", "curve_fit.x^2=  0.0000000000 x^ 2",
        "curve_fit.x^1=  2.0000000000 x^ 1", "curve_fit.x^0=  1.0000000000"}},
      {&kalvex::curveFitFromOptions,
       {"--point", "1,1", "--point", "1,2", "--point", "1,3", "--order", "1"},
       1,
       {"curve_fit.status=error", "curve_fit.message=No polynomial fits these points."}},
      {&kalvex::curveFitFromOptions,
       {"--point", "1,1", "--point", "4, 3"},
       1,
       {"curve_fit.status=bad_number", "curve_fit.message=NumberNeeded !", "curve_fit.line=2"}},
  };
  for (const auto& c : cases) expectLines(c);
}

// Option names are per worksheet, so --cs, which series-parallel uses for capacitance, is unknown
// to lcr. Underscores are not accepted in place of hyphens.
TEST(CalcRuleWorksheets, WrongCommandLinesAreRefusedWithAReason) {
  const RefusalCase cases[] = {
      {&kalvex::lcrFromOptions, {"--cs", "1n"}, "unknown option --cs"},
      {&kalvex::pathLossFromOptions, {"--tx_watts", "1"}, "unknown option --tx_watts"},
      {&kalvex::combinationsFromOptions, {"--series", "e96"}, "--series takes e6|e12|e24, not e96"},
      {&kalvex::curveFitFromOptions,
       {"--order", "21"},
       "--order takes a whole number from 1 to 20, not 21"},
      {&kalvex::curveFitFromOptions,
       {"--order", "2.5"},
       "--order takes a whole number from 1 to 20, not 2.5"},
  };
  for (const auto& c : cases) expectRefused(c.fromOptions, c.options, c.message);
}

TEST(CalcRuleWorksheets, StoredPagesComputeAsTheWindowLoadsThem) {
  kalvex::KnownCalculatedRequest noise = kalvex::knownCalculatedDefaults(kalvex::noisePowerSheet());
  // 0 dBm is 1 mW, and sqrt(1m x 50) = sqrt(0.05) = 0.22361 V.
  noise.texts[kalvex::NoiseDbm] = "0";  // 1 mW into 50 ohm: 223.61 mV
  noise.texts[kalvex::NoiseR] = "50";
  kalvex::CalcOutput out;
  EXPECT_EQ(kalvex::noisePowerFromPage(
                kalvex::knownCalculatedPageContent(kalvex::noisePowerSheet(), noise), out),
            0);
  EXPECT_NE(out.keyValueText().find("noise_power.rule=16\nnoise_power.status=ok\n"
                                    "noise_power.watts=1.0000 m\n"),
            std::string::npos)
      << out.keyValueText();
  EXPECT_NE(out.keyValueText().find("noise_power.volts=223.61 m\n"), std::string::npos);

  // The curve: 201 points from the smallest x to the largest after the points themselves.
  kalvex::CurveFitRequest fit;
  fit.order = 1;
  // The empty line is skipped, leaving two points.
  fit.lines = {"0,1", "", "2,5"};
  kalvex::CalcOutput curve;
  EXPECT_EQ(kalvex::curveFitFromPage(kalvex::curveFitPageContent(fit), curve), 0);
  ASSERT_TRUE(curve.hasSeries());
  const std::string& csv = curve.series();
  // The curve steps by 0.01 from 0 to 2: at x = 0.01 the line gives 2 x 0.01 + 1 = 1.02.
  EXPECT_EQ(csv.rfind("series,x,y\npoint,0,1\npoint,2,5\ncurve,0,1\ncurve,0.01,1.02\n", 0), 0u)
      << csv.substr(0, 200);
  // One header line, two point lines and 201 curve lines, with a newline after each.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 2 + 201);
  EXPECT_NE(csv.find("\ncurve,2,5\n"), std::string::npos);
}

TEST(CalcSingleWorksheets, StoredPagesComputeAsTheWindowLoadsThem) {
  kalvex::BiasRequest request;
  request.circuit = 5;  // Vbb, with Vbb below Vbe
  request.vbb = "0.5";
  kalvex::CalcOutput out;
  EXPECT_EQ(kalvex::biasFromPage(kalvex::biasPageContent(request), out), 0);
  // A Vbb below Vbe cuts the transistor off. This is still reported as status ok and exit 0.
  EXPECT_NE(out.keyValueText().find("circuit=vbb\nbias.status=ok\nbias.vc=Cutoff !\n"),
            std::string::npos)
      << out.keyValueText();
}

}  // namespace

namespace {

CalcRun rectifier(const std::vector<std::string>& options) {
  return calc(&kalvex::rectifierFromOptions, options);
}

// The number of a fact "key=NUMBER [PREFIX] UNIT".
double factNumber(const std::string& text, const std::string& key) {
  // The key is searched after a newline, so it cannot be the first line of the text. Skipping
  // key.size() + 2 passes that newline and the "=". stod reads the leading number and ignores the
  // unit after it, and it throws on an empty value. A missing key gives NaN, which fails
  // EXPECT_NEAR.
  const std::size_t at = text.find("\n" + key + "=");
  if (at == std::string::npos) return NAN;
  return std::stod(text.substr(at + key.size() + 2));
}

TEST(CalcRectifier, OptionsFillTheFieldsAndTheSeriesHoldsTheWaveforms) {
  // The documented half-wave figures of the default inputs: about 11.0 V DC and 2.19 A RMS.
  const CalcRun half = rectifier({"--circuit", "half-wave"});
  EXPECT_EQ(half.status, 0);
  // The results keys come first, in this order, starting with the status.
  EXPECT_EQ(half.text.rfind("results.status=ok\nresults.circuit=Half Wave\n"
                            "results.diode=1N4001 thru 1N4007 1A diode\n",
                            0),
            0u)
      << half.text;
  EXPECT_NEAR(factNumber(half.text, "results.dc_voltage"), 11.0, 0.1) << half.text;
  EXPECT_NEAR(factNumber(half.text, "results.secondary_rms_current"), 2.19, 0.03);
  ASSERT_TRUE(half.out.hasSeries());
  // The series is a CSV with a header, and it starts at time 0.
  EXPECT_EQ(half.out.series().rfind("time_ms,current_a,output_v\n0,", 0), 0u);

  // Every field reaches the calculation: the doubler at 60 Hz from 4k7 uF on diode row 9.
  const CalcRun typed = rectifier({"--circuit",
                                   "doubler",
                                   "--frequency",
                                   "60",
                                   "--microfarads",
                                   "4k7",
                                   "--diode",
                                   "9",
                                   "--primary-volts",
                                   "230",
                                   "--primary-ohms",
                                   "20",
                                   "--secondary-volts",
                                   "9",
                                   "--secondary-ohms",
                                   "0.3",
                                   "--leakage",
                                   "1m",
                                   "--esr",
                                   "0.05",
                                   "--load-amps",
                                   "0.5",
                                   "--rs",
                                   "0.2"});
  EXPECT_EQ(typed.status, 0) << typed.text;
  EXPECT_NE(typed.text.find("results.circuit=Fullwave Doubler\n"), std::string::npos);
  EXPECT_NE(typed.text.find("results.diode=SB120 thru SB140 1A Schottky diode\n"),
            std::string::npos);
  // A doubler of 9 V (12.73 V peak) gives more than one peak and less than two.
  const double dc = factNumber(typed.text, "results.dc_voltage");
  // 9 V RMS has a peak of 9 x sqrt(2) = 12.73 V, and twice that is 25.46 V.
  EXPECT_GT(dc, 12.73);
  EXPECT_LT(dc, 25.46);
  // Each option on its own moves the results away from a new page's.
  const std::string defaults = rectifier({}).text;
  // Each option is compared alone against a run with no options, so an option whose value never
  // reaches the calculation would leave the text unchanged.
  for (const auto& [option, value] :
       std::vector<std::pair<std::string, std::string>>{{"--primary-volts", "230"},
                                                        {"--primary-ohms", "20"},
                                                        {"--secondary-volts", "9"},
                                                        {"--secondary-ohms", "0.3"},
                                                        {"--leakage", "1m"},
                                                        {"--microfarads", "4k7"},
                                                        {"--esr", "0.05"},
                                                        {"--load-amps", "0.5"},
                                                        {"--rs", "0.2"},
                                                        {"--frequency", "60"},
                                                        {"--diode", "9"},
                                                        {"--circuit", "doubler"}}) {
    EXPECT_NE(rectifier({option, value}).text, defaults) << option;
  }
  // 200 steps per cycle of 1/60 s: the second point at 1/12 ms.
  const std::string& series = typed.out.series();
  // This finds the end of the header, then the end of the first data row. One past that is the
  // start of the second row, whose time is 1/60 s / 200 = 0.0833 ms.
  const std::size_t second = series.find('\n', series.find('\n') + 1) + 1;
  EXPECT_NEAR(std::stod(series.substr(second)), 1.0 / 12, 1e-12);
}

TEST(CalcRectifier, StopsCarryTheirStatusAndLeaveNoSeries) {
  const struct {
    std::vector<std::string> options;
    int status;
    const char* facts;
  } cases[] = {
      {{"--esr", "0.1x"},
       1,
       "results.status=bad_number\nresults.field=ESRTEdit\nresults.message=number needed !\n"},
      {{"--diode", "none"},
       1,
       "results.status=error\nresults.field=DiodeTComboBox\nresults.message=Selection needed !\n"},
      {{"--frequency", "0"},
       1,
       "results.status=error\nresults.field=\nresults.message=Supply frequency must be above 0 "
       "!\n"},
      {{"--load-amps", ""}, 0, "results.status=blank\nresults.field=LoadAmpsTEdit\n"},
  };
  // Every stop leaves dc_voltage empty and no series. Only the blank stop exits with 0, and the
  // frequency stop names no field.
  for (const auto& c : cases) {
    const CalcRun run = rectifier(c.options);
    EXPECT_EQ(run.status, c.status) << c.facts;
    EXPECT_EQ(run.text.rfind(c.facts, 0), 0u) << run.text;
    EXPECT_NE(run.text.find("\nresults.dc_voltage=\n"), std::string::npos) << run.text;
    EXPECT_FALSE(run.out.hasSeries()) << c.facts;
  }
}

TEST(CalcRectifier, WrongCommandLinesAreRefusedWithAReason) {
  const struct {
    std::vector<std::string> options;
    const char* message;
  } cases[] = {
      {{"--circuit", "full"}, "--circuit takes half-wave|bridge|centre-tapped|doubler, not full"},
      {{"--diode", "15"}, "--diode takes a row of the diode list from 0 to 14 or none, not 15"},
      {{"--diode", "1N4001"},
       "--diode takes a row of the diode list from 0 to 14 or none, not 1N4001"},
      {{"--turns", "3"}, "unknown option --turns"},
      {{"--frequency"}, "--frequency needs a value"},
  };
  // Diode rows run from 0 to 14, or the word none. Part names are refused.
  for (const auto& c : cases) expectRefused(&kalvex::rectifierFromOptions, c.options, c.message);
}

TEST(CalcRectifier, StoredPageComputesAsTheWindowLoadsIt) {
  kalvex::RectifierRequest request;
  request.circuitTab = 2;
  request.notebookPage = 3;
  kalvex::CalcOutput out;
  EXPECT_EQ(kalvex::rectifierFromPage(kalvex::rectifierPageContent(request), out), 0);
  // A stored circuitTab of 2 selects the centre-tapped circuit.
  EXPECT_NE(out.keyValueText().find("results.circuit=Centre Tapped\n"), std::string::npos);
  EXPECT_TRUE(out.hasSeries());
}

}  // namespace

namespace {

CalcRun lowPass(const std::vector<std::string>& options) {
  return calc(&kalvex::lowPassFromOptions, options);
}

TEST(CalcLowPass, OptionsGiveThePolesAndEveryStage) {
  // Chebyshev 1 dB, order 2 at 1 rad/s: the pair -0.5489 +- j0.8951 (the documented case).
  const CalcRun run = lowPass({"--type", "chebychev", "--ripple", "1", "--freq", "1", "--units",
                               "rad", "--display", "s", "--rlc-c", "10n"});
  // Pole values are printed with an SI prefix, so -0.548867 appears as -548.867164282 m.
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(has(run, "filter.frequency_caption=Corner Freq (rad/sec)")) << run.text;
  EXPECT_TRUE(has(run, "filter.status=ok"));
  EXPECT_TRUE(has(run, "pole1.type=Pole Pair"));
  EXPECT_TRUE(has(run, "pole1.sigma=-548.867164282 m"));
  EXPECT_TRUE(has(run, "pole1.j_omega=895.128574020 m"));
  // One stage with its three designs; the RLC capacitor as given: L1 = 1 / (C w0^2) with
  // w0^2 = 0.5489^2 + 0.8951^2 = 1.1025, so 90.7 MH.
  EXPECT_TRUE(has(run, "stage1.topology=mfb"));
  EXPECT_TRUE(has(run, "stage1.rlc_c1=10.00 nF"));
  EXPECT_TRUE(has(run, "stage1.rlc_l1=90.70 MH"));
  EXPECT_NE(run.text.find("stage1.mfb_r4="), std::string::npos);
  // Q = 1.05 / (2 x 0.5489) = 0.956 < 1: the state-variable stage needs no R7.
  EXPECT_NE(run.text.find("stage1.state_variable_r6="), std::string::npos);
  // An unneeded resistor's key is left out entirely, not printed empty.
  EXPECT_EQ(run.text.find("stage1.state_variable_r7="), std::string::npos);
  // With no --order the design is a single pole pair, so there is only one stage.
  EXPECT_EQ(run.text.find("stage2."), std::string::npos);
  // The rounded check is one line here.
  EXPECT_NE(run.text.find("stage1.rlc_check=Nearest E24: R1 "), std::string::npos);
  // No escaped newline appears anywhere, so the rounded check stayed on one line.
  EXPECT_EQ(run.text.find("\\x0A"), std::string::npos);
}

TEST(CalcLowPass, StopsAndTheirStatus) {
  // A frequency that is not a number stops here as blank rather than bad_number, exits with 0 and
  // prints no pole lines.
  const CalcRun silent = lowPass({"--freq", "fast"});
  EXPECT_EQ(silent.status, 0);
  EXPECT_TRUE(has(silent, "filter.status=blank"));
  EXPECT_TRUE(has(silent, "filter.field=FreqTEdit"));
  EXPECT_EQ(silent.text.find("pole1"), std::string::npos);
  const CalcRun manual = lowPass({"--sweep", "manual", "--lower", "0"});
  EXPECT_EQ(manual.status, 1);
  EXPECT_TRUE(has(manual, "filter.message=Lower Freq <= 0 !"));
  // An upper limit below the lower is replaced with 1000 in both the field and the sweep.
  const CalcRun rewritten = lowPass({"--sweep", "manual", "--lower", "100", "--upper", "50"});
  EXPECT_TRUE(has(rewritten, "filter.upper_field=1000"));
  EXPECT_TRUE(has(rewritten, "filter.sweep_upper=1000"));
}

TEST(CalcLowPass, SeriesIsTheResponseAsCsv) {
  kalvex::CalcOutput out;
  kalvex::lowPassFromOptions({"--freq", "1k"}, out);
  ASSERT_TRUE(out.hasSeries());
  const std::string& csv = out.series();
  EXPECT_EQ(csv.rfind("frequency_hz,magnitude_db,phase_deg\n10,", 0), 0u);
  // One header line and 601 response rows; the first row is at 10 Hz.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 602);
  // A calculation that stops draws no chart.
  kalvex::CalcOutput stopped;
  kalvex::lowPassFromOptions({"--freq", "0"}, stopped);
  EXPECT_FALSE(stopped.hasSeries());
}

TEST(CalcLowPass, WrongCommandLinesAreRefusedWithAReason) {
  const struct {
    std::vector<std::string> options;
    const char* message;
  } cases[] = {
      {{"--order", "21"}, "--order takes a whole number from 1 to 20, not 21"},
      {{"--order", "2.5"}, "--order takes a whole number from 1 to 20, not 2.5"},
      {{"--type", "elliptic"}, "--type takes butterworth|chebychev, not elliptic"},
      {{"--units", "khz"}, "--units takes hz|rad, not khz"},
      {{"--display", "polar"}, "--display takes s|wq|fq, not polar"},
      {{"--turns", "3"}, "unknown option --turns"},
  };
  for (const auto& c : cases) expectRefused(&kalvex::lowPassFromOptions, c.options, c.message);
}

TEST(CalcLowPass, StoredPageUsesItsStageGroups) {
  kalvex::LowPassRequest request;
  request.order = 3;
  request.frequency = "1k";
  // Only one stage group is stored for an order-3 filter, so the second stage takes a new stage's
  // values.
  request.stages = {{2, "1n0", "1n0", "1", "1n0", "50K", "47n"}};
  kalvex::CalcOutput out;
  EXPECT_EQ(kalvex::lowPassFromPage(kalvex::lowPassPageContent(request), out), 0);
  const std::string text = out.keyValueText();
  // Stage 1 (the real pole) with its stored 47 nF: R1 = 1 / (2 pi 1000 x 47n) = 3.386 kOhm;
  // stage 2 has no stored group and shows a new stage's 1 nF.
  EXPECT_NE(text.find("stage1.rlc_r1=3.386 kOhms\n"), std::string::npos) << text;
  // Stage 1 uses its stored 47n: 1 / (2 pi 1000 x 47n) = 3.386 kOhm.
  EXPECT_NE(text.find("stage2.rlc_c1=1.000 nF\n"), std::string::npos);
}

}  // namespace
