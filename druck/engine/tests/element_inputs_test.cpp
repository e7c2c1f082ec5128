// Element inputs are read in order and converted; the element checks give their messages, keep
// going after a failure, and hold their closed ranges exactly at the bounds.
#include "engine/element_inputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace druck {
namespace {

// The panel of `kind` with V1.. texts; a text ending in " in" selects the US unit of its field.
ElementPanel panelWith(ElementKind kind, std::vector<std::string> texts) {
  // Each text goes to the field of the same index, and fields past the end of `texts` keep their
  // initial text and unit. EXPECT_TRUE fails the test if the panel refuses the element, but the
  // panel is still filled and returned.
  ElementPanel panel = InitialElementPanel();
  EXPECT_TRUE(SelectElement(panel, kind));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    std::string text = texts[i];
    // The size test keeps a bare " in" as literal text. "4 in" is cut to "4" and gets unit index
    // 1.
    if (text.size() > 3 && text.ends_with(" in")) {
      text.resize(text.size() - 3);
      panel.fields[i].unitIndex = 1;
    }
    panel.fields[i].text = text;
  }
  return panel;
}

// Reads and checks; returns the message texts (empty when everything passed).
std::vector<std::string> check(ElementKind kind, std::vector<std::string> texts) {
  Messages messages;
  ElementValues values;
  const ElementPanel panel = panelWith(kind, std::move(texts));
  // Every case must get through reading, so a failure reported here comes from the checks. The
  // next line requires CheckElementInputs to return false exactly when it added a message. Only
  // the texts are returned; focus is tested separately.
  EXPECT_TRUE(ReadElementInputs(panel, values, messages));
  const bool ok = CheckElementInputs(kind, values, messages);
  EXPECT_EQ(ok, messages.empty());
  std::vector<std::string> out;
  for (const Message& m : messages) out.push_back(m.text);
  return out;
}

// This header is prepended to most element check messages. The smaller/bigger texts and the
// orifice range message do not carry it.
const std::string kPlus = "Incorrect input in the input field!\n";

TEST(ReadElementInputs, ReadsConvertsAndStopsAtTheFirstBadField) {
  // 4 in becomes 4 · 25.4 = 101.6, "100" stays as typed, and "3,5" shows a decimal comma is read
  // as 3.5.
  ElementPanel panel = panelWith({1, 2}, {"4 in", "100", "3,5"});
  panel.fields[2].unitIndex = 1;  // feet
  ElementValues values;
  Messages messages;
  ASSERT_TRUE(ReadElementInputs(panel, values, messages));
  EXPECT_DOUBLE_EQ(values.v[0], 101.6);
  EXPECT_DOUBLE_EQ(values.v[1], 100);
  EXPECT_DOUBLE_EQ(values.v[2], 3.5 * 0.3048);
  // The quantity text is left untouched, so it reads as 1.
  EXPECT_DOUBLE_EQ(values.quantity, 1);

  // Both "1OO" (letter O) and "x" are bad, yet only one message appears, and it names V2. Reading
  // stops at the first bad field.
  panel.fields[1].text = "1OO";
  panel.fields[2].text = "x";
  messages.clear();
  EXPECT_FALSE(ReadElementInputs(panel, values, messages));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Incorrect input in the input field\n\"Height of pipe H:\"!");
  EXPECT_EQ(messages[0].focus, Field::V2);

  panel.fields[1].text = "100";
  panel.fields[2].text = "1";
  // The fields are readable again, so the only failure left is the quantity, which is read after
  // them.
  panel.quantityText = "two";
  messages.clear();
  EXPECT_FALSE(ReadElementInputs(panel, values, messages));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].focus, Field::Quantity);
}

TEST(ReadElementInputs, HiddenFieldsReadAsZero) {
  // Rounded entrance 2.2 shows one field, so V2 reads as 0 and the garbage in field 2 raises no
  // message.
  ElementPanel panel = panelWith({2, 2}, {"80"});
  panel.fields[2].text = "garbage";  // not shown for this element, so never read
  ElementValues values;
  Messages messages;
  ASSERT_TRUE(ReadElementInputs(panel, values, messages));
  EXPECT_DOUBLE_EQ(values.v[0], 80);
  EXPECT_DOUBLE_EQ(values.v[1], 0);
}

struct CheckCase {
  ElementKind kind;
  std::vector<std::string> texts;
  std::vector<std::string> messages;  // expected texts, in order
};

const std::string kRingBigger =
    kPlus + "The diameter D of pipe must be bigger than the diameter of pipe inside Di!";
