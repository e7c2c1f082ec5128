// kalvex-calc's worksheet entries: options named after the fields map onto the window's fields,
// wrong command lines are refused with a reason, stored pages compute both tabs, and the status of
// each tab becomes the exit status.
#include "cli/calc_worksheets.h"

#include <gtest/gtest.h>

#include "worksheets/inductor.h"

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

}  // namespace
