// Columns for table tests: the panels of a calculation run through the real engine.
#pragma once

#include "engine/calculation.h"
#include "engine/catalogue.h"
#include "engine/medium_inputs.h"
#include "project/calc_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace druck {

// The panels of one calculation and its outcome, kept together because a ColumnSource refers to
// them.
struct Calculation {
  ElementPanel element = InitialElementPanel();
  MediumPanel medium;
  CalcOutcome outcome;

  ColumnSource source() const { return {element, medium, outcome.request, outcome.result}; }
};

// Runs the real calculation on the panels with a roughness of 0.1 mm.
inline Calculation calculate(ElementKind kind, std::vector<std::string> fieldTexts = {},
                              MediumPanel medium = {}, std::string branchFlow = {}) {
  Calculation c;
  SelectElement(c.element, kind);
  for (std::size_t i = 0; i < fieldTexts.size(); ++i) c.element.fields[i].text = fieldTexts[i];
  c.element.branchFlowText = branchFlow;
  c.medium = medium;
  SetGasMedium(c.element, medium.isGas);
  FixedRoughness roughness(0.1);
  c.outcome = CalculatePressureDrop(c.element, c.medium, roughness);
  EXPECT_TRUE(c.outcome.addToTable()) << (c.outcome.messages.empty() ? std::string()
                                                                      : c.outcome.messages[0].text);
  return c;
}

// The typical road: 1 m³/h of water (998.2 kg/m³, 1002e-6 kg/(m·s)) through 1 m of 100 mm pipe.
inline Calculation typicalRoad() { return calculate({1, 1}, {"100", "1"}); }

}  // namespace druck
