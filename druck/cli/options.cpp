// Parsing the command line into options.
#include "cli/options.h"

#include <optional>

namespace druck {

// Finds `name` through the transparent comparator, so a string_view is looked up without building
// a string. The pointer refers into `values` and stays valid only while this Options lives and the
// map is left unchanged.
const std::string* Options::value(std::string_view name) const {
  const auto it = values.find(name);
  return it == values.end() ? nullptr : &it->second;
}

// Reads the arguments from left to right. A value option may be written as one word
// ("--decimals=4") or as two ("--decimals 4"). A flag must stand alone.
Options ParseOptions(std::span<const std::string> args, const OptionNames& valueOptions,
                     const OptionNames& flagOptions) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h") {
      options.flags.insert("help");
      continue;
    }
    if (!arg.starts_with("--")) throw UsageError("unexpected argument '" + arg + "'");
    std::string name = arg.substr(2);
    std::optional<std::string> value;
    // The split is at the first '=', so "--title=a=b" gives the name "title" and the value "a=b".
    if (const auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    if (flagOptions.contains(name)) {
      if (value) throw UsageError("--" + name + " takes no value");
      options.flags.insert(name);
      continue;
    }
    if (!valueOptions.contains(name)) throw UsageError("unknown option --" + name);
    // In the two-word form the next argument is taken as the value whatever it holds, even when it
    // starts with "--".
    if (!value) {
      if (i + 1 >= args.size()) throw UsageError("--" + name + " needs a value");
      value = args[++i];
    }
    // emplace leaves an existing entry untouched and reports false, which is how a repeated value
    // option is detected.
    if (!options.values.emplace(name, *value).second) {
      throw UsageError("--" + name + " is given twice");
    }
  }
  return options;
}

}  // namespace druck
