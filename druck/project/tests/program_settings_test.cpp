// The per-user settings: what a save writes, what a load gives back, the all-or-nothing default
// rule, the "no" choice, the element panel rebuilt from them and the recent projects.
#include "project/program_settings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace druck {
namespace {

// Settings kept in memory, by "Section/name".
class MemoryStore : public SettingsStore {
 public:
  // A key never written reads as std::nullopt, which is how a missing setting looks to
  // LoadSettings.
  std::optional<std::string> read(std::string_view section, std::string_view name) const override {
    const auto at = values.find(key(section, name));
    if (at == values.end()) return std::nullopt;
    return at->second;
  }
  void write(std::string_view section, std::string_view name, std::string_view value) override {
    // order records each key once, at its first write, so it keeps the sequence in which
    // SaveSettings wrote the keys.
    if (!values.contains(key(section, name))) order.push_back(key(section, name));
    values[key(section, name)] = std::string(value);
  }
  // flush answers with writable, so a test can play a store that cannot keep its values.
  bool flush() override { return writable; }

  static std::string key(std::string_view section, std::string_view name) {
    return std::string(section) + "/" + std::string(name);
  }

  std::map<std::string, std::string> values;
  std::vector<std::string> order;
  bool writable = true;
};

// Settings that differ from the defaults in every value.
ProgramSettings changedSettings() {
  // Each value set here differs from ProgramSettings{}; saveAtExit keeps its default of true.
  ProgramSettings s;
  s.metricUnits = false;
  s.decimalPlaces = 5;
  s.userDatabaseUs = true;
  s.titleColumnWidth = 200;
  s.columnWidth = 120;
  // The main window is given only a place, with width and height 0.
  s.mainWindow = WindowPlace{10, 20, 0, 0};
  s.tableWindow = WindowPlace{30, 400, 700, 500};
  s.shortDisplay = WindowPlace{800, 100, 400, 300};
  s.shortDisplayColumns = std::array<int, 4>{40, 150, 120, 80};
  s.medium.name = "Air";
  s.medium.isGas = true;
  s.medium.flowKind = 1;
  s.medium.flowText = "250";
  s.medium.flowUnit = 2;
  s.medium.densityText = "1.2";
  s.medium.densityUnit = 1;
  s.medium.viscosityKind = 1;
  // The viscosity keeps its comma, because it is stored as the typed text, as the "Medium/Visko"
  // check shows.
  s.medium.viscosityText = "15,1";
  s.medium.viscosityUnit = 1;
  s.medium.pressureText = "2.5";
  s.medium.pressureUnit = 1;
  s.medium.temperatureInText = "20";
  s.medium.temperatureInUnit = 1;
  s.medium.temperatureOutText = "15";
  s.medium.temperatureOutUnit = 1;
  s.element = ElementKind{4, 2};
  s.dimensionTexts = std::array<std::string, 3>{"50", "2", "90"};
  s.dimensionUnits = {1, 0, 0};
  s.roughnessUnit = 1;
  return s;
}

TEST(ProgramSettings, ASavedSettingSurvivesALoad) {
  MemoryStore store;
  const ProgramSettings saved = changedSettings();
  ASSERT_TRUE(SaveSettings(store, saved));
  const LoadedSettings loaded = LoadSettings(store);
  EXPECT_EQ(loaded.how, SettingsLoad::Read);
  // The whole struct is compared, so every field must survive the write and the read.
  EXPECT_EQ(loaded.settings, saved);
}

TEST(ProgramSettings, SavingWritesTheSectionsInTheirOrderWithTheirNames) {
  MemoryStore store;
  ASSERT_TRUE(SaveSettings(store, changedSettings()));
  EXPECT_EQ(store.order.front(), "Allgemein/metrisch");
  EXPECT_EQ(store.order.back(), "Rohr/Rauh_Einheit");
  // The stored texts are checked literally, which pins down the format a load expects, down to
  // single letters such as "I".
  EXPECT_EQ(store.values["Allgemein/metrisch"], "I");
  EXPECT_EQ(store.values["Allgemein/espeichern"], "0");
  EXPECT_EQ(store.values["Allgemein/Nachkomma"], "5");
  EXPECT_EQ(store.values["Allgemein/RNormspaltenbreite0"], "200");
  EXPECT_EQ(store.values["Fenster/AF_Height"], "500");
  EXPECT_EQ(store.values["Fenster/KA_Grid2"], "150");
  EXPECT_EQ(store.values["Medium/Art"], "Air");
  EXPECT_EQ(store.values["Medium/fluessig"], "1");
  EXPECT_EQ(store.values["Medium/Visko"], "15,1");
  EXPECT_EQ(store.values["Gasdaten/E_Druck_Einheit"], "1");
  EXPECT_EQ(store.values["Rohr/Gruppe"], "4");
  EXPECT_EQ(store.values["Rohr/UGruppe"], "2");
  EXPECT_EQ(store.values["Rohr/Va1"], "50");
  EXPECT_EQ(store.values["Rohr/Va1_Einheit"], "1");
  // 6 general, 2 + 4 + 4 + 4 window, 10 medium, 6 gas, 2 + 6 + 1 pipe values.
  EXPECT_EQ(store.values.size(), 45u);
}

TEST(ProgramSettings, AnEmptyStoreGivesTheDefaults) {
  // An empty store lacks every key, and the all-or-nothing rule treats that like any other missing
  // value.
  const LoadedSettings loaded = LoadSettings(MemoryStore{});
  EXPECT_EQ(loaded.how, SettingsLoad::Defaults);
  EXPECT_EQ(loaded.settings, ProgramSettings{});
  EXPECT_TRUE(loaded.settings.metricUnits);
  EXPECT_TRUE(loaded.settings.saveAtExit);
  EXPECT_EQ(loaded.settings.medium.name, "Water");
  EXPECT_EQ(loaded.settings.medium.flowText, "1.0");
  EXPECT_EQ(loaded.settings.medium.densityText, "998.2");
  EXPECT_EQ(loaded.settings.medium.viscosityText, "1002");
  EXPECT_EQ(loaded.settings.titleColumnWidth, 145);
  EXPECT_EQ(loaded.settings.columnWidth, 150);
  EXPECT_EQ(loaded.settings.decimalPlaces, 3);
  // A window that was never placed has no stored place: the table window is empty by default.
  EXPECT_FALSE(loaded.settings.tableWindow.has_value());
}

// Any one value missing gives every default, metric output and "yes" for saving.
TEST(ProgramSettings, OneMissingValueGivesEveryDefault) {
  MemoryStore full;
  ASSERT_TRUE(SaveSettings(full, changedSettings()));
  // Each written key is removed in turn from a fresh copy of the full store, which shows that
  // every one of the 45 keys is required.
  for (const std::string& key : full.order) {
    MemoryStore store = full;
    store.values.erase(key);
    const LoadedSettings loaded = LoadSettings(store);
    EXPECT_EQ(loaded.how, SettingsLoad::Defaults) << key;
    EXPECT_EQ(loaded.settings, ProgramSettings{}) << key;
  }
}

TEST(ProgramSettings, AnUnreadableValueGivesEveryDefault) {
  // The cases cover words, values out of range, a fraction, an empty text, a number with a suffix
  // and a number beyond 32 bits. Any one of them makes the load fall back to every default.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Allgemein/metrisch", "X"},
      {"Allgemein/espeichern", "2"},
      {"Allgemein/Nachkomma", "7"},
      {"Allgemein/Nachkomma", "-1"},
      {"Allgemein/Nachkomma", "3.5"},
      {"Allgemein/Nachkomma", ""},
      {"Allgemein/Ben_Daba_Einheit", "2"},
      {"Allgemein/RNormspaltenbreite0", "0"},
      {"Allgemein/RNormspaltenbreite1", "99999"},
      {"Fenster/HF_Left", "left"},
      {"Fenster/KA_Grid4", "12px"},
      {"Medium/Vol_Mastrom", "2"},
      {"Medium/Menge_Einheit", "40"},
      {"Medium/Dichte_Einheit", "-1"},
      {"Gasdaten/E_Temp_Einheit", "9"},
      {"Rohr/Gruppe", "11"},
      {"Rohr/UGruppe", "9"},
      {"Rohr/Va2_Einheit", "2"},
      {"Rohr/Rauh_Einheit", "99"},
      {"Fenster/AF_Width", "99999999999"},
  };
  MemoryStore full;
  ASSERT_TRUE(SaveSettings(full, changedSettings()));
  for (const auto& [key, value] : cases) {
    MemoryStore store = full;
    store.values[key] = value;
    const LoadedSettings loaded = LoadSettings(store);
    EXPECT_EQ(loaded.how, SettingsLoad::Defaults) << key << "=" << value;
    EXPECT_EQ(loaded.settings, ProgramSettings{}) << key << "=" << value;
  }
}

