// kalvex-calc attenuator: the attenuator worksheet from options named after its fields, or from a
// stored page.
#include "cli/calc_worksheets.h"
#include "worksheets/attenuator.h"

namespace kalvex {
namespace {

int compute(const AttenuatorRequest& request, CalcOutput& out) {
  const AttenuatorResult result = calculateAttenuator(request);
  return addResults(out, "attenuator", attenuatorTexts(result), result.stop);
}

}  // namespace

int attenuatorFromOptions(const std::vector<std::string>& options, CalcOutput& out) {
  AttenuatorRequest request;
  for (const auto& [name, value] : parseOptions(options, {"attenuation", "r0"})) {
    (name == "attenuation" ? request.attenuation : request.r0) = value;
  }
  return compute(request, out);
}

int attenuatorFromPage(const PageContent& content, CalcOutput& out) {
  return compute(attenuatorRequestFromPage(content), out);
}

}  // namespace kalvex
