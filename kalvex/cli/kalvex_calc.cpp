// kalvex-calc: computes a worksheet from its field texts as typed in the window, or a page stored
// in a project file, and prints every result text as key=value lines or JSON.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/calc_worksheets.h"
#include "project/page_data.h"
#include "project/project_file.h"
#include "project/worksheet_kinds.h"

namespace {

// These continue the worksheet statuses kCalcOk (0) and kCalcStopped (1): 2 for UsageError, and 3
// for anything else main() catches.
constexpr int kUsage = 2;
constexpr int kFileProblem = 3;

// A page that cannot be computed, or a project file that cannot be read or written.
class FileProblem : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string helpText() {
  std::string text =
      "usage: kalvex-calc WORKSHEET [OPTIONS] [--json | --series] [--output FILE]\n"
      "       kalvex-calc --page FILE.kvp N [--json | --series] [--output FILE]\n"
      "\n"
      "Computes a kalvex worksheet from field texts exactly as typed in its window (fields not\n"
      "given keep a new page's text; an empty text is a blank field), or page N (from 0) of a\n"
      "project file as the window computes it when the page opens.  Prints every result text as\n"
      "key=value lines (JSON with --json), with per tab `status` (ok, warning, blank, bad_number,\n"
      "error) and, when a tab stopped, `field` and `message`.  --series prints the data of a\n"
      "worksheet's charts as CSV instead (when the calculation stops, its facts go to standard\n"
      "error and the exit status is 1).  --output FILE writes to FILE instead of standard output\n"
      "(\"-\" is standard output).\n"
      "\n"
      "Exit status: 0 results (warnings and blank fields included), 1 a field held no number or\n"
      "the calculation failed, 2 a wrong command line, 3 a file that cannot be read or written or\n"
      "a page that cannot be computed.\n";
  // Each worksheet's section follows the general text, in table order.
  for (const kalvex::CalcWorksheet& worksheet : kalvex::calcWorksheets()) {
    text += "\nkalvex-calc " + std::string(worksheet.name) + "\n" + std::string(worksheet.help);
  }
  return text;
}

// --series asks for chart data, which only some worksheets draw.
void checkSeries(const kalvex::CalcWorksheet& worksheet, bool series) {
  // Called before any computing, so a chart request to a worksheet without charts exits with 2 and
  // writes nothing.
  if (series && !worksheet.hasSeries) {
    throw kalvex::UsageError("--series: the " + std::string(worksheet.name) +
                             " worksheet draws no chart");
  }
}

// The page number must be whole digits: "-1" parses but fails index < 0, "1a" fails the
// full-consumption test, and "01" is accepted as page 1 but echoed as "01". The checks run in
// order: read, page range, supported worksheet, --series, stored data, version, parse. A wrong
// --series on a page is therefore a usage error (2) only after the file was read successfully.
int computePage(const std::vector<std::string>& arguments, bool series, kalvex::CalcOutput& out) {
  if (arguments.size() != 2) throw kalvex::UsageError("--page takes a file and a page number");
  const std::string& file = arguments[0];
  int index = -1;
  const std::string& number = arguments[1];
  const auto parsed = std::from_chars(number.data(), number.data() + number.size(), index);
  if (parsed.ec != std::errc() || parsed.ptr != number.data() + number.size() || index < 0) {
    throw kalvex::UsageError("page number " + number + " is not a whole number from 0");
  }
  kalvex::ProjectFileContent project;
  try {
    project = kalvex::readProjectFile(file);
  } catch (const std::exception& error) {
    // Read errors are rethrown as FileProblem, which main() turns into exit status 3.
    throw FileProblem(error.what());
  }
  if (static_cast<std::size_t>(index) >= project.pages.size()) {
    throw FileProblem(file + " has no page " + number + " (it has " +
                      std::to_string(project.pages.size()) + ")");
  }
  const kalvex::PageRecord& page = project.pages[static_cast<std::size_t>(index)];
  const auto& kind =
      kalvex::worksheetKinds()[static_cast<std::size_t>(kalvex::worksheetKindOf(page.className))];
  // The caption, for example "Rectifier : Mains supply", names the page in the messages below.
  const std::string caption = std::string(kind.kindName) + " : " + page.title;
  const auto& worksheets = kalvex::calcWorksheets();
  const auto worksheet = std::find_if(worksheets.begin(), worksheets.end(),
                                      [&](const auto& w) { return w.className == page.className; });
  if (worksheet == worksheets.end()) {
    throw FileProblem("page " + number + " is a " + std::string(kind.kindName) +
                      " page, which kalvex-calc does not compute yet");
  }
  checkSeries(*worksheet, series);
  if (page.data.empty()) {
    throw FileProblem("page " + number + " (" + caption + ") holds no stored inputs yet");
  }
  // Only stored data of version 1 is parsed; any other version stops with status 3.
  if (page.dataVersion != 1) throw FileProblem(caption + ". Incompatible version not loaded.");
  kalvex::PageContent content;
  try {
    content = kalvex::parsePageData(kalvex::pageLayout(page.className), page.data);
  } catch (const std::exception& error) {
    throw FileProblem("page " + number + " (" + caption + "): " + error.what());
  }
  // These facts are added before the worksheet's facts, so they come first and are top-level
  // members in JSON.
  out.add("page", number);
  out.add("kind", std::string(kind.kindName));
  out.add("title", page.title);
  return worksheet->fromPage(content, out);
}

int run(std::vector<std::string> arguments) {
  bool json = false;
  bool series = false;
  std::string output = "-";
  std::vector<std::string> rest;
  // --json, --series and --output are taken from anywhere on the line and removed. Everything else
  // keeps its order in `rest`, so "match --json --r1 4k7" leaves rest = {"match", "--r1", "4k7"}.
  // A repeated --output keeps the last file.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--json") {
      json = true;
    } else if (arguments[i] == "--series") {
      series = true;
    } else if (arguments[i] == "--output") {
      if (i + 1 == arguments.size()) throw kalvex::UsageError("--output needs a file name");
      output = arguments[++i];
    } else {
      rest.push_back(arguments[i]);
    }
  }
  if (json && series) throw kalvex::UsageError("--json and --series exclude each other");
  if (rest.empty()) throw kalvex::UsageError("no worksheet given");
  kalvex::CalcOutput out;
  int status = 0;
  // rest[0] is the worksheet name or --page, and everything after it belongs to that worksheet.
  const std::vector<std::string> options(rest.begin() + 1, rest.end());
  if (rest[0] == "--page") {
    status = computePage(options, series, out);
  } else {
    const auto& worksheets = kalvex::calcWorksheets();
    const auto worksheet = std::find_if(worksheets.begin(), worksheets.end(),
                                        [&](const auto& w) { return w.name == rest[0]; });
    if (worksheet == worksheets.end()) throw kalvex::UsageError("unknown worksheet " + rest[0]);
    checkSeries(*worksheet, series);
    status = worksheet->fromOptions(options, out);
  }
  // The series is missing when the calculation stopped before making chart data.
  if (series && !out.hasSeries()) {
    // Nothing to plot: the facts say why, on standard error, so no partial CSV is written.
    const std::string facts = out.keyValueText();
    std::fwrite(facts.data(), 1, facts.size(), stderr);
    return kalvex::kCalcStopped;
  }
  try {
    // --series and --json were already checked to exclude each other, so at most one of them
    // selects the text here.
    kalvex::writeOutput(output, series ? out.series() : json ? out.jsonText() : out.keyValueText());
  } catch (const std::exception& error) {
    throw FileProblem(error.what());
  }
  return status;
}

}  // namespace

// --help is recognised only as the sole argument. "match --help" reaches the worksheet as an
// unknown option and exits with 2. UsageError gets the hint to run --help; any other exception,
// FileProblem included, prints only its message and exits with 3.
int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
    const std::string text = helpText();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  try {
    return run(arguments);
  } catch (const kalvex::UsageError& error) {
    std::fprintf(stderr, "kalvex-calc: %s\n(kalvex-calc --help lists the worksheets and options)\n",
                 error.what());
    return kUsage;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kalvex-calc: %s\n", error.what());
    return kFileProblem;
  }
}