TEST(ProgramSettings, NumbersMayHaveBlanksAroundThem) {
  MemoryStore store;
  ASSERT_TRUE(SaveSettings(store, changedSettings()));
  // Blanks around a number are trimmed, so " 4 " reads as 4, while "12px" above is refused.
  store.values["Allgemein/Nachkomma"] = " 4 ";
  const LoadedSettings loaded = LoadSettings(store);
  EXPECT_EQ(loaded.how, SettingsLoad::Read);
  EXPECT_EQ(loaded.settings.decimalPlaces, 4);
}

// With "no" chosen the next start shows the defaults, keeps "no" and the unit system.
TEST(ProgramSettings, NoForSavingGivesTheDefaultsAndKeepsNo) {
  MemoryStore store;
  ProgramSettings declined = changedSettings();
  declined.saveAtExit = false;
  // With saveAtExit false the load reports Declined and keeps only saveAtExit and metricUnits from
  // the store; every other value, the medium included, is the default.
  ASSERT_TRUE(SaveSettings(store, declined));
  const LoadedSettings loaded = LoadSettings(store);
  EXPECT_EQ(loaded.how, SettingsLoad::Declined);
  EXPECT_FALSE(loaded.settings.saveAtExit);
  EXPECT_FALSE(loaded.settings.metricUnits);
  ProgramSettings expected;
  expected.saveAtExit = false;
  expected.metricUnits = false;
  EXPECT_EQ(loaded.settings, expected);
  EXPECT_EQ(loaded.settings.medium.name, "Water");
  EXPECT_EQ(loaded.settings.medium.flowText, "1.0");
}

