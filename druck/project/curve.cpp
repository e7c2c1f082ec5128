// The pressure-drop curve of the calculation table.
#include "project/curve.h"

#include "engine/calculation.h"
#include "engine/catalogue.h"
#include "engine/number_text.h"
#include "engine/units.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace druck {
namespace {

// The text before and after the last "/" ("" after it when there is none).
std::pair<std::string, std::string> splitAtLastSlash(const std::string& text) {
  const std::size_t slash = text.rfind('/');
  if (slash == std::string::npos) return {text, {}};
  return {text.substr(0, slash), text.substr(slash + 1)};
}

// The number after ": " of a dimension line and the unit between " in " and ":".
struct DimensionLine {
  double value = 0;
  std::string unit;
};
// Without ": " both value and unit stay empty or 0; without " in " the number is still read and
// the unit stays empty.
DimensionLine dimensionLine(const std::string& line) {
  DimensionLine out;
  const std::size_t colon = line.rfind(": ");
  if (colon == std::string::npos) return out;
  out.value = ReadNumber(std::string_view(line).substr(colon + 2)).value;
  const std::size_t in = line.rfind(" in ", colon);
  if (in != std::string::npos) out.unit = line.substr(in + 4, colon - in - 4);
  return out;
}

// A dimension in the unit its row names, in internal units: inches, square yards and feet are
// converted back (only the first line can hold an area).
double toInternal(const DimensionLine& line, bool firstLine) {
  // Any other unit text, metric ones included, passes the number through unchanged.
  if (line.unit == "in.") return DimensionToInternal(UnitPair::Mm, 1, line.value);
  if (line.unit == "ft.") return DimensionToInternal(UnitPair::M, 1, line.value);
  if (firstLine && line.unit == "sq.yd.") return DimensionToInternal(UnitPair::M2, 1, line.value);
  return line.value;
}

double cellNumber(const CalcTable& table, int column, int row) {
  return ReadNumber(table.text(column, row)).value;
}

std::string laminarCurveMessage(std::string_view element) {
  return "Calculating of the element \"" + std::string(element) +
         ":\" is not possible in the specified range of rate of flow, because the flow is "
         "laminar.\nPlease enlarge the rate of flow or reduce the diameter!";
}

Message error(std::string text) { return {std::move(text), MessageIcon::Error, Field::None}; }
Message information(std::string text) {
  return {std::move(text), MessageIcon::Information, Field::None};
}

// A number of the curve's copy: 3 decimals, the 11-character exponent form where asked.
std::string copyNumber(double x, bool exponent) {
  return exponent ? FormatExponent(x) : FormatNumber(x, 3, false);
}

}  // namespace

// Checks run in a fixed order (from, to, points, the range of from, to above from, the point
// count); the first failure pushes one message, moves the focus to that field and ends the
// reading.
std::optional<CurveRange> ReadCurveRange(const CurveDialogTexts& texts, Messages& messages,
                                         CurveField* focus) {
  const auto fail = [&](Message message, CurveField field) -> std::optional<CurveRange> {
    messages.push_back(std::move(message));
    if (focus != nullptr) *focus = field;
    return std::nullopt;
  };
  const NumberRead from = ReadNumber(texts.from);
  if (!from.ok) return fail(InputErrorMessage(kCurveFromLabel, Field::None), CurveField::From);
  const NumberRead to = ReadNumber(texts.to);
  if (!to.ok) return fail(InputErrorMessage(kCurveToLabel, Field::None), CurveField::To);
  const NumberRead points = ReadNumber(texts.points);
  if (!points.ok) {
    return fail(InputErrorMessage(kCurvePointsLabel, Field::None), CurveField::Points);
  }
  Messages range;
  // CheckRange writes into a local list so that only its first message reaches the caller.
  if (!CheckRange(from.value, kCurveFromLabel, Field::None, false, 0, true, range)) {
    return fail(range.front(), CurveField::From);
  }
  // Written as a negated comparison so that a NaN "to" fails as well.
  if (!(to.value > from.value)) {
    return fail(error("The rate of flow \"to\" must be bigger than the rate of flow \"from\"!"),
                CurveField::To);
  }
  // std::round rounds halves away from zero: 10.5 points become 11 before the range check.
  const double rounded = std::round(points.value);
  if (!(rounded >= kMinCurvePoints && rounded <= kMaxCurvePoints)) {
    return fail(error("The quantity of calculating points must be in the following range:\n"
                      "Maximal value: " +
                      std::to_string(kMaxCurvePoints) +
                      "\nMinimal value: " + std::to_string(kMinCurvePoints)),
                CurveField::Points);
  }
  const int units = static_cast<int>(UnitLabels(Quantity::VolumeFlow).size());
  // An out-of-range flow unit index is clamped to the nearest end of the unit list.
  return CurveRange{from.value, to.value, std::clamp(texts.flowUnit, 0, units - 1),
                    static_cast<int>(rounded)};
}

