// The reference data that ships with druck: both pipe files fit the fixed type table line by
// line, a few internal diameters match published values, and the fitting files hold plausible
// coefficients.
#include "databases/fitting_database.h"
#include "databases/pipe_tables.h"
#include "databases/text_fields.h"
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace druck {
namespace {

std::filesystem::path dataFolder() {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  return std::filesystem::path(source != nullptr ? source : ".") / "druck" / "data";
}

std::vector<std::string> pipeFile(PipeStandard standard) {
  std::string reason;
  const auto lines = ReadDataLines(dataFolder() / PipeFileName(standard), reason);
  EXPECT_TRUE(lines) << reason;
  return lines.value_or(std::vector<std::string>{});
}

TEST(ShippedPipeFiles, FitTheTypeTableLineByLine) {
  for (PipeStandard standard : {PipeStandard::Din, PipeStandard::Ansi}) {
    EXPECT_EQ(CheckPipeFile(standard, pipeFile(standard)), std::vector<std::string>{})
        << PipeFileName(standard);
  }
}

// The size `size` of the type named `type` in class `klass`.
PipeResult lookUp(PipeStandard standard, std::string_view type, std::string_view size,
                  std::string_view klass) {
  const std::vector<std::string> lines = pipeFile(standard);
  for (const PipeType& candidate : PipeTypes(standard)) {
    if (candidate.name != type) continue;
    const PipeBlock block = BlockOf(lines, candidate);
    const auto sizes = SizeNames(block);
    const auto classes = ClassNames(block);
    const auto s = std::find(sizes.begin(), sizes.end(), size);
    const auto c = std::find(classes.begin(), classes.end(), klass);
    if (s == sizes.end() || c == classes.end()) break;
    return ComputePipeResult(standard, block, static_cast<int>(s - sizes.begin()),
                             static_cast<int>(c - classes.begin()));
  }
  ADD_FAILURE() << type << " " << size << " " << klass;
  return {};
}

TEST(ShippedPipeFiles, GiveThePublishedInternalDiameters) {
  struct Case {
    PipeStandard standard;
    const char* type;
    const char* size;
    const char* klass;
    const char* innerMm;
    const char* innerInch;
  };
  const Case cases[] = {
      // NPS 2 schedule 40: 2.375 in. OD, 0.154 in. wall, 2.067 in. bore (ASME B36.10 table).
      {PipeStandard::Ansi, "Steel pipes ANSI B 36.10 (Schedule-Number)", "2", "Sch 40", "52.5",
       "2.067"},
      // NPS 4 schedule 80: 4.500 in. OD, 0.337 in. wall, 3.826 in. bore.
      {PipeStandard::Ansi, "Steel pipes ANSI B36.10 (API Standard 5L)", "4", "XS", "97.2", "3.826"},
      // Copper tube 1 in. type L: 1.125 in. OD, 0.050 in. wall, 1.025 in. bore (ASTM B88).
      {PipeStandard::Ansi, "Copper tubes", "1", "Type L", "26.0", "1.025"},
      // DN 50 threaded tube, medium series: 60.3 mm OD, 3.6 mm wall, 53.1 mm bore (EN 10255).
      {PipeStandard::Din, "Steel threaded pipes medium heavy DIN 2440", "50", "s", "53.1", "2.1"},
      // Copper 22 x 1 (EN 1057): 20 mm bore.
      {PipeStandard::Din, "Copper tubes gas-/water installation DIN 1786", "22", "s", "20.0",
       "0.8"},
      // PE 100 SDR 11 (PN 16) 110 mm: wall 110/11 = 10.0 mm, bore 90.0 mm (ISO 4065).
      {PipeStandard::Din, "Plastic pipes PE high density DIN 8074", "110", "PN 16", "90.0", "3.5"},
  };
  for (const Case& c : cases) {
    const PipeResult r = lookUp(c.standard, c.type, c.size, c.klass);
    EXPECT_EQ(r.innerMm, c.innerMm) << c.type << " " << c.size;
    EXPECT_EQ(r.innerInch, c.innerInch) << c.type << " " << c.size;
  }
  // Copper tube of 1/4 in. is not made as type M: "n.d.".
  EXPECT_FALSE(lookUp(PipeStandard::Ansi, "Copper tubes", "1/4", "Type M").defined);
}

TEST(ShippedFittingFiles, HoldPairsOfDiametersAndPositiveCoefficients) {
  const auto files = FindFittingFiles(dataFolder());
  ASSERT_GE(files.size(), 1u);
  ASSERT_LE(files.size(), 3u);
  for (const auto& path : files) {
    const auto file = LoadFittingFile(path);
    ASSERT_TRUE(file) << path;
    ASSERT_FALSE(file->fittings.empty()) << path;
    for (const Fitting& fitting : file->fittings) {
      EXPECT_FALSE(fitting.pairs.empty()) << fitting.specification;
      for (const FittingPair& pair : fitting.pairs) {
        EXPECT_GT(ReadNumber(pair.diameter).value, 0) << fitting.specification;
        const NumberRead k = ReadNumber(pair.coefficient);
        EXPECT_TRUE(k.ok && k.value > 0) << fitting.specification << " " << pair.diameter;
      }
    }
  }
}

// A gate valve's coefficient is 8 fT and a globe valve's 340 fT, with the fully turbulent
// friction factor fT = 0.019 of a clean 2 in. steel pipe (the equivalent-length tables of the
// flow-of-fluids handbooks).
TEST(ShippedFittingFiles, AgreeWithTheEquivalentLengthRuleAtDn50) {
  const auto file = LoadFittingFile(dataFolder() / "Generic valves.ZTA");
  ASSERT_TRUE(file);
  const auto coefficientAt50 = [&](std::string_view name) {
    for (const Fitting& fitting : file->fittings) {
      if (fitting.specification != name) continue;
      for (const FittingPair& pair : fitting.pairs) {
        if (pair.diameter == "50") return ReadNumber(pair.coefficient).value;
      }
    }
    ADD_FAILURE() << name;
    return 0.0;
  };
  EXPECT_NEAR(coefficientAt50("Gate valve, full bore"), 8 * 0.019, 0.01);
  EXPECT_NEAR(coefficientAt50("Globe valve, straight pattern"), 340 * 0.019, 0.1);
}

}  // namespace
}  // namespace druck