TEST(ProgramSettings, AStoreThatCannotKeepTheValuesReportsIt) {
  MemoryStore store;
  store.writable = false;
  // A failed flush makes both SaveSettings and SaveColumnWidths report false.
  EXPECT_FALSE(SaveSettings(store, changedSettings()));
  EXPECT_FALSE(SaveColumnWidths(store, 100, 100));
  store.writable = true;
  // SaveColumnWidths writes just the two column widths under their general keys.
  EXPECT_TRUE(SaveColumnWidths(store, 160, 170));
  EXPECT_EQ(store.values["Allgemein/RNormspaltenbreite0"], "160");
  EXPECT_EQ(store.values["Allgemein/RNormspaltenbreite1"], "170");
}

TEST(ProgramSettings, TheElementPanelIsRebuiltWithTheStoredDimensions) {
  ProgramSettings s = changedSettings();
  s.medium.isGas = false;
  // The panel is built from the stored element kind, dimension texts and units, with the title
  // that ElementTitle gives for that kind.
  ElementPanel panel = ElementPanelFromSettings(s);
  EXPECT_EQ(panel.kind, (ElementKind{4, 2}));
  EXPECT_EQ(panel.title, ElementTitle({4, 2}));
  EXPECT_EQ(panel.fields[0].text, "50");
  EXPECT_EQ(panel.fields[0].unitIndex, 1);
  EXPECT_EQ(panel.fields[1].text, "2");
  // With a liquid the quantity field stays editable.
  EXPECT_TRUE(panel.quantityEnabled);

  // A gas fixes the quantity at "1".
  s.medium.isGas = true;
  panel = ElementPanelFromSettings(s);
  EXPECT_EQ(panel.quantityText, "1");
  EXPECT_FALSE(panel.quantityEnabled);

  // Defaults: the first element with its own texts, every unit list at its first item.
  panel = ElementPanelFromSettings(ProgramSettings{});
  EXPECT_EQ(panel.kind, (ElementKind{1, 1}));
  EXPECT_EQ(panel.fields[0].text, InitialElementPanel().fields[0].text);
  for (const PanelField& field : panel.fields) EXPECT_EQ(field.unitIndex, 0);

  ProgramSettings taken;
  // TakeElementPanel reads back the kind, the dimension texts and the units, so a panel built from
  // the settings returns them unchanged.
  TakeElementPanel(taken, ElementPanelFromSettings(s));
  EXPECT_EQ(taken.element, s.element);
  EXPECT_EQ(taken.dimensionTexts, s.dimensionTexts);
  EXPECT_EQ(taken.dimensionUnits, s.dimensionUnits);
}

TEST(RecentProjects, NewestFirstWithoutDoublesAndAtMostFive) {
  std::vector<std::string> files;
  // Trace: a; b a; c b a; a again moves to the front, giving a c b; d a c b; e d a c b; f e d a c,
  // where b falls off as the sixth.
  for (const char* file : {"a.dru", "b.dru", "c.dru", "a.dru", "d.dru", "e.dru", "f.dru"}) {
    files = WithRecentProject(files, file);
  }
  EXPECT_EQ(files, (std::vector<std::string>{"f.dru", "e.dru", "d.dru", "a.dru", "c.dru"}));

  MemoryStore store;
  SaveRecentProjects(store, files);
  EXPECT_EQ(LoadRecentProjects(store), files);
  // Saving a shorter list writes the slots it no longer fills as empty texts, and loading then
  // gives back only "x.dru".
  SaveRecentProjects(store, {"x.dru"});
  EXPECT_EQ(LoadRecentProjects(store), std::vector<std::string>{"x.dru"});
  EXPECT_EQ(store.values["Projekte/Datei2"], "");
  // Recent projects are no part of the settings' default rule.
  EXPECT_EQ(LoadSettings(store).how, SettingsLoad::Defaults);
}

}  // namespace
}  // namespace druck
