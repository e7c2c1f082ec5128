// The matching-networks worksheet.
#include "worksheets/match.h"

#include <cmath>
#include <numbers>

#include "numeric/formats.h"

namespace kalvex {
namespace {

// Tab captions indexed by the MatchNetwork value; matchReport uses them as section headings after
// trimming spaces.
constexpr std::array<const char*, kMatchNetworkCount> kTabCaptions = {
    "Tapped C", "Transformer", " Pi ", "L Network", "L-C-C 1", "L-C-C 2", " T ", "Top C"};
// Titles indexed by the MatchNetwork value, read through matchNetworkTitle.
constexpr std::array<const char*, kMatchNetworkCount> kTitles = {
    "Tapped C", "Transformer", "Pi", "L Network", "LCC 1", "LCC 1", "T", "Top C"};
// Key prefixes indexed by the MatchNetwork value; matchTexts appends "." and a field name, giving
// keys such as "pi.message" or "top_c.c1".
constexpr std::array<const char*, kMatchNetworkCount> kKeys = {
    "tapped_c", "transformer", "pi", "l_network", "lcc_1", "lcc_2", "t", "top_c"};

// The text stays empty here; compute fills it from the unit and value once every value of the
// network has passed its check.
MatchComponent inductor(const char* name, double henries) { return {name, "H", henries, {}}; }
MatchComponent capacitor(const char* name, double farads) { return {name, "F", farads, {}}; }

// The result of one network once its requirements hold: its components in drawing order.
void compute(MatchNetworkResult& network, std::vector<MatchComponent> components) {
  // The vector is taken by value so each text can be written in place before the whole vector is
  // moved into the network. One bad value returns before the move, so the network keeps no
  // components and computed stays false.
  for (MatchComponent& component : components) {
    // Inputs near the limits of double range can still overflow; such a network is not drawn
    // rather than shown with "inf" or "nan".
    if (!std::isfinite(component.value) || !(component.value > 0.0)) {
      network.message = "Values out of range";
      return;
    }
    // Four digits with the unit appended.
    component.text = formatEngineering(4, component.unit, component.value);
  }
  network.components = std::move(components);
  // Set only after every component passed, so readers can test computed before using components or
  // writing extra.
  network.computed = true;
}

// Lower-cases ASCII capitals and turns spaces into underscores, leaving other characters as they
// are: "Primary L" becomes "primary_l" and "C1" becomes "c1".
std::string componentKey(const std::string& name) {
  std::string key;
  for (const char c : name) {
    if (c == ' ') {
      key += '_';
    } else {
      key += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
  }
  return key;
}

}  // namespace

// The array is indexed by the MatchNetwork value.
const std::array<const char*, kMatchNetworkCount>& matchTabCaptions() { return kTabCaptions; }
const char* matchNetworkTitle(MatchNetwork network) {
  // The cast index goes straight into the array, so the argument must be one of the eight
  // enumerators.
  return kTitles[static_cast<std::size_t>(network)];
}
const char* matchNetworkKey(MatchNetwork network) {
  return kKeys[static_cast<std::size_t>(network)];
}

// Reads the four fields, checks them in a fixed order and fills the networks. Any warning returns
// early, and every network is then left uncomputed with an empty message.
MatchResult calculateMatch(const MatchRequest& request) {
  MatchResult result;
  // Read in the window's order: Q, R1, R2, frequency.
  const std::pair<const char*, const std::string*> fields[] = {{"QTEdit", &request.q},
                                                               {"R1TEdit", &request.r1},
                                                               {"R2TEdit", &request.r2},
                                                               {"FreqTEdit", &request.frequency}};
  // Filled in the order of fields: Q, R1, R2, frequency.
  double values[4] = {};
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    // The first field that fails to parse stops the reading, so later fields are never looked at.
    const ParsedNumber number = parseEngineering(trimSpaces(*fields[i].second));
    if (!number.ok) {
      result.warning = "Numbers needed !";
      // The stop names the window field that failed, and the text is the same as the warning.
      result.stop = {CalcStop::Kind::BadNumber, fields[i].first, result.warning};
      return result;
    }
    values[i] = number.value;
  }
  const double q = values[0], r1 = values[1], r2 = values[2], frequency = values[3];
  // Writes the warning and focus field into result and returns a copy of it, so each early return
  // carries both.
  const auto warn = [&](const char* text, const char* field) {
    result.warning = text;
    result.focusField = field;
    return result;
  };
  if (!(r1 > 0.0)) return warn("Need R1 > 0", "R1TEdit");
  if (!(r2 > 0.0)) return warn("Need R2 > 0", "R2TEdit");
  // No focus field, because the rule involves both resistances. With R1 = 100 and R2 = 1000 the
  // calculation stops here.
  if (r1 < r2) return warn("Need R1 >= R2", "");
  // A Q of zero or below makes infinite or negative components in every network.
  if (!(q > 0.0)) return warn("Need Q > 0", "QTEdit");
  // A frequency of zero divides by zero; the general error display says so.
  if (!(frequency > 0.0)) {
    // Called only for its side effect; its returned copy is dropped because the stop must be added
    // before returning.
    warn("Need Frequency > 0", "FreqTEdit");
    result.stop = {CalcStop::Kind::Error, "FreqTEdit", result.warning};
    return result;
  }