const std::string kRingRatio = kPlus + "Diameter of pipe/diameter of pipe inside max. value: 100!";
const std::string kBendRatio = kPlus +
                               "Ratio radius R / diameter of pipe D must be in the following "
                               "range:\nMaximal value: 10\nMinimal value:  1";
const std::string kCastIron = kPlus +
                              "The diameter of pipe must be in the following range:\nMaximal "
                              "value: 500 mm = 19 in.\nMinimal value:  50 mm = 1.9 in.";
const std::string kOrificeRange =
    "A calculation of the orific is only possible in the following range:\nD1 minimum 50 mm, "
    "maximum 1000 mm\n(D2/D1)^2 minimum 0,05, maximum 0,64!";

std::string smaller(const std::string& label, const std::string& bound) {
  return "The input in the input field \n>> " + label + " << \nmust be smaller than\n>> " + bound +
         " << \n! Please correct it!";
}
std::string bigger(const std::string& label) {
  return "The input in the input field \n>> " + label + " << \nmust be bigger than zero!";
}

TEST(CheckElementInputs, EdgeCasesOfTheElements) {
  // Each case lists its expected messages in order; an empty list means the inputs pass. The
  // comments on the double-rounding cases show ratios that land one unit in the last place past a
  // bound and must still be accepted. That only works because the closed ranges tolerate that
  // excess, as the WithinClosedRange test pins down.
  const CheckCase cases[] = {
      {{1, 1}, {"100", "1.0"}, {}},
      {{1, 1}, {"0", "-1"}, {bigger("Diameter of pipe D:"), bigger("Length of pipe L:")}},
      {{1, 3}, {"100", "100", "1"}, {kRingBigger}},
      {{1, 3}, {"100", "0.5", "1"}, {kRingRatio}},
      {{1, 3}, {"100", "1", "1"}, {}},
      {{1, 3}, {"0.9", "0.009", "1"}, {}},  // 0.9 / 0.009 = 100.00000000000001 in double
      {{2, 3}, {"100", "90"}, {smaller("Angle w:", "90.0")}},
      {{2, 3}, {"100", "89"}, {}},
      {{3, 1},
       {"100", "100"},
       {kPlus + "The diameter of pipe D1 must be smaller than the diameter of pipe D2!"}},
      {{3, 3},
       {"50", "50"},
       {kPlus + "The diameter of pipe D1 must be bigger than the diameter of pipe D2!"}},
      {{4, 1}, {"100", "100", "90"}, {}},   // R/D = 1
      {{4, 1}, {"100", "1000", "90"}, {}},  // R/D = 10
      {{4, 1}, {"100", "99", "90"}, {kBendRatio}},
      {{4, 1}, {"100", "1001", "90"}, {kBendRatio}},
      {{4, 1}, {"0.3 in", "76.2", "90"}, {}},  // 76.2 / 7.62 = 10.000000000000002 in double
      {{4, 1}, {"7.62", "0.3 in", "90"}, {}},  // 7.62 / 7.62 = 0.9999999999999999 in double
      {{4, 1},
       {"100", "2000", "200"},  // two failures from one attempt
       {kPlus + "Angle max. value: 180 degree!", kBendRatio}},
      {{4, 3}, {"2 in"}, {}},
      {{4, 3}, {"1.9 in"}, {kCastIron}},
      {{4, 3}, {"500"}, {}},
      {{4, 4}, {"100", "100", "100", "90"}, {}},  // (B+H)·R/(2·B·H) = 1
      {{4, 4},
       {"100", "100", "1001", "90"},
       {kPlus +
        "A calculation with the specified data is not possible!\nPlease reduce the radius R or "
        "enlarge the width of pipe B or enlarge the height of pipe H."}},
      {{5, 5}, {"100", "50", "0", "180"}, {smaller("Angle w in degree:", "180.0")}},
      {{5, 8},
       {"100", "201"},
       {kPlus +
        "The ratio radius R / diameter of pipe Dmust be in the following range:\nMaximal value: "
        "2.0\nMinimal value: 0.5"}},
      {{6, 3},
       {"100", "1001"},
       {kPlus + "The ratio lenght of pipe L / diameter of pipe D must be smaller than 10!"}},
      {{6, 3}, {"100", "1000"}, {}},
      {{7, 4}, {"100", "12.5"}, {}},
      {{7, 5}, {"100", "51"}, {kPlus + "Angle w max. value: 50 degree!"}},
      {{7, 6}, {"100", "70"}, {}},
      {{9, 1}, {"100", "80"}, {}},  // (80/100)² = 0.6400000000000001 in double
      {{9, 1}, {"100", "81"}, {kOrificeRange}},
      {{9, 1}, {"1000", "223.60679774997897"}, {}},  // (D2/D1)² = 0.05
      {{9, 1}, {"40", "20"}, {kOrificeRange}},
      {{9, 1}, {"100", "100"}, {kPlus + "D2 must be smaller than D1!", kOrificeRange}},
      {{9, 3}, {"100", "120", "10"}, {kPlus + "D2 must be smaller than D1!"}},
      {{9, 4}, {"100", "83.66600265340756"}, {}},  // (D2/D1)² = 0.7000000000000001
      {{9, 4},
       {"100", "84"},
       {kPlus + "(D2/D1)^2 must be in the following range:\nMaximal value: 0.7\nMinimal value: "
                "0.1"}},
      {{9, 5}, {"10", "7.745966692414834"}, {}},  // (D2/D1)² = 0.6000000000000001
      {{10, 1}, {"-5"}, {}},                      // a drop in height is accepted
  };
  // Checks stay independent: the 4.1 case with angle 200 and R/D 20 yields both the angle and the
  // ratio message.
  for (const CheckCase& c : cases) {
    EXPECT_EQ(check(c.kind, c.texts), c.messages)
        << c.kind.group << "." << c.kind.element << " " << c.texts[0] << " " << c.texts[1];
  }
}

