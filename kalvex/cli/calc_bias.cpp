// kalvex-calc bias: the bipolar bias worksheet from options named after its fields, or from a
// stored page.  A field the chosen circuit does not show is refused, as the window does not read
// it.
#include "cli/calc_worksheets.h"
#include "worksheets/bias.h"

namespace kalvex {
namespace {

// A name's position is its circuit value: biasFromOptions casts the chosen index to BiasCircuit
// and compute indexes back with request.circuit, so this order has to follow that enum.
const std::vector<std::string_view> kCircuits = {"standard",  "c-b", "c-b-div", "c-b-e",
                                                 "c-b-e-div", "vbb", "vbb-div"};

int compute(const BiasRequest& request, CalcOutput& out) {
  // Added before the results and whatever calculateBias returns, so the output always names the
  // circuit the fields were read for.
  out.add("circuit", std::string(kCircuits[static_cast<std::size_t>(request.circuit)]));
  const BiasResult result = calculateBias(request);
  return addResults(out, "bias", biasTexts(result), result.stop);
}

}  // namespace

int biasFromOptions(const std::vector<std::string>& options, CalcOutput& out) {
  const std::pair<std::string_view, BiasField> fields[] = {
      {"vcc", BiasField::Vcc}, {"vbb", BiasField::Vbb}, {"rb1", BiasField::Rb1},
      {"rb2", BiasField::Rb2}, {"rc", BiasField::Rc},   {"re", BiasField::Re},
      {"vbe", BiasField::Vbe}, {"hfe", BiasField::Hfe}};
  const auto parsed = parseOptions(
      options, {"circuit", "series", "vcc", "vbb", "rb1", "rb2", "rc", "re", "vbe", "hfe"});
  BiasRequest request;
  for (const auto& [name, value] : parsed) {
    if (name == "circuit") request.circuit = choiceIndex(name, value, kCircuits);
    if (name == "series") request.series = choiceIndex(name, value, {"e6", "e12", "e24"});
  }
  const auto circuit = static_cast<BiasCircuit>(request.circuit);
  // Second pass, run once the circuit is final, so an option given before --circuit is still
  // checked against it; a repeated field option leaves its last value.
  for (const auto& [name, value] : parsed) {
    for (const auto& [option, field] : fields) {
      if (name != option) continue;
      // For example, --re with a circuit whose Re field biasFieldVisible reports hidden stops with
      // a UsageError naming both.
      if (!biasFieldVisible(circuit, field)) {
        throw UsageError("--" + name + " is not a field of the " +
                         std::string(kCircuits[static_cast<std::size_t>(request.circuit)]) +
                         " circuit");
      }
      request.text(field) = value;
    }
  }
  return compute(request, out);
}

// A stored page goes straight to the request, with no visibility check.
int biasFromPage(const PageContent& content, CalcOutput& out) {
  return compute(biasRequestFromPage(content), out);
}

}  // namespace kalvex
