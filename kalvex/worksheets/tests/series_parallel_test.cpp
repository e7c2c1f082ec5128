// The series-parallel worksheet against the impedance of the series pair and the admittance of
// the parallel pair computed here with complex numbers, the documented case, "Need Rp > Rs" and
// the page data's field order.
#include "worksheets/series_parallel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "numeric/formats.h"

namespace {

using kalvex::calculateKnownCalculated;
using kalvex::seriesParallelSheet;
using namespace kalvex;
using namespace std::complex_literals;

KnownCalculatedRequest request(std::vector<std::pair<int, std::string>> fields) {
  KnownCalculatedRequest r{std::vector<std::string>(9)};
  for (auto& [q, text] : fields) r.texts[static_cast<std::size_t>(q)] = text;
  return r;
}

TEST(SeriesParallel, TheDocumentedSeriesRcCase) {
  // 1 kHz, Rs = 100, Cs = 1 uF: Xs = 159.15, Xp = (Rs^2 + Xs^2) / Xs = 221.99, Rp = Xs Xp / Rs =
  // 353.30, Cp = 716.96 nF; Ls and Lp are the inductances of the same reactances.
  const auto result = calculateKnownCalculated(
      seriesParallelSheet(), request({{SerParF, "1k"}, {SerParRs, "100"}, {SerParCs, "1u"}}));
  EXPECT_EQ(result.rule, 0);
  EXPECT_EQ(result.calculated,
            (std::vector<std::string>{"", "", "", "25.33 mH", "159.2   Ohm", "353.3   Ohm",
                                      "717.0 nF", "35.33 mH", "222.0   Ohm"}));
  EXPECT_EQ(result.warning, "");
}

TEST(SeriesParallel, BothFormsHaveTheSameImpedance) {
  // Series R - jX (a capacitor) or R + jX (an inductor) against the parallel pair's admittance
  // 1/Rp + 1/(-jXp) or 1/Rp + 1/(jXp), both ways round and from R and R.
  const struct {
    std::vector<std::pair<int, std::string>> fields;
    int rule;
    bool capacitive;
  } cases[] = {
      {{{SerParF, "1k"}, {SerParRs, "100"}, {SerParCs, "1u"}}, 0, true},
      {{{SerParF, "10M"}, {SerParRs, "3.3"}, {SerParLs, "1.5u"}}, 1, false},
      {{{SerParF, "50"}, {SerParRs, "47"}, {SerParXs, "12"}}, 2, false},
      {{{SerParF, "455k"}, {SerParRp, "22k"}, {SerParCp, "150p"}}, 3, true},
      {{{SerParF, "100M"}, {SerParRp, "1k"}, {SerParLp, "100n"}}, 4, false},
      {{{SerParF, "1k"}, {SerParRp, "500"}, {SerParXp, "250"}}, 5, false},
      {{{SerParF, "1k"}, {SerParRs, "50"}, {SerParRp, "450"}}, 6, false},
  };
  for (const auto& c : cases) {
    const auto result = calculateKnownCalculated(seriesParallelSheet(), request(c.fields));
    ASSERT_EQ(result.rule, c.rule);
    const auto value = [&](int q) {
      EXPECT_TRUE(result.isKnown(q)) << c.rule << " " << q;
      return result.values.at(static_cast<std::size_t>(q));
    };
    const double w = 2 * std::numbers::pi * value(SerParF);
    const double sign = c.capacitive ? -1 : 1;
    const std::complex<double> series = value(SerParRs) + sign * 1i * value(SerParXs);
    const std::complex<double> parallel =
        1.0 / (1.0 / value(SerParRp) + 1.0 / (sign * 1i * value(SerParXp)));
    EXPECT_NEAR(std::abs(series - parallel) / std::abs(series), 0.0, 1e-12) << c.rule;
    // C and L are those of the reactances at F.
    EXPECT_NEAR(value(SerParCs) * w * value(SerParXs), 1.0, 1e-12) << c.rule;
    EXPECT_NEAR(value(SerParLp) * w / value(SerParXp), 1.0, 1e-12) << c.rule;
    EXPECT_NEAR(value(SerParCp) * w * value(SerParXp), 1.0, 1e-12) << c.rule;
    EXPECT_NEAR(value(SerParLs) * w / value(SerParXs), 1.0, 1e-12) << c.rule;
  }
}

TEST(SeriesParallel, ReactanceOnlyGivesItsCapacitanceAndInductance) {
  // Rule "F Xs": Xs = 100 ohm at 1 kHz is 1.592 uF or 15.92 mH; nothing of the parallel side.
  const auto result = calculateKnownCalculated(seriesParallelSheet(),
                                               request({{SerParF, "1k"}, {SerParXs, "100"}}));
  EXPECT_EQ(result.rule, 9);
  EXPECT_EQ(result.calculated[SerParCs], "1.592 uF");
  EXPECT_EQ(result.calculated[SerParLs], "15.92 mH");
  EXPECT_EQ(result.calculated[SerParXp], "");
  EXPECT_EQ(result.calculated[SerParRp], "");
}

TEST(SeriesParallel, ASeriesPairCannotGiveASmallerParallelResistance) {
  const auto result = calculateKnownCalculated(
      seriesParallelSheet(), request({{SerParF, "1k"}, {SerParRs, "100"}, {SerParRp, "50"}}));
  EXPECT_EQ(result.rule, 6);
  EXPECT_EQ(result.warning, "Need Rp > Rs");
  for (const std::string& text : result.calculated) EXPECT_EQ(text, "");
}

TEST(SeriesParallel, MessagesForBadNumbersAndZeroValues) {
  const auto bad = calculateKnownCalculated(seriesParallelSheet(),
                                            request({{SerParF, "1k"}, {SerParLp, "1 H"}}));
  EXPECT_EQ(bad.stop.kind, CalcStop::Kind::BadNumber);
  EXPECT_EQ(bad.stop.field, "LpTEdit");
  EXPECT_EQ(bad.stop.message, "number needed (or blank) !");
  // w = 0 and Rs = 0 would divide by zero.
  EXPECT_EQ(
      calculateKnownCalculated(seriesParallelSheet(), request({{SerParF, "0"}, {SerParCs, "1u"}}))
          .warning,
      "Need F > 0");
  EXPECT_EQ(calculateKnownCalculated(seriesParallelSheet(),
                                     request({{SerParF, "1k"}, {SerParRs, "0"}, {SerParXs, "5"}}))
                .warning,
            "Need Rs > 0");
}

TEST(SeriesParallel, PageDataKeepsTheWindowsFieldOrder) {
  // RsTEdit, CsTEdit, LsTEdit, XsTEdit, LpTEdit, CpTEdit, XpTEdit, RpTEdit, FTEdit.
  const auto r = request({{SerParRs, "a"},
                          {SerParCs, "b"},
                          {SerParLs, "c"},
                          {SerParXs, "d"},
                          {SerParLp, "e"},
                          {SerParCp, "f"},
                          {SerParXp, "g"},
                          {SerParRp, "h"},
                          {SerParF, "i"}});
  const auto bytes = writePageData(pageLayout("TSerParForm"),
                                   knownCalculatedPageContent(seriesParallelSheet(), r));
  std::string order;
  ASSERT_EQ(bytes.size(), 9u * 6);
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(bytes[i * 6], 2);
    order += static_cast<char>(bytes[i * 6 + 4]);
  }
  EXPECT_EQ(order, "abcdefghi");
  EXPECT_EQ(knownCalculatedRequestFromPage(seriesParallelSheet(),
                                           parsePageData(pageLayout("TSerParForm"), bytes))
                .texts,
            r.texts);
}

}  // namespace
