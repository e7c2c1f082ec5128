// The texts of the introductory page that opens each circuit-analysis exercise: a title, a text on
// the kind of circuit (series, parallel, series-parallel or a network of two sources) and a text
// on what the exercise gives and asks.
#pragma once

#include <string>

namespace voltari {

struct CircuitIntroTexts {
  std::string title;        // the exercise's name, "Series One" ... "Basic Networks"
  std::string heading;      // the kind of circuit, "Series Circuits" ...
  std::string familyText;   // what such circuits do, or for the network how it is solved
  std::string variantText;  // what is given and what is asked; blank for the network
};

// The texts of a family (1 to 5) and variant; throws std::invalid_argument for an exercise that
// does not exist.
CircuitIntroTexts circuitIntroTexts(int family, int variant);

}  // namespace voltari
