// Named constants: the nine-character rule, free slots, the constants file and its shipped copy.
#include "formula/constant_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "formula/formula.h"

namespace mobrik {
namespace {

TEST(ConstantTable, NamesAreCutToNineCharacters) {
  ConstantTable table;
  table.Add("lengthofarm", 2.0);  // stored as "lengthofa"
  EXPECT_EQ(table.Lookup("lengthofa"), 2.0);
  // Lookup cuts its argument too, so any name whose first nine characters are "lengthofa" finds
  // the constant.
  EXPECT_EQ(table.Lookup("lengthofanything"), 2.0);
  EXPECT_FALSE(table.Lookup("lengthof").has_value());  // the lengths must agree after the cut
}

TEST(ConstantTable, FreeSlotsAreNeverFound) {
  ConstantTable table;
  table.Add("g", 9.81);  // one block with nine free slots
  // Free slots have empty names, and an empty lookup must not match them.
  EXPECT_FALSE(table.Lookup("").has_value());
  FormulaError error;
  // A blank is an unnamed identifier to the evaluator, which reports it without consulting the
  // table.
  EvaluateFormula(" ", {}, &table, error);
  EXPECT_EQ(error.code, kFormulaUnknownIdentifier);
  // An empty name reads as 0 and must not take the free slot checked below.
  EXPECT_EQ(table.LookupOrAdd(""), 0.0);
  EXPECT_EQ(table.BlockCount(), 1);
  EXPECT_EQ(table.Blocks()[0][1].name, "");
}

TEST(ConstantTable, LookupOrAddAndSetValue) {
  ConstantTable table;
  table.SetValue("absent", 3.0);  // nothing happens
  EXPECT_FALSE(table.Lookup("absent").has_value());
  EXPECT_EQ(table.LookupOrAdd("newname"), 0.0);
  table.SetValue("newname", 4.5);
  EXPECT_EQ(table.LookupOrAdd("newname"), 4.5);
  EXPECT_EQ(table.BlockCount(), 1);
}

TEST(ConstantTable, BlocksOfTenSlots) {
  ConstantTable table;
  // The 21 constants fill blocks of 10, 10 and 1, so c10 and c20 each open a new block.
  for (int i = 0; i < 21; ++i) table.Add("c" + std::to_string(i), i);
  EXPECT_EQ(table.BlockCount(), 3);
  EXPECT_EQ(table.Blocks()[1][0].name, "c10");
  EXPECT_EQ(table.Blocks()[2][0].name, "c20");
  EXPECT_EQ(table.Lookup("c20"), 20.0);
}

TEST(ParseConstants, LinesCommentsAndBlanks) {
  const ConstantTable table = ParseConstants(
      "g = 9.81 ; gravity\n"
      "\n"
      "; a line that is only a comment = not a constant\n"
      "my const=  1 . 5;blanks vanish from name and value\r\n"
      "verylongname = 3\n"
      "bad = 2.5abc ; the digits before the fault\n"
      "worse = abc\n"
      "novalue\n"
      "  = 7 ; no name\n"
      "last=-4e-1");
  // Six names survive: g, myconst, verylongn, bad, worse and last. The comment line, "novalue" and
  // the nameless line add nothing.
  EXPECT_EQ(table.Lookup("g"), 9.81);
  EXPECT_EQ(table.Lookup("myconst"), 1.5);
  EXPECT_EQ(table.Lookup("verylongn"), 3.0);
  EXPECT_EQ(table.Lookup("bad"), 2.5);
  EXPECT_EQ(table.Lookup("worse"), 0.0);
  EXPECT_EQ(table.Lookup("last"), -0.4);
  EXPECT_FALSE(table.Lookup("novalue").has_value());
  int used = 0;
  for (const auto& block : table.Blocks()) {
    for (const auto& slot : block) used += slot.name.empty() ? 0 : 1;
  }
  EXPECT_EQ(used, 6);
}

TEST(LoadConstants, MissingFileGivesTheMessageAndKeepsTheTable) {
  ConstantTable table;
  table.Add("keep", 1.0);
  // The message must come back in both languages, and the table must keep its earlier content.
  const auto message = LoadConstants("/nonexistent/folder", table);
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->english, "Can not open file:/nonexistent/folder/constfill ! Program aborted!");
  EXPECT_EQ(message->russian,
            "Не найден файл:/nonexistent/folder/constfill ! Приложение закрывается!");
  EXPECT_EQ(table.Lookup("keep"), 1.0);
}

TEST(LoadConstants, TheShippedFileDefinesEveryPublishedName) {
  // The test runner must set this variable to the source root; the ASSERT stops the test
  // otherwise.
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  ConstantTable table;
  table.Add("stale", 1.0);
  ASSERT_FALSE(LoadConstants(std::filesystem::path(source) / "mobrik" / "data", table));
  EXPECT_FALSE(table.Lookup("stale").has_value());  // the file replaces the table
  // SetValue does nothing for an absent name, so each name listed here must come from the file for
  // a value set under it to take effect.
  for (const char* name : {"ybr", "zbr", "awh", "bwh", "lpend", "rbpend", "rspend", "koef", "ll1",
                           "ll2", "hl1", "hl2", "rspr"}) {
    EXPECT_TRUE(table.Lookup(name).has_value()) << name;
  }
  EXPECT_EQ(table.Lookup("g"), 9.81);
}

}  // namespace
}  // namespace mobrik
