// Reading the element panel and checking the element inputs.
#include "engine/element_inputs.h"

#include "engine/number_text.h"

#include <cmath>
#include <string>

namespace druck {
namespace {

constexpr double kRatioTolerance = 1e-12;

constexpr std::array<Field, 4> kFields = {Field::V1, Field::V2, Field::V3, Field::V4};

// The checks of one element, with the element's labels at hand.
class ElementChecks {
 public:
  ElementChecks(const ElementSpec& element, const ElementValues& values, Messages& messages)
      : m_spec(element), m_v(values.v), m_messages(messages) {}

  double v(int i) const { return m_v[static_cast<std::size_t>(i - 1)]; }

  // Vi > 0.
  void positive(int i) { range(i, false, 0, false); }
  // Vi >= 0.
  void notNegative(int i) { range(i, false, 0, true); }
  // 0 < Vi < bound.
  void positiveBelow(int i, double bound) { range(i, true, bound, false); }

  // A message that begins with "Incorrect input in the input field!" and a line break.
  void incorrect(std::string_view text, int focus) {
    std::string full = "Incorrect input in the input field!\n";
    full += text;
    message(full, focus);
  }

  void message(std::string_view text, int focus) {
    m_messages.push_back({std::string(text), MessageIcon::Error, kFields[index(focus)]});
  }

  bool passed() const { return m_ok; }
  void fail() { m_ok = false; }

 private:
  static std::size_t index(int i) { return static_cast<std::size_t>(i - 1); }

  void range(int i, bool checkHigh, double high, bool allowZero) {
    if (!CheckRange(v(i), m_spec.fields[index(i)].label, kFields[index(i)], checkHigh, high,
                    allowZero, m_messages)) {
      m_ok = false;
    }
  }