std::optional<Message> CurveUnavailable(const CalcTable& table, const MediumPanel& medium) {
  // The gas check comes first, so a gas medium gets this information even when the table is empty.
  if (medium.isGas) return information("This function is available for liquids only!");
  if (table.isEmpty()) {
    return error("In the table are no values. So i can not calculate the diagram!\nLook Help!!");
  }
  return std::nullopt;
}

CurveOutcome ComputeCurve(const CalcTable& table, const MediumPanel& medium,
                          const CurveRange& range) {
  CurveOutcome outcome;
  CurveData& data = outcome.data;
  data.metric = table.output().metricUnits;
  const std::string_view unit =
      UnitLabels(Quantity::VolumeFlow)[static_cast<std::size_t>(range.flowUnit)];
  data.flowUnit = std::string(unit);

  MediumValues values;
  // The medium panel is read and checked once for all columns; on failure only its messages are
  // returned and the status stays as the outcome started.
  if (!ReadMediumInputs(medium, ElementKind{1, 1}, {}, values, outcome.messages)) return outcome;
  bool mediumOk = CheckRange(values.densityKgM3, kDensityLabel, Field::Density, false, 0, false,
                             outcome.messages);
  mediumOk = CheckRange(values.viscosityMicroPaS, "Abs.viscos.in 10^-6 kg/ms:", Field::Viscosity,
                        false, 0, false, outcome.messages) &&
             mediumOk;
  if (!mediumOk) return outcome;

  // At least kMinCurvePoints points, which also keeps the division by n - 1 below defined.
  const int n = std::max(range.points, kMinCurvePoints);
  // All calculations run in m³/h and only the stored flow is divided back into the chosen unit;
  // e.g. from 0 to 10 with 11 points gives steps of 1 and flows 0, 1, …, 10.
  const double factor = ToInternal(Quantity::VolumeFlow, unit, 1);  // to m³/h
  const double fromM3h = range.from * factor;
  const double stepM3h = (range.to - range.from) * factor / (n - 1);
  data.points.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    // Each flow from the start, so that the last point is "to" itself.
    data.points[static_cast<std::size_t>(i)].flow = (fromM3h + i * stepM3h) / factor;
  }

  // Starts at infinity so the first finite Re replaces it; if none is found it stays infinite and
  // is reported as 0.
  double reMin = std::numeric_limits<double>::infinity();
  double reMax = 0;
  const bool us = !data.metric;
  // Columns 1 to count − 2 are the calculations; an unknown element only skips its own column, and
  // the others still add to the curve.
  for (int c = 1; c + 1 < table.columnCount(); ++c) {
    const auto [name, quantity] = splitAtLastSlash(table.text(c, TableRow::Element));
    const std::optional<ElementKind> kind = FindElementByName(name);
    if (!kind) {
      outcome.messages.push_back(
          error("The element of column " + std::to_string(c) + ", \"" + name +
                "\", is not known to this program.\nThe column is left out of the curve."));
      continue;
    }
    CalcRequest request;
    request.mediumName = values.name;
    request.isGas = values.isGas;
    request.densityKgM3 = values.densityKgM3;
    request.viscosityMicroPaS = values.viscosityMicroPaS;
    request.pressureBar = values.pressureBar;
    request.temperatureInK = values.temperatureInK;
    request.temperatureOutK = values.temperatureOutK;
    request.element = *kind;
    request.quantity = ReadNumber(quantity).value;
    // V1 to V3 are converted from the unit their line names; V4 is taken as its number alone.
    for (int i = 0; i < 4; ++i) {
      const DimensionLine line = dimensionLine(table.text(c, TableRow::V1 + i));
      request.v[static_cast<std::size_t>(i)] = i < 3 ? toInternal(line, i == 0) : line.value;
    }
    // Elements whose ζ comes from their option keep the ζ the column was calculated with.
    request.keptZeta = cellNumber(table, c, TableRow::Zeta);
    const double roughness = cellNumber(table, c, TableRow::Roughness);
    // A US table shows roughness in inches; 25.4 turns it into mm.
    request.roughnessMm = us ? roughness * 25.4 : roughness;
    // Main flow / branch flow from continuity: w1 · D1² / (w2 · D2²).
    double branchRatio = 1;
    if (HasBranch(*kind)) {
      const double w1 = cellNumber(table, c, TableRow::W1);
      double w2 = cellNumber(table, c, TableRow::W2);
      // A zero w2 becomes w1 / 1000, so equal diameters then give a ratio of 1000 and a branch
      // flow of q / 1000 instead of a division by zero.
      if (w2 == 0) w2 = w1 / 1000;
      branchRatio = w1 * (request.v[0] * request.v[0]) / (request.v[1] * request.v[1]) / w2;
    }
    const bool withVelocity = HasVelocity(*kind);
    // For every element except this one, a zero flow is skipped and that point gets nothing added
    // for this column.
    const bool alwaysComputed = *kind == ElementKind{10, 1};

    // Built once per column, so every point of the column uses the roughness stored in it.
    FixedRoughness fixed(request.roughnessMm);
    for (int i = 0; i < n; ++i) {
      const double q = fromM3h + i * stepM3h;
      if (q == 0 && !alwaysComputed) continue;
      request.flowM3h = q;
      request.branchFlowM3h = q / branchRatio;
      const CalcOutcome point = Calculate(request, fixed, CalcMode{.quiet = true});
      // The Reynolds range is collected before the status checks, and only from elements with a
      // velocity, a non-zero flow and a finite Re1.
      if (withVelocity && q != 0 && std::isfinite(point.result.re1)) {
        reMin = std::min(reMin, point.result.re1);
        reMax = std::max(reMax, point.result.re1);
      }
      // A gas limit, an overflow or a point that would not be added to the table ends the whole
      // curve with one error; the status stays as the outcome started.
      if (point.gasLimit) {
        outcome.messages.push_back(error(std::string(kGasLimitMessage)));
        return outcome;
      }
      if (point.status == CalcStatus::Overflow) {
        outcome.messages.push_back(error(std::string(kArithmeticFailureMessage)));
        return outcome;
      }
      if (!point.addToTable()) {
        outcome.messages.push_back(error(laminarCurveMessage(name)));
        return outcome;
      }
      // Each point's dp is the sum over all columns, in psi for a US table and in bar otherwise.
      const double dp =
          us ? ToUS(UsQuantity::PressureDropPsi, point.result.dpBar) : point.result.dpBar;
      data.points[static_cast<std::size_t>(i)].dp += dp;
    }
  }

  data.reMin = std::isfinite(reMin) ? reMin : 0;
  data.reMax = reMax;
  const auto [low, high] =
      std::minmax_element(data.points.begin(), data.points.end(),
                          [](const CurvePoint& a, const CurvePoint& b) { return a.dp < b.dp; });
  data.dpMin = low->dp;
  data.dpMax = high->dp;
  // 1e-7 bar is the 0.0001 mbar of the message; a US table applies the same threshold to its psi
  // values.
  if (data.dpMax < 1e-7) {
    outcome.status = CurveStatus::TooSmall;
    outcome.messages.push_back(information(
        std::string("In the specified range of rate of flow is the pressure drop < 0.0001 ") +
        (us ? "psi" : "mbar") + " or negative. So the diagramm will not calculate."));
    return outcome;
  }
  // Only a range that straddles kLaminarLimit gets this note; the curve is still drawn.
  if (data.reMin < kLaminarLimit && data.reMax > kLaminarLimit) {
    outcome.messages.push_back(information(
        "In the specified range of rate of flow the flow changes from laminar to turbulent. "
        "Errors of calcualtion are possible within this area."));
  }
  outcome.status = CurveStatus::Drawn;
  return outcome;
}

