// kvp-info FILE: prints a project's title, window state and, for each page, its kind, title,
// dates, geometry, open flag and data size as key=value lines.  Exit status 0 when the file reads,
// 1 with the reason on standard error when it does not, 2 for a wrong command line.
#include <cstdio>
#include <exception>

#include "cli/project_info.h"
#include "project/project_file.h"

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    std::fputs("usage: kvp-info FILE.kvp\n", stderr);
    return 2;
  }
  try {
    const std::string text = kalvex::describeProject(kalvex::readProjectFile(argv[1]));
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
