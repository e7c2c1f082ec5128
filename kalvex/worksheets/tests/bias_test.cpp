// The bias worksheet: every circuit's operating point against Kirchhoff's laws for that circuit,
// written out here as a linear system and solved by elimination, and against a circuit simulator
// run once; the documented cases (defaults, saturation, cut-off), the checks that keep infinite
// or meaningless points out, the field visibility, the spin steps and the page data.
#include "worksheets/bias.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "project/page_data.h"

namespace {

using kalvex::BiasCircuit;
using kalvex::BiasField;

struct Point {
  double ic, vc, ve, vb;
};

// The stage with the linear transistor (Vb - Ve = Vbe, Ic = HFE Ib, Ie = Ic + Ib), solved from
// the current balance at collector, base and emitter in the unknowns Vc, Vb, Ve, Ib.
Point kirchhoff(BiasCircuit circuit, const kalvex::BiasValues& v) {
  const bool feedback = circuit == BiasCircuit::CB || circuit == BiasCircuit::CBDiv ||
                        circuit == BiasCircuit::CBE || circuit == BiasCircuit::CBEDiv;
  const bool rb2 = circuit == BiasCircuit::Standard || circuit == BiasCircuit::CBDiv ||
                   circuit == BiasCircuit::CBEDiv || circuit == BiasCircuit::VbbDiv;
  // An emitter resistor of 0 ohm is the emitter grounded.
  const bool re = circuit != BiasCircuit::CB && circuit != BiasCircuit::CBDiv && v.re > 0.0;
  // The supply at the top of Rb1 when it is not the collector.
  const double top = circuit == BiasCircuit::Standard ? v.vcc : v.vbb;
  const double f = feedback ? 1.0 : 0.0;
  const double g = rb2 ? 1.0 / v.rb2 : 0.0;
  // Rows: collector  (Vcc - Vc)/Rc = HFE Ib + f (Vc - Vb)/Rb1
  //       base       (top or Vc - Vb)/Rb1 = Ib + Vb/Rb2
  //       emitter    Ve/Re = (HFE + 1) Ib, or Ve = 0 without Re
  //       junction   Vb - Ve = Vbe
  std::array<std::array<double, 5>, 4> m = {{
      {-1.0 / v.rc - f / v.rb1, f / v.rb1, 0.0, -v.hfe, -v.vcc / v.rc},
      {f / v.rb1, -1.0 / v.rb1 - g, 0.0, -1.0, feedback ? 0.0 : -top / v.rb1},
      {0.0, 0.0, re ? 1.0 / v.re : 1.0, re ? -(v.hfe + 1.0) : 0.0, 0.0},
      {0.0, 1.0, -1.0, 0.0, v.vbe},
  }};
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int row = col + 1; row < 4; ++row) {
      if (std::fabs(m[row][col]) > std::fabs(m[pivot][col])) pivot = row;
    }
    std::swap(m[col], m[pivot]);
    for (int row = 0; row < 4; ++row) {
      if (row == col) continue;
      const double factor = m[row][col] / m[col][col];
      for (int k = col; k < 5; ++k) m[row][k] -= factor * m[col][k];
    }
  }
  const double vc = m[0][4] / m[0][0], vb = m[1][4] / m[1][1], ve = m[2][4] / m[2][2];
  const double ib = m[3][4] / m[3][3];
  return {v.hfe * ib, vc, ve, vb};
}

kalvex::BiasValues defaults() {
  kalvex::BiasValues v;
  v.vcc = 10, v.vbb = 4, v.rb1 = 8200, v.rb2 = 4700, v.rc = 1000, v.re = 470, v.vbe = 0.7,
  v.hfe = 100;
  return v;
}

void expectNear(const kalvex::BiasPoint& got, const Point& want, double relative) {
  EXPECT_NEAR(got.ic, want.ic, relative * std::fabs(want.ic));
  EXPECT_NEAR(got.vc, want.vc, relative * std::fabs(want.vc) + 1e-9);
  EXPECT_NEAR(got.ve, want.ve, relative * std::fabs(want.ve) + 1e-9);
  EXPECT_NEAR(got.vb, want.vb, relative * std::fabs(want.vb) + 1e-9);
}

