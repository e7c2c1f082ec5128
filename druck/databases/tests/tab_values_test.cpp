// Tabvalues: a comma-separated list of at most 50 whole numbers, or the error and no tab stops.
#include "databases/tab_values.h"

#include <gtest/gtest.h>

namespace druck {
namespace {

TEST(ParseTabValues, ReadsTheListOrGivesTheErrorAndNoStops) {
  struct Case {
    std::string text;
    std::vector<int> stops;
    bool error;
  };
  std::string fifty;
  for (int i = 1; i <= 50; ++i) fifty += (i > 1 ? "," : "") + std::to_string(i * 10);
  std::vector<int> fiftyStops;
  for (int i = 1; i <= 50; ++i) fiftyStops.push_back(i * 10);
  const Case cases[] = {
      {"90,190,260,275", {90, 190, 260, 275}, false},
      {"1, 34 ,40,60", {1, 34, 40, 60}, false},  // blanks around an entry
      {"", {}, false},
      {"12", {12}, false},
      {fifty, fiftyStops, false},
      {fifty + ",510", {}, true},  // 51 entries
      {"90,abc,260", {}, true},
      {"90,,260", {}, true},
      {"90,190,", {}, true},
      {"1.5,2", {}, true},
      {"-5,10", {}, true},
      {"99999999999", {}, true},  // does not fit an int
  };
  for (const Case& c : cases) {
    const TabValues parsed = ParseTabValues(c.text);
    EXPECT_EQ(parsed.stops, c.stops) << c.text;
    EXPECT_EQ(parsed.error.has_value(), c.error) << c.text;
    if (parsed.error) {
      EXPECT_EQ(parsed.error->text, "Fehler in TabValues\nEingabebeispiel: 1,34,40,60");
    }
  }
}

}  // namespace
}  // namespace druck
