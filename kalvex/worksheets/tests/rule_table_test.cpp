// The rule engine of the known-and-calculated worksheets: the first rule whose quantities are all
// given wins; fields are read in the sheet's order, blank meaning not given; zero or negative
// values and derived values beyond the double range never reach a label; the page data is the
// generic input sequence.
#include "worksheets/rule_table.h"

#include <gtest/gtest.h>

#include "worksheets/lcr.h"
#include "worksheets/noise_power.h"
#include "worksheets/path_loss.h"

namespace {

using kalvex::FieldMask;
using kalvex::fieldMask;
using kalvex::KnownCalculatedRequest;

TEST(RuleEngine, TheFirstRuleWhoseQuantitiesAreAllGivenWins) {
  // A later rule that fits more of what is given does not win over an earlier one that fits.
  const std::vector<FieldMask> rules = {fieldMask({0, 1, 2}), fieldMask({0, 1}), fieldMask({3}),
                                        fieldMask({0, 1, 3})};
  const struct {
    FieldMask given;
    int rule;
  } cases[] = {
      {fieldMask({0, 1, 2}), 0}, {fieldMask({0, 1, 2, 3}), 0}, {fieldMask({0, 1, 3}), 1},
      {fieldMask({1, 3}), 2},    {fieldMask({0, 2}), -1},      {0, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kalvex::firstMatchingRule(rules, c.given), c.rule) << c.given;
  }
}

TEST(RuleEngine, TheWorksheetsTablesPickTheirRulesInOrder) {
  using namespace kalvex;
  const auto& lcr = lcrSheet().rules;
  const auto& path = pathLossSheet().rules;
  const auto& noise = noisePowerSheet().rules;
  const struct {
    const std::vector<FieldMask>* rules;
    FieldMask given;
    int rule;
  } cases[] = {
      // F, C and Q take rule 0 even with L given too; F and C alone take rule 26.
      {&lcr, fieldMask({LcrF, LcrC, LcrQ, LcrL}), 0},
      {&lcr, fieldMask({LcrF, LcrC}), 26},
      {&lcr, fieldMask({LcrC, LcrL, LcrX}), 29},
      {&lcr, fieldMask({LcrRp, LcrRs, LcrQ}), 23},
      {&lcr, fieldMask({LcrX, LcrRp, LcrRs}), 21},
      {&lcr, fieldMask({LcrQ}), -1},
      {&path, fieldMask({PathPt, PathGt, PathD, PathGr, PathF, PathAe}), 0},
      {&path, fieldMask({PathPt, PathGt, PathAe, PathPr}), 14},
      {&path, fieldMask({PathF, PathAe}), 36},
      {&path, fieldMask({PathGt, PathGr}), -1},
      {&path, fieldMask({PathE}), 46},
      {&noise, fieldMask({NoiseR, NoiseB, NoiseT}), 2},
      {&noise, fieldMask({NoiseW, NoiseDbm, NoiseV, NoiseR, NoiseB, NoiseT}), 0},
      {&noise, fieldMask({NoiseV, NoiseR}), 15},
      {&noise, fieldMask({NoiseB}), -1},
  };
  for (const auto& c : cases) EXPECT_EQ(firstMatchingRule(*c.rules, c.given), c.rule) << c.given;
  EXPECT_EQ(lcr.size(), 32u);
  EXPECT_EQ(path.size(), 47u);
  EXPECT_EQ(noise.size(), 20u);
}

// A sheet of three quantities: a = b * c (either sign), b = a / c (above 0).
void deriveProduct(kalvex::KnownValues& v) {
  if (!v.inRule(0) && v.known(1) && v.known(2)) v.set(0, v[1] * v[2]);
  if (!v.inRule(1) && v.known(0) && v.known(2)) v.set(1, v[0] / v[2]);
}

kalvex::KnownCalculatedSheet productSheet() {
  kalvex::KnownCalculatedSheet sheet;
  sheet.title = "Product";
  sheet.quantities = {{"ATEdit", "a", "a", "A", "V", false},
                      {"BTEdit", "b", "b", "B", " A", true, "2"},
                      {"CTEdit", "c", "c", "C", " Ohm", false}};
  sheet.readOrder = {2, 0, 1};
  sheet.rules = {fieldMask({1, 2}), fieldMask({0, 2})};
  sheet.badNumberMessage = "number needed !";
  sheet.digits = 3;
  sheet.derive = &deriveProduct;
  return sheet;
}

TEST(KnownCalculated, ShowsOnlyWhatTheRuleDidNotTakeAsInput) {
  const auto sheet = productSheet();
  // b and c are the rule; a is given too but not an input of the rule, so it is derived and shown.
  const auto result = kalvex::calculateKnownCalculated(sheet, {{"7", "2", "5"}});
  EXPECT_EQ(result.rule, 0);
  EXPECT_EQ(result.calculated, (std::vector<std::string>{"10.00  V", "", ""}));
  EXPECT_FALSE(result.stop.stopped());
  EXPECT_EQ(result.warning, "");
  // Nothing applies: every label empty, no message.
  const auto none = kalvex::calculateKnownCalculated(sheet, {{"", "2", " "}});
  EXPECT_EQ(none.rule, -1);
  EXPECT_EQ(none.calculated, (std::vector<std::string>{"", "", ""}));
  EXPECT_FALSE(none.stop.stopped());
}

TEST(KnownCalculated, ABadNumberStopsAtTheFirstFieldInReadingOrder) {
  const auto sheet = productSheet();
  // c is read first, then a: both bad, c is named.
  const auto result = kalvex::calculateKnownCalculated(sheet, {{"x", "2", "1y"}});
  EXPECT_EQ(result.stop.kind, kalvex::CalcStop::Kind::BadNumber);
  EXPECT_EQ(result.stop.field, "CTEdit");
  EXPECT_EQ(result.stop.message, "number needed !");
  EXPECT_EQ(result.calculated, (std::vector<std::string>{"", "", ""}));
}

TEST(KnownCalculated, NonPositiveInputsAndOverflowGiveAWarningAndNoValues) {
  const auto sheet = productSheet();
  const struct {
    KnownCalculatedRequest request;
    std::string warning;
  } cases[] = {
      {{{"", "0", "5"}}, "Need B > 0"},
      {{{"", "-2", "5"}}, "Need B > 0"},
      // c may be zero or negative: a = b c is shown as it comes.
      {{{"", "2", "-5"}}, ""},
      {{{"", "1e300", "1e300"}}, "Results out of range"},
  };
  for (const auto& c : cases) {
    const auto result = kalvex::calculateKnownCalculated(sheet, c.request);
    EXPECT_EQ(result.warning, c.warning) << c.request.texts[1];
    if (!c.warning.empty()) {
      EXPECT_EQ(result.calculated, (std::vector<std::string>{"", "", ""}));
    }
  }
  EXPECT_EQ(kalvex::calculateKnownCalculated(sheet, {{"", "2", "-5"}}).calculated[0], "-10.00  V");
}

TEST(KnownCalculated, TextsReportAndPageData) {
  const auto sheet = productSheet();
  const KnownCalculatedRequest request{{"", " 2 ", "5"}};
  const auto result = kalvex::calculateKnownCalculated(sheet, request);
  const auto texts = kalvex::knownCalculatedTexts(sheet, result);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].key, "c");  // reading order
  EXPECT_EQ(texts[1].key, "a");
  EXPECT_EQ(texts[1].text, "10.00  V");
  EXPECT_EQ(texts[3].key, "warning");
  const auto report = kalvex::knownCalculatedReport(sheet, request, result);
  EXPECT_EQ(kalvex::reportText(report),
            "Product\n\nKnown\n  c 5\n  b 2\n\nCalculated\n  a 10.00  V\n");
  // A new page's texts, and the texts through the page data and back.
  EXPECT_EQ(kalvex::knownCalculatedDefaults(sheet).texts, (std::vector<std::string>{"", "2", ""}));
  const auto content = kalvex::knownCalculatedPageContent(sheet, request);
  EXPECT_EQ(content.text("BTEdit"), " 2 ");
  EXPECT_EQ(kalvex::knownCalculatedRequestFromPage(sheet, content).texts, request.texts);
}

}  // namespace
