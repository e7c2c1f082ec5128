// The tab stops of a tab-stop list box, given as the text property `Tabvalues`: a comma-separated
// list of at most 50 whole numbers in dialog units ("90,190,260,275").
#pragma once

#include "engine/messages.h"

#include <optional>
#include <string_view>
#include <vector>

namespace druck {

inline constexpr int kMaxTabValues = 50;

struct TabValues {
  std::vector<int> stops;        // in the order given; empty after an error
  std::optional<Message> error;  // "Fehler in TabValues" with the example of a valid entry
};

// Parses `Tabvalues`.  Blanks around an entry are allowed; an entry that is not a whole number
// of at least 0, or more than 50 entries, gives the error and no tab stops at all.  An empty text
// gives no tab stops and no error.
TabValues ParseTabValues(std::string_view text);

}  // namespace druck
