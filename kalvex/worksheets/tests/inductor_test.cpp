// The inductor worksheet: the coil model against an independent current-sheet calculation, the
// documented cases of both tabs and every warning, wire reading, rewriting and spinning, the two
// design searches against a bisection done here, and the page data byte for byte.
#include "worksheets/inductor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numeric/formats.h"
#include "project/page_data.h"

namespace {

using kalvex::CalcStop;
using kalvex::InductorRequest;
using kalvex::LengthUnit;
using kalvex::WireSystem;

// ---- the model ----

TEST(InductorModel, AgreesWithNagaokaAndRosaWithinOnePercent) {
  // Reference: Nagaoka's current-sheet coefficient from complete elliptic integrals
  // (scipy.special.ellipk/ellipe, scipy 1.10) for the diameter to the wire centres, minus Rosa's
  // round-wire corrections ks = 5/4 - ln(2 p / d) and km (Knight's series in N), computed once with
  // mu0 = 4e-7 pi.  The worksheet's fitted formula stays within 0.6 % of it for these coils.
  const struct {
    double turns, formDiamIn, lengthIn, wireDiamIn, rosaH;
  } coils[] = {
      {35, 1.0, 1.0, 0.0201, 2.1566e-05},
      {10, 0.5, 1.0, 0.032, 6.0044e-07},
      {100, 0.25, 2.0, 0.0142, 8.0495e-06},
      {20, 2.0, 0.5, 0.0179, 2.9353e-05},
  };
  for (const auto& c : coils) {
    const double inductance =
        kalvex::coilInductanceH(c.turns, c.formDiamIn, c.lengthIn, c.wireDiamIn);
    EXPECT_NEAR(inductance / c.rosaH, 1.0, 0.01) << c.turns << " turns";
  }
}

TEST(InductorModel, SelfResonanceAndQFollowTheirFits) {
  // 1 in former, AWG 24 (0.0201 in as tabled in single precision), 1 in long: D = 1.0201 in,
  // x = l / D = 0.98030.  Cs = 1e-12 D (0.301468 x^2 + 0.493075 x + 0.227858) / x = 1.04156 pF.
  const double wire = static_cast<double>(0.0201f);
  const double inductance = 21.6903e-6;
  const double srf = kalvex::selfResonantFrequencyHz(inductance, wire, 1.0, 1.0);
  EXPECT_NEAR(srf, 1.0 / (2 * M_PI * std::sqrt(inductance * 1.041564e-12)), 1e3);
  // x <= 1: P = ((58.6355 x - 171.154) x + 200.674) x + 0.089708 = 87.5713; Qu = sqrt(10) P D.
  const double unloaded = std::sqrt(10.0) * 87.5713 * 1.0201;
  EXPECT_NEAR(kalvex::coilQ(10e6, srf, wire, 1.0, 1.0), (1 - std::pow(10e6 / srf, 2)) * unloaded,
              0.01);
  // Q is zero at the self-resonant frequency and negative above it.
  EXPECT_NEAR(kalvex::coilQ(srf, srf, wire, 1.0, 1.0), 0.0, 1e-9);
  EXPECT_LT(kalvex::coilQ(2 * srf, srf, wire, 1.0, 1.0), 0.0);
}

// ---- wires ----

TEST(InductorWire, ReadingKeepsAGaugeOrSizeAndRewritesTheField) {
  const struct {
    WireSystem system;
    double number;
    const char* text;  // nullptr: not rewritten
    double diameterIn;
  } cases[] = {
      {WireSystem::Swg, 60, "50", 0.0010},
      {WireSystem::Swg, 0.7, "1", 0.300},
      {WireSystem::Swg, 22.9, "22", 0.028},
      {WireSystem::Swg, -4, "1", 0.300},
      {WireSystem::Awg, 24, "24", 0.0201},
      {WireSystem::Awg, 0, "0", 0.3249},
      {WireSystem::Awg, -3, "1", 0.2893},
      {WireSystem::Awg, 99, "46", 0.0015},
      {WireSystem::StandardMm, 0.6, "0.560", 0.56 / 25.4},
      {WireSystem::StandardMm, 0.56, "0.560", 0.56 / 25.4},  // a typed size is that size
      {WireSystem::StandardMm, 0.1, "0.200", 0.2 / 25.4},
      {WireSystem::StandardMm, 3, "1.500", 1.5 / 25.4},
      {WireSystem::ExactMm, 0.5, nullptr, 0.5 / 25.4},
  };
  for (const auto& c : cases) {
    const kalvex::WireSize wire = kalvex::wireSizeOf(c.system, c.number);
    EXPECT_NEAR(wire.diameterIn, c.diameterIn, 1e-7) << c.number;
    if (c.text == nullptr) {
      EXPECT_FALSE(wire.fieldText.has_value()) << c.number;
    } else {
      EXPECT_EQ(wire.fieldText.value_or("none"), c.text) << c.number;
    }
  }
}

TEST(InductorWire, SpinButtonsStepThroughTheSystem) {
  const struct {
    WireSystem system;
    const char* text;
    bool up;
    const char* result;
  } cases[] = {
      {WireSystem::StandardMm, "0.56", true, "0.710"},
      {WireSystem::StandardMm, "0.56", false, "0.500"},
      {WireSystem::StandardMm, "0.2", false, "0.200"},
      {WireSystem::StandardMm, "1.5", true, "1.500"},
      {WireSystem::StandardMm, "0.6", true, "0.710"},
      {WireSystem::Swg, "50", true, "50"},
      {WireSystem::Swg, "1", false, "1"},
      {WireSystem::Swg, "22.7", true, "23"},
      {WireSystem::Awg, "0", false, "1"},  // a negative gauge becomes 1, not 0
      {WireSystem::Awg, "46", true, "46"},
      {WireSystem::Awg, "10", false, "9"},
      {WireSystem::ExactMm, "0.5", true, "0.600"},
      {WireSystem::ExactMm, "0.25", false, "0.150"},
      {WireSystem::ExactMm, "0.15", false, "0.15"},  // 0.05 is not above 0.1: unchanged
      {WireSystem::Awg, "thick", true, "thick"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kalvex::spinWireText(c.system, c.text, c.up), c.result)
        << c.text << (c.up ? " up" : " down");
  }
}

// ---- the analyse tab ----

InductorRequest analyseRequest(const char* form, const char* wire, const char* length,
                               const char* turns, const char* qMHz) {
  InductorRequest request;
  request.tab = 1;
  request.formDiamA = form;
  request.wireDiamA = wire;
  request.lengthA = length;
  request.turnsA = turns;
  request.qFrequA = qMHz;
  return request;
}

TEST(InductorAnalyse, DocumentedCoilShowsInductanceResonanceAndQ) {
  // 1 in former, AWG 24, 1 in long, 35 turns: 21.69 uH, about 33.5 MHz; Q at 10 MHz is
  // (1 - (10 / 33.4845)^2) x 282.491 = 257.3 by the fit written out above.
  const auto result = kalvex::calculateInductorAnalyse(analyseRequest("1", "24", "1", "35", "10"));
  EXPECT_EQ(result.inductance, "21.69 uH");
  EXPECT_EQ(result.resonance, "33.5 MHz");
  EXPECT_EQ(result.q, "257.3");
  EXPECT_EQ(result.warning, "");
  EXPECT_FALSE(result.stop.stopped());
  EXPECT_EQ(result.wireFieldText, "24");
}

TEST(InductorAnalyse, MillimetresAreConvertedToInches) {
  // The same coil in millimetres: 25.4 mm former and length, wire AWG 24.
  InductorRequest request = analyseRequest("25.4", "24", "25.4", "35", "10");
  request.units = LengthUnit::Millimetres;
  EXPECT_EQ(kalvex::calculateInductorAnalyse(request).inductance, "21.69 uH");
}

TEST(InductorAnalyse, WarningsEndTheTabWithoutNumbers) {
  const struct {
    const char *form, *wire, *length, *turns, *qMHz;
    const char* warning;
    bool inductanceShown, resonanceShown;
  } cases[] = {
      {"1", "24", "1", "0", "10", "Need Turns > 0", false, false},
      {"1", "24", "1", "-3", "10", "Need Turns > 0", false, false},
      {"-1", "24", "1", "35", "10", "Need Form Diameter >= 0", false, false},
      {"1", "24", "200", "35", "10", "Need (FormDiam / Length) > 0.01", false, false},
      {"10", "24", "0.1", "35", "10", "Need (FormDiam / Length) < 92.16", false, false},
      {"1", "24", "0", "35", "10", "Need (FormDiam / Length) < 92.16", false, false},
      // Outside 0.2 .. 5 the inductance shows, resonance and Q do not.
      {"1", "24", "6", "35", "10", "Need (FormDiam / Length) > 0.2 for Resonant Frequ, Q display",
       true, false},
      {"6", "24", "1", "35", "10", "Need (FormDiam / Length) < 5 for Resonant Frequ, Q display",
       true, false},
      {"1", "24", "1", "35", "40", "Need Frequency for Q < self resonant frequ", true, true},
      {"1", "24", "1", "35", "-1", "Need Frequency for Q >= 0", true, true},
  };
  for (const auto& c : cases) {
    const auto result =
        kalvex::calculateInductorAnalyse(analyseRequest(c.form, c.wire, c.length, c.turns, c.qMHz));
    EXPECT_EQ(result.warning, c.warning) << c.warning;
    EXPECT_EQ(!result.inductance.empty(), c.inductanceShown) << c.warning;
    EXPECT_EQ(!result.resonance.empty(), c.resonanceShown) << c.warning;
    EXPECT_EQ(result.q, "") << c.warning;
    EXPECT_FALSE(result.stop.stopped()) << c.warning;
  }
}

TEST(InductorAnalyse, WireOfZeroMillimetresIsAWarning) {
  InductorRequest request = analyseRequest("1", "0", "1", "35", "10");
  request.wireSizes = WireSystem::ExactMm;
  const auto result = kalvex::calculateInductorAnalyse(request);
  EXPECT_EQ(result.warning, "Need Wire Diameter > 0");
  EXPECT_EQ(result.inductance, "");
}

TEST(InductorAnalyse, BlankAndBadFieldsStopWithTheirField) {
  const struct {
    const char *form, *wire, *length, *turns, *qMHz;
    CalcStop::Kind kind;
    const char* field;
    bool inductanceShown;
  } cases[] = {
      {"", "24", "1", "35", "10", CalcStop::Kind::BlankField, "FormDiamTEditA", false},
      {"1", "24", "1", "  ", "10", CalcStop::Kind::BlankField, "TurnsTEditA", false},
      {"1", "24", "1", "35", "", CalcStop::Kind::BlankField, "QFrequTEditA", true},
      {"1", "2 4", "1", "35", "10", CalcStop::Kind::BadNumber, "WireDiamTEditA", false},
      {"1", "24", "1k", "35", "10", CalcStop::Kind::BadNumber, "LengthTEditA", false},
      {"1", "24", "1", "35", "ten", CalcStop::Kind::BadNumber, "QFrequTEditA", true},
  };
  for (const auto& c : cases) {
    const auto result =
        kalvex::calculateInductorAnalyse(analyseRequest(c.form, c.wire, c.length, c.turns, c.qMHz));
    EXPECT_EQ(result.stop.kind, c.kind) << c.field;
    EXPECT_EQ(result.stop.field, c.field);
    EXPECT_EQ(result.stop.message, c.kind == CalcStop::Kind::BadNumber ? "number needed !" : "");
    EXPECT_EQ(!result.inductance.empty(), c.inductanceShown) << c.field;
    EXPECT_EQ(result.q, "");
    EXPECT_EQ(result.warning, "");
  }
}

// ---- the design tab ----

InductorRequest designRequest(const char* microhenries, const char* form, bool wireIsInput,
                              const char* wireOrLength, const char* qMHz = "7") {
  InductorRequest request;
  request.inductance = microhenries;
  request.formDiamD = form;
  request.wireIsInput = wireIsInput;
  (wireIsInput ? request.wireDiamD : request.lengthD) = wireOrLength;
  request.qFrequD = qMHz;
  return request;
}

// Bisection on a quantity that the inductance increases with, in [low, high].
template <typename F>
double bisect(double low, double high, double wantedH, F inductanceAt) {
  for (int i = 0; i < 200; ++i) {
    const double middle = 0.5 * (low + high);
    (inductanceAt(middle) < wantedH ? low : high) = middle;
  }
  return 0.5 * (low + high);
}

TEST(InductorDesign, GivenWireFindsTurnsThenTheWholeTurnLength) {
  // 10 uH on a 0.5 in former with AWG 22: found here by bisection, independently of the
  // worksheet's secant steps.  The turns fill the length at pitch 1.4285714 x wire; then the
  // whole number of turns above gets the length that keeps 10 uH.
  const double wire = static_cast<double>(0.02535f);
  const auto lengthFor = [&](double n) { return wire * n * kalvex::kPitchFactor; };
  const double turns = bisect(1, 1000, 10e-6, [&](double n) {
    return kalvex::coilInductanceH(n, 0.5, lengthFor(n), wire);
  });
  const double wholeTurns = std::trunc(turns) + 1;
  // The inductance falls as the same turns are spread over a longer winding.
  const double length = bisect(0.01, 100, -10e-6, [&](double l) {
    return -kalvex::coilInductanceH(wholeTurns, 0.5, l, wire);
  });

  const auto result = kalvex::calculateInductorDesign(designRequest("10", "0.5", true, "22"));
  ASSERT_FALSE(result.stop.stopped()) << result.stop.message;
  EXPECT_EQ(result.warning, "");
  EXPECT_FALSE(result.wireDiameterShown);
  EXPECT_EQ(result.turns, kalvex::formatFixedWidth(wholeTurns, 5, 1));
  EXPECT_EQ(result.adjustedLength, kalvex::formatFixedWidth(length, 6, 3));
  EXPECT_EQ(result.wireFieldText, "22");
  // Resonance and Q describe the wanted 10 uH at the length of the fractional turns.
  const double srf = kalvex::selfResonantFrequencyHz(10e-6, wire, 0.5, lengthFor(turns));
  EXPECT_EQ(result.resonance, kalvex::formatEngineering(2, "Hz", srf));
  EXPECT_EQ(result.q,
            kalvex::formatFixedWidth(kalvex::coilQ(7e6, srf, wire, 0.5, lengthFor(turns)), 4, 1));
}

TEST(InductorDesign, GivenLengthPicksARealWireAndItsWholeTurnLength) {
  // 55 uH on a 0.5 in former, 1 in long (a new page's values).  The wire that fills the length at
  // the standard pitch is found by bisection on the turns; the real wire is the first gauge not
  // thicker; the whole turns then get their length with that wire.
  const auto wireFor = [](double n) { return 1.0 / (n * kalvex::kPitchFactor); };
  const double turns = bisect(
      1, 1000, 55e-6, [&](double n) { return kalvex::coilInductanceH(n, 0.5, 1.0, wireFor(n)); });
  int gauge = 0;
  while (kalvex::awgDiameterIn(gauge) > wireFor(turns)) ++gauge;
  const double wire = kalvex::awgDiameterIn(gauge);
  const double wholeTurns = std::trunc(turns) + 1;
  const double length = bisect(0.01, 100, -55e-6, [&](double l) {
    return -kalvex::coilInductanceH(wholeTurns, 0.5, l, wire);
  });

  const auto result = kalvex::calculateInductorDesign(InductorRequest{});
  ASSERT_FALSE(result.stop.stopped()) << result.stop.message;
  EXPECT_TRUE(result.wireDiameterShown);
  EXPECT_EQ(result.wireDiameter, kalvex::formatFixedWidth(gauge, 2, 0) + " AWG");
  EXPECT_EQ(result.turns, kalvex::formatFixedWidth(wholeTurns, 5, 1));
  EXPECT_EQ(result.adjustedLength, kalvex::formatFixedWidth(length, 6, 3));
  EXPECT_EQ(result.resonance, kalvex::formatEngineering(
                                  2, "Hz", kalvex::selfResonantFrequencyHz(55e-6, wire, 0.5, 1.0)));
}

TEST(InductorDesign, WireTextsOfTheFourSystems) {
  // On a 0.5 in former 1 in long, the wire that fills the length is 0.1730 mm (0.006812 in) for
  // 55 uH and 0.5854 mm for 5 uH (bisection on the turns, done once with the formula in Python).
  const struct {
    WireSystem system;
    const char* microhenries;
    const char* text;
    const char* warning;
  } cases[] = {
      {WireSystem::Swg, "55", "37 SWG", ""},  // 0.0068 in is the first gauge not thicker
      {WireSystem::Awg, "55", "34 AWG", ""},  // 33 is 0.00708 in, 34 is 0.006305 in
      {WireSystem::ExactMm, "55", " 0.173 mm", ""},
      {WireSystem::StandardMm, "5", " 0.560 mm", ""},
      {WireSystem::StandardMm, "55", "",
       "No standard mm gauges for small diam needed - increase length"},
  };
  for (const auto& c : cases) {
    InductorRequest request;
    request.wireSizes = c.system;
    request.inductance = c.microhenries;
    const auto result = kalvex::calculateInductorDesign(request);
    EXPECT_EQ(result.wireDiameter, c.text);
    EXPECT_EQ(result.warning, c.warning);
  }
}

TEST(InductorDesign, MillimetreLengthsAreShownInMillimetres) {
  InductorRequest request = designRequest("10", "12.7", true, "22");
  request.units = LengthUnit::Millimetres;
  const auto inches = kalvex::calculateInductorDesign(designRequest("10", "0.5", true, "22"));
  const auto mm = kalvex::calculateInductorDesign(request);
  EXPECT_EQ(mm.turns, inches.turns);
  EXPECT_EQ(mm.adjustedLength,
            kalvex::formatFixedWidth(std::stod(inches.adjustedLength) * 25.4, 4, 1));
}

TEST(InductorDesign, WarningsOfTheSearches) {
  struct Case {
    InductorRequest request;
    const char* warning;
  };
  std::vector<Case> cases = {
      // A tiny inductance on a large former needs less than a turn.
      {designRequest("0.001", "2", true, "10"), "Insufficient turns - use smaller form diameter"},
      // A short length needs a wire thinner than SWG 50.
      {designRequest("500", "0.5", false, "0.05"),
       "No SWG gauges for small diam needed - increase length"},
      {designRequest("55", "0.5", false, "1", "400"), "Need Frequency for Q < self resonant frequ"},
      {designRequest("0", "0.5", false, "1"), "Need Inductance > 0"},
      {designRequest("55", "-0.5", false, "1"), "Need Form Diameter >= 0"},
      {designRequest("55", "0.5", false, "-1"), "Need Length > 0"},
      {designRequest("55", "0.5", false, "0.001"), "Form diam / Length ratio too big"},
      {designRequest("55", "0.001", false, "100"), "Form diam / Length ratio too small"},
  };
  cases[1].request.wireSizes = WireSystem::Swg;
  for (const Case& c : cases) {
    const auto result = kalvex::calculateInductorDesign(c.request);
    EXPECT_EQ(result.warning, c.warning);
    EXPECT_FALSE(result.stop.stopped()) << c.warning << ": " << result.stop.message;
    EXPECT_EQ(result.q, "") << c.warning;
    for (const auto& text : kalvex::inductorDesignTexts(result)) {
      if (text.key == "warning") continue;
      EXPECT_EQ(text.text.find("nan"), std::string::npos) << c.warning;
      EXPECT_EQ(text.text.find("inf"), std::string::npos) << c.warning;
    }
  }
}

TEST(InductorDesign, WholeTurnSearchThatLeavesTheModelEndsCleanly) {
  // A thick wire (AWG 0, 0.3249 in) for a tiny inductance: the fractional search converges, but
  // the secant search for the whole-turn length steps to a negative length (and, on the thinner
  // former, past the ratio range), where the formula would take the logarithm of a negative
  // number.  Found by running the searches as first written over a grid of gauges, formers and
  // inductances.
  const auto negative = kalvex::calculateInductorDesign(designRequest("0.05", "1", true, "0"));
  EXPECT_EQ(negative.stop.kind, CalcStop::Kind::Error);
  EXPECT_EQ(negative.stop.message, "Failed to converge");
  EXPECT_EQ(negative.turns, "");
  EXPECT_EQ(negative.adjustedLength, "");
  const auto ratio = kalvex::calculateInductorDesign(designRequest("0.1", "0.01", true, "0"));
  EXPECT_FALSE(ratio.stop.stopped()) << ratio.stop.message;
  EXPECT_EQ(ratio.warning.rfind("Form diam / Length ratio too", 0), 0u) << ratio.warning;
  EXPECT_EQ(ratio.turns, "");
}

TEST(InductorDesign, BlankAndBadFieldsStopWithTheirField) {
  const auto blank = kalvex::calculateInductorDesign(designRequest("55", "", false, "1"));
  EXPECT_EQ(blank.stop.kind, CalcStop::Kind::BlankField);
  EXPECT_EQ(blank.stop.field, "FormDiamTEditD");
  EXPECT_EQ(blank.turns, "");
  const auto bad = kalvex::calculateInductorDesign(designRequest("55u", "0.5", false, "1"));
  EXPECT_EQ(bad.stop.kind, CalcStop::Kind::BadNumber);
  EXPECT_EQ(bad.stop.field, "InductanceTEdit");
  EXPECT_EQ(bad.stop.message, "number needed !");
  const auto wire = kalvex::calculateInductorDesign(designRequest("55", "0.5", true, "x"));
  EXPECT_EQ(wire.stop.field, "WireDiamTEditD");
  // The wire field is rewritten as it is read, before a later field stops the tab.
  InductorRequest rewritten = designRequest("55", "0.5", true, "60");
  rewritten.wireSizes = WireSystem::Swg;
  rewritten.qFrequD = "";
  EXPECT_EQ(kalvex::calculateInductorDesign(rewritten).wireFieldText, "50");
}

// ---- page data ----

std::vector<std::uint8_t> textItem(const std::string& text) {
  std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(text.size() + 1), 0, 0, 0};
  bytes.insert(bytes.end(), text.begin(), text.end());
  bytes.push_back(0);
  return bytes;
}

