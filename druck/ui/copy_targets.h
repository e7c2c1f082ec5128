// Where the reference databases copy to.  The window that opens a database passes the target,
// so a value always goes to the window that asked for it: the roughness question, the element
// panel of the main window, and (as they come) the column and table re-calculation and the two
// sides of the quick pump design.  A new opener only adds a target.
#pragma once

#include "databases/pipe_tables.h"

#include <QString>

#include <array>
#include <string>

namespace druck {

// Takes a roughness chosen in "Roughness of pipes".
class RoughnessTarget {
 public:
  virtual ~RoughnessTarget() = default;
  // `valueMm` is the row's value in mm as the table writes it ("0.10").
  virtual void takeRoughness(const std::string& valueMm) = 0;
};

// What "Copy to &element window" of the fitting database hands over.
struct FittingChoice {
  std::string maker;          // the file name without extension
  std::string specification;  // the fitting
  std::string diameter;       // as written in the file (mm)
  std::string coefficient;    // decimal point
  bool withSpecification = true;   // the check box: copy maker and fitting as the user's text
  std::array<bool, 3> numbers{};   // the pump section's "Number 1" .. "Number 3"
};

// Takes a fitting chosen in "Database resistance coefficients of fittings".
class FittingTarget {
 public:
  virtual ~FittingTarget() = default;
  // The quick pump design names the side it copies to ("Quick pump design Suction side:"); the
  // window then shows its pump section instead of the check box that names the next calculation.  Empty for every
  // other target.
  virtual QString pumpSectionHeading() const { return {}; }
  virtual void takeFitting(const FittingChoice& choice) = 0;
};

// Takes an internal diameter chosen in "Pipe Informations".  `page` is the page it was chosen
// on; the target picks the mm or inch value by its own rule (PickDiameter).
class PipeDiameterTarget {
 public:
  virtual ~PipeDiameterTarget() = default;
  virtual void takeDiameter(const PipeResult& result, PipeStandard page) = 0;
};

}  // namespace druck
