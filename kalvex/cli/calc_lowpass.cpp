// kalvex-calc lowpass: the active low-pass worksheet from options named after its fields, or from
// a stored page (the stage tabs with their stored inputs, as the window shows them after its two
// load steps); the response as CSV for --series.
#include <algorithm>
#include <cctype>
#include <charconv>

#include "cli/calc_worksheets.h"
#include "numeric/formats.h"
#include "worksheets/lowpass.h"

namespace kalvex {
namespace {

// A kalvex-calc key from a column header of the pole table: "j omega" -> "j_omega", "Fo" -> "fo".
std::string keyOf(const std::string& header) {
  std::string key;
  for (const char c : header) {
    // Each character goes through unsigned char before tolower, since tolower is undefined for
    // negative values other than EOF.
    key += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return key;
}

void addTexts(CalcOutput& out, const std::string& prefix, const char* topology,
              const StageDesignTexts& texts) {
  // For example, prefix "stage1." and topology "mfb" give "stage1.mfb_"; a component named "Ra"
  // then becomes "stage1.mfb_ra".
  const std::string key = prefix + topology + "_";
  for (const ComponentText& component : texts.components) {
    out.add(key + keyOf(component.name), component.value);
  }
  out.add(key + "gain", texts.gain);
  // The newline becomes a space so the check stays a single output value.
  std::string check = texts.check;  // two lines in the window, one here
  std::replace(check.begin(), check.end(), '\n', ' ');
  out.add(key + "check", check);
  out.add(key + "warning", texts.warning);
}

int computeLowPass(const LowPassRequest& request, CalcOutput& out) {
  const LowPassResult result = calculateLowPass(request);
  out.add("filter.frequency_caption", cornerFrequencyCaption(request.units));
  if (result.upperFieldText) out.add("filter.upper_field", *result.upperFieldText);
  // The foot text is the only filter result row, and its status is what this function returns.
  const int status = addResults(out, "filter", {{"foot", "", result.foot}}, result.stop);
  // After a stop there is no series, sweep, pole or stage output.
  if (result.stop.stopped()) return status;
  out.setSeries(lowPassSeriesCsv(result));
  out.add("filter.sweep_lower", formatGeneral(result.sweep.lower));
  out.add("filter.sweep_upper", formatGeneral(result.sweep.upper));

  // Row 0 holds the column headers that name the keys of columns 2 and 3; data rows start at 1,
  // and a row's column 0 names it, so "1" gives "pole1.".
  const PoleGridRow& header = result.grid.front();
  for (std::size_t i = 1; i < result.grid.size(); ++i) {
    const PoleGridRow& row = result.grid[i];
    const std::string prefix = "pole" + row[0] + ".";
    out.add(prefix + "type", row[1]);
    out.add(prefix + keyOf(header[2]), row[2]);
    // Column 3 is written only for rows that fill it.
    if (!row[3].empty()) out.add(prefix + keyOf(header[3]), row[3]);
  }

  // Each stage as its tab shows it: its stored inputs where there are some, a new stage's else.
  static constexpr const char* kTopologies[] = {"mfb", "state_variable", "rlc"};
  // There is one stage per feature of the pole list.
  const std::vector<TCustomFeature>& features = result.list.features;
  for (std::size_t i = 0; i < features.size(); ++i) {
    // A stage beyond the given inputs is designed as a new stage with default inputs.
    const StageInputs inputs = i < request.stages.size() ? request.stages[i] : StageInputs{};
    const StageDesign stage = designStage(features[i], request.display, inputs);
    const std::string prefix = "stage" + std::to_string(i + 1) + ".";
    // Pair stages use their topology clamped into 0..2, so 5 gives "rlc"; other stages are always
    // "rlc".
    out.add(prefix + "topology",
            kTopologies[stage.pair ? std::clamp(stage.fields.topology, 0, 2) : 2]);
    out.add(prefix + "description1", stage.description[0]);
    out.add(prefix + "description2", stage.description[1]);
    // The mfb C2 field is reported only when designStage changed the text it was given.
    if (stage.fields.mfbC2 != inputs.mfbC2) out.add(prefix + "mfb_c2_field", stage.fields.mfbC2);
    // Only pair stages have mfb and state-variable designs; every stage gets its rlc texts.
    if (stage.pair) {
      addTexts(out, prefix, "mfb", stage.mfbTexts);
      addTexts(out, prefix, "state_variable", stage.stateVariableTexts);
    }
    addTexts(out, prefix, "rlc", stage.rlcTexts);
  }
  return status;
}

}  // namespace

int lowPassFromOptions(const std::vector<std::string>& options, CalcOutput& out) {
  const auto parsed =
      parseOptions(options, {"type", "order", "freq", "ripple", "units", "sweep", "lower", "upper",
                             "display", "mfb-c2", "mfb-c5", "mfb-ho", "sv-c", "sv-r", "rlc-c"});
  LowPassRequest request;
  StageInputs stage;
  for (const auto& [name, value] : parsed) {
    if (name == "type") {
      request.type =
          static_cast<FilterType>(choiceIndex(name, value, {"butterworth", "chebychev"}));
    } else if (name == "order") {
      int order = 0;
      // from_chars has to consume the whole value, so "4x" or an empty value is refused, as is an
      // order outside kLowPassMinOrder..kLowPassMaxOrder.
      const auto read = std::from_chars(value.data(), value.data() + value.size(), order);
      if (read.ec != std::errc() || read.ptr != value.data() + value.size() ||
          order < kLowPassMinOrder || order > kLowPassMaxOrder) {
        throw UsageError("--order takes a whole number from 1 to 20, not " + value);
      }
      request.order = order;
    } else if (name == "freq") {
      request.frequency = value;
    } else if (name == "ripple") {
      request.ripple = value;
    } else if (name == "units") {
      request.units = static_cast<FrequencyUnit>(choiceIndex(name, value, {"hz", "rad"}));
    } else if (name == "sweep") {
      // Index 0 ("auto") turns automatic sweep scaling on; "manual" uses --lower and --upper.
      request.autoScale = choiceIndex(name, value, {"auto", "manual"}) == 0;
    } else if (name == "lower") {
      request.lowerFrequency = value;
    } else if (name == "upper") {
      request.upperFrequency = value;
    } else if (name == "display") {
      request.display = static_cast<PoleDisplay>(choiceIndex(name, value, {"s", "wq", "fq"}));
    } else if (name == "mfb-c2") {
      stage.mfbC2 = value;
    } else if (name == "mfb-c5") {
      stage.mfbC5 = value;
    } else if (name == "mfb-ho") {
      stage.mfbHo = value;
    } else if (name == "sv-c") {
      stage.svC = value;
    } else if (name == "sv-r") {
      stage.svR = value;
    } else {
      stage.rlcC = value;
    }
  }
  // The stage options hold for every stage.
  request.stages.assign(static_cast<std::size_t>(kLowPassMaxOrder), stage);
  // request.stages now holds kLowPassMaxOrder copies of the same inputs, so every stage the order
  // produces reads the command-line stage options.
  return computeLowPass(request, out);
}

int lowPassFromPage(const PageContent& content, CalcOutput& out) {
  // A page gives each stage its own stored inputs instead of one shared set.
  return computeLowPass(lowPassRequestFromPage(content), out);
}

}  // namespace kalvex
