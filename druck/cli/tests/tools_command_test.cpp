// "druck-calc econ", "pump" and "convert": the tools' results reach the command line with the
// window's texts, the exit statuses say what happened, and wrong command lines are refused.
// Expected values are worked out by hand (see the comments) or are those of the tools' own tests.
#include "cli/convert_command.h"
#include "cli/econ_command.h"
#include "cli/pump_command.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;
using namespace druck;

namespace {

// has() requires the text to be followed by a line break. So "result=10.2 m" cannot match
// "result=10.25 m", and "table.2.below=" matches only an empty value.
struct Outcome {
  int exit = -1;
  std::string out;
  std::string err;

  bool has(const std::string& line) const { return out.find(line + "\n") != std::string::npos; }
};

using Command = std::function<int(std::span<const std::string>, std::ostream&, std::ostream&)>;

// The vector converts to the span the commands take and stays alive for the whole call.
Outcome run(const Command& command, std::vector<std::string> args) {
  std::ostringstream out;
  std::ostringstream err;
  Outcome result;
  result.exit = command(args, out, err);
  result.out = out.str();
  result.err = err.str();
  return result;
}

Outcome econ(std::vector<std::string> args) { return run(RunEconCommand, std::move(args)); }
Outcome pump(std::vector<std::string> args) { return run(RunPumpCommand, std::move(args)); }
Outcome convert(std::vector<std::string> args) { return run(RunConvertCommand, std::move(args)); }

// Points at the tools' test data, falling back to the current directory.
std::string fixture(const std::string& name) {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  return std::string(source != nullptr ? source : ".") + "/druck/tools/tests/data/" + name;
}

TEST(EconCommand, ReportOfTenCubicMetresAnHour) {
  const Outcome r = econ({"--flow", "10"});
  EXPECT_EQ(r.exit, kEconOk);
  // 40 + 10·(10 − 8.23)/(14.42 − 8.23) = 42.86 → 43, between DN 40 and DN 50.
  EXPECT_TRUE(r.has("medium=liquid"));
  EXPECT_TRUE(r.has("flow_m3h=10"));
  EXPECT_TRUE(r.has("table.1=liquid small viscosity"));
  // 42.86 rounds to 43. The values "below" and "above" are the sizes around it, DN 40 and DN 50.
  EXPECT_TRUE(r.has("table.1.diameter_mm=43"));
  EXPECT_TRUE(r.has("table.1.below=40"));
  EXPECT_TRUE(r.has("table.1.above=50"));
  EXPECT_TRUE(r.has("table.2.diameter_mm=63"));
  // The window's text is kept verbatim, spelling included.
  EXPECT_TRUE(r.has("report.5=Optiaml pipe diameter about: 43 mm"));
  EXPECT_TRUE(r.has("status=ok"));
}

TEST(EconCommand, GasInInchesAndOtherUnits) {
  // 0.8 m³/h of a gas: D = 10 mm, 0.394 in., between 3/8 and 1/2 in.; below the high-pressure
  // table.
  const Outcome gas = econ({"--flow", "0.8", "--gas", "--us"});
  EXPECT_EQ(gas.exit, kEconOk);
  EXPECT_TRUE(gas.has("table.1=gas small pressure"));
  // With --us the sizes are in inches: 0.375 is 3/8 in.
  EXPECT_TRUE(gas.has("table.1.below=0.375"));
  EXPECT_TRUE(gas.has("table.1.above=0.5"));
  EXPECT_TRUE(gas.has("table.2.diameter_mm=1"));
  // The bare "=" with nothing after it proves the value is empty.
  EXPECT_TRUE(gas.has("table.2.below="));
  // 10 l/s = 36 m³/h, typed with the plain spelling of the unit.
  const Outcome litres = econ({"--flow", "10", "--flow-unit", "l/s", "--json"});
  EXPECT_EQ(litres.exit, kEconOk);
  // In JSON the flow is a quoted string.
  EXPECT_NE(litres.out.find("\"flow_m3h\": \"36\""), std::string::npos);
  // This only checks that "m3/h" is accepted as a unit, not what it computes.
  EXPECT_NE(econ({"--flow", "1", "--flow-unit", "m3/h"}).exit, kEconUsage);
}

TEST(EconCommand, RefusalsAndUsage) {
  const Outcome bad = econ({"--flow", "abc"});
  // A flow that is no number is an input error carrying the window's message, not a usage error.
  EXPECT_EQ(bad.exit, kEconInputError);
  EXPECT_TRUE(
      bad.has("message.1.text=Incorrect or no input in the input field!\\nPlease adjust it!"));
  EXPECT_TRUE(bad.has("status=input-error"));
  EXPECT_EQ(econ({}).exit, kEconUsage);
  // --gas and --liquid together, and an unknown flow unit, are both refused as usage errors.
  EXPECT_EQ(econ({"--flow", "1", "--gas", "--liquid"}).exit, kEconUsage);
  EXPECT_EQ(econ({"--flow", "1", "--flow-unit", "kg/s"}).exit, kEconUsage);
  EXPECT_EQ(econ({"--help"}).exit, kEconOk);
}

TEST(PumpCommand, CalculatesADesignFile) {
  // The water plant of the tools' tests: Δp 1.99685 bar, head 20.40 m, NPSH 11.82 m.
  const Outcome r = pump({fixture("water_plant.psa")});
  EXPECT_EQ(r.exit, kPumpOk) << r.out;
  EXPECT_TRUE(r.has("specification=Cooling water pump P1"));
  EXPECT_TRUE(r.has("row.1.label=Pressure in reservoir in bar (abs):"));
  EXPECT_TRUE(r.has("row.4.label=Suction-/Discharge pipe (k= 0.05 mm):"));
  EXPECT_TRUE(r.has("row.14.suction=1.175"));
  EXPECT_TRUE(r.has("result.1.value=1.997"));
  EXPECT_TRUE(r.has("result.2.value=20.4"));
  EXPECT_TRUE(r.has("suction.regime=turbulent"));
  EXPECT_TRUE(r.has("roughness_mm=0.05"));
  EXPECT_TRUE(r.has("status=ok"));
  // In US units with two decimals: Δp 28.96 psi, head 66.9 ft.
  const Outcome us = pump({fixture("water_plant.psa"), "--us", "--decimals", "2"});
  EXPECT_TRUE(us.has("result.1.label=Difference pressure in psi:"));
  EXPECT_TRUE(us.has("result.1.value=28.96"));
  EXPECT_TRUE(us.has("result.2.value=66.9"));
}

TEST(PumpCommand, CopyText) {
  // The copy text starts with the --title line, uses CRLF line ends, and puts a TAB between each
  // label and its value.
  const Outcome r = pump({fixture("water_plant.psa"), "--text", "--title", "plant.dru"});
  EXPECT_EQ(r.exit, kPumpOk);
  EXPECT_TRUE(r.out.starts_with("plant.dru\r\nQuick Pump Design\r\n\r\n")) << r.out;
  EXPECT_NE(r.out.find("Pump specification:\tCooling water pump P1\r\n"), std::string::npos);
}

TEST(PumpCommand, FileProblemsAndUsage) {
  const fs::path dir = fs::temp_directory_path() / ("druck_pump_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // A design file of 69 lines.
  std::ofstream(dir / "short.psa", std::ios::binary) << "PSA 5.0\r\n";
  // A one-line file, a path that does not exist and a directory all get the same message and
  // kPumpFileError.
  for (const fs::path& path : {dir / "short.psa", dir / "missing.psa", dir}) {
    const Outcome r = pump({path.string()});
    EXPECT_EQ(r.exit, kPumpFileError) << path;
    EXPECT_TRUE(r.has("message.1.text=The selected file does not exist.")) << path;
  }
  // A design whose suction diameter is 0: the window's message and exit 1.
  std::ifstream in(fixture("water_plant.psa"), std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Replaces the first "65" that stands on a line of its own. Without that pattern, find returns
  // npos and replace throws std::out_of_range.
  bytes.replace(bytes.find("\r\n65\r\n"), 6, "\r\n0\r\n");
  std::ofstream(dir / "zero.psa", std::ios::binary) << bytes;
  const Outcome zero = pump({(dir / "zero.psa").string()});
  EXPECT_EQ(zero.exit, kPumpInputError);
  EXPECT_TRUE(
      zero.has("message.1.text=Wrong input in the input field\\n\"Pipe diameter inside:\"!"));
  // The folder is removed before the usage checks, which need no files.
  fs::remove_all(dir);
  EXPECT_EQ(pump({}).exit, kPumpUsage);
  // Options before the design file, and a decimals count of 7, are usage errors.
  EXPECT_EQ(pump({"--us", fixture("water_plant.psa")}).exit, kPumpUsage);
  EXPECT_EQ(pump({fixture("water_plant.psa"), "--decimals", "7"}).exit, kPumpUsage);
  EXPECT_EQ(pump({"--help"}).exit, kPumpOk);
}

TEST(ConvertCommand, EveryCalculator) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> lines;  // worked out in the calculators' tests
  };
  // Two worked examples: 100 m³/h at 20 °C is 100·293.15/273.15 = 107.32 m³/h. 1 m/s in 100 mm
  // gives π·0.05²·3600 = 28.27 m³/h.
  const Case cases[] = {
      {{"normal", "--flow", "100", "--t", "20", "--p", "1.01325", "--decimals", "2"},
       {"result=107.32 m³/h", "result_2=(= 472.53 gal/min)", "flow=107.32", "flow_unit=m³/h"}},
      {{"normal", "--flow", "2", "--flow-unit", "Nm3/min", "--t", "600", "--t-unit", "K", "--p",
        "10"},
       {"result=0.445 m³/min", "flow_unit=m³/min"}},
      {{"kv", "--kv", "10", "--d", "50"}, {"result=100.000", "result_2="}},
      {{"cv", "--cv", "10", "--d", "50", "--decimals", "2"}, {"result=135.21"}},
      {{"head", "--pressure", "1", "--density", "998.2"},
       {"result=10.2 m", "result_2=(= 33.5 ft.)"}},
      {{"npsh", "--suction", "1", "--vapour", "2", "--density", "998.2"}, {"result=0.0 m"}},
      {{"npsh", "--suction", "1013", "--suction-unit", "mbar", "--vapour", "0.0234", "--density",
        "998.2"},
       {"result=10.1 m"}},
      {{"flow", "--velocity", "1", "--d", "100"},
       {"result=28.27 m³/h", "result_2=(= 124.49 gal/min)", "flow_m3h=28.27"}},
      {{"velocity", "--flow", "36", "--d", "100"}, {"result=1.27 m/s", "result_2=( = 4.18 ft./s)"}},
      {{"head", "--pressure", "14.5038", "--p-unit", "psi", "--density", "998.2"},
       {"result=10.2 m"}},
      {{"head", "--pressure", "1", "--p-unit", "in. wtr.", "--density", "1000"}, {"result= 0.0 m"}},
  };
  for (const Case& c : cases) {
    const Outcome r = convert(c.args);
    EXPECT_EQ(r.exit, kConvertOk) << c.args[0] << r.out << r.err;
    for (const std::string& line : c.lines)
      EXPECT_TRUE(r.has(line)) << c.args[0] << ": " << line << "\n" << r.out;
  }
}

TEST(ConvertCommand, RefusalsNothingToShowAndUsage) {
  const Outcome zero = convert({"normal", "--flow", "100", "--p", "0"});
  EXPECT_EQ(zero.exit, kConvertInputError);
  EXPECT_TRUE(
      zero.has("message.1.text=The input in the input field \\n>> Pressure (abs.): << \\nmust be "
               "bigger than zero!"));
  EXPECT_EQ(convert({"kv", "--kv", "ten", "--d", "50"}).exit, kConvertInputError);
  // A zero diameter is not refused. It yields the separate status "no-result" instead of an input
  // error.
  const Outcome nothing = convert({"velocity", "--flow", "36", "--d", "0"});
  EXPECT_EQ(nothing.exit, kConvertNoResult);
  EXPECT_TRUE(nothing.has("status=no-result"));
  EXPECT_EQ(convert({}).exit, kConvertUsage);
  EXPECT_EQ(convert({"tea"}).exit, kConvertUsage);
  // A missing option that is required, an option the calculator does not take, and an unknown
  // pressure unit are all usage errors.
  EXPECT_EQ(convert({"kv", "--kv", "10"}).exit, kConvertUsage);  // no --d
  EXPECT_EQ(convert({"kv", "--kv", "10", "--d", "5", "--t", "3"}).exit, kConvertUsage);
  EXPECT_EQ(convert({"head", "--pressure", "1", "--density", "1", "--p-unit", "hPa"}).exit,
            kConvertUsage);
  EXPECT_EQ(convert({"--help"}).exit, kConvertOk);
  const Outcome json = convert({"kv", "--kv", "10", "--d", "50", "--json"});
  EXPECT_NE(json.out.find("\"result\": \"100.000\""), std::string::npos);
  // An empty second result becomes JSON null, while a present one is a string.
  EXPECT_NE(json.out.find("\"result_2\": null"), std::string::npos);
}

}  // namespace