DiagramUnits ChooseDiagramUnits(const CurveData& data) {
  // A US curve is always in psi; a metric one uses bar when either extreme reaches 1 bar,
  // otherwise mbar with factor 1000, e.g. a dpMax of 0.05 bar is shown as 50 mbar.
  if (!data.metric) return {"psi", 1};
  if (data.dpMax >= 1 || data.dpMin >= 1) return {"bar", 1};
  return {"mbar", 1000};
}

DiagramHeader MakeDiagramHeader(const MediumPanel& medium) {
  DiagramHeader header;
  header.medium = medium.name;
  header.density =
      "Density in " + std::string(DensityUnitLabel(medium)) + ": " + medium.densityText;
  // Label 1 is used only for viscosity kind 1; every other kind uses label 0.
  header.viscosity = std::string(ViscosityKindLabels()[medium.viscosityKind == 1 ? 1 : 0]) +
                     " in " + std::string(ViscosityUnitLabel(medium)) + ": " + medium.viscosityText;
  header.condition = medium.isGas ? "gas" : "liquid";
  return header;
}

std::string PressureAxisTitle(const DiagramUnits& units) {
  return "Pressure drop (" + units.pressure + ")";
}

std::string FlowAxisTitle(const CurveData& data) { return "Rate of flow (" + data.flowUnit + ")"; }

std::string CurveClipboardText(const CurveData& data, const DiagramUnits& units) {
  std::string text =
      "Rate of flow in " + data.flowUnit + "\tPressure drop in " + units.pressure + "\r\n";
  for (const CurvePoint& point : data.points) {
    const double y = point.dp * units.factor;
    // A flow above 9999 and a pressure drop above 9999 or below 0.01, which includes 0 and
    // negative values, are written in the exponent form.
    text += copyNumber(point.flow, point.flow > 9999) + "\t" + copyNumber(y, y > 9999 || y < 0.01) +
            "\r\n";
  }
  return text;
}

// Unlike the clipboard copy, the CSV uses commas, bare LF line ends and the shortest number text
// instead of 3 fixed decimals.
std::string CurveCsv(const CurveData& data, const DiagramUnits& units) {
  std::string text =
      "Rate of flow in " + data.flowUnit + ",Pressure drop in " + units.pressure + "\n";
  for (const CurvePoint& point : data.points) {
    text += ShortestText(point.flow) + "," + ShortestText(point.dp * units.factor) + "\n";
  }
  return text;
}

}  // namespace druck