TEST(InductorPage, DataIsTabFlagThenTheGenericInputSequence) {
  InductorRequest request;
  request.tab = 1;
  request.wireIsInput = true;
  request.wireSizes = WireSystem::StandardMm;
  request.units = LengthUnit::Millimetres;
  request.inductance = "4.7";
  request.wireDiamD = "0.560";
  request.lengthD = "";
  request.formDiamD = "12";
  request.qFrequD = "7";
  request.formDiamA = "20";
  request.wireDiamA = "0.5";
  request.lengthA = "30";
  request.turnsA = "17.5";
  request.qFrequA = "3.5";
  // integer tab, flag byte, then WireSizes, Units, InductanceTEdit, WireDiamTEditD, LengthTEditD,
  // FormDiamTEditD, QFrequTEditD, FormDiamTEditA, WireDiamTEditA, LengthTEditA, TurnsTEditA,
  // QFrequTEditA.
  std::vector<std::uint8_t> expected = {1, 0, 0, 0, 1, 2, 0, 0, 0, 1, 0, 0, 0};
  for (const char* text : {"4.7", "0.560", "", "12", "7", "20", "0.5", "30", "17.5", "3.5"}) {
    const auto item = textItem(text);
    expected.insert(expected.end(), item.begin(), item.end());
  }
  const auto& layout = kalvex::pageLayout("TInductorForm");
  const auto bytes = kalvex::writePageData(layout, kalvex::inductorPageContent(request));
  EXPECT_EQ(bytes, expected);

  const InductorRequest back =
      kalvex::inductorRequestFromPage(kalvex::parsePageData(layout, bytes));
  EXPECT_EQ(back.tab, 1);
  EXPECT_TRUE(back.wireIsInput);
  EXPECT_EQ(back.wireSizes, WireSystem::StandardMm);
  EXPECT_EQ(back.units, LengthUnit::Millimetres);
  const std::pair<std::string, std::string> fields[] = {
      {back.inductance, "4.7"}, {back.wireDiamD, "0.560"}, {back.lengthD, ""},
      {back.formDiamD, "12"},   {back.qFrequD, "7"},       {back.formDiamA, "20"},
      {back.wireDiamA, "0.5"},  {back.lengthA, "30"},      {back.turnsA, "17.5"},
      {back.qFrequA, "3.5"}};
  for (const auto& [read, written] : fields) EXPECT_EQ(read, written);
}

TEST(InductorPage, OptionStoredAsNoneReadsAsTheDefault) {
  kalvex::PageContent content = kalvex::inductorPageContent(InductorRequest{});
  content.values["WireSizesTRadioGroup"] = -1;
  content.values["UnitsTRadioGroup"] = -1;
  const InductorRequest request = kalvex::inductorRequestFromPage(content);
  EXPECT_EQ(request.wireSizes, WireSystem::Awg);
  EXPECT_EQ(request.units, LengthUnit::Inches);
}

}  // namespace
