// The lessons and help the program ships: every script reads, names tasks that open and codes
// that commands report, and every help context leads to a page (and anchor) in both languages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "lessons/help_contexts.h"
#include "lessons/lesson.h"
#include "model/mechanism.h"
#include "task/task_file.h"

namespace mobrik {
namespace {

// The data folder is taken from SUITE_SOURCE_DIR when the environment sets it. Otherwise it is
// looked up relative to the working directory, so without that variable the tests must run from
// the source root.
std::filesystem::path shippedData() {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  return std::filesystem::path(source != nullptr ? source : ".") / "mobrik" / "data";
}

// Reads the whole file as bytes. A missing or unreadable file yields an empty string, and the
// tests below read that as "no such page".
std::string fileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Every code a command of the main window or its dialogs reports to the lesson gate.
const std::set<int> kReportedCodes{1,  2,  3,  4,  5,  6,  7,  8,  9,   10,  11,  50,  51,  52,
                                   60, 70, 71, 80, 81, 82, 83, 84, 85,  90,  101, 102, 103, 120,
                                   121, 130, 131, 133};

// If the help context map cannot be read, this records a non-fatal failure and returns an empty
// map. Each test then goes on, and every context check in it fails visibly instead of the test
// stopping at the first problem.
std::map<int, help::HelpPage> contexts() {
  const auto map = help::ReadHelpContexts(shippedData() / "help" / "contexts");
  EXPECT_TRUE(map.has_value());
  return map.value_or(std::map<int, help::HelpPage>{});
}

// Each lesson from 1 to kLessonCount must have a script that reads, with at least five steps and
// exactly one task file. That task must read with no failure and no incorrect data, and must have
// fdelay2real set.
TEST(ShippedLessons, EveryScriptReadsAndItsTasksOpen) {
  const std::filesystem::path folder = shippedData() / "lessons";
  const auto pages = contexts();
  for (int number = 1; number <= kLessonCount; ++number) {
    SCOPED_TRACE("lesson " + std::to_string(number));
    const std::optional<LessonScript> script = ReadLessonScript(LessonScriptPath(folder, number));
    // The ASSERT ends this test at the first unreadable script, because every line after it
    // dereferences the script.
    ASSERT_TRUE(script.has_value());
    EXPECT_GE(script->steps.size(), 5u);
    ASSERT_EQ(script->taskFiles.size(), 1u);
    TMechanism task;
    // The task file name comes from the script itself, so a lesson that names a renamed or missing
    // task fails here.
    const TaskFileReport report = ReadTask(LessonTaskPath(folder, script->taskFiles[0]), task);
    EXPECT_FALSE(report.failure.has_value());
    EXPECT_FALSE(report.incorrectData);
    EXPECT_TRUE(task.options.fdelay2real);
    for (const LessonStep& step : script->steps) {
      // A step whose code is not in kReportedCodes would wait for a code no command ever sends.
      // Its help context must also be in the map.
      EXPECT_EQ(kReportedCodes.count(step.code), 1u) << step.code;
      EXPECT_EQ(pages.count(step.context), 1u) << step.context;
    }
    // Every lesson ends with a run of what was built.
    EXPECT_EQ(script->steps.back().code, 90);
  }
}

// Every fixed help context constant must map to a page. Every mapped page must exist and be
// non-empty in both language folders, contain a <title>, and carry id="anchor" when the context
// names an anchor.
TEST(ShippedHelp, EveryContextHasItsPageInBothLanguages) {
  const auto pages = contexts();
  for (int context : {help::kContents, help::kUserGuide, help::kMainWindow, help::kGraphWindow,
                      help::kGraphVariables, help::kAnimationWindow, help::kOptions,
                      help::kPointGraphEditor, help::kParameterDialogs, help::kFormulaEditor,
                      help::kLessons}) {
    EXPECT_EQ(pages.count(context), 1u) << context;
  }
  for (Language language : {Language::English, Language::Russian}) {
    const std::filesystem::path folder = help::LanguageFolder(shippedData() / "help", language);
    for (const auto& [context, page] : pages) {
      SCOPED_TRACE(folder.string() + " context " + std::to_string(context));
      const std::string text = fileText(folder / page.file);
      // An empty text means the page file is missing or empty, and the checks after it would be
      // meaningless, so this stops the test.
      ASSERT_FALSE(text.empty()) << page.file;
      EXPECT_NE(text.find("<title>"), std::string::npos);
      if (!page.anchor.empty()) {
        // The anchor is found by plain text search, so it only has to appear as id="..." somewhere
        // in the page.
        EXPECT_NE(text.find("id=\"" + page.anchor + "\""), std::string::npos) << page.anchor;
      }
    }
  }
}

// The pages link to each other only by names that exist, in both languages alike.
TEST(ShippedHelp, LinksLeadToExistingPages) {
  // Every file in each language folder is scanned, not only the pages the context map names.
  for (Language language : {Language::English, Language::Russian}) {
    const std::filesystem::path folder = help::LanguageFolder(shippedData() / "help", language);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string text = fileText(entry.path());
      // Starting each search at at + 1 finds every href=" exactly once, in page order.
      for (std::size_t at = text.find("href=\""); at != std::string::npos;
           at = text.find("href=\"", at + 1)) {
        // The 6 is the length of href=". For example, href="options.html#grid" gives target
        // options.html#grid, file options.html and anchor grid.
        const std::size_t start = at + 6;
        const std::string target = text.substr(start, text.find('"', start) - start);
        const std::string file = target.substr(0, target.find('#'));
        const std::string anchor =
            target.find('#') == std::string::npos ? "" : target.substr(target.find('#') + 1);
        // A link that is only an anchor, such as href="#top", has an empty file part and is
        // checked against the page that holds it.
        const std::string linked = file.empty() ? text : fileText(folder / file);
        SCOPED_TRACE(entry.path().string() + " -> " + target);
        EXPECT_FALSE(linked.empty());
        if (!anchor.empty()) {
          EXPECT_NE(linked.find("id=\"" + anchor + "\""), std::string::npos);
        }
      }
    }
  }
}

}  // namespace
}  // namespace mobrik
