// The manual's source: Markdown text with two kinds of blocks the manual generator and the
// worked-example test share.
//
//   ::: example TAttenuatorForm          a worked example: the inputs of a worksheet page and
//   in AttenTEdit | Attenuation db | 10   the results the worksheet shows for them, each with the
//   out attenuator.pi.rp | Pi Rp | 96.248 caption the manual prints
//   :::
//   ::: figure TMatchForm | Caption      the schematics the worksheet window draws for its inputs
//   in NetworkTTabSet | | 2
//   :::
//
// An input names an item of the worksheet's page data (its control name) and gives the text typed,
// the lines of a list separated by " / ", or, for a choice, its index, with an optional fourth
// column for the text the manual shows instead ("0 | Standard").  An output names a result by its kalvex-calc key.  Items not given keep
// a new page's values.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "project/page_data.h"

namespace kalvex {

// A fault in the manual's source; the message starts with the line number.
class ManualSourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ManualInput {
  std::string item;     // the page-data item, "AttenTEdit"
  std::string caption;  // what the manual calls the field
  std::string text;     // the text typed, or the index of a choice
  std::string shown;    // the text the manual shows for it (the choice's name), else `text`
};

struct ManualOutput {
  std::string key;      // the kalvex-calc key, "attenuator.pi.rp"
  std::string caption;  // what the manual calls the result
  std::string text;     // the text the worksheet shows, without leading or trailing spaces
};

struct ManualBlock {
  enum class Kind { Markdown, Example, Figure };
  Kind kind = Kind::Markdown;
  int line = 0;               // the line where the block starts (from 1)
  std::string markdown;       // Markdown: the text
  std::string className;      // Example, Figure: the worksheet's class name
  std::string caption;        // Figure: the caption under the picture
  std::vector<ManualInput> inputs;
  std::vector<ManualOutput> outputs;
};

// Splits the source into blocks; throws ManualSourceError for a malformed block.
std::vector<ManualBlock> parseManualSource(std::string_view source);

// The page content of a new page of `className` (ManualSourceError for a kind without a
// worksheet in the manual's table).
PageContent newPageContent(std::string_view className);

// The page content a block's inputs make: a new page's with the inputs set.  Throws
// ManualSourceError for an item the kind does not store or a choice that is not a whole number.
PageContent blockPageContent(const ManualBlock& block);

// The same without the spaces at both ends (texts with an empty SI prefix and unit end in two).
std::string trimmedText(std::string_view text);

}  // namespace kalvex