TEST(Bias, EveryCircuitSatisfiesKirchhoffsLaws) {
  std::vector<kalvex::BiasValues> sets = {defaults()};
  kalvex::BiasValues v = defaults();
  v.rc = 2200, v.re = 1000, v.hfe = 50, v.rb1 = 47000, v.rb2 = 10000, v.vcc = 15, v.vbb = 5;
  sets.push_back(v);
  // Rc much larger than Rb1, where a wrong feedback formula is far off.
  v = defaults();
  v.rc = 100000, v.rb1 = 1000, v.rb2 = 2200, v.re = 100, v.hfe = 400, v.vcc = 30;
  sets.push_back(v);
  v = defaults();
  v.vbe = 0.62, v.hfe = 250, v.re = 0, v.rb2 = 1e6;
  sets.push_back(v);
  for (std::size_t s = 0; s < sets.size(); ++s) {
    for (int c = 0; c < kalvex::kBiasCircuitCount; ++c) {
      const auto circuit = static_cast<BiasCircuit>(c);
      if (sets[s].re == 0 && (c == 0 || c == 5 || c == 6)) continue;  // needs a base resistance
      SCOPED_TRACE("set " + std::to_string(s) + " circuit " + std::to_string(c));
      expectNear(kalvex::solveBias(circuit, sets[s]), kirchhoff(circuit, sets[s]), 1e-10);
    }
  }
}

TEST(Bias, DefaultsAgreeWithACircuitSimulator) {
  // ngspice 39 (".op" on a deck per circuit: Vbe as a 0.7 V source from base to emitter and
  // "F1 c e Vbe 100" for the collector; a 1 nohm emitter resistor where the circuit has no Re).
  const Point spice[] = {
      {5.833434e-03, 4.166566, 2.769131, 3.469131},   // Standard
      {8.516484e-03, 1.398352, 0.0, 0.7},             // C-B
      {7.261710e-03, 2.516737, 0.0, 0.7},             // C-B-Div
      {5.936044e-03, 4.004596, 2.817840, 3.517840},   // C-B-E
      {3.177125e-03, 6.321278, 1.508181, 2.208181},   // C-B-E Div
      {5.927789e-03, 4.072211, 2.813921, 3.513921},   // Vbb
      {1.500992e-03, 8.499008, 0.7125208, 1.412521},  // Vbb Div
  };
  for (int c = 0; c < kalvex::kBiasCircuitCount; ++c) {
    SCOPED_TRACE("circuit " + std::to_string(c));
    expectNear(kalvex::solveBias(static_cast<BiasCircuit>(c), defaults()), spice[c], 2e-6);
  }
}

kalvex::BiasResult bias(int circuit,
                        std::initializer_list<std::pair<BiasField, const char*>> texts) {
  kalvex::BiasRequest request;
  request.circuit = circuit;
  for (const auto& [field, text] : texts) request.text(field) = text;
  return kalvex::calculateBias(request);
}

TEST(Bias, LabelsShowThePointOrWhyThereIsNone) {
  // Defaults: Vth = 3.643 V, Rth = 2987.6 ohm, Ic = 5.83 mA, Vc = 4.17 V, Ve = 2.77 V, Vb = 3.47 V.
  const kalvex::BiasResult standard = bias(0, {});
  EXPECT_EQ(standard.vc, "4.17  V");
  EXPECT_EQ(standard.ic, "Ic = 5.83 mA");
  EXPECT_EQ(standard.ve, "2.77  V");
  EXPECT_EQ(standard.vb, "3.47  V");
  EXPECT_FALSE(standard.stop.stopped());

  // Rc = 10k pulls the collector below the emitter.
  const kalvex::BiasResult saturated = bias(0, {{BiasField::Rc, "10000"}});
  EXPECT_TRUE(saturated.saturated);
  EXPECT_EQ(saturated.vc, "Saturated !");
  EXPECT_EQ(saturated.ic + saturated.ve + saturated.vb, "");

  // Vbb below Vbe: the current comes out negative.
  const kalvex::BiasResult cutoff = bias(5, {{BiasField::Vbb, "0.5"}});
  EXPECT_TRUE(cutoff.cutoff);
  EXPECT_EQ(cutoff.vc, "Cutoff !");
  EXPECT_EQ(cutoff.ic + cutoff.ve + cutoff.vb, "");

  // Without Re the emitter is at 0 V and the base at Vbe.
  const kalvex::BiasResult cb = bias(1, {});
  EXPECT_EQ(cb.ve, "0.0");
  EXPECT_EQ(cb.vb, "700 mV");
  EXPECT_EQ(cb.ic, "Ic = 8.52 mA");
}

