// The plain-text report of a worksheet: captions in one column, empty entries left out, multi-line
// texts continued under their first line.
#include "worksheets/calc_result.h"

#include <gtest/gtest.h>

namespace {

// Entries whose value text is empty are left out, but the Design section heading still prints.
// Values line up one space after the longest caption. "Inductance =" is 12 characters, so values
// start at column 2 + 12 + 1 = 15.
TEST(ReportText, AlignsCaptionsAndLeavesOutEmptyEntries) {
  // A report is a title, then sections of name and entries, where each entry is key, caption and
  // value text.
  const kalvex::WorksheetReport report{
      "Coil",
      {{"Design", {{"turns", "Turns =", " 36.0"}, {"q", "Q Factor =", ""}}},
       {"Analyse",
        {{"inductance", "Inductance =", "21.69 uH"},
         {"warning", "Warning:", "first line\nsecond line"}}}}};
  // " 36.0" keeps its leading space, so "Turns =" gets 5 padding spaces, 1 separator and that
  // space: 7 in all. The second warning line is indented by the same 15 columns.
  EXPECT_EQ(kalvex::reportText(report),
            "Coil\n"
            "\n"
            "Design\n"
            "  Turns =       36.0\n"
            "\n"
            "Analyse\n"
            "  Inductance = 21.69 uH\n"
            "  Warning:     first line\n"
            "               second line\n");
}

TEST(StopMessage, IsTheMessageOfBoxesAndErrorsOnly) {
  using Kind = kalvex::CalcStop::Kind;
  EXPECT_EQ(kalvex::stopMessage({Kind::None, "", ""}), "");
  // A blank field names its field but has no message to show.
  EXPECT_EQ(kalvex::stopMessage({Kind::BlankField, "TurnsTEditA", ""}), "");
  EXPECT_EQ(kalvex::stopMessage({Kind::BadNumber, "TurnsTEditA", "number needed !"}),
            "number needed !");
  EXPECT_EQ(kalvex::stopMessage({Kind::Error, "", "Failed to converge"}), "Failed to converge");
}

}  // namespace
