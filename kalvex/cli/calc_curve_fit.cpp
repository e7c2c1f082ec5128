// kalvex-calc curve-fit: the least-squares polynomial through points given as the worksheet's
// "x,y" lines (on the command line or in a file), or from a stored page, with the points and the
// curve as CSV for --series.
#include <charconv>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "cli/calc_worksheets.h"
#include "worksheets/curve_fit.h"

namespace kalvex {
namespace {

int compute(const CurveFitRequest& request, CalcOutput& out) {
  const CurveFitResult result = calculateCurveFit(request);
  const int status = addResults(out, "curve_fit", curveFitTexts(result), result.stop);
  if (result.badLine >= 0) out.add("curve_fit.line", std::to_string(result.badLine + 1));
  if (!result.stop.stopped()) out.setSeries(curveFitSeriesCsv(result));
  return status;
}

int orderValue(const std::string& value) {
  int order = 0;
  const auto parsed = std::from_chars(value.data(), value.data() + value.size(), order);
  if (parsed.ec != std::errc() || parsed.ptr != value.data() + value.size() || order < 1 ||
      order > kCurveFitMaxOrder) {
    throw UsageError("--order takes a whole number from 1 to " + std::to_string(kCurveFitMaxOrder) +
                     ", not " + value);
  }
  return order;
}

// The lines of a point file ("-" is standard input); a carriage return before a line end is
// dropped, so files written on Windows read the same.  A file that cannot be read is a file
// problem (exit status 3), not a wrong command line.
std::vector<std::string> fileLines(const std::string& name) {
  std::ifstream file;
  if (name != "-") {
    file.open(name, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read the point file " + name);
  }
  std::istream& in = name == "-" ? std::cin : file;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

int curveFitFromOptions(const std::vector<std::string>& options, CalcOutput& out) {
  CurveFitRequest request;
  std::vector<std::string> points;
  bool pointsGiven = false;
  for (const auto& [name, value] : parseOptions(options, {"order", "point", "points-file"})) {
    if (name == "order") {
      request.order = orderValue(value);
    } else if (name == "point") {
      points.push_back(value);
      pointsGiven = true;
    } else {
      for (std::string& line : fileLines(value)) points.push_back(std::move(line));
      pointsGiven = true;
    }
  }
  if (pointsGiven) request.lines = std::move(points);
  return compute(request, out);
}

int curveFitFromPage(const PageContent& content, CalcOutput& out) {
  return compute(curveFitRequestFromPage(content), out);
}

}  // namespace kalvex
