// The worksheets kalvex-calc computes: per worksheet its subcommand, the class name of its pages,
// the help of its options, and how it computes from command-line options or from a stored page.
// Adding a worksheet to kalvex-calc is one entry in calcWorksheets() and one file with its two
// functions (see calc_inductor.cpp).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calc_output.h"
#include "project/page_data.h"
#include "worksheets/calc_result.h"

namespace kalvex {

// A command line kalvex-calc cannot take; the message says why.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Exit status of a computation: 0 results (warnings and blank fields included), 1 a field held no
// number or the calculation failed.
inline constexpr int kCalcOk = 0;
inline constexpr int kCalcStopped = 1;

struct CalcWorksheet {
  std::string_view name;       // the subcommand, "inductor"
  std::string_view className;  // the class name of its pages, "TInductorForm"
  std::string_view help;       // its options, one per line, for --help
  // Computes from the options after the subcommand; throws UsageError.  Returns the exit status.
  int (*fromOptions)(const std::vector<std::string>& options, CalcOutput& out);
  // Computes a stored page's inputs as the window does when it loads them.
  int (*fromPage)(const PageContent& content, CalcOutput& out);
  // Whether it draws charts, whose data --series prints (CalcOutput::setSeries).
  bool hasSeries = false;
};

const std::vector<CalcWorksheet>& calcWorksheets();

// Adds one tab's (or one calculation's) facts under `prefix`: "status" (ok, warning, blank,
// bad_number, error), for a stop "field" and "message", then every result text by its key.
// Returns the exit status it stands for.
int addResults(CalcOutput& out, std::string_view prefix, const std::vector<ResultText>& texts,
               const CalcStop& stop);

// Options of the form "--name value"; a name the worksheet does not know, or one without its
// value, is a UsageError.  `names` lists the accepted names without "--".
std::vector<std::pair<std::string, std::string>> parseOptions(
    const std::vector<std::string>& options, const std::vector<std::string_view>& names);

// The index of `value` in `choices`, else a UsageError naming the option and the choices.
int choiceIndex(std::string_view option, std::string_view value,
                const std::vector<std::string_view>& choices);

// The inductor worksheet.
int inductorFromOptions(const std::vector<std::string>& options, CalcOutput& out);
int inductorFromPage(const PageContent& content, CalcOutput& out);

// The active low-pass filter worksheet.
int lowPassFromOptions(const std::vector<std::string>& options, CalcOutput& out);
int lowPassFromPage(const PageContent& content, CalcOutput& out);

// The rectifier worksheet.
int rectifierFromOptions(const std::vector<std::string>& options, CalcOutput& out);
int rectifierFromPage(const PageContent& content, CalcOutput& out);

// The matching-networks worksheet.
int matchFromOptions(const std::vector<std::string>& options, CalcOutput& out);
int matchFromPage(const PageContent& content, CalcOutput& out);

// The bipolar bias worksheet.
int biasFromOptions(const std::vector<std::string>& options, CalcOutput& out);
int biasFromPage(const PageContent& content, CalcOutput& out);

// The attenuator worksheet.
int attenuatorFromOptions(const std::vector<std::string>& options, CalcOutput& out);
int attenuatorFromPage(const PageContent& content, CalcOutput& out);

// The CMOS gate oscillator worksheet.
int gateOscFromOptions(const std::vector<std::string>& options, CalcOutput& out);
int gateOscFromPage(const PageContent& content, CalcOutput& out);

// The known-and-calculated worksheets: LCR, series-parallel, path loss, noise and power.
int lcrFromOptions(const std::vector<std::string>& options, CalcOutput& out);
int lcrFromPage(const PageContent& content, CalcOutput& out);
int seriesParallelFromOptions(const std::vector<std::string>& options, CalcOutput& out);
int seriesParallelFromPage(const PageContent& content, CalcOutput& out);
int pathLossFromOptions(const std::vector<std::string>& options, CalcOutput& out);
int pathLossFromPage(const PageContent& content, CalcOutput& out);
int noisePowerFromOptions(const std::vector<std::string>& options, CalcOutput& out);
int noisePowerFromPage(const PageContent& content, CalcOutput& out);

// The resistor combinations worksheet.
int combinationsFromOptions(const std::vector<std::string>& options, CalcOutput& out);
int combinationsFromPage(const PageContent& content, CalcOutput& out);

// The curve-fit worksheet.
int curveFitFromOptions(const std::vector<std::string>& options, CalcOutput& out);
int curveFitFromPage(const PageContent& content, CalcOutput& out);

}  // namespace kalvex
