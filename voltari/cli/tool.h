// voltari-tool: the command-line companion for instructors.  It shows what an options file sets,
// computes validity codes, prints grade reports and the answer sheets of circuit exercises, without
// starting the program.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace voltari {

// Exit statuses of voltari-tool.
inline constexpr int kToolOk = 0;
inline constexpr int kToolDataError = 1;  // a file that cannot be read, data that is not valid
inline constexpr int kToolUsageError = 2;

// Runs voltari-tool with its arguments (without the program name); output as key=value lines.
int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace voltari