TEST(Bias, OnlyTheFieldsACircuitShowsAreRead) {
  using B = BiasCircuit;
  using F = BiasField;
  // The documented table: Vbb, Rb2 and Re per circuit; the rest always.
  const struct {
    B circuit;
    bool vbb, rb2, re;
  } table[] = {{B::Standard, false, true, true}, {B::CB, false, false, false},
               {B::CBDiv, false, true, false},   {B::CBE, false, false, true},
               {B::CBEDiv, false, true, true},   {B::Vbb, true, false, true},
               {B::VbbDiv, true, true, true}};
  for (const auto& row : table) {
    EXPECT_EQ(kalvex::biasFieldVisible(row.circuit, F::Vbb), row.vbb);
    EXPECT_EQ(kalvex::biasFieldVisible(row.circuit, F::Rb2), row.rb2);
    EXPECT_EQ(kalvex::biasFieldVisible(row.circuit, F::Re), row.re);
    for (const F always : {F::Vcc, F::Rb1, F::Rc, F::Vbe, F::Hfe}) {
      EXPECT_TRUE(kalvex::biasFieldVisible(row.circuit, always));
    }
    // A hidden field that holds no number does not stop the circuit.
    kalvex::BiasRequest request;
    request.circuit = static_cast<int>(row.circuit);
    for (const F field : {F::Vbb, F::Rb2, F::Re}) {
      if (!kalvex::biasFieldVisible(row.circuit, field)) request.text(field) = "hidden";
    }
    EXPECT_FALSE(kalvex::calculateBias(request).stop.stopped());
  }
}

