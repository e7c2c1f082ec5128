// kalvex-calc match: the matching-networks worksheet from options named after its fields, or from
// a stored page.  Every network is computed; --network names the one the window draws.
#include "cli/calc_worksheets.h"
#include "worksheets/match.h"

namespace kalvex {
namespace {

const std::vector<std::string_view> kNetworks = {"tapped-c", "transformer", "pi", "l-network",
                                                 "lcc-1",    "lcc-2",       "t",  "top-c"};

int compute(const MatchRequest& request, CalcOutput& out) {
  out.add("network", matchNetworkKey(static_cast<MatchNetwork>(request.network)));
  const MatchResult result = calculateMatch(request);
  return addResults(out, "match", matchTexts(result), result.stop);
}

}  // namespace

int matchFromOptions(const std::vector<std::string>& options, CalcOutput& out) {
  MatchRequest request;
  for (const auto& [name, value] : parseOptions(options, {"network", "r1", "r2", "q", "freq"})) {
    if (name == "network") {
      request.network = choiceIndex(name, value, kNetworks);
    } else if (name == "r1") {
      request.r1 = value;
    } else if (name == "r2") {
      request.r2 = value;
    } else if (name == "q") {
      request.q = value;
    } else {
      request.frequency = value;
    }
  }
  return compute(request, out);
}

int matchFromPage(const PageContent& content, CalcOutput& out) {
  return compute(matchRequestFromPage(content), out);
}

}  // namespace kalvex
