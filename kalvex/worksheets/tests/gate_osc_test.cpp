// The gate-oscillator worksheet: the capacitor (automatic E6 or typed), the timing resistor
// R2 = 1 / (2.2 f C), the input resistor's choice and its E12 rounding, the stability grade for
// the documented cases and for a case of each rule, and the stops, texts and page data.
#include "worksheets/gate_osc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numeric/formats.h"
#include "project/page_data.h"

namespace {

using kalvex::GateCapacitor;
using kalvex::GateFamily;

// Only frequency and family are set over the request's defaults. Passing a capacitance text also
// switches the capacitor to Manual; nullptr leaves the automatic choice.
kalvex::GateOscResult oscillator(const char* f, GateFamily family, const char* manualC = nullptr) {
  kalvex::GateOscRequest request;
  request.frequency = f;
  request.family = family;
  if (manualC != nullptr) {
    request.capacitor = GateCapacitor::Manual;
    request.capacitance = manualC;
  }
  return kalvex::calculateGateOsc(request);
}

TEST(GateOsc, DesignsAndGrades) {
  const struct {
    const char* f;
    GateFamily family;
    const char* manualC;
    // R2 is not listed; each case checks it against 1 / (2.2 f C) using this capacitor.
    double c, r1;  // the capacitor and input resistor worked out by hand
    const char* grade;
    const char* why;
  } cases[] = {
      {"1000", GateFamily::Cmos4000, nullptr, 4.7e-9, 1e6, ": Good",
       "1/(1000 x 220000) = 4.545 nF -> 4.7 nF; R1 = 10 R2 = 967k -> 1M, above 500001"},
      {"1000", GateFamily::HighSpeed, nullptr, 47e-9, 1e5, ": Excellent",
       "45.45 nF -> 47 nF; R2 = 9.67k; R1 = 96.7k -> 100k"},
      {"10M", GateFamily::Cmos4000, nullptr, 4.7e-13, 1.8e5, ": Poor",
       "0.45 pF -> 0.47 pF, below 99.9 pF; R1 x 15 pF >= 20 R2 C at 10 R2 and 5 R2, so 2 R2 = "
       "193k -> 180k"},
      {"1k", GateFamily::Cmos4000, "10e-9", 10e-9, 4.7e5, ": Excellent",
       "R2 = 45.45k; R1 = 454.5k -> 470k, at least 9.9 R2"},
      {"1000", GateFamily::Cmos4000, "1n", 1e-9, 1e6, ": Good",
       "R2 = 454.5k; 10 R2 and 5 R2 above 1.1M, 2 R2 = 909k -> 1M"},
      {"1M", GateFamily::Cmos4000, "5p", 5e-12, 4.7e5, ": Poor",
       "R2 = 90.9k; 10 R2 x 15 pF >= 20 R2 C, so 5 R2 = 454.5k -> 470k; 470k x 15 pF >= 10 R2 C"},
      {"1M", GateFamily::Cmos4000, "3p", 3e-12, 3.3e5, ": Poor",
       "R2 = 151.5k; 10 R2 above 1.1M, 5 R2 x 15 pF >= 20 R2 C, so 2 R2 = 303k -> 330k"},
      {"10k", GateFamily::HighSpeed, "100n", 100e-9, 4.7e3, ": Poor",
       "R2 = 454.5 ohm, below 9.9 x 50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const kalvex::GateOscResult result = oscillator(c.f, c.family, c.manualC);
    ASSERT_TRUE(result.computed);
    // The frequency text is read with engineering suffixes, so "10M" gives 1e7 Hz and "1k" gives
    // 1000 Hz.
    const double hz = kalvex::parseEngineering(c.f).value;
    EXPECT_NEAR(result.values.c, c.c, 1e-6 * c.c);
    // Tolerances are relative (1e-6 of the value), since the values range from 0.47 pF up to about
    // 1 Mohm.
    EXPECT_NEAR(result.values.r2, 1.0 / (2.2 * hz * c.c), 1e-6 * result.values.r2);
    // R1 is an E12 value, so the hand-worked rounding in the why text has to land exactly on it.
    EXPECT_NEAR(result.values.r1, c.r1, 1e-6 * c.r1);
    EXPECT_EQ(result.stability, c.grade);
  }
}

// The same first case as above, checked as the texts shown on the page.
TEST(GateOsc, ResultTextsOfTheDefaults) {
  const kalvex::GateOscResult result = oscillator("1000", GateFamily::Cmos4000);
  EXPECT_EQ(result.c, "4.70 nF");
  EXPECT_EQ(result.r2, "96.7 k");  // 96.71 kohm with 2 digits
  EXPECT_EQ(result.r1, "1.00 M");
  EXPECT_EQ(result.stability, ": Good");
}

TEST(GateOsc, StopsAndErrors) {
  using K = kalvex::CalcStop::Kind;
  const struct {
    const char* f;
    const char* manualC;
    K kind;
    const char* field;
    const char* message;
  } cases[] = {
      {"1000", "", K::BlankField, "CapacitanceTEdit", ""},
      {"1000", "  ", K::BlankField, "CapacitanceTEdit", ""},
      {"1000", "ten", K::BadNumber, "CapacitanceTEdit", "number needed !"},
      {"1x", nullptr, K::BadNumber, "FrequencyTEdit", "number needed !"},
      {"", nullptr, K::BadNumber, "FrequencyTEdit", "number needed !"},
      {"0", nullptr, K::Error, "FrequencyTEdit", "Need frequency > 0 Hz"},
      {"-5", "1n", K::Error, "FrequencyTEdit", "Need frequency > 0 Hz"},
      {"1000", "0", K::Error, "CapacitanceTEdit", "Need capacitance > 0 F"},
      {"1000", "-1n", K::Error, "CapacitanceTEdit", "Need capacitance > 0 F"},
      {"1e-300", "1e-300", K::Error, "FrequencyTEdit", "Frequency and capacitance out of range"},
  };
  // Every case uses the Cmos4000 family. A nullptr capacitance means automatic mode, so those rows
  // can only stop on the frequency field.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.f) + " / " + (c.manualC ? c.manualC : "auto"));
    const kalvex::GateOscResult result = oscillator(c.f, GateFamily::Cmos4000, c.manualC);
    EXPECT_FALSE(result.computed);
    // Blank fields stop with an empty message; bad numbers and range errors carry text naming the
    // limit.
    EXPECT_EQ(result.stop.kind, c.kind);
    EXPECT_EQ(result.stop.field, c.field);
    EXPECT_EQ(result.stop.message, c.message);
    // A stopped calculation must leave every result text empty, not just the ones after the
    // failing field.
    for (const kalvex::ResultText& text : kalvex::gateOscTexts(result)) {
      EXPECT_EQ(text.text, "") << text.key;
    }
  }
  // In automatic mode the capacitance field is not read at all.
  kalvex::GateOscRequest request;
  request.capacitance = "";
  // The request keeps its default capacitor choice, so this holds only while the default is
  // automatic.
  EXPECT_TRUE(kalvex::calculateGateOsc(request).computed);
}

TEST(GateOsc, PageDataHasTheDocumentedLayout) {
  const auto& layout = kalvex::pageLayout("TGateOscForm");
  kalvex::GateOscRequest request;
  request.frequency = "32k";
  request.capacitance = "";
  request.capacitor = GateCapacitor::Auto;
  request.family = GateFamily::HighSpeed;
  const std::vector<std::uint8_t> bytes =
      kalvex::writePageData(layout, kalvex::gateOscPageContent(request));
  // Each text is a four-byte little-endian length that counts its terminating zero ("32k" gives 4,
  // "" gives 1), followed by the characters and the zero. The last eight bytes are two four-byte
  // integers, 0 and 1, for the Auto capacitor and the HighSpeed family.
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{4, 0, 0, 0, '3', '2', 'k', 0, 1, 0, 0,
                                              0, 0, 0, 0, 0,   0,   1,   0, 0, 0}));
  // Parsing the same bytes with the same layout must give back every field, including the empty
  // capacitance.
  const kalvex::GateOscRequest back =
      kalvex::gateOscRequestFromPage(kalvex::parsePageData(layout, bytes));
  EXPECT_EQ(back.frequency, "32k");
  EXPECT_EQ(back.capacitance, "");
  EXPECT_EQ(back.capacitor, GateCapacitor::Auto);
  EXPECT_EQ(back.family, GateFamily::HighSpeed);
}

}  // namespace