TEST(Bias, StopsNameTheFieldAndNeverShowAnInfiniteValue) {
  using K = kalvex::CalcStop::Kind;
  const struct {
    int circuit;
    BiasField field;
    const char* text;
    K kind;
    const char* stopField;
    const char* message;
  } cases[] = {
      {0, BiasField::Rc, "1k", K::BadNumber, "RcTEdit", "number needed !"},
      {0, BiasField::Vcc, "", K::BadNumber, "VccTEdit", "number needed !"},
      {5, BiasField::Vbb, "four", K::BadNumber, "VbbTEdit", "number needed !"},
      {0, BiasField::Hfe, "0", K::Error, "HFETEdit", "Need HFE > 0"},
      {3, BiasField::Re, "-470", K::Error, "ReTEdit", "Need Re >= 0"},
      {1, BiasField::Rb1, "-1", K::Error, "Rb1TEdit", "Need Rb1 >= 0"},
      {6, BiasField::Rc, "-1", K::Error, "RcTEdit", "Need Rc >= 0"},
      {2, BiasField::Rb2, "0", K::Error, "Rb2TEdit", "Need Rb2 > 0"},
      {0, BiasField::Rb2, "-4700", K::Error, "Rb2TEdit", "Need Rb2 > 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(kalvex::biasFieldName(c.field)) + "=" + c.text);
    const kalvex::BiasResult result = bias(c.circuit, {{c.field, c.text}});
    EXPECT_EQ(result.stop.kind, c.kind);
    EXPECT_EQ(result.stop.field, c.stopField);
    EXPECT_EQ(result.stop.message, c.message);
    EXPECT_EQ(result.vc + result.ic + result.ve + result.vb, "");
  }
  // Nothing limits the base current: the base tied to a supply without Re (Rb1 = 0, Re = 0).
  kalvex::BiasRequest request;
  request.circuit = 5;
  request.rb1 = "0";
  request.re = "0";
  const kalvex::BiasResult unlimited = kalvex::calculateBias(request);
  EXPECT_EQ(unlimited.stop.kind, K::Error);
  EXPECT_EQ(unlimited.stop.message, "No finite operating point for these values");
  EXPECT_EQ(unlimited.vc, "");
  // The same base tie with an emitter resistor is a sound circuit.
  request.re = "1000";
  EXPECT_FALSE(kalvex::calculateBias(request).stop.stopped());
}

TEST(Bias, NoTextIsEverNotANumber) {
  using F = BiasField;
  for (int circuit = 0; circuit < kalvex::kBiasCircuitCount; ++circuit) {
    for (const char* huge : {"1e308", "-1e308", "1e-308"}) {
      for (const F field : {F::Vcc, F::Vbb, F::Rb1, F::Rb2, F::Rc, F::Re, F::Vbe, F::Hfe}) {
        kalvex::BiasRequest request;
        request.circuit = circuit;
        request.text(field) = huge;
        request.vbe = field == F::Vcc ? "-1e308" : request.vbe;
        for (const kalvex::ResultText& text : kalvex::biasTexts(kalvex::calculateBias(request))) {
          EXPECT_EQ(text.text.find("inf"), std::string::npos) << text.key << "=" << text.text;
          EXPECT_EQ(text.text.find("nan"), std::string::npos) << text.key << "=" << text.text;
        }
      }
    }
  }
}

TEST(Bias, SpinButtonsStepThroughThePreferredValues) {
  using F = BiasField;
  const struct {
    F field;
    const char* text;
    bool up;
    int series;
    const char* expected;
  } cases[] = {
      {F::Rc, "1000", true, 1, "1200"},   {F::Rc, "1000", false, 1, "820"},
      {F::Rb1, "8200", true, 1, "10000"}, {F::Rb2, "4700", true, 2, "5100"},
      {F::Re, "470", false, 0, "330"},    {F::Re, "500", true, 0, "680"},
      {F::Rb1, "1k", true, 1, "1k"},      {F::Rc, "0", true, 1, "0"},
      {F::Vcc, "10", true, 1, "11"},      {F::Vcc, "0.5", false, 1, "0"},
      {F::Vbb, "4.5", false, 1, "3.5"},   {F::Vbb, "x", true, 1, "x"},
      {F::Vbe, "0.7", true, 1, "0.7"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kalvex::spinBiasText(c.field, c.text, c.up, c.series), c.expected)
        << kalvex::biasFieldName(c.field) << " " << c.text << (c.up ? " up" : " down");
  }
}

TEST(Bias, PageDataHasTheDocumentedLayout) {
  kalvex::BiasRequest request;
  request.circuit = 4;
  request.series = 2;
  request.rc = "1k2";
  const auto& layout = kalvex::pageLayout("TBipolarBiasForm");
  const std::vector<std::uint8_t> bytes =
      kalvex::writePageData(layout, kalvex::biasPageContent(request));
  // Texts Rc, Rb2, Re, Vbe, Vbb, Vcc, HFE, Rb1, then the two option indexes.
  const std::vector<std::uint8_t> expected = {4, 0, 0, 0, '1', 'k', '2', 0,       // Rc
                                              5, 0, 0, 0, '4', '7', '0', '0', 0,  // Rb2
                                              4, 0, 0, 0, '4', '7', '0', 0,       // Re
                                              4, 0, 0, 0, '0', '.', '7', 0,       // Vbe
                                              2, 0, 0, 0, '4', 0,                 // Vbb
                                              3, 0, 0, 0, '1', '0', 0,            // Vcc
                                              4, 0, 0, 0, '1', '0', '0', 0,       // HFE
                                              5, 0, 0, 0, '8', '2', '0', '0', 0,  // Rb1
                                              4, 0, 0, 0,   // RadioGroup1: C-B-E Div
                                              2, 0, 0, 0};  // ResistorTRadioGroup: E24
  EXPECT_EQ(bytes, expected);
  const kalvex::BiasRequest back =
      kalvex::biasRequestFromPage(kalvex::parsePageData(layout, bytes));
  EXPECT_EQ(back.rc, "1k2");
  EXPECT_EQ(back.rb1, "8200");
  EXPECT_EQ(back.circuit, 4);
  EXPECT_EQ(back.series, 2);
  // Options stored as "none" read as the defaults: Standard, E12.
  std::vector<std::uint8_t> none = bytes;
  std::fill(none.end() - 8, none.end(), 0xff);
  const kalvex::BiasRequest defaults =
      kalvex::biasRequestFromPage(kalvex::parsePageData(layout, none));
  EXPECT_EQ(defaults.circuit, 0);
  EXPECT_EQ(defaults.series, 1);
}

}  // namespace
