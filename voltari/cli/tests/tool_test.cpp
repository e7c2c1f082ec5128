// voltari-tool prints what an options file sets and the validity code of a record, and says what
// went wrong with an exit status that tells it.
#include "cli/tool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

ToolRun run(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = voltari::runTool(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(ToolOptions, PrintsTheSettingsOfAFile) {
  const fs::path file = fs::temp_directory_path() / ("voltari-tool-" + std::to_string(::getpid()) + ".ini");
  std::ofstream(file, std::ios::binary) << "CERTIFICATES OFF\r\n\r\nwall paper off\r\nc:\\stuff\r\n";
  const ToolRun r = run({"options", file.string()});
  fs::remove(file);
  EXPECT_EQ(r.status, voltari::kToolOk);
  EXPECT_EQ(r.out,
            "certificates=off\ngrade_storage=on\nwallpaper=on\ngrade_folder=c:\\stuff\\\n"
            "instructor_buttons=on\nauto_centring=on\n");
}

TEST(ToolOptions, AMissingFileIsADataError) {
  const ToolRun r = run({"options", "/no/such/options.ini"});
  EXPECT_EQ(r.status, voltari::kToolDataError);
  EXPECT_NE(r.err.find("cannot read /no/such/options.ini"), std::string::npos);
}

TEST(ToolCode, PrintsTheCodeOfARecord) {
  // The record whose code the validity-code tests pin.
  const ToolRun r = run({"code", "--title", "DC Series One", "--name", "Mary Smith", "--id",
                     "123456789", "--date-time", "Mon. 05-Jun-2000 14:03:09", "--time-on-task",
                     "Time on task:  00:12:34", "--score", "85"});
  EXPECT_EQ(r.status, voltari::kToolOk) << r.err;
  EXPECT_EQ(r.out, "validity_code=YJHNMHSPUHK\n");
}

TEST(ToolCode, RefusesFieldsThatAreNotNumbers) {
  const ToolRun r = run({"code", "--title", "T", "--name", "Mary", "--id", "12x", "--date-time",
                     "Mon. 05-Jun-2000 14:03:09", "--time-on-task", "00:12:34", "--score", "85"});
  EXPECT_EQ(r.status, voltari::kToolDataError);
  EXPECT_TRUE(r.out.empty());
  EXPECT_NE(r.err.find("the ID is not a number"), std::string::npos);
  EXPECT_NE(r.err.find("time on task cannot be read"), std::string::npos);
}

TEST(ToolUsage, WrongArgumentsAreUsageErrors) {
  const std::vector<std::vector<std::string>> cases = {
      {}, {"frobnicate"}, {"options"}, {"code", "--title"}, {"code", "--colour", "red"},
      {"code", "--title", "T"}};
  for (const auto& args : cases) {
    const ToolRun r = run(args);
    EXPECT_EQ(r.status, voltari::kToolUsageError) << (args.empty() ? "" : args[0]);
    EXPECT_NE(r.err.find("usage: voltari-tool"), std::string::npos);
  }
}

}  // namespace
