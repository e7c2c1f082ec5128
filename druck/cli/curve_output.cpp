// The report and the CSV of "druck-calc --curve".
#include "cli/curve_output.h"

#include "engine/number_text.h"

namespace druck {

// The checks go from the earliest failure to the latest: an unreadable range, then a refused table
// or medium, then the curve's status. project and columns are added before any of them, and only a
// drawn curve gets units and points.
CommandReport CurveReport(const std::string& file, int columns, const CurveRun& run) {
  CommandReport report;
  report.messages = run.messages;
  report.add("project", file);
  report.add("columns", std::to_string(columns));
  if (!run.range) {
    report.fail(kCurveInputError, "input-error", "from, to or the number of points cannot be used");
    return report;
  }
  if (!run.curve) {
    report.fail(kCurveNotComputed, "not-computed", "the table or the medium allows no curve");
    return report;
  }
  const CurveOutcome& curve = *run.curve;
  switch (curve.status) {
    case CurveStatus::Abandoned:
      // An abandoned curve without any points is reported as an unusable medium (exit 1); with
      // points, an element failed inside the range (exit 3).
      if (curve.data.points.empty()) {
        report.fail(kCurveInputError, "input-error", "the medium cannot be used");
      } else {
        report.fail(kCurveNotComputed, "not-computed",
                    "an element cannot be calculated in this range of flow");
      }
      return report;
    case CurveStatus::TooSmall:
      report.fail(kCurveTooSmall, "too-small",
                  "the pressure drop is below 0.0001 mbar or negative in this range");
      return report;
    case CurveStatus::Drawn:
      break;
  }
  const CurveData& data = curve.data;
  // The chosen units give the pressure label and a factor that scales each dp, dp_min and dp_max;
  // the flows and the re values are printed unscaled.
  const DiagramUnits units = ChooseDiagramUnits(data);
  report.add("output", data.metric ? "metric" : "us");
  report.add("flow_unit", data.flowUnit);
  report.add("pressure_unit", units.pressure);
  report.add("points", std::to_string(data.points.size()));
  report.add("re_min", ShortestText(data.reMin));
  report.add("re_max", ShortestText(data.reMax));
  report.add("dp_min", ShortestText(data.dpMin * units.factor));
  report.add("dp_max", ShortestText(data.dpMax * units.factor));
  for (std::size_t i = 0; i < data.points.size(); ++i) {
    // Points are numbered from 1: the third point gives point.3.flow and point.3.dp.
    const std::string key = "point." + std::to_string(i + 1);
    report.add(key + ".flow", ShortestText(data.points[i].flow));
    report.add(key + ".dp", ShortestText(data.points[i].dp * units.factor));
  }
  return report;
}

std::string CurveRunCsv(const CurveRun& run) {
  // Anything but a drawn curve yields an empty text; RunCurveOnTable already returns on any
  // non-zero exit before asking for the CSV.
  if (!run.curve || run.curve->status != CurveStatus::Drawn) return {};
  return CurveCsv(run.curve->data, ChooseDiagramUnits(run.curve->data));
}

}  // namespace druck
