// The text kvp-info prints about a project.
#include "cli/project_info.h"

#include <cstdio>

#include "project/date_time.h"
#include "project/worksheet_kinds.h"

namespace kalvex {
namespace {

// Control characters would break the one-fact-per-line output; they are shown as \xNN.
std::string printable(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

const char* windowStateName(int state) {
  switch (state) {
    case kWindowMinimised: return "minimised";
    case kWindowMaximised: return "maximised";
    default: return "normal";
  }
}

}  // namespace

std::string describeProject(const ProjectFileContent& project) {
  std::string out = "title=" + printable(project.title) + "\n";
  out += std::string("window_state=") + windowStateName(project.windowState) + "\n";
  out += "pages=" + std::to_string(project.pages.size()) + "\n";
  for (std::size_t i = 0; i < project.pages.size(); ++i) {
    const PageRecord& page = project.pages[i];
    const std::string key = "page." + std::to_string(i) + ".";
    const int kind = findWorksheetKind(page.className);
    const auto line = [&](const char* name, const std::string& value) {
      out += key + name + "=" + value + "\n";
    };
    line("kind", kind >= 0 ? std::string(worksheetKinds()[static_cast<std::size_t>(kind)].kindName)
                           : std::string());
    line("class", printable(page.className));
    line("title", printable(page.title));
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
