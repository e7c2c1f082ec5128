// Reading the manual's source: Markdown with example and figure blocks.
#include "doc/manual_source.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

#include "worksheets/attenuator.h"
#include "worksheets/bias.h"
#include "worksheets/curve_fit.h"
#include "worksheets/gate_osc.h"
#include "worksheets/inductor.h"
#include "worksheets/lcr.h"
#include "worksheets/lowpass.h"
#include "worksheets/match.h"
#include "worksheets/noise_power.h"
#include "worksheets/path_loss.h"
#include "worksheets/rectifier.h"
#include "worksheets/resistor_combinations.h"
#include "worksheets/series_parallel.h"

namespace kalvex {

namespace {

// Every parse error goes through here, so each message starts with "line N: ". The tests match
// that text as a prefix.
[[noreturn]] void fail(int line, const std::string& message) {
  throw ManualSourceError("line " + std::to_string(line) + ": " + message);
}

// substr clamps to the text's length, so a prefix longer than the text compares unequal instead of
// throwing.
bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The columns of "a | b | c", each without spaces at its ends.
std::vector<std::string> columns(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    // With no bar left, npos used as the length takes the rest of the text. The loop therefore
    // always yields at least one column, and "a | b |" gives "a", "b" and an empty last column.
    const std::size_t bar = text.find('|', start);
    parts.push_back(trimmedText(text.substr(start, bar == std::string_view::npos ? bar : bar - start)));
    if (bar == std::string_view::npos) return parts;
    start = bar + 1;
  }
}

// A new page's content per worksheet class; a worksheet gets a chapter with examples once it has
// a row here.
const std::map<std::string, std::function<PageContent()>, std::less<>>& newPages() {
  // Wraps a sheet accessor in a factory that calls the accessor each time a page is made and fills
  // the content from that sheet's defaults.
  const auto knownCalculated = [](const KnownCalculatedSheet& (*sheet)()) {
    return [sheet] { return knownCalculatedPageContent(sheet(), knownCalculatedDefaults(sheet())); };
  };
  // The table is built once, on the first call. std::less<> lets find take a string_view without
  // building a std::string.
  static const std::map<std::string, std::function<PageContent()>, std::less<>> kPages = {
      {"TLowPassForm", [] { return lowPassPageContent(LowPassRequest{}); }},
      {"TCurveFitForm", [] { return curveFitPageContent(CurveFitRequest{}); }},
      {"TLCRForm", knownCalculated(&lcrSheet)},
      {"TPathLossForm", knownCalculated(&pathLossSheet)},
      {"TNoisePwrForm", knownCalculated(&noisePowerSheet)},
      {"TNonStandardForm", [] { return combinationsPageContent(CombinationsRequest{}); }},
      {"TSerParForm", knownCalculated(&seriesParallelSheet)},
      {"TInductorForm", [] { return inductorPageContent(InductorRequest{}); }},
      {"TRectifierForm", [] { return rectifierPageContent(RectifierRequest{}); }},
      {"TMatchForm", [] { return matchPageContent(MatchRequest{}); }},
      {"TBipolarBiasForm", [] { return biasPageContent(BiasRequest{}); }},
      {"TAttenuatorForm", [] { return attenuatorPageContent(AttenuatorRequest{}); }},
      {"TGateOscForm", [] { return gateOscPageContent(GateOscRequest{}); }},
  };
  return kPages;
}

}  // namespace

