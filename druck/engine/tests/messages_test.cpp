// The range check gives its three messages in their order, with the bound written like '90.0'.
#include "engine/messages.h"

#include <gtest/gtest.h>

namespace druck {
namespace {

const std::string kBigger =
    "The input in the input field \n>> Angle w: << \nmust be bigger than zero!";
const std::string kSmaller90 =
    "The input in the input field \n>> Angle w: << \nmust be smaller than\n>> 90.0 << \n! Please "
    "correct it!";

struct RangeCase {
  double value;
  bool checkHigh;
  double high;
  bool allowZero;
  std::string expected;  // "" when the value passes
};

TEST(CheckRange, MessagesInTheirOrder) {
  const RangeCase cases[] = {
      {89.9, true, 90, false, ""},
      {90, true, 90, false, kSmaller90},  // a value equal to the bound is rejected
      {120, true, 90, false, kSmaller90},
      {-1, true, 90, false, kBigger},  // the sign is checked before the bound
      {0, false, 0, false, kBigger},
      {0, false, 0, true, ""},
      {-0.001, false, 0, true, kBigger},  // zero allowed, negative still not
      {1e9, false, 0, false, ""},
  };
  for (const RangeCase& c : cases) {
    Messages messages;
    const bool ok =
        CheckRange(c.value, "Angle w:", Field::V2, c.checkHigh, c.high, c.allowZero, messages);
    EXPECT_EQ(ok, c.expected.empty()) << c.value;
    if (c.expected.empty()) {
      EXPECT_TRUE(messages.empty());
    } else {
      ASSERT_EQ(messages.size(), 1u) << c.value;
      EXPECT_EQ(messages[0], (Message{c.expected, MessageIcon::Error, Field::V2}));
    }
  }
}

TEST(CheckRange, WritesLargerBoundsWithOneDecimal) {
  Messages messages;
  CheckRange(180, "Angle w in degree:", Field::V4, true, 180, false, messages);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].text.find(">> 180.0 << "), std::string::npos);
}

TEST(InputErrorMessage, NamesTheLabelInQuotes) {
  EXPECT_EQ(InputErrorMessage("Diameter of pipe D:", Field::V1),
            (Message{"Incorrect input in the input field\n\"Diameter of pipe D:\"!",
                     MessageIcon::Error, Field::V1}));
}

}  // namespace
}  // namespace druck
