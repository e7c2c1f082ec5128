// The command line of druck-calc as options: "--name VALUE", "--name=VALUE" and flags.  Any
// mistake in it is a UsageError, which the command reports with exit status 2.
#pragma once

#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace druck {

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using OptionNames = std::set<std::string, std::less<>>;

struct Options {
  std::map<std::string, std::string, std::less<>> values;
  std::set<std::string, std::less<>> flags;

  bool flag(std::string_view name) const { return flags.contains(name); }
  // The option's value, or nullptr when it was not given.
  const std::string* value(std::string_view name) const;
};

// Reads `args` (without the program name): options named in `valueOptions` take a value, those
// in `flagOptions` none; "-h" stands for "--help".  An unknown option, a missing value, a value
// given to a flag, an option given twice or an argument that is not an option is a UsageError.
Options ParseOptions(std::span<const std::string> args, const OptionNames& valueOptions,
                     const OptionNames& flagOptions);

}  // namespace druck
