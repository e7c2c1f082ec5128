// kalvex-calc gate-osc: the CMOS gate oscillator worksheet from options named after its fields,
// or from a stored page.  The capacitance is a field of manual mode only.
#include "cli/calc_worksheets.h"
#include "worksheets/gate_osc.h"

namespace kalvex {
namespace {

int compute(const GateOscRequest& request, CalcOutput& out) {
  out.add("capacitor", request.capacitor == GateCapacitor::Auto ? "auto" : "manual");
  out.add("family", request.family == GateFamily::Cmos4000 ? "4000" : "hc");
  const GateOscResult result = calculateGateOsc(request);
  return addResults(out, "gate_osc", gateOscTexts(result), result.stop);
}

}  // namespace

int gateOscFromOptions(const std::vector<std::string>& options, CalcOutput& out) {
  const auto parsed = parseOptions(options, {"frequency", "capacitor", "capacitance", "family"});
  GateOscRequest request;
  bool capacitanceGiven = false;
  for (const auto& [name, value] : parsed) {
    if (name == "frequency") {
      request.frequency = value;
    } else if (name == "capacitor") {
      request.capacitor = static_cast<GateCapacitor>(choiceIndex(name, value, {"auto", "manual"}));
    } else if (name == "capacitance") {
      request.capacitance = value;
      capacitanceGiven = true;
    } else {
      request.family = static_cast<GateFamily>(choiceIndex(name, value, {"4000", "hc"}));
    }
  }
  if (capacitanceGiven && request.capacitor == GateCapacitor::Auto) {
    throw UsageError("--capacitance is read with --capacitor manual only");
  }
  return compute(request, out);
}

int gateOscFromPage(const PageContent& content, CalcOutput& out) {
  return compute(gateOscRequestFromPage(content), out);
}

}  // namespace kalvex