TEST(CheckElementInputs, ChecksAddedForImpossibleInputs) {
  // These cases reject values that would leave the calculation without a meaningful angle,
  // diameter or length.
  const CheckCase cases[] = {
      // A gradual contraction needs a cone angle strictly between 0 and 90 degrees.
      {{3, 4}, {"100", "50", "90"}, {smaller("Angle w:", "90.0")}},
      {{3, 4}, {"100", "50", "0"}, {bigger("Angle w:")}},
      {{3, 4}, {"100", "50", "45"}, {}},
      // An element of known resistance coefficient needs a diameter for its velocity.
      {{10, 2}, {"0", "2"}, {bigger("Diameter of element D:")}},
      // Lengths and angles cannot be negative.
      {{6, 3}, {"100", "-1"}, {bigger("Length of pipe L:")}},
      {{7, 5}, {"100", "-10"}, {bigger("Angle w:")}},
      {{7, 6}, {"100", "-10"}, {bigger("Angle w:")}},
      {{7, 6}, {"100", "0"}, {}},
  };
  for (const CheckCase& c : cases) {
    EXPECT_EQ(check(c.kind, c.texts), c.messages) << c.kind.group << "." << c.kind.element;
  }
}

TEST(CheckElementInputs, QuantityMustBePositive) {
  // Both values read without error. Only CheckElementInputs rejects them, with one message focused
  // on the quantity field.
  for (const char* quantity : {"0", "-2"}) {
    ElementPanel panel = panelWith({7, 1}, {"100"});
    panel.quantityText = quantity;
    ElementValues values;
    Messages messages;
    ASSERT_TRUE(ReadElementInputs(panel, values, messages));
    EXPECT_FALSE(CheckElementInputs(panel.kind, values, messages));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, bigger("Quantity of elements:"));
    EXPECT_EQ(messages[0].focus, Field::Quantity);
  }
}

TEST(CheckElementInputs, MessagesFocusTheFieldNamed) {
  Messages messages;
  ElementValues values;
  // Values are set directly, skipping reading. For segment bend 4.2, V2 holds the angle, so 120 >
  // 90 must put the focus on V2.
  values.v = {100, 120, 90, 0};
  CheckElementInputs({4, 2}, values, messages);  // angle above 90
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].focus, Field::V2);
  messages.clear();
  values.v = {100, 300, 0, 0};
  // R/D = 300 / 100 = 3 exceeds the 2.0 maximum of 5.8. The message points at R, which is V2, not
  // at D.
  CheckElementInputs({5, 8}, values, messages);  // R/D = 3, focus on R
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].focus, Field::V2);
}

TEST(WithinClosedRange, BoundsHoldAndADigitOutsideFails) {
  // Values one step in the last digit past a bound still pass. 0.6400001, about 1.6e-7 relative
  // above 0.64, fails, so the allowance lies between these two.
  EXPECT_TRUE(WithinClosedRange(0.6400000000000001, 0.05, 0.64));
  EXPECT_TRUE(WithinClosedRange(0.05, 0.05, 0.64));
  EXPECT_FALSE(WithinClosedRange(0.6400001, 0.05, 0.64));
  EXPECT_FALSE(WithinClosedRange(0.0499999, 0.05, 0.64));
}

}  // namespace
}  // namespace druck