  // Angular frequency. The default "1M" gives about 6.283e6 rad/s.
  const double w = 2.0 * std::numbers::pi * frequency;
  // The smallest usable loaded Q. With the defaults R1 = 1000 and R2 = 100 it is sqrt(9) = 3, so
  // qMessage reads "Need Q > 3.00". It is 0 when R1 equals R2.
  const double qMin = std::sqrt(r1 / r2 - 1.0);
  // Inputs near the limits of double range; the networks would be infinite or zero.
  if (!std::isfinite(w) || !std::isfinite(qMin)) return warn("Values out of range", "");
  // Strict. With R1 equal to R2, every network that needs the ratio shows "Need R1 > R2", while
  // Pi, T and Transformer can still compute.
  const bool ratioAboveOne = r1 > r2;
  const bool qAboveMin = q > qMin;
  // Built once and shared by every network that fails the Q limit.
  const std::string qMessage = "Need Q > " + formatFixed(qMin, 2);
  // Sets the message of a network whose requirement fails; true when all hold.
  const auto needs = [&](MatchNetwork which, bool ratio, bool qLimit) {
    MatchNetworkResult& network = result.networks[static_cast<std::size_t>(which)];
    if (ratio && !ratioAboveOne) {
      network.message = "Need R1 > R2";
      return false;
    }
    if (qLimit && !qAboveMin) {
      network.message = qMessage;
      return false;
    }
    return true;
  };
  // Returns a reference into result.networks, so compute writes straight into the returned result.
  const auto at = [&](MatchNetwork which) -> MatchNetworkResult& {
    return result.networks[static_cast<std::size_t>(which)];
  };

