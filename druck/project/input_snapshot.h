// The inputs of the main window as one value: the element panel with its extra windows, the
// medium panel with the gas data, and the roughness question's field.  A re-calculation of table
// columns works on a copy of it, and the window puts it back afterwards, so the user finds the
// inputs as they were before the run.
#pragma once

#include "engine/catalogue.h"
#include "engine/medium_inputs.h"
#include "project/column_inputs.h"

namespace druck {

struct InputSnapshot {
  ElementPanel element = InitialElementPanel();
  MediumPanel medium;
  RoughnessInput roughness;

  bool operator==(const InputSnapshot&) const = default;
};

}  // namespace druck
