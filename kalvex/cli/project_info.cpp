// The text kvp-info prints about a project.
#include "cli/project_info.h"

#include "cli/calc_output.h"
#include "project/date_time.h"
#include "project/worksheet_kinds.h"

namespace kalvex {
namespace {

// Any state other than the two named constants, including values outside the known range, is
// printed as "normal".
const char* windowStateName(int state) {
  switch (state) {
    case kWindowMinimised: return "minimised";
    case kWindowMaximised: return "maximised";
    default: return "normal";
  }
}

}  // namespace

// Builds the text in a fixed order: the title, the window state and the page count, then twelve
// lines for each page under the prefix "page.N.", with N counting from 0. For example, two pages
// give the keys page.0.kind through page.0.data_size, then the same keys under page.1. Of all
// these values, only the project title and each page's class name and title go through
// printableText.
std::string describeProject(const ProjectFileContent& project) {
  std::string out = "title=" + printableText(project.title) + "\n";
  out += std::string("window_state=") + windowStateName(project.windowState) + "\n";
  out += "pages=" + std::to_string(project.pages.size()) + "\n";
  for (std::size_t i = 0; i < project.pages.size(); ++i) {
    const PageRecord& page = project.pages[i];
    const std::string key = "page." + std::to_string(i) + ".";
    // A negative result means the class name is not among the known worksheet kinds. The kind line
    // is then still written, with an empty value, so every page carries the same set of keys.
    const int kind = findWorksheetKind(page.className);
    const auto line = [&](const char* name, const std::string& value) {
      out += key + name + "=" + value + "\n";
    };
    line("kind", kind >= 0 ? std::string(worksheetKinds()[static_cast<std::size_t>(kind)].kindName)
                           : std::string());
    line("class", printableText(page.className));
    line("title", printableText(page.title));
    line("created", formatDateTime(page.created));
    line("altered", formatDateTime(page.altered));
    line("left", std::to_string(page.left));
    line("top", std::to_string(page.top));
    line("width", std::to_string(page.width));
    line("height", std::to_string(page.height));
    line("open", page.open ? "1" : "0");
    line("data_version", std::to_string(page.dataVersion));
    line("data_size", std::to_string(page.data.size()));
  }
  return out;
}

}  // namespace kalvex
