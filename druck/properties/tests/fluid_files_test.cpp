// The files of diverse gases and liquids: their layout, where a list ends, and what makes a file
// defect.
#include "properties/fluid_files.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace druck;

// Nitrogen's "28,014" has a decimal comma and is read as 28.014. After the boiling point the
// fields pair up as (0, 16.6), (20, 17.6), (100, 20.8), giving three points, and the CR of the
// CRLF ending does not stay in the last viscosity text.
TEST(FluidFiles, GasLineWithPairsToTheEndOfTheLine) {
  const GasFile file = ParseGasFile(
      "Nitrogen\tN2, inert\t28,014\t-210.0\t-195.8\t0\t16.6\t20\t17.6\t100\t20.8\r\n"
      "Helium\tHe\t4.0026\t-272.2\t-268.9\t20\t19.6\t\t\t\n");
  ASSERT_TRUE(file.ok) << file.problem;
  ASSERT_EQ(file.entries.size(), 2u);
  const GasEntry& nitrogen = file.entries[0];
  EXPECT_EQ(nitrogen.name, "Nitrogen");
  EXPECT_EQ(nitrogen.description, "N2, inert");
  EXPECT_DOUBLE_EQ(nitrogen.molarMass, 28.014);
  EXPECT_DOUBLE_EQ(nitrogen.meltingC, -210.0);
  EXPECT_DOUBLE_EQ(nitrogen.boilingC, -195.8);
  ASSERT_EQ(nitrogen.points.size(), 3u);
  EXPECT_EQ(nitrogen.points[2].celsius, 100);
  // The point keeps both the file's text, which the medium panel receives, and the parsed number.
  EXPECT_EQ(nitrogen.points[2].viscosityText, "20.8");
  EXPECT_DOUBLE_EQ(nitrogen.points[2].viscosityMicroPaS, 20.8);
  // The list of helium ends at its first empty field.
  ASSERT_EQ(file.entries[1].points.size(), 1u);
  EXPECT_EQ(file.entries[1].points[0].celsius, 20);
}

// A liquid has no molar mass, so its triples of temperature, density and viscosity start at field
// 5, right after the boiling point.
TEST(FluidFiles, LiquidLineWithTriples) {
  const LiquidFile file =
      ParseLiquidFile("Ethanol\tC2H5OH, fl\xFC.\t-114.1\t78.3\t0\t806.3\t1786\t20\t789.4\t1200\n");
  ASSERT_TRUE(file.ok) << file.problem;
  ASSERT_EQ(file.entries.size(), 1u);
  const LiquidEntry& ethanol = file.entries[0];
  EXPECT_EQ(ethanol.description, "C2H5OH, flü.");
  EXPECT_DOUBLE_EQ(ethanol.boilingC, 78.3);
  ASSERT_EQ(ethanol.points.size(), 2u);
  EXPECT_EQ(ethanol.points[1].celsius, 20);
  EXPECT_EQ(ethanol.points[1].densityText, "789.4");
  EXPECT_EQ(ethanol.points[1].viscosityText, "1200");
  EXPECT_DOUBLE_EQ(ethanol.points[0].densityKgM3, 806.3);
}

// Field numbers count tab fields from 1: a gas's first temperature is field 6 and its viscosity
// field 7, and the second pair starts at field 8, so a pair cut after "20" reports field 9.
TEST(FluidFiles, ALineBreakingTheLayoutMakesTheFileDefect) {
  const struct {
    const char* line;
    const char* problem;
  } gasCases[] = {
      {"\tno name\t28\t-210\t-196\t0\t16.6", "line 2: no name"},
      {"Gas\t\t\t-210\t-196\t0\t16.6", "line 2: no number for the molar mass in field 3"},
      {"Gas\t\t0\t-210\t-196\t0\t16.6", "line 2: the molar mass must be above 0"},
      {"Gas\t\t28\t-210\t-196", "line 2: no temperature with its values"},
      {"Gas\t\t28\t-210\t-196\t0", "line 2: no number for the viscosity in field 7"},
      {"Gas\t\t28\t-210\t-196\t0\t16.6\t20", "line 2: no number for the viscosity in field 9"},
      {"Gas\t\t28\t-210\t-196\t20.5\t16.6",
       "line 2: the temperature in field 6 is not a whole number of degrees"},
      {"Gas\t\t28\t-210\t-196\t20\t0",
       "line 2: a density or viscosity at or below zero near field 6"},
      {"Gas\t\t28\tmelts\t-196\t0\t16.6", "line 2: no number for the melting point in field 4"},
  };
  for (const auto& c : gasCases) {
    SCOPED_TRACE(c.line);
    const GasFile file =
        ParseGasFile(std::string("Air\t\t28.96\t-213\t-194\t0\t17.1\n") + c.line + "\n");
    EXPECT_FALSE(file.ok);
    EXPECT_TRUE(file.entries.empty());
    EXPECT_EQ(file.problem, c.problem);
  }
  const LiquidFile liquid = ParseLiquidFile("Oil\t\t-20\t300\t20\t-870\t46000\n");
  EXPECT_FALSE(liquid.ok);
  EXPECT_EQ(liquid.problem, "line 1: a density or viscosity at or below zero near field 5");
}

// A file of only a line break has no data lines; this counts as readable and empty, not as defect.
TEST(FluidFiles, AnEmptyFileIsReadableAndEmpty) {
  const GasFile file = ParseGasFile("\r\n");
  EXPECT_TRUE(file.ok);
  EXPECT_TRUE(file.entries.empty());
}

// Both the missing path and the existing folder give ok false; each warning names its own file and
// says which database cannot be shown.
TEST(FluidFiles, MissingFilesAndTheirWarnings) {
  EXPECT_FALSE(ReadGasFile("/nonexistent/GASE.STW").ok);
  EXPECT_FALSE(ReadLiquidFile("/nonexistent/MEDIEN.STW").ok);
  // A folder of that name is no file either.
  EXPECT_FALSE(ReadGasFile(std::filesystem::temp_directory_path()).ok);
  EXPECT_EQ(GasFileMissingMessage().text,
            "The file \"GASE.STW\" was not found or is defect.\n"
            "It is not possible to show the database.");
  EXPECT_EQ(LiquidFileMissingMessage().text,
            "The file \"MEDIEN.STW\" was not found or is defect.\n"
            "It is not possible to show the database of liquids.");
}

// The whole name has to match; a prefix such as "carbon" finds nothing.
TEST(FluidFiles, FindByNameWithoutRegardToCase) {
  const GasFile file = ParseGasFile("Carbon dioxide\t\t44.009\t-56.6\t-78.5\t0\t13.7\n");
  ASSERT_TRUE(file.ok);
  EXPECT_EQ(FindGas(file.entries, "carbon DIOXIDE"), &file.entries[0]);
  EXPECT_EQ(FindGas(file.entries, "carbon"), nullptr);
}
