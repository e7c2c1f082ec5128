// The design file *.psa: a file written by hand is read field by field and written back byte for
// byte, an older German file reads the same, designs survive a round trip, and every defect
// leaves the file unread.
#include "tools/psa_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace druck {
namespace {

std::string fixture(const std::string& name) {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  const std::string path =
      std::string(source != nullptr ? source : ".") + "/druck/tools/tests/data/" + name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> lines(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    out.push_back(bytes.substr(start, end - start));
  }
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

constexpr int kBends = static_cast<int>(PumpFitting::Bends);
constexpr int kValves = static_cast<int>(PumpFitting::Valves);
constexpr int kCheckValves = static_cast<int>(PumpFitting::CheckValves);
constexpr int kGateValves = static_cast<int>(PumpFitting::GateValves);
constexpr int kSwing = static_cast<int>(PumpFitting::CheckValvesSwing);

// What water_plant.psa holds, written out field by field.
PumpDesign waterPlant() {
  PumpDesign d;
  d.specification = "Cooling water pump P1";
  d.medium = PumpMedium{"Water", 0, "12", "m³/h", "998.2", "kg/m³", 0, "1002", "10-6 kg/ms"};
  d.temperatureText = "20";
  d.vapourPressureText = "0.0234";
  PumpSide& s = d.sides[0];
  s.heightText = "2";
  s.diameterText = "65";
  s.lengthText = "4";
  s.fittings[kBends] = 2;
  s.fittings[kGateValves] = 1;
  s.fittings[kSwing] = 1;
  s.others[0] = {1, "Filter", "", "2.5"};
  PumpSide& p = d.sides[1];
  p.heightText = "15";
  p.diameterText = "50";
  p.lengthText = "30";
  p.fittings[kBends] = 4;
  p.fittings[kValves] = 1;
  p.fittings[kCheckValves] = 1;
  p.others[0] = {1, "Heat exchanger", "0.3", ""};
  p.others[1] = {0, "Ignored", "5", "7"};
  return d;
}

TEST(PsaFile, ReadsAFileWrittenByHand) {
  const std::optional<PsaFile> file = ReadPsa(fixture("water_plant.psa"));
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->design, waterPlant());
  EXPECT_EQ(file->roughness.text, "0.05");
  EXPECT_EQ(file->roughness.unitIndex, 0);
}

TEST(PsaFile, WritesTheSameBytes) {
  const std::string bytes = fixture("water_plant.psa");
  EXPECT_EQ(WritePsa(waterPlant(), {"0.05", 0}, true), bytes);
  // The file is Windows-1252: "m³/h" holds the single byte 0xB3.
  EXPECT_NE(bytes.find("12 m\xB3/h\r\n"), std::string::npos);
  // US results only change line 2.
  std::vector<std::string> us = lines(bytes);
  us[1] = "I";
  EXPECT_EQ(WritePsa(waterPlant(), {"0.05", 0}, false), joined(us));
}

TEST(PsaFile, CountersInTheFilesOrder) {
  // Lines 27 to 32 (and 53 to 58) count bends, valves, check valves, cocks, gate valves and swing
  // check valves, in this order.
  std::vector<std::string> numbered = lines(fixture("water_plant.psa"));
  for (int i = 0; i < 6; ++i) {
    numbered[static_cast<std::size_t>(26 + i)] = std::to_string(i + 1);
    numbered[static_cast<std::size_t>(52 + i)] = std::to_string(10 * (i + 1));
  }
  const std::optional<PsaFile> file = ReadPsa(joined(numbered));
  ASSERT_TRUE(file.has_value());
  const auto& suction = file->design.sides[0].fittings;
  const auto& discharge = file->design.sides[1].fittings;
  const std::pair<PumpFitting, int> expected[] = {
      {PumpFitting::Bends, 1}, {PumpFitting::Valves, 2},     {PumpFitting::CheckValves, 3},
      {PumpFitting::Cocks, 4}, {PumpFitting::GateValves, 5}, {PumpFitting::CheckValvesSwing, 6},
  };
  for (const auto& [fitting, count] : expected) {
    EXPECT_EQ(suction[static_cast<std::size_t>(fitting)], count);
    EXPECT_EQ(discharge[static_cast<std::size_t>(fitting)], 10 * count);
  }
  EXPECT_EQ(WritePsa(file->design, file->roughness, true), joined(numbered));
}

TEST(PsaFile, GermanLabelsOfOlderFilesReadAsEnglish) {
  // german_plant.psa: "Vol.strom:", "Dichte:", "Dyn.Viskos.", "Temperatur:", "Dampfdruck:", US
  // results ("I"), a German specification and a discharge reservoir of 10,3 m WS.
  const std::optional<PsaFile> file = ReadPsa(fixture("german_plant.psa"));
  ASSERT_TRUE(file.has_value());
  PumpDesign expected = waterPlant();
  expected.specification = "Kühlwasserpumpe";
  expected.sides[1].pressureText = "10,3";
  expected.sides[1].pressureUnit = 6;  // "m WS"
  EXPECT_EQ(file->design, expected);
  // Written again, it carries the English labels.
  const std::vector<std::string> written = lines(WritePsa(file->design, file->roughness, true));
  EXPECT_EQ(written[6], "Volume flow:");
  EXPECT_EQ(written[8], "Density:");
  EXPECT_EQ(written[10], "Abs.viscos.");
  EXPECT_EQ(written[12], "Temperature:");
  EXPECT_EQ(written[15], "Vapor pressure:");
  EXPECT_EQ(written[2], "K\xFChlwasserpumpe");
}

TEST(PsaFile, RoundTripOfEveryKindOfField) {
  PumpDesign d;
  d.specification = "Line\nbreak";
  d.medium =
      PumpMedium{"Öl/Wasser 30 %", 1, "1 000,5", "lb./min", "62,4", "lb./cu.ft.", 1, "12", "cSt"};
  d.temperatureText = "abc";  // a free text
  d.vapourPressureText = "3";
  d.vapourPressureUnit = 10;  // "in.wtr."
  for (int s = 0; s < 2; ++s) {
    PumpSide& side = d.sides[static_cast<std::size_t>(s)];
    side.pressureText = "14.7";
    side.pressureUnit = 8;
    side.heightText = "-3.5";
    side.heightUnit = 1;
    side.diameterText = "2,5";
    side.diameterUnit = 1;
    side.lengthText = "";
    side.lengthUnit = 1;
    for (int f = 0; f < kPumpFittingCount; ++f) side.fittings[static_cast<std::size_t>(f)] = f + s;
    side.others[2] = {100, "Strainer", "", "1e-1"};
  }
  const std::optional<PsaFile> back = ReadPsa(WritePsa(d, {"0.004", 1}, false));
  ASSERT_TRUE(back.has_value());
  PumpDesign expected = d;
  expected.specification = "Line break";
  expected.medium.flowText = "1000,5";  // the number keeps no blank: its unit follows the first
  EXPECT_EQ(back->design, expected);
  EXPECT_EQ(back->roughness.text, "0.004");
  EXPECT_EQ(back->roughness.unitIndex, 1);
}

TEST(PsaFile, LineEndsAndLength) {
  const std::string bytes = fixture("water_plant.psa");
  // LF line ends and lines after the 70th are read.
  std::string lf;
  for (char c : bytes) {
    if (c != '\r') lf += c;
  }
  EXPECT_TRUE(ReadPsa(lf).has_value());
  // The last line of this file is empty: without its line end the file has 69 lines; a file
  // whose last line holds text needs no line end after it.
  EXPECT_FALSE(ReadPsa(bytes.substr(0, bytes.size() - 2)).has_value());
  std::vector<std::string> filled = lines(bytes);
  filled.back() = "7";
  const std::string unterminated = joined(filled);
  EXPECT_TRUE(ReadPsa(unterminated.substr(0, unterminated.size() - 2)).has_value());
  EXPECT_TRUE(ReadPsa(bytes + "extra\r\n").has_value());
  // Text that is valid UTF-8 is read as UTF-8.
  std::string utf8;
  for (char c : bytes) {
    if (c == '\xB3') {
      utf8 += "³";
    } else if (c == '\xB0') {
      utf8 += "°";
    } else {
      utf8 += c;
    }
  }
  const std::optional<PsaFile> fromUtf8 = ReadPsa(utf8);
  ASSERT_TRUE(fromUtf8.has_value());
  EXPECT_EQ(fromUtf8->design, waterPlant());
  EXPECT_EQ(fromUtf8->design.medium.flowUnit, "m³/h");
}

TEST(PsaFile, DefectsLeaveTheFileUnread) {
  const std::vector<std::string> good = lines(fixture("water_plant.psa"));
  ASSERT_EQ(good.size(), 70u);
  struct Defect {
    const char* what;
    int line;  // 1-based line to replace; 0 to cut the last line
    const char* text;
  };
  const Defect defects[] = {
      {"69 lines", 0, ""},
      {"no header", 1, "DRU 4.0"},
      {"roughness unit index 2", 5, "2"},
      {"unknown flow kind", 7, "Flow:"},
      {"flow without its unit", 8, "12"},
      {"flow in a mass-flow unit", 8, "12 kg/s"},
      {"unreadable flow", 8, "twelve m³/h"},
      {"density label", 9, "Viscosity:"},
      {"unknown density unit", 10, "998.2 kg/dm³"},
      {"unknown viscosity kind", 11, "Viscosity"},
      {"unreadable vapour pressure", 17, "0.02.34"},
      {"unknown vapour pressure unit", 18, "hPa"},
      {"unreadable reservoir pressure", 19, "1 bar"},
      {"unknown height unit", 22, "cm"},
      {"unreadable diameter", 23, "DN 65"},
      {"unknown diameter unit", 24, "m"},
      {"counter not a number", 27, "two"},
      {"counter above 100", 53, "101"},
      {"negative counter", 33, "-1"},
      {"counter with decimals", 59, "1.0"},
      {"unreadable coefficient", 36, "2,5,"},
      {"unreadable pressure drop", 61, "0.3 bar"},
  };
  for (const Defect& defect : defects) {
    std::vector<std::string> broken = good;
    if (defect.line == 0) {
      broken.pop_back();
    } else {
      broken[static_cast<std::size_t>(defect.line - 1)] = defect.text;
    }
    EXPECT_FALSE(ReadPsa(joined(broken)).has_value()) << defect.what;
  }
  EXPECT_FALSE(ReadPsa("").has_value());
}

}  // namespace
}  // namespace druck
