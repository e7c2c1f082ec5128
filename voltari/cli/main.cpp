// voltari-tool: the command-line companion of voltari for instructors.
#include <iostream>

#include "cli/tool.h"

int main(int argc, char** argv) {
  return voltari::runTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