// Only spaces are removed, not tabs. Empty or all-space text gives an empty string.
std::string trimmedText(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::vector<ManualBlock> parseManualSource(std::string_view source) {
  std::vector<ManualBlock> blocks;
  // This pointer into blocks stays valid because nothing is pushed onto blocks while a block is
  // open; each push happens only on lines read with open null.
  ManualBlock* open = nullptr;  // an example or figure not yet closed
  int number = 0;
  std::size_t position = 0;
  while (position < source.size()) {
    std::size_t end = source.find('\n', position);
    if (end == std::string_view::npos) end = source.size();
    std::string_view line = source.substr(position, end - position);
    // Past the last line, position may end one beyond the size, which ends the loop. A final
    // newline therefore adds no extra empty line.
    position = end + 1;
    ++number;
    // Strips the CR of a CRLF line so such files parse the same as LF files.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    if (open != nullptr) {
      if (trimmedText(line) == ":::") {
        // An example needs at least one out line, while a figure may close with none. The error
        // cites the block's opening line rather than the closing ":::".
        if (open->kind == ManualBlock::Kind::Example && open->outputs.empty()) {
          fail(open->line, "an example without results");
        }
        open = nullptr;
      } else if (startsWith(line, "in ")) {
        std::vector<std::string> parts = columns(line.substr(3));
        // "in AttenTEdit | A | 10" gives three columns; when no fourth column is given, the shown
        // text copies the typed text.
        if (parts.size() < 3 || parts.size() > 4 || parts[0].empty()) {
          fail(number, "an input is \"in ITEM | CAPTION | TEXT [| SHOWN]\"");
        }
        open->inputs.push_back(
            {parts[0], parts[1], parts[2], parts.size() == 4 ? parts[3] : parts[2]});
      } else if (startsWith(line, "out ") && open->kind == ManualBlock::Kind::Example) {
        std::vector<std::string> parts = columns(line.substr(4));
        if (parts.size() != 3 || parts[0].empty()) {
          fail(number, "a result is \"out KEY | CAPTION | TEXT\"");
        }
        open->outputs.push_back({parts[0], parts[1], parts[2]});
      } else if (!trimmedText(line).empty()) {
        fail(number, "unexpected line in a block: " + std::string(line));
      }
      continue;
    }

    if (startsWith(line, ":::")) {
      // columns always returns at least one element, so head[0] exists. "::: figure TMatchForm |
      // Cap" splits into "figure TMatchForm" and "Cap", while "::: figure TMatchForm" has one
      // column and is refused.
      const std::vector<std::string> head = columns(line.substr(3));
      const std::string& first = head[0];
      ManualBlock block;
      block.line = number;
      // The first column is already trimmed, so a bare "::: example" without a class does not
      // match "example " and is refused.
      if (startsWith(first, "example ") && head.size() == 1) {
        block.kind = ManualBlock::Kind::Example;
        block.className = trimmedText(first.substr(8));
      } else if (startsWith(first, "figure ") && head.size() == 2) {
        block.kind = ManualBlock::Kind::Figure;
        block.className = trimmedText(first.substr(7));
        block.caption = head[1];
      } else {
        fail(number, "a block starts \"::: example CLASS\" or \"::: figure CLASS | CAPTION\"");
      }
      // The class is checked against the page table here, so an unknown worksheet fails with its
      // source line instead of later in blockPageContent.
      if (newPages().find(block.className) == newPages().end()) {
        fail(number, "no worksheet " + block.className + " in the manual's table");
      }
      blocks.push_back(std::move(block));
      open = &blocks.back();
      continue;
    }

    // Consecutive plain lines join one Markdown block, which starts at its first line. A new
    // Markdown block begins after each example or figure.
    if (blocks.empty() || blocks.back().kind != ManualBlock::Kind::Markdown) {
      ManualBlock block;
      block.line = number;
      blocks.push_back(std::move(block));
    }
    blocks.back().markdown.append(line).append("\n");
  }
  // Reaching the end of the source with a block still open reports that block's starting line.
  if (open != nullptr) fail(open->line, "a block without its closing \":::\"");
  return blocks;
}

PageContent newPageContent(std::string_view className) {
  const auto found = newPages().find(className);
  if (found == newPages().end()) {
    throw ManualSourceError("no worksheet " + std::string(className) + " in the manual's table");
  }
  // The factory runs on every call, so each caller gets freshly built content.
  return found->second();
}

PageContent blockPageContent(const ManualBlock& block) {
  // Starting from a new page's values means items the block does not name keep their defaults.
  PageContent content = newPageContent(block.className);
  const PageLayout& layout = pageLayout(block.className);
  for (const ManualInput& input : block.inputs) {
    const auto spec = std::find_if(layout.items.begin(), layout.items.end(),
                                   [&](const ItemSpec& item) { return item.name == input.item; });
    if (spec == layout.items.end()) {
      fail(block.line, block.className + " stores no item " + input.item);
    }
    // Text items store the typed text unchecked, such as "4k7".
    if (spec->type == ItemType::Text) {
      content.values[input.item] = input.text;
    } else if (spec->type == ItemType::Integer || spec->type == ItemType::Flag ||
               spec->type == ItemType::Option) {
      std::int32_t value = 0;
      const char* first = input.text.data();
      const char* last = first + input.text.size();
      // from_chars takes no leading spaces or '+', and end != last rejects trailing characters, so
      // "two" and "2x" both fail. The range comes from the item's own spec, which is why 8 is
      // refused for NetworkTTabSet.
      const auto [end, error] = std::from_chars(first, last, value);
      if (error != std::errc() || end != last || value < spec->minimum || value > spec->maximum) {
        fail(block.line, input.item + " takes a whole number from " +
                             std::to_string(spec->minimum) + " to " +
                             std::to_string(spec->maximum));
      }
      content.values[input.item] = value;
    } else if (spec->type == ItemType::TextList) {
      // The lines of a list, such as the curve fit's points, separated by " / ".
      std::vector<std::string> lines;
      std::string_view rest = input.text;
      while (true) {
        // "0,1 / 1,3 /  2,5.5" splits into "0,1", "1,3" and " 2,5.5"; trimming turns the last into
        // "2,5.5".
        const std::size_t slash = rest.find(" / ");
        lines.push_back(trimmedText(rest.substr(0, slash)));
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 3);
      }
      content.values[input.item] = lines;
    } else {
      // Any other item type cannot be written from the manual and fails with the block's line.
      fail(block.line, "the manual cannot set " + input.item);
    }
  }
  return content;
}

}  // namespace kalvex
