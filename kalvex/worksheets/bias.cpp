// The bipolar transistor bias worksheet.
#include "worksheets/bias.h"

#include <cmath>

#include "numeric/ee_series.h"
#include "numeric/formats.h"

namespace kalvex {
namespace {

// The fields in the order the window reads them (and shows them, top to bottom).
constexpr BiasField kReadOrder[] = {BiasField::Vcc, BiasField::Vbb, BiasField::Rb1, BiasField::Rb2,
                                    BiasField::Rc,  BiasField::Re,  BiasField::Vbe, BiasField::Hfe};

// The circuits with Rb2 from the base to ground: 0, 2, 4 and 6.
bool isDivider(BiasCircuit circuit) {
  return circuit == BiasCircuit::Standard || circuit == BiasCircuit::CBDiv ||
         circuit == BiasCircuit::CBEDiv || circuit == BiasCircuit::VbbDiv;
}

bool isResistor(BiasField field) {
  return field == BiasField::Rb1 || field == BiasField::Rb2 || field == BiasField::Rc ||
         field == BiasField::Re;
}

// The Rb1 case, and any value outside the enum, falls out of the switch to "Rb1"; valueOf,
// biasFieldName and BiasRequest::text follow the same shape.
const char* fieldCaption(BiasField field) {
  switch (field) {
    case BiasField::Rc:
      return "Rc";
    case BiasField::Rb2:
      return "Rb2";
    case BiasField::Re:
      return "Re";
    case BiasField::Vbe:
      return "Vbe";
    case BiasField::Vbb:
      return "Vbb";
    case BiasField::Vcc:
      return "Vcc";
    case BiasField::Hfe:
      return "HFE";
    case BiasField::Rb1:
      break;
  }
  return "Rb1";
}

// Returns a writable reference so calculateBias can store each parsed field in its own member.
double& valueOf(BiasValues& values, BiasField field) {
  switch (field) {
    case BiasField::Rc:
      return values.rc;
    case BiasField::Rb2:
      return values.rb2;
    case BiasField::Re:
      return values.re;
    case BiasField::Vbe:
      return values.vbe;
    case BiasField::Vbb:
      return values.vbb;
    case BiasField::Vcc:
      return values.vcc;
    case BiasField::Hfe:
      return values.hfe;
    case BiasField::Rb1:
      break;
  }
  return values.rb1;
}

}  // namespace

// Indexed by the BiasCircuit value. The trailing spaces in some captions are kept here and trimmed
// by biasReport.
const std::vector<std::string>& biasCircuitCaptions() {
  static const std::vector<std::string> kCaptions = {"Standard",  "C-B ", "C-B-Div ", "C-B-E",
                                                     "C-B-E Div", "Vbb",  "Vbb Div"};
  return kCaptions;
}

// Re is hidden only in C-B and C-B-Div, Vbb shows only in the two Vbb circuits, and Rb2 only in
// the divider circuits.
bool biasFieldVisible(BiasCircuit circuit, BiasField field) {
  switch (field) {
    case BiasField::Vbb:
      return circuit == BiasCircuit::Vbb || circuit == BiasCircuit::VbbDiv;
    case BiasField::Rb2:
      return isDivider(circuit);
    case BiasField::Re:
      return circuit != BiasCircuit::CB && circuit != BiasCircuit::CBDiv;
    default:
      return true;
  }
}

const char* biasFieldName(BiasField field) {
  switch (field) {
    case BiasField::Rc:
      return "RcTEdit";
    case BiasField::Rb2:
      return "Rb2TEdit";
    case BiasField::Re:
      return "ReTEdit";
    case BiasField::Vbe:
      return "VbeTEdit";
    case BiasField::Vbb:
      return "VbbTEdit";
    case BiasField::Vcc:
      return "VccTEdit";
    case BiasField::Hfe:
      return "HFETEdit";
    case BiasField::Rb1:
      break;
  }
  return "Rb1TEdit";
}

std::string& BiasRequest::text(BiasField field) {
  // Reuses the const overload; casting the constness away is valid because *this is not const
  // here.
  return const_cast<std::string&>(static_cast<const BiasRequest&>(*this).text(field));
}

const std::string& BiasRequest::text(BiasField field) const {
  switch (field) {
    case BiasField::Rc:
      return rc;
    case BiasField::Rb2:
      return rb2;
    case BiasField::Re:
      return re;
    case BiasField::Vbe:
      return vbe;
    case BiasField::Vbb:
      return vbb;
    case BiasField::Vcc:
      return vcc;
    case BiasField::Hfe:
      return hfe;
    case BiasField::Rb1:
      break;
  }
  return rb1;
}

BiasPoint solveBias(BiasCircuit circuit, const BiasValues& v) {
  const double beta = v.hfe;
  BiasPoint point;
  switch (circuit) {
    case BiasCircuit::Standard:
    case BiasCircuit::Vbb:
    case BiasCircuit::VbbDiv: {
      // The base is driven from a Thevenin source; around the base-emitter loop
      // Vth = Rth Ib + Vbe + Re (HFE + 1) Ib.
      const double supply = circuit == BiasCircuit::Standard ? v.vcc : v.vbb;
      double vth = supply, rth = v.rb1;
      // Vbb has no Rb2, so the source is Vbb itself behind Rb1.
      if (circuit != BiasCircuit::Vbb) {
        vth = supply * v.rb2 / (v.rb1 + v.rb2);
        rth = v.rb1 * v.rb2 / (v.rb1 + v.rb2);
      }
      // Substituting Ib = Ic / HFE into the loop equation gives this. With the defaults (Vcc 10,
      // Rb1 8200, Rb2 4700, Rc 1000, Re 470, Vbe 0.7, HFE 100): Vth ≈ 3.643 V, Rth ≈ 2988 ohm, Ic
      // ≈ 2.943 / 504.6 ≈ 5.83 mA, Vc ≈ 4.17 V.
      point.ic = (vth - v.vbe) / (rth / beta + v.re + v.re / beta);
      point.vc = v.vcc - point.ic * v.rc;
      // Re carries Ib + Ic = Ic (1 / HFE + 1); in the example Ve ≈ 2.77 V and Vb ≈ 3.47 V.
      point.ve = v.re * point.ic * (1.0 / beta + 1.0);
      break;
    }
    default: {
      // Collector feedback: Rb1 carries If = (Vc - Vb) / Rb1 from the collector to the base, Rc
      // carries Ic + If, and at the base If = Ib + Vb / Rb2 (no Rb2: If = Ib).  Eliminating Vc
      // and If leaves  a Vb + (Rb1 + Rc (HFE + 1)) Ib = Vcc  with  a = 1 + (Rb1 + Rc) / Rb2
      // and  Vb = Vbe + Re (HFE + 1) Ib.
      const bool divider = isDivider(circuit);
      const bool withRe = circuit == BiasCircuit::CBE || circuit == BiasCircuit::CBEDiv;
      // Re is forced to 0 in C-B and C-B-Div, so any value left in the struct for those circuits
      // is ignored.
      const double re = withRe ? v.re : 0.0;
      const double a = divider ? 1.0 + (v.rb1 + v.rc) / v.rb2 : 1.0;
      // Solves the equation above for Ib. For C-B with the defaults: a = 1, Ib = 9.3 / (8200 +
      // 101000) ≈ 85.2 µA and Ic ≈ 8.52 mA.
      const double ib = (v.vcc - a * v.vbe) / (a * re * (beta + 1.0) + v.rb1 + v.rc * (beta + 1.0));
      point.ic = beta * ib;
      // The base seen from the collector: a divider of ratio k and Thevenin resistance Rth.
      const double k = divider ? v.rb2 / (v.rb1 + v.rb2) : 1.0;
      const double rth = divider ? v.rb1 * v.rb2 / (v.rb1 + v.rb2) : v.rb1;
      // From Vb = k Vc − Rth Ib, so Vc = (Vb + Rth Ib) / k, with Vb written out as Vbe + Re Ie. In
      // the C-B example Vc ≈ 0.7 + 0.698 ≈ 1.40 V.
      point.vc = (re * point.ic + re * point.ic / beta + v.vbe + rth * point.ic / beta) / k;
      point.ve = re * point.ic * (1.0 / beta + 1.0);
      break;
    }
  }
  // In every circuit the base sits one Vbe above the emitter.
  point.vb = point.ve + v.vbe;
  return point;
}

BiasResult calculateBias(const BiasRequest& request) {
  BiasResult result;
  const auto circuit = static_cast<BiasCircuit>(request.circuit);
  BiasValues values;
  // Hidden fields are skipped and stay 0 in values. The first visible field in read order that is
  // no number stops the calculation, so a bad Vcc is reported before a bad Rb1.
  for (const BiasField field : kReadOrder) {
    if (!biasFieldVisible(circuit, field)) continue;
    const ParsedNumber number = parsePlainNumber(request.text(field));
    if (!number.ok) {
      result.stop = {CalcStop::Kind::BadNumber, biasFieldName(field), "number needed !"};
      return result;
    }
    valueOf(values, field) = number.value;
  }
  const auto fail = [&](BiasField field, std::string message) {
    result.stop = {CalcStop::Kind::Error, biasFieldName(field), std::move(message)};
    return result;
  };
  // The model divides by HFE; negative resistances and a grounded base (Rb2 = 0) are no bias
  // circuit and give infinite or meaningless points.
  if (!(values.hfe > 0.0)) return fail(BiasField::Hfe, "Need HFE > 0");
  for (const BiasField field : kReadOrder) {
    if (!isResistor(field) || !biasFieldVisible(circuit, field)) continue;
    const double ohms = valueOf(values, field);
    // Rb2 is tested first and must be strictly positive because the divider formulas divide by it;
    // the other resistors may be 0.
    if (field == BiasField::Rb2 && !(ohms > 0.0)) return fail(field, "Need Rb2 > 0");
    if (ohms < 0.0) return fail(field, std::string("Need ") + fieldCaption(field) + " >= 0");
  }
  const BiasPoint point = solveBias(circuit, values);
  // Nothing limiting the base current (no base resistance and no Re), or values beyond double
  // range.
  if (!std::isfinite(point.ic) || !std::isfinite(point.vc) || !std::isfinite(point.ve) ||
      !std::isfinite(point.vb)) {
    // The stop names no field because no single input is to blame. For example, C-B with Rb1 = 0
    // and Rc = 0 leaves a zero denominator for Ib.
    result.stop = {CalcStop::Kind::Error, {}, "No finite operating point for these values"};
    return result;
  }
  result.point = point;
  // Saturation (Vc not above Ve) is tested before cutoff. In either case only the Vc label gets a
  // text, and Ic, Ve and Vb stay empty while point still holds the numbers.
  if (!(point.vc > point.ve)) {
    result.saturated = true;
    result.vc = "Saturated !";
  } else if (point.ic > 0.0) {
    result.vc = formatEngineering(2, "V", point.vc);
    result.ic = "Ic = " + formatEngineering(2, "A", point.ic);
    result.ve = formatEngineering(2, "V", point.ve);
    result.vb = formatEngineering(2, "V", point.vb);
  } else {
    // Reached when Ic ≤ 0, as when the drive at the base is below Vbe.
    result.cutoff = true;
    result.vc = "Cutoff !";
  }
  return result;
}

// Empty texts mark labels that are not shown, and reportText skips them.
std::vector<ResultText> biasTexts(const BiasResult& result) {
  return {{"vc", "Collector Vc =", result.vc},
          {"ic", "Collector current", result.ic},
          {"ve", "Emitter Ve =", result.ve},
          {"vb", "Base Vb =", result.vb}};
}

// Resistors step through the preferred values of the series. Vcc and Vbb step by 1 V with the down
// step clamped at 0, so "0.5" goes to 0; Vbe and HFE come back unchanged.
std::string spinBiasText(BiasField field, std::string_view text, bool up, int series) {
  const ParsedNumber parsed = parsePlainNumber(text);
  if (!parsed.ok) return std::string(text);
  const double number = parsed.value;
  if (isResistor(field)) {
    if (!(number > 0.0)) return std::string(text);
    return formatGeneral(up ? nextPreferredAbove(series, number)
                            : nextPreferredBelow(series, number));
  }
  if (field == BiasField::Vcc || field == BiasField::Vbb) {
    if (up) return formatGeneral(number + 1.0);
    return formatGeneral(number - 1.0 < 0.0 ? 0.0 : number - 1.0);
  }
  return std::string(text);
}

WorksheetReport biasReport(const BiasRequest& request, const BiasResult& result) {
  const auto circuit = static_cast<BiasCircuit>(request.circuit);
  WorksheetReport report{"Bipolar Transistor Bias", {}};
  ReportSection inputs{"Inputs", {}};
  const auto& captions = biasCircuitCaptions();
  // Circuit and series are range-checked before indexing, so a stored value outside the range just
  // drops that line; series 0, 1 and 2 name E6, E12 and E24.
  if (request.circuit >= 0 && request.circuit < kBiasCircuitCount) {
    inputs.lines.push_back(
        {"", "Bias Circuit", trimSpaces(captions[static_cast<std::size_t>(request.circuit)])});
  }
  static const char* const kSeries[] = {"E6", "E12", "E24"};
  if (request.series >= 0 && request.series <= 2) {
    inputs.lines.push_back({"", "Resistor Values", kSeries[request.series]});
  }
  // Only the fields shown for the circuit are listed, in read order.
  for (const BiasField field : kReadOrder) {
    if (biasFieldVisible(circuit, field)) {
      inputs.lines.push_back({"", fieldCaption(field), request.text(field)});
    }
  }
  ReportSection results{"Operating point", {}};
  for (const ResultText& line : biasTexts(result)) results.lines.push_back(line);
  // The message line comes last and drops out of the text when there is no stop, because
  // stopMessage then gives empty text.
  results.lines.push_back({"", "Message:", std::string(stopMessage(result.stop))});
  report.sections = {std::move(inputs), std::move(results)};
  return report;
}

// The two option groups are stored as integers under their control names.
PageContent biasPageContent(const BiasRequest& request) {
  PageContent content;
  content.values = {{"RcTEdit", request.rc},          {"Rb2TEdit", request.rb2},
                    {"ReTEdit", request.re},          {"VbeTEdit", request.vbe},
                    {"VbbTEdit", request.vbb},        {"VccTEdit", request.vcc},
                    {"HFETEdit", request.hfe},        {"Rb1TEdit", request.rb1},
                    {"RadioGroup1", request.circuit}, {"ResistorTRadioGroup", request.series}};
  return content;
}

BiasRequest biasRequestFromPage(const PageContent& content) {
  BiasRequest request;
  request.rc = content.text("RcTEdit");
  request.rb2 = content.text("Rb2TEdit");
  request.re = content.text("ReTEdit");
  request.vbe = content.text("VbeTEdit");
  request.vbb = content.text("VbbTEdit");
  request.vcc = content.text("VccTEdit");
  request.hfe = content.text("HFETEdit");
  request.rb1 = content.text("Rb1TEdit");
  // A negative reading keeps the request's default, circuit 0 or series 1.
  if (const int circuit = content.integer("RadioGroup1"); circuit >= 0) request.circuit = circuit;
  if (const int series = content.integer("ResistorTRadioGroup"); series >= 0) {
    request.series = series;
  }
  return request;
}

}  // namespace kalvex