  const ElementSpec& m_spec;
  const std::array<double, 4>& m_v;
  Messages& m_messages;
  bool m_ok = true;
};

bool above(double x, double high) { return x > high * (1 + kRatioTolerance); }

void checkElement(ElementKind kind, ElementChecks& c) {
  const auto failWith = [&c](std::string_view text, int focus, bool plus = true) {
    if (plus) {
      c.incorrect(text, focus);
    } else {
      c.message(text, focus);
    }
    c.fail();
  };
  const int g = kind.group;
  const int e = kind.element;
  switch (g) {
    case 1:
      c.positive(1);
      c.positive(2);
      if (e != 1) c.positive(3);
      if (e == 3) {
        const double d = c.v(1);
        const double di = c.v(2);
        if (d <= di) {
          failWith("The diameter D of pipe must be bigger than the diameter of pipe inside Di!", 1);
        }
        if (di > 0 && d > 0 && above(d / di, 100)) {
          failWith("Diameter of pipe/diameter of pipe inside max. value: 100!", 1);
        }
      }
      return;
    case 2:
      c.positive(1);
      if (e == 3) c.positiveBelow(2, 90);
      return;
    case 3:
      c.positive(1);
      c.positive(2);
      if (e <= 2) {
        if (c.v(1) >= c.v(2)) {
          failWith("The diameter of pipe D1 must be smaller than the diameter of pipe D2!", 1);
        }
      } else if (c.v(1) <= c.v(2)) {
        failWith("The diameter of pipe D1 must be bigger than the diameter of pipe D2!", 1);
      }
      // Both gradual changes need a cone angle strictly between 0 and 90 degrees.
      if (e == 2 || e == 4) c.positiveBelow(3, 90);
      return;
    case 4:
      switch (e) {
        case 1:
          c.positive(1);
          c.positive(2);
          c.positive(3);
          if (c.v(3) > 180) failWith("Angle max. value: 180 degree!", 3);
          if (c.v(1) > 0 && c.v(2) > 0 && !WithinClosedRange(c.v(2) / c.v(1), 1, 10)) {
            failWith(
                "Ratio radius R / diameter of pipe D must be in the following range:\n"
                "Maximal value: 10\nMinimal value:  1",
                1);
          }
          return;
        case 2:
          c.positive(1);
          c.positive(2);
          if (c.v(2) > 90) failWith("Angle max. value: 90 degree!", 2);
          return;
        case 3:
          c.positive(1);
          if (!WithinClosedRange(c.v(1), 50, 500)) {
            failWith(
                "The diameter of pipe must be in the following range:\n"
                "Maximal value: 500 mm = 19 in.\nMinimal value:  50 mm = 1.9 in.",
                1);
          }
          return;
        case 4: {
          for (int i = 1; i <= 4; ++i) c.positive(i);
          if (c.v(4) > 180) failWith("Angle w max. value: 180 degree!", 4);
          const double b = c.v(1);
          const double h = c.v(2);
          const double r = c.v(3);
          if (b > 0 && h > 0) {
            const double ratio = (b + h) * r / (2 * b * h);
            if (ratio < 1 * (1 - kRatioTolerance)) {
              failWith(
                  "A calculation with the specified data is not possible!\nPlease enlarge the "
                  "radius R or reduce the width of pipe B or reduce the height of pipe H.",
                  1);
            }
            if (above(ratio, 10)) {
              failWith(
                  "A calculation with the specified data is not possible!\nPlease reduce the "
                  "radius R or enlarge the width of pipe B or enlarge the height of pipe H.",
                  1);
            }
          }
          return;
        }
        case 5:
          c.positive(1);
          c.positive(2);
          if (c.v(2) > 180) failWith("Angle w max. value: 180 degree!", 2);
          return;
        case 6:
          c.positive(1);
          c.positive(2);
          c.positive(3);
          if (c.v(3) > 180) failWith("Angle w max. value: 180 degree!", 3);
          return;
        default:
          return;
      }
    case 5:
      c.positive(1);
      if (e == 5 || e == 6) {
        c.positive(2);
        c.notNegative(3);
        c.positiveBelow(4, 180);
      } else if (e == 7) {
        c.positive(2);
        if (c.v(2) > 90) failWith("Angle max. value: 90 degree!", 2);
      } else if (e == 8) {
        c.positive(2);
        if (c.v(1) > 0 && c.v(2) > 0 && !WithinClosedRange(c.v(2) / c.v(1), 0.5, 2)) {
          failWith(
              "The ratio radius R / diameter of pipe Dmust be in the following range:\n"
              "Maximal value: 2.0\nMinimal value: 0.5",
              2);
        }
      }
      return;
    case 6:
      c.positive(1);
      if (e == 1) c.positive(2);
      if (e == 3) {
        c.notNegative(2);
        if (c.v(1) > 0 && above(c.v(2) / c.v(1), 10)) {
          failWith("The ratio lenght of pipe L / diameter of pipe D must be smaller than 10!", 1);
        }
      }
      return;
    case 7:
      c.positive(1);
      if (e == 4) {
        c.positive(2);
        if (c.v(1) > 0 && c.v(2) > 0 && !WithinClosedRange(c.v(2) / c.v(1), 0.125, 1)) {
          failWith(
              "The ratio height H / diameter of pipe D must be in the following range:\n"
              "Maximal value: 1.0\nMinimal value: 0.125",
              1);
        }
      } else if (e == 5 || e == 6) {
        c.notNegative(2);
        const double limit = e == 5 ? 50 : 70;
        if (c.v(2) > limit) {
          failWith(e == 5 ? "Angle w max. value: 50 degree!" : "Angle w max. value: 70 degree!", 2);
        }
      }
      return;
    case 8:
      c.positive(1);
      return;
    case 9: {
      c.positive(1);
      c.positive(2);
      if (e == 3) c.positive(3);
      const double d1 = c.v(1);
      const double d2 = c.v(2);
      const double ratio = d2 / d1;
      if (e <= 3 && d1 <= d2) failWith("D2 must be smaller than D1!", 1);
      if (e == 1 &&
          !(WithinClosedRange(d1, 50, 1000) && WithinClosedRange(ratio * ratio, 0.05, 0.64))) {
        failWith(
            "A calculation of the orific is only possible in the following range:\n"
            "D1 minimum 50 mm, maximum 1000 mm\n(D2/D1)^2 minimum 0,05, maximum 0,64!",
            1, false);
      }
      if (e == 4 && d1 > 0 && d2 > 0 && !WithinClosedRange(ratio * ratio, 0.1, 0.7)) {
        failWith(
            "(D2/D1)^2 must be in the following range:\nMaximal value: 0.7\nMinimal value: 0.1", 1);
      }
      if (e == 5 && d1 > 0 && d2 > 0 && !WithinClosedRange(ratio * ratio, 0.1, 0.6)) {
        failWith(
            "(D2/D1)^2 must be in the following range:\nMaximal value: 0.6\nMinimal value: 0.1", 1);
      }
      return;
    }
    case 10:
      // A negative height difference is a drop in height and is accepted; the diameter of an
      // element of known resistance coefficient carries its velocity and must be positive.
      if (e == 2) c.positive(1);
      return;
    default:
      return;
  }
}

}  // namespace

bool WithinClosedRange(double x, double low, double high) {
  return x >= low * (1 - kRatioTolerance) && x <= high * (1 + kRatioTolerance);
}

bool ReadElementInputs(const ElementPanel& panel, ElementValues& values, Messages& messages) {
  values = ElementValues{};
  for (std::size_t i = 0; i < 4; ++i) {
    const PanelField& field = panel.fields[i];
    if (!field.visible) continue;
    const NumberRead read = ReadNumber(field.text);
    if (!read.ok) {
      messages.push_back(InputErrorMessage(field.label, kFields[i]));
      return false;
    }
    values.v[i] = read.value;
  }
  const NumberRead quantity = ReadNumber(panel.quantityText);
  if (!quantity.ok) {
    messages.push_back(InputErrorMessage(kQuantityLabel, Field::Quantity));
    return false;
  }
  values.quantity = quantity.value;
  for (std::size_t i = 0; i < 3; ++i) {
    const PanelField& field = panel.fields[i];
    values.v[i] = DimensionToInternal(field.unit, field.unitIndex, values.v[i]);
  }
  return true;
}

bool CheckElementInputs(ElementKind kind, const ElementValues& values, Messages& messages) {
  const ElementSpec* spec = FindElement(kind);
  if (spec == nullptr) return false;
  ElementChecks checks(*spec, values, messages);
  checkElement(kind, checks);
  bool ok = checks.passed();
  if (!CheckRange(values.quantity, kQuantityLabel, Field::Quantity, false, 0, false, messages)) {
    ok = false;
  }
  return ok;
}

}  // namespace druck