  // Q > qMin gives q*q + 1 > R1/R2, which keeps r2*(q*q + 1)/r1 - 1 above zero under the square
  // root.
  if (needs(MatchNetwork::TappedC, true, true)) {
    const double qq = r2 / std::sqrt(r2 * (q * q + 1.0) / r1 - 1.0);
    const double h = r1 * q * (1.0 - r2 / (q * qq)) / (q * q + 1.0);
    compute(at(MatchNetwork::TappedC), {inductor("L", r1 / (q * w)), capacitor("C1", 1.0 / (w * h)),
                                        capacitor("C2", 1.0 / (w * qq))});
  }
  {
    // No requirement applies, so this network is computed whenever all inputs passed, unless a
    // value overflows.
    MatchNetworkResult& network = at(MatchNetwork::Transformer);
    compute(network, {capacitor("C", q / (w * r1)), inductor("Primary L", r1 / (q * w))});
    // Stored even when compute failed; extra is written only on success. The defaults give
    // sqrt(10), shown as "N = 3.16 : 1".
    network.turnsRatio = std::sqrt(r1 / r2);
    if (network.computed) network.extra = "N = " + formatFixed(network.turnsRatio, 2) + " : 1";
  }
  // Q > qMin keeps q*q + 1 - R1/R2 positive under the square root. R1 >= R2 already holds from the
  // earlier warning.
  if (needs(MatchNetwork::Pi, false, true)) {
    const double qq = r2 * std::sqrt((r1 / r2) / (q * q + 1.0 - r1 / r2));
    compute(at(MatchNetwork::Pi), {inductor("L", (q * r1 + r1 * r2 / qq) / ((q * q + 1.0) * w)),
                                   capacitor("C1", q / (w * r1)), capacitor("C2", 1.0 / (w * qq))});
  }
  // Uses no entered Q: its own Q is fixed by the ratio. x equals R2*qMin; the defaults give x =
  // 300, L = 300/w of about 47.75 uH, and C of about 477.5 pF.
  if (needs(MatchNetwork::LNetwork, true, false)) {
    MatchNetworkResult& network = at(MatchNetwork::LNetwork);
    const double x = std::sqrt(r1 * r2 - r2 * r2);
    compute(network, {inductor("L", x / w), capacitor("C", 1.0 / (w * r1 * r2 / x))});
    // The same value as qMin, worked out again from the ratio.
    network.q = std::sqrt(r1 / r2 - 1.0);
    if (network.computed) network.extra = "Q = " + formatFixed(network.q, 2);
  }
  // Q > qMin makes g/r1 - 1 positive, so v is real.
  if (needs(MatchNetwork::Lcc1, true, true)) {
    const double g = (q * q + 1.0) * r2;
    const double v = std::sqrt(g / r1 - 1.0);
    compute(at(MatchNetwork::Lcc1), {capacitor("C2", 1.0 / (v * r1 * w)), inductor("L", q * r2 / w),
                                     capacitor("C1", (q - v) / (g * w))});
  }
  // The ratio check keeps r1 - r2 above zero in the divisor.
  if (needs(MatchNetwork::Lcc2, true, false)) {
    const double g = r1 * std::sqrt(r2 / (r1 - r2));
    const double h = q * r2;
    compute(at(MatchNetwork::Lcc2), {capacitor("C2", 1.0 / (g * w)), capacitor("C1", 1.0 / (h * w)),
                                     inductor("L", (r1 * r2 / g + h) / w)});
  }
  // With R1 >= R2, h/r2 - 1 is at least q*q, so only Q > qMin is required.
  if (needs(MatchNetwork::Tee, false, true)) {
    const double h = (q * q + 1.0) * r1;
    const double v = std::sqrt(h / r2 - 1.0);
    compute(at(MatchNetwork::Tee), {inductor("L1", r1 * q / w), inductor("L2", r2 * v / w),
                                    capacitor("C", 1.0 / (w * h / (q + v)))});
  }
  // x + r2*r2/x equals r1*r2/x, so y reduces to r1/(q - qMin). The defaults give m = 83.33 and y =
  // 1000/9, about 111.1 ohms.
  if (needs(MatchNetwork::TopC, true, true)) {
    const double x = std::sqrt(r1 * r2 - r2 * r2);
    const double m = r1 / q;
    const double y = 1.0 / (1.0 / m - 1.0 / (x + r2 * r2 / x));
    compute(at(MatchNetwork::TopC),
            {inductor("L", m / w), capacitor("C2", 1.0 / (x * w)), capacitor("C1", 1.0 / (y * w))});
  }
  // Networks whose needs failed keep computed false and hold their message.
  return result;
}

// The warning comes first. Then, for each network in enum order, come its message, its components,
// and the Transformer's "n" or the L network's "q" line when that network was computed.
std::vector<ResultText> matchTexts(const MatchResult& result) {
  std::vector<ResultText> texts = {{"warning", "Warning:", result.warning}};
  for (int i = 0; i < kMatchNetworkCount; ++i) {
    const auto which = static_cast<MatchNetwork>(i);
    // Read through MatchResult::operator[], which indexes networks by the enum value.
    const MatchNetworkResult& network = result[which];
    const std::string prefix = std::string(matchNetworkKey(which)) + ".";
    texts.push_back({prefix + "message", "Message:", network.message});
    for (const MatchComponent& component : network.components) {
      texts.push_back(
          {prefix + componentKey(component.name), component.name + " =", component.text});
    }
    if (which == MatchNetwork::Transformer && network.computed) {
      texts.push_back({prefix + "n", "Turns ratio", network.extra});
    }
    if (which == MatchNetwork::LNetwork && network.computed) {
      texts.push_back({prefix + "q", "Its own Q", network.extra});
    }
  }
  return texts;
}

WorksheetReport matchReport(const MatchRequest& request, const MatchResult& result) {
  WorksheetReport report{"Matching Networks", {}};
  report.sections.push_back({"Inputs",
                             {{"", "R1", request.r1},
                              {"", "R2", request.r2},
                              {"", "Q", request.q},
                              {"", "Frequency (Hz)", request.frequency},
                              {"", "Warning:", result.warning}}});
  // The network drawn first, then the others in tab order.
  std::vector<int> order = {request.network};
  // With request.network = 7 the order becomes 7, 0, 1, ..., 6.
  for (int i = 0; i < kMatchNetworkCount; ++i) {
    if (i != request.network) order.push_back(i);
  }
  // When a warning is set, only the Inputs section is reported.
  if (!result.warning.empty()) return report;
  for (const int i : order) {
    // An out-of-range tab index in request.network is skipped here, and the other networks are
    // still listed.
    if (i < 0 || i >= kMatchNetworkCount) continue;
    const auto which = static_cast<MatchNetwork>(i);
    const MatchNetworkResult& network = result[which];
    ReportSection section{std::string(kTabCaptions[static_cast<std::size_t>(i)]), {}};
    // The tab captions " Pi " and " T " carry padding for the tab set only.
    section.heading = trimSpaces(section.heading);
    section.lines.push_back({"", "Message:", network.message});
    for (const MatchComponent& component : network.components) {
      section.lines.push_back({"", component.name + " =", component.text});
    }
    // extra is written only for computed Transformer and L networks, so other sections get no
    // extra line.
    if (!network.extra.empty()) section.lines.push_back({"", "", network.extra});
    report.sections.push_back(std::move(section));
  }
  return report;
}

// Stores the request under the window's field names. matchRequestFromPage reads the same names
// back, so the two lists must stay in step.
PageContent matchPageContent(const MatchRequest& request) {
  PageContent content;
  content.values = {{"NetworkTTabSet", request.network},
                    {"R1TEdit", request.r1},
                    {"R2TEdit", request.r2},
                    {"QTEdit", request.q},
                    {"FreqTEdit", request.frequency}};
  return content;
}

MatchRequest matchRequestFromPage(const PageContent& content) {
  MatchRequest request;
  // The tab is stored as an integer, while the other fields are stored as text exactly as typed.
  request.network = content.integer("NetworkTTabSet");
  request.r1 = content.text("R1TEdit");
  request.r2 = content.text("R2TEdit");
  request.q = content.text("QTEdit");
  request.frequency = content.text("FreqTEdit");
  return request;
}

}  // namespace kalvex
