// kalvex-calc inductor: the inductor worksheet from options named after its fields, or from a
// stored page (both tabs, as the window recalculates them when it loads the page).
#include <algorithm>

#include "cli/calc_worksheets.h"
#include "worksheets/inductor.h"

namespace kalvex {
namespace {

// The status becomes the larger of its current value and this tab's, so when both tabs are added
// the larger of the two is returned.
void addDesign(CalcOutput& out, const InductorRequest& request, int& status) {
  const InductorDesignResult result = calculateInductorDesign(request);
  status = std::max(status, addResults(out, "design", inductorDesignTexts(result), result.stop));
  out.add("design.length_unit", request.units == LengthUnit::Millimetres ? "mm" : "inches");
  // The wire field line appears only when the design result gives one.
  if (result.wireFieldText) out.add("design.wire_field", *result.wireFieldText);
}

// Like addDesign, but without a length-unit line.
void addAnalyse(CalcOutput& out, const InductorRequest& request, int& status) {
  const InductorAnalyseResult result = calculateInductorAnalyse(request);
  status = std::max(status, addResults(out, "analyse", inductorAnalyseTexts(result), result.stop));
  if (result.wireFieldText) out.add("analyse.wire_field", *result.wireFieldText);
}

}  // namespace

int inductorFromOptions(const std::vector<std::string>& options, CalcOutput& out) {
  const auto parsed = parseOptions(options, {"tab", "wire-sizes", "units", "input", "inductance",
                                             "form-diam", "wire", "length", "turns", "q-freq"});
  InductorRequest request;
  // First pass finds the tab alone, so the field mapping below holds whatever the option order.
  for (const auto& [name, value] : parsed) {
    if (name == "tab") request.tab = choiceIndex(name, value, {"design", "analyse"});
  }
  const bool design = request.tab == 0;
  // The tab's own fields; a field of the other tab is a mistake worth saying.
  const auto field = [&](const std::string& name) -> std::string* {
    if (name == "inductance") return design ? &request.inductance : nullptr;
    if (name == "turns") return design ? nullptr : &request.turnsA;
    if (name == "form-diam") return design ? &request.formDiamD : &request.formDiamA;
    if (name == "wire") return design ? &request.wireDiamD : &request.wireDiamA;
    if (name == "length") return design ? &request.lengthD : &request.lengthA;
    // Of the names listed to parseOptions, only q-freq gets here: tab, wire-sizes, units and input
    // are handled before field is called.
    return design ? &request.qFrequD : &request.qFrequA;
  };
  for (const auto& [name, value] : parsed) {
    if (name == "tab") continue;
    if (name == "wire-sizes") {
      request.wireSizes =
          static_cast<WireSystem>(choiceIndex(name, value, {"swg", "awg", "mm", "exact-mm"}));
    } else if (name == "units") {
      request.units = static_cast<LengthUnit>(choiceIndex(name, value, {"inches", "mm"}));
    } else if (name == "input") {
      // The length/wire choice exists on the design tab alone; index 1 ("wire") makes the wire the
      // input.
      if (!design) throw UsageError("--input belongs to the design tab");
      request.wireIsInput = choiceIndex(name, value, {"length", "wire"}) == 1;
    } else if (std::string* text = field(name)) {
      *text = value;
    } else {
      throw UsageError("--" + name + " is not a field of the " +
                       (design ? std::string("design") : std::string("analyse")) + " tab");
    }
  }
  int status = kCalcOk;
  out.add("tab", design ? "design" : "analyse");
  // From options, only the chosen tab is calculated and printed.
  if (design) {
    addDesign(out, request, status);
  } else {
    addAnalyse(out, request, status);
  }
  return status;
}

int inductorFromPage(const PageContent& content, CalcOutput& out) {
  const InductorRequest request = inductorRequestFromPage(content);
  int status = kCalcOk;
  // Tab 1 prints "analyse"; any other value prints "design".
  out.add("tab", request.tab == 1 ? "analyse" : "design");
  // Both tabs are added whatever the stored tab is, and the returned status is the larger of the
  // two.
  addDesign(out, request, status);
  addAnalyse(out, request, status);
  return status;
}

}  // namespace kalvex
