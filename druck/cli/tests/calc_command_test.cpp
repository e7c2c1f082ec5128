// druck-calc turns options into one calculation and prints results, messages and an exit status
// that tells whether the result would go into the table.
#include "cli/calc_command.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace druck {
namespace {

struct CliRun {
  int exit = -1;
  std::string out;
  std::string err;
  std::map<std::string, std::string> keys;  // the key=value lines

  double number(const std::string& key) const { return std::stod(keys.at(key)); }
};

CliRun run(std::vector<std::string> args) {
  std::ostringstream out;
  std::ostringstream err;
  CliRun result;
  result.exit = RunCalcCommand(args, out, err);
  result.out = out.str();
  result.err = err.str();
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    const auto eq = line.find('=');
    if (eq != std::string::npos) result.keys[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return result;
}

TEST(DruckCalc, WorkedExampleOfWaterInA100MillimetrePipe) {
  const CliRun r = run({"--element", "1.1", "--v1", "100", "--v2", "1", "--flow", "1.0"});
  ASSERT_EQ(r.exit, kExitAdded) << r.out << r.err;
  // w = Q/A = (1/3600 m³/s) / (π · 0.1² / 4 m²); Re = w · d · ρ / η with 998.2 kg/m³, 1.002 mPa s.
  EXPECT_NEAR(r.number("w1"), 0.0353678, 1e-7);
  EXPECT_NEAR(r.number("re1"), 3523.36, 0.01);
  EXPECT_EQ(r.keys.at("regime"), "turbulent");
  EXPECT_EQ(r.keys.at("roughness_mm"), "0.1");
  EXPECT_NEAR(r.number("dp_mbar"), 1000 * r.number("dp_bar"), 1e-15);
  EXPECT_EQ(r.keys.at("w2"), "");  // a straight pipe has no second section
  EXPECT_EQ(r.keys.at("status"), "added");
  EXPECT_FALSE(r.keys.contains("message.1.text"));
}

TEST(DruckCalc, UnitsOfEveryInputAreTheProgramsLists) {
  const CliRun metric = run({"--v1", "101.6", "--flow", "36"});
  const CliRun us = run({"--v1", "4", "--v1-unit", "in.", "--flow", "10", "--flow-unit", "l/s"});
  const CliRun mass = run({"--v1", "4", "--v1-unit", "in.", "--flow-kind", "mass", "--flow-unit",
                           "kg/s", "--flow", "9.982", "--density", "0,9982", "--density-unit",
                           "kg/l", "--viscosity", "1.002", "--viscosity-unit", "cP"});
  const CliRun plain = run({"--v1", "101.6", "--flow", "0.01", "--flow-unit", "m3/s"});
  for (const CliRun* r : {&metric, &us, &mass, &plain}) {
    ASSERT_EQ(r->exit, kExitAdded) << r->out << r->err;
    EXPECT_NEAR(r->number("re1"), metric.number("re1"), 1e-6 * metric.number("re1"));
  }
}

TEST(DruckCalc, ExitStatusSaysWhatHappened) {
  struct Case {
    std::vector<std::string> args;
    int exit;
    const char* status;
  };
  const Case cases[] = {
      {{"--v1", "abc"}, kExitInputError, "input-error"},
      {{"--element", "9.1", "--v1", "100", "--v2", "81"}, kExitInvalid, "invalid"},
      {{"--element", "7.1", "--flow", "0.1"}, kExitRejected, "rejected"},
      {{"--flow", "1e300"}, kExitFailed, "failed"},
      // A finite pressure drop in bar whose mbar value overflows is no result either.
      {{"--flow", "100", "--quantity", "1e308"}, kExitFailed, "failed"},
      {{"--element", "9.1", "--v1", "100", "--v2", "80", "--flow", "20"}, kExitAdded, "added"},
      // The branch flow is read and then checked against zero and the main flow: an empty or zero
      // field is unreadable, a negative or too large one fails its check.
      {{"--element", "5.5", "--flow", "10", "--branch-flow", "0"}, kExitInputError, "input-error"},
      {{"--element", "5.5", "--flow", "10", "--branch-flow", "-4"}, kExitInvalid, "invalid"},
      {{"--element", "5.6", "--flow", "10", "--branch-flow", "10"}, kExitInvalid, "invalid"},
  };
  for (const Case& c : cases) {
    const CliRun r = run(c.args);
    EXPECT_EQ(r.exit, c.exit) << r.out;
    EXPECT_EQ(r.keys.at("status"), c.status) << r.out;
  }
}

TEST(DruckCalc, MessagesInOrderWithFieldAndIcon) {
  const CliRun r = run({"--element", "4.1", "--v1", "100", "--v2", "2000", "--v3", "200"});
  EXPECT_EQ(r.exit, kExitInvalid);
  EXPECT_EQ(r.keys.at("message.1.icon"), "error");
  EXPECT_EQ(r.keys.at("message.1.field"), "V3");
  EXPECT_EQ(r.keys.at("message.1.text"),
            "Incorrect input in the input field!\\nAngle max. value: 180 degree!");
  EXPECT_EQ(r.keys.at("message.2.field"), "V1");
  EXPECT_FALSE(r.keys.contains("re1"));  // nothing is computed from invalid inputs
}

TEST(DruckCalc, RejectedResultsShowWhatWasComputed) {
  const CliRun laminar = run({"--element", "7.1", "--flow", "0.1"});
  EXPECT_EQ(laminar.keys.at("regime"), "laminar");
  EXPECT_NE(laminar.keys.at("re1"), "");
  EXPECT_EQ(laminar.keys.at("dp_bar"), "");  // never computed for a laminar valve

  const CliRun gas = run({"--element", "10.1", "--v1", "6.2", "--gas", "--density", "1000", "--p1",
                          "1", "--t1", "20", "--t2", "20"});
  EXPECT_EQ(gas.exit, kExitRejected);
  EXPECT_EQ(gas.keys.at("reason"), "the gas pressure drop exceeds half the inlet pressure");
}

TEST(DruckCalc, RoughnessIsReadOnlyWhenTheElementAsksForIt) {
  const CliRun valve = run({"--element", "7.2", "--flow", "10", "--roughness", "abc"});
  EXPECT_EQ(valve.exit, kExitAdded);
  const CliRun pipe = run({"--flow", "10", "--roughness", "abc"});
  EXPECT_EQ(pipe.exit, kExitInputError);
  EXPECT_EQ(pipe.keys.at("message.1.text"), "Incorrect input in the input field\\n\"Roughness:\"!");
  const CliRun negative = run({"--flow", "10", "--roughness", "-0.001"});
  EXPECT_EQ(negative.exit, kExitInvalid);
  EXPECT_EQ(negative.keys.at("message.1.field"), "Roughness");
  const CliRun inches = run({"--flow", "10", "--roughness", "0.004", "--roughness-unit", "in."});
  EXPECT_NEAR(inches.number("roughness_mm"), 0.1016, 1e-12);
}

TEST(DruckCalc, GasIsAlwaysOneElement) {
  const CliRun r = run({"--gas", "--flow", "100", "--density", "1.2", "--viscosity", "18", "--p1",
                        "1", "--t1", "20", "--t2", "20", "--quantity", "3"});
  EXPECT_EQ(r.exit, kExitAdded) << r.out;
  EXPECT_EQ(r.keys.at("message.1.icon"), "information");
  EXPECT_EQ(r.keys.at("message.1.text"),
            "Calculation of gases: If the quantity of elements is >1 you can get errors!\\nThe "
            "program sets this value to 1!");
  // The note concerns a quantity above 1 only; any quantity of a gas is computed as one element.
  for (const char* quantity : {"1", "0.5"}) {
    const CliRun one = run({"--gas", "--flow", "100", "--density", "1.2", "--viscosity", "18",
                            "--p1", "1", "--t1", "20", "--t2", "20", "--quantity", quantity});
    EXPECT_EQ(one.exit, kExitAdded) << quantity;
    EXPECT_FALSE(one.keys.contains("message.1.text")) << quantity;
    EXPECT_EQ(one.keys.at("dp_bar"), r.keys.at("dp_bar")) << quantity;
  }
  const CliRun missing = run({"--gas", "--flow", "100", "--p1", "1", "--t1", "20"});
  EXPECT_EQ(missing.exit, kExitInputError);
  EXPECT_EQ(missing.keys.at("message.1.field"), "GasTemperatureOut");
}

TEST(DruckCalc, TransitionNoteForAnAddedResult) {
  // Re = 3523.36 · 0.6386 ≈ 2250.
  const CliRun r = run({"--flow", "0.6386"});
  EXPECT_EQ(r.exit, kExitAdded);
  EXPECT_EQ(r.keys.at("message.1.text"),
            "The flow is in the range laminar to turbulent. An error of calculation is possible!");
}

TEST(DruckCalc, JsonCarriesTheSameContent) {
  const CliRun r = run({"--element", "5.5", "--flow", "10", "--branch-flow", "4", "--json"});
  EXPECT_EQ(r.exit, kExitAdded);
  EXPECT_NE(r.out.find("\"element\": \"5.5\""), std::string::npos);
  EXPECT_NE(r.out.find("\"element_name\": \"Branch flowing asunder\""), std::string::npos);
  EXPECT_NE(r.out.find("\"added\": true"), std::string::npos);
  EXPECT_NE(r.out.find("\"zeta_branch\": 1.53897893091"), std::string::npos);
  EXPECT_NE(r.out.find("\"dh\": null"), std::string::npos);
  EXPECT_NE(r.out.find("\"messages\": []"), std::string::npos);

  const CliRun invalid = run({"--element", "9.1", "--v1", "100", "--v2", "81", "--json"});
  EXPECT_NE(invalid.out.find("\"field\": \"V1\", \"text\": \"A calculation of the orific is "
                             "only possible in the following range:\\nD1 minimum"),
            std::string::npos);
  EXPECT_NE(invalid.out.find("\"results\": null"), std::string::npos);
}

TEST(DruckCalc, TextFromTheCommandLineKeepsTheOutputWellFormed) {
  // A medium name typed in an 8-bit code page ("ä" is the single byte E4, no UTF-8) becomes the
  // replacement character in JSON, which must be UTF-8; a well-formed "°" passes unchanged.
  const CliRun json = run({"--medium",
                           "W\xe4sser \"20 \xc2\xb0"
                           "C\"",
                           "--json"});
  EXPECT_NE(json.out.find("\"medium\": \"W\\ufffdsser \\\"20 \xc2\xb0"
                          "C\\\"\",\n"),
            std::string::npos)
      << json.out;
  EXPECT_EQ(json.out.find('\xe4'), std::string::npos);
  // A carriage return would split a key=value line for most readers.
  const CliRun plain = run({"--medium", "a\rb"});
  EXPECT_EQ(plain.keys.at("medium"), "a\\rb");
}

TEST(DruckCalc, ListsTheCatalogue) {
  const CliRun plain = run({"--list-elements"});
  EXPECT_EQ(plain.exit, kExitAdded);
  int elements = 0;
  std::istringstream lines(plain.out);
  for (std::string line; std::getline(lines, line);) elements += line[0] != '\t' ? 1 : 0;
  EXPECT_EQ(elements, 46);
  // Picture numbers: the group's first number plus the element's number less one.
  EXPECT_NE(plain.out.find("4.4\tBends - Rectangular bend\tpicture=2104.bmp\n"), std::string::npos);
  EXPECT_NE(plain.out.find("10.2\tDiverse - Resistance coefficient\tpicture=2802.bmp\n"),
            std::string::npos);
  EXPECT_NE(plain.out.find("\toption\tThe Surface of Pipe is:\titems=smooth,rough\n"),
            std::string::npos);
  const CliRun json = run({"--list-elements", "--json"});
  EXPECT_NE(json.out.find("{\"element\": \"10.2\", \"name\": \"Resistance coefficient\""),
            std::string::npos);
}

TEST(DruckCalc, UsageErrors) {
  const std::vector<std::vector<std::string>> cases = {
      {"--nope"},
      {"--element", "2.5"},
      {"--element", "1.1x"},
      {"--v3", "5"},  // a straight pipe has no V3
      {"--v1-unit", "cm"},
      {"--v2-unit", "in."},  // the length's units are m and ft.
      {"--branch-flow", "4"},
      {"--p1", "1"},  // a liquid has no gas data
      {"--option", "rough"},
      {"--element", "4.1", "--option", "shiny"},
      {"--flow", "1", "--flow", "2"},
      {"--flow-kind", "heavy"},
      {"--flow-unit", "kg/s"},  // a mass unit for a volume flow
      {"--gas", "--liquid"},
      {"--json=yes"},
      {"--flow"},
      {"positional"},
  };
  for (const auto& args : cases) {
    const CliRun r = run(args);
    EXPECT_EQ(r.exit, kExitUsage) << args[0];
    EXPECT_TRUE(r.out.empty()) << args[0];
    EXPECT_NE(r.err.find("druck-calc: "), std::string::npos) << args[0];
  }
  EXPECT_EQ(run({"--help"}).exit, kExitAdded);
}

}  // namespace
}  // namespace druck
