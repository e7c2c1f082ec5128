// "druck-calc medium": what a property window of the program would copy into the medium panel
// (water, saturated steam, dry air, the gases and liquids of the data files) and what the vapour
// pressure database shows, for scripts and reviewers.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace druck {

// Exit statuses of "druck-calc medium".
enum MediumExit : int {
  kMediumOk = 0,            // the values are printed
  kMediumInputError = 1,    // a value could not be read ("Incorrect input!")
  kMediumUsage = 2,         // the command line itself is wrong
  kMediumNotAvailable = 3,  // no such row, substance or temperature, or a pressure out of range
  kMediumDataFile = 4,      // the data file is missing or defect
};

// Runs "druck-calc medium" with `args` (the words after "medium"); writes results to `out` and
// usage errors to `err`; returns the exit status.
int RunMediumCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace druck
