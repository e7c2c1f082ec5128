// The medium is read in the order flow, density, viscosity, converted density first, with the
// branch flow and the gas state checked before anything is computed.
#include "engine/medium_inputs.h"

#include <gtest/gtest.h>

namespace druck {
namespace {

// The pipe has no branch flow. Dividing tee 5.5 makes ReadMediumInputs read and check the branch
// text.
constexpr ElementKind kPipe{1, 1};
constexpr ElementKind kAsunder{5, 5};

MediumValues read(const MediumPanel& panel, Messages& messages, ElementKind kind = kPipe,
                  std::string_view branch = "") {
  MediumValues values;
  // Flow is preset to -1, so a result of 1.0 shows ReadMediumInputs wrote the flow itself.
  values.flowM3h = -1;
  const bool ok = ReadMediumInputs(panel, kind, branch, values, messages);
  // Reading reports success exactly when it produced no message.
  EXPECT_EQ(ok, messages.empty());
  return values;
}

TEST(ReadMediumInputs, DefaultsAreWaterAtOneCubicMetrePerHour) {
  Messages messages;
  const MediumValues values = read(MediumPanel{}, messages);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(values.name, "Water");
  EXPECT_DOUBLE_EQ(values.flowM3h, 1.0);
  EXPECT_DOUBLE_EQ(values.densityKgM3, 998.2);
  EXPECT_DOUBLE_EQ(values.viscosityMicroPaS, 1002);
}

// The density must be converted first. 10 kg/s at 1 kg/l = 1000 kg/m³ gives 0.01 m³/s = 36 m³/h. 1
// cSt = 1e-6 m²/s times 1000 kg/m³ gives 1e-3 Pa·s = 1000 µPa·s.
TEST(ReadMediumInputs, DensityIsConvertedBeforeMassFlowAndKinematicViscosity) {
  MediumPanel panel;
  SetFlowKind(panel, 1);
  panel.flowUnit = 2;  // kg/s
  panel.flowText = "10";
  panel.densityText = "1";
  panel.densityUnit = 1;  // kg/l
  SetViscosityKind(panel, 1);
  panel.viscosityUnit = 3;  // cSt
  panel.viscosityText = "1";
  EXPECT_EQ(FlowUnitLabel(panel), "kg/s");
  EXPECT_EQ(ViscosityUnitLabel(panel), "cSt");
  Messages messages;
  const MediumValues values = read(panel, messages);
  EXPECT_DOUBLE_EQ(values.flowM3h, 36);  // 10 kg/s of 1000 kg/m³
  EXPECT_DOUBLE_EQ(values.viscosityMicroPaS, 1000);
}

TEST(ReadMediumInputs, KindChangeSelectsTheFirstUnit) {
  MediumPanel panel;
  // Unit 7 is set before the kind change. SetFlowKind must reset it to 0, the first unit of the
  // new kind.
  panel.flowUnit = 7;
  SetFlowKind(panel, 1);
  EXPECT_EQ(panel.flowUnit, 0);
  EXPECT_EQ(FlowUnitLabel(panel), "kg/h");
}

TEST(ReadMediumInputs, UnreadableFieldNamesItsLabel) {
  struct Case {
    void (*spoil)(MediumPanel&);
    const char* label;
    Field field;
  };
  const Case cases[] = {
      {[](MediumPanel& p) { p.flowText = "x"; }, "Volume flow:", Field::Flow},
      {[](MediumPanel& p) { p.densityText = "x"; }, "Weight Density:", Field::Density},
      {[](MediumPanel& p) { p.viscosityText = "x"; }, "Abs.viscos.", Field::Viscosity},
  };
  // A fresh default panel per case spoils exactly one field, so exactly one message is expected.
  // It must equal InputErrorMessage with that field's label and focus.
  for (const Case& c : cases) {
    MediumPanel panel;
    c.spoil(panel);
    Messages messages;
    read(panel, messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], InputErrorMessage(c.label, c.field));
  }
}

TEST(ReadMediumInputs, BranchFlow) {
  MediumPanel panel;
  panel.flowText = "10";
  const std::string tooBig =
      "The flow of the branching pipe must be smaller than the flow of the main pipe!";
  const std::string bigger =
      "The input in the input field \n>> volume flow or mass flow of branching pipe: << \nmust "
      "be bigger than zero!";
  const std::string unreadable =
      "Incorrect input in the input field\n\"volume flow or mass flow of branching pipe:\"!";
  // "10" equal to the main flow is rejected, so the branch must be strictly smaller. "0" and ""
  // count as unreadable, not as non-positive. Only "-4" gets the bigger-than-zero text, and "4"
  // passes.
  const std::pair<const char*, std::string> cases[] = {
      {"10", tooBig},      {"12", tooBig}, {"0", unreadable}, {"", unreadable},
      {"abc", unreadable}, {"-4", bigger}, {"4", ""},
  };
  for (const auto& [text, expected] : cases) {
    Messages messages;
    const MediumValues values = read(panel, messages, kAsunder, text);
    if (expected.empty()) {
      EXPECT_DOUBLE_EQ(values.branchFlowM3h, 4);
    } else {
      ASSERT_EQ(messages.size(), 1u) << text;
      EXPECT_EQ(messages[0].text, expected) << text;
      EXPECT_EQ(messages[0].focus, Field::BranchFlow);
    }
  }
  // Compared in the chosen unit, converted with the main flow's unit.
  panel.flowUnit = 4;  // l/s
  Messages messages;
  const MediumValues values = read(panel, messages, kAsunder, "2,5");
  EXPECT_DOUBLE_EQ(values.flowM3h, 36);
  EXPECT_DOUBLE_EQ(values.branchFlowM3h, 9);
  // Elements without a branch ignore the field.
  messages.clear();
  // The pipe kind ignores the branch text entirely, so "garbage" raises nothing.
  read(panel, messages, kPipe, "garbage");
  EXPECT_TRUE(messages.empty());
}

TEST(ReadMediumInputs, GasFieldsMustBeFilled) {
  struct Case {
    void (*spoil)(MediumPanel&);
    const char* label;
  };
  const Case cases[] = {
      {[](MediumPanel& p) { p.pressureText = ""; }, "Pressure (incoming):"},
      {[](MediumPanel& p) { p.temperatureInText = "  "; }, "Temperature (incoming):"},
      {[](MediumPanel& p) { p.temperatureOutText = ""; }, "Temperature (leaving):"},
      {[](MediumPanel& p) { p.temperatureOutText = "hot"; }, "Temperature (leaving):"},
  };
  for (const Case& c : cases) {
    MediumPanel panel;
    panel.isGas = true;
    c.spoil(panel);
    Messages messages;
    read(panel, messages);
    ASSERT_EQ(messages.size(), 1u) << c.label;
    EXPECT_EQ(messages[0].text,
              std::string("Incorrect input in the input field\n\"") + c.label + "\"!");
  }
  // A liquid never reads the gas fields.
  MediumPanel liquid;
  // A liquid (isGas false) leaves the gas fields unread, so even an empty pressure passes.
  liquid.pressureText = "";
  Messages messages;
  read(liquid, messages);
  EXPECT_TRUE(messages.empty());
}

TEST(ReadMediumInputs, GasStateIsConverted) {
  MediumPanel panel;
  panel.isGas = true;
  // 1013.25 mbar / 1000 = 1.01325 bar. The incoming 20 on the default unit gives 293.15 K. The
  // leaving 32 °F gives 17.77792 + 255.38 = 273.15792 K.
  panel.pressureText = "1013,25";
  panel.pressureUnit = 1;  // mbar
  panel.temperatureInText = "20";
  panel.temperatureOutText = "32";
  panel.temperatureOutUnit = 2;  // degF: 32 · 0.55556 + 255.38
  Messages messages;
  const MediumValues values = read(panel, messages);
  EXPECT_DOUBLE_EQ(values.pressureBar, 1.01325);
  EXPECT_DOUBLE_EQ(values.temperatureInK, 293.15);
  EXPECT_NEAR(values.temperatureOutK, 273.15792, 1e-12);
}

TEST(ReadMediumInputs, NameIsCutAt22Characters) {
  MediumPanel panel;
  panel.name = "Ethylenglykol/Wasser 30 % bei 20 °C";
  Messages messages;
  // The limit counts characters, not bytes. "Wasser bei zwanzig °C!!" has 23 characters, and the
  // cut keeps 22 with the two-byte "°" whole.
  EXPECT_EQ(read(panel, messages).name, "Ethylenglykol/Wasser 3");
  panel.name = "Wasser bei zwanzig °C!!";  // "°" is one character of two bytes
  EXPECT_EQ(read(panel, messages).name, "Wasser bei zwanzig °C!");
}

TEST(CheckMediumInputs, EveryValueAboveZero) {
  MediumValues values;
  values.flowM3h = 0;
  values.densityKgM3 = -1;
  values.viscosityMicroPaS = 1002;
  values.isGas = true;
  values.pressureBar = 0;
  values.temperatureInK = 0;
  values.temperatureOutK = -10;  // e.g. -283.15 °C
  Messages messages;
  // Checking does not stop at the first failure. Flow, density, pressure and both temperatures
  // each add a message in that order, and the valid viscosity adds none.
  EXPECT_FALSE(CheckMediumInputs(values, messages));
  std::vector<Field> fields;
  for (const Message& m : messages) fields.push_back(m.focus);
  EXPECT_EQ(fields, (std::vector<Field>{Field::Flow, Field::Density, Field::GasPressure,
                                        Field::GasTemperatureIn, Field::GasTemperatureOut}));
  EXPECT_EQ(messages[0].text,
            "The input in the input field \n>> Rate of flow in m³/h: << \nmust be bigger than "
            "zero!");
}

}  // namespace
}  // namespace druck
