// kalvex-calc's worksheet entries: options named after the fields map onto the window's fields,
// wrong command lines are refused with a reason, stored pages compute both tabs, and the status of
// each tab becomes the exit status.
#include "cli/calc_worksheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "worksheets/bias.h"
#include "worksheets/inductor.h"
#include "worksheets/lowpass.h"
#include "worksheets/rectifier.h"

namespace {

struct CalcRun {
  int status;
  std::string text;
};

CalcRun inductor(const std::vector<std::string>& options) {
  kalvex::CalcOutput out;
  const int status = kalvex::inductorFromOptions(options, out);
  return {status, out.keyValueText()};
}

TEST(CalcInductor, OptionsFillTheFieldsOfTheChosenTab) {
  // The documented coil: 1 in former, AWG 24, 1 in long, 35 turns.
  const CalcRun analyse = inductor({"--tab", "analyse", "--form-diam", "1", "--wire", "24",
                                    "--length", "1", "--turns", "35", "--q-freq", "10"});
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
  EXPECT_NE(mm.text.find("analyse.inductance=21.69 uH\n"), std::string::npos) << mm.text;
}

TEST(CalcInductor, DesignReportsWarningsAndStopsWithTheirStatus) {
  const CalcRun warned = inductor({"--inductance", "55", "--q-freq", "400"});
  EXPECT_EQ(warned.status, 0);
  EXPECT_NE(warned.text.find("design.status=warning\n"), std::string::npos) << warned.text;
  EXPECT_NE(warned.text.find("design.warning=Need Frequency for Q < self resonant frequ\n"),
            std::string::npos);

  const CalcRun bad = inductor({"--inductance", "55u"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.text.find("design.status=bad_number\ndesign.field=InductanceTEdit\n"
                          "design.message=number needed !\n"),
            std::string::npos)
      << bad.text;

  const CalcRun blank = inductor({"--form-diam", ""});
  EXPECT_EQ(blank.status, 0);
  EXPECT_NE(blank.text.find("design.status=blank\ndesign.field=FormDiamTEditD\n"),
            std::string::npos);

  const CalcRun rewritten = inductor({"--input", "wire", "--wire-sizes", "swg", "--wire", "60"});
  EXPECT_NE(rewritten.text.find("design.wire_field=50\n"), std::string::npos) << rewritten.text;
}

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
  for (const auto& c : cases) {
    try {
      inductor(c.options);
      ADD_FAILURE() << "accepted " << c.message;
    } catch (const kalvex::UsageError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(CalcInductor, StoredPageComputesBothTabs) {
  kalvex::InductorRequest request;
  request.tab = 1;
  request.wireIsInput = true;
  request.wireDiamD = "";  // the design tab stops at its blank wire field
  request.turnsA = "abc";  // and the analyse tab at a text that is no number
  kalvex::CalcOutput out;
  EXPECT_EQ(kalvex::inductorFromPage(kalvex::inductorPageContent(request), out), 1);
  const std::string text = out.keyValueText();
  EXPECT_EQ(text.rfind("tab=analyse\ndesign.status=blank\ndesign.field=WireDiamTEditD\n", 0), 0u)
      << text;
  EXPECT_NE(text.find("analyse.status=bad_number\nanalyse.field=TurnsTEditA\n"), std::string::npos);
}

// The worksheets with one calculation: options name their fields and choices; the results carry
// the worksheet's name as their prefix.
CalcRun calc(int (*fromOptions)(const std::vector<std::string>&, kalvex::CalcOutput&),
             const std::vector<std::string>& options) {
  kalvex::CalcOutput out;
  const int status = fromOptions(options, out);
  return {status, out.keyValueText()};
}

bool hasLine(const CalcRun& run, const std::string& line) {
  return run.text.find(line + "\n") != std::string::npos;
}

TEST(CalcSingleWorksheets, OptionsFillTheFieldsAndStatusesFollowTheStops) {
  const struct {
    int (*fromOptions)(const std::vector<std::string>&, kalvex::CalcOutput&);
    std::vector<std::string> options;
    int status;
    std::vector<std::string> lines;
  } cases[] = {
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
  for (const auto& c : cases) {
    const CalcRun run = calc(c.fromOptions, c.options);
    EXPECT_EQ(run.status, c.status) << run.text;
    for (const std::string& line : c.lines)
      EXPECT_TRUE(hasLine(run, line)) << line << " in\n" << run.text;
  }
}

TEST(CalcSingleWorksheets, WrongCommandLinesAreRefusedWithAReason) {
  const struct {
    int (*fromOptions)(const std::vector<std::string>&, kalvex::CalcOutput&);
    std::vector<std::string> options;
    const char* message;
  } cases[] = {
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
  for (const auto& c : cases) {
    try {
      calc(c.fromOptions, c.options);
      ADD_FAILURE() << "accepted " << c.message;
    } catch (const kalvex::UsageError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(CalcSingleWorksheets, StoredPagesComputeAsTheWindowLoadsThem) {
  kalvex::BiasRequest request;
  request.circuit = 5;  // Vbb, with Vbb below Vbe
  request.vbb = "0.5";
  kalvex::CalcOutput out;
  EXPECT_EQ(kalvex::biasFromPage(kalvex::biasPageContent(request), out), 0);
  EXPECT_NE(out.keyValueText().find("circuit=vbb\nbias.status=ok\nbias.vc=Cutoff !\n"),
            std::string::npos)
      << out.keyValueText();
}

}  // namespace

namespace {

struct RectifierRun {
  int status;
  std::string text;
  kalvex::CalcOutput out;
};

RectifierRun rectifier(const std::vector<std::string>& options) {
  RectifierRun run;
  run.status = kalvex::rectifierFromOptions(options, run.out);
  run.text = run.out.keyValueText();
  return run;
}

// The number of a fact "key=NUMBER [PREFIX] UNIT".
double factNumber(const std::string& text, const std::string& key) {
  const std::size_t at = text.find("\n" + key + "=");
  if (at == std::string::npos) return NAN;
  return std::stod(text.substr(at + key.size() + 2));
}

TEST(CalcRectifier, OptionsFillTheFieldsAndTheSeriesHoldsTheWaveforms) {
  // The documented half-wave figures of the default inputs: about 11.0 V DC and 2.19 A RMS.
  const RectifierRun half = rectifier({"--circuit", "half-wave"});
  EXPECT_EQ(half.status, 0);
  EXPECT_EQ(half.text.rfind("results.status=ok\nresults.circuit=Half Wave\n"
                            "results.diode=1N4001 thru 1N4007 1A diode\n",
                            0),
            0u)
      << half.text;
  EXPECT_NEAR(factNumber(half.text, "results.dc_voltage"), 11.0, 0.1) << half.text;
  EXPECT_NEAR(factNumber(half.text, "results.secondary_rms_current"), 2.19, 0.03);
  ASSERT_TRUE(half.out.hasSeries());
  EXPECT_EQ(half.out.series().rfind("time_ms,current_a,output_v\n0,", 0), 0u);

  // Every field reaches the calculation: the doubler at 60 Hz from 4k7 uF on diode row 9.
  const RectifierRun typed = rectifier({"--circuit",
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
  EXPECT_GT(dc, 12.73);
  EXPECT_LT(dc, 25.46);
  // Each option on its own moves the results away from a new page's.
  const std::string defaults = rectifier({}).text;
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
  for (const auto& c : cases) {
    const RectifierRun run = rectifier(c.options);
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
  for (const auto& c : cases) {
    try {
      rectifier(c.options);
      ADD_FAILURE() << "accepted " << c.message;
    } catch (const kalvex::UsageError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(CalcRectifier, StoredPageComputesAsTheWindowLoadsIt) {
  kalvex::RectifierRequest request;
  request.circuitTab = 2;
  request.notebookPage = 3;
  kalvex::CalcOutput out;
  EXPECT_EQ(kalvex::rectifierFromPage(kalvex::rectifierPageContent(request), out), 0);
  EXPECT_NE(out.keyValueText().find("results.circuit=Centre Tapped\n"), std::string::npos);
  EXPECT_TRUE(out.hasSeries());
}

}  // namespace

namespace {

CalcRun lowPass(const std::vector<std::string>& options) {
  kalvex::CalcOutput out;
  const int status = kalvex::lowPassFromOptions(options, out);
  return {status, out.keyValueText()};
}

bool has(const CalcRun& run, const std::string& line) {
  return run.text.find(line + "\n") != std::string::npos;
}

TEST(CalcLowPass, OptionsGiveThePolesAndEveryStage) {
  // Chebyshev 1 dB, order 2 at 1 rad/s: the pair -0.5489 +- j0.8951 (the documented case).
  const CalcRun run = lowPass({"--type", "chebychev", "--ripple", "1", "--freq", "1", "--units",
                               "rad", "--display", "s", "--rlc-c", "10n"});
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
  EXPECT_EQ(run.text.find("stage1.state_variable_r7="), std::string::npos);
  EXPECT_EQ(run.text.find("stage2."), std::string::npos);
  // The rounded check is one line here.
  EXPECT_NE(run.text.find("stage1.rlc_check=Nearest E24: R1 "), std::string::npos);
  EXPECT_EQ(run.text.find("\\x0A"), std::string::npos);
}

TEST(CalcLowPass, StopsAndTheirStatus) {
  const CalcRun silent = lowPass({"--freq", "fast"});
  EXPECT_EQ(silent.status, 0);
  EXPECT_TRUE(has(silent, "filter.status=blank"));
  EXPECT_TRUE(has(silent, "filter.field=FreqTEdit"));
  EXPECT_EQ(silent.text.find("pole1"), std::string::npos);
  const CalcRun manual = lowPass({"--sweep", "manual", "--lower", "0"});
  EXPECT_EQ(manual.status, 1);
  EXPECT_TRUE(has(manual, "filter.message=Lower Freq <= 0 !"));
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
  for (const auto& c : cases) {
    try {
      lowPass(c.options);
      ADD_FAILURE() << "accepted " << c.message;
    } catch (const kalvex::UsageError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(CalcLowPass, StoredPageUsesItsStageGroups) {
  kalvex::LowPassRequest request;
  request.order = 3;
  request.frequency = "1k";
  request.stages = {{2, "1n0", "1n0", "1", "1n0", "50K", "47n"}};
  kalvex::CalcOutput out;
  EXPECT_EQ(kalvex::lowPassFromPage(kalvex::lowPassPageContent(request), out), 0);
  const std::string text = out.keyValueText();
  // Stage 1 (the real pole) with its stored 47 nF: R1 = 1 / (2 pi 1000 x 47n) = 3.386 kOhm;
  // stage 2 has no stored group and shows a new stage's 1 nF.
  EXPECT_NE(text.find("stage1.rlc_r1=3.386 kOhms\n"), std::string::npos) << text;
  EXPECT_NE(text.find("stage2.rlc_c1=1.000 nF\n"), std::string::npos);
}

}  // namespace
