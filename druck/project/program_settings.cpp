// Loading and saving the per-user settings, value by value in a fixed order.
#include "project/program_settings.h"

#include "engine/units.h"

#include <algorithm>
#include <charconv>

namespace druck {
namespace {

// A failed read: some value was missing or could not be taken.
struct Unreadable {};

// Reads the values one after the other; the first that fails ends the load.
class Reader {
 public:
  explicit Reader(const SettingsStore& store) : m_store(store) {}

  // Every value goes through here: a missing value throws Unreadable instead of giving an empty
  // string, so the first gap ends the whole load; a value stored as empty text is returned as it
  // is.
  std::string text(std::string_view section, std::string_view name) const {
    std::optional<std::string> value = m_store.read(section, name);
    if (!value) throw Unreadable{};
    return *value;
  }

  // A whole number written in decimal (blanks around it are allowed).
  int number(std::string_view section, std::string_view name) const {
    std::string value = text(section, name);
    const auto first = value.find_first_not_of(' ');
    const auto last = value.find_last_not_of(' ');
    if (first == std::string::npos) throw Unreadable{};
    const char* begin = value.data() + first;
    const char* end = value.data() + last + 1;
    int result = 0;
    // from_chars takes an optional '-' but no '+', and must stop exactly after the last non-blank:
    // " 12 " gives 12, while "1 2", "12x" and "+3" fail, as does a number beyond the range of int.
    const auto [stop, error] = std::from_chars(begin, end, result);
    if (error != std::errc{} || stop != end) throw Unreadable{};
    return result;
  }

  int numberIn(std::string_view section, std::string_view name, int least, int most) const {
    const int value = number(section, name);
    // Both bounds are inclusive: with 0 .. 6, "6" is kept and "7" ends the load.
    if (value < least || value > most) throw Unreadable{};
    return value;
  }

  // An index into a list of `count` items.
  int index(std::string_view section, std::string_view name, std::size_t count) const {
    return numberIn(section, name, 0, static_cast<int>(count) - 1);
  }

 private:
  const SettingsStore& m_store;
};

// Reads in a fixed order and stops at the first Unreadable, leaving `s` partly filled;
// LoadSettings passes a local set and drops it on failure, so a half-read set never reaches the
// caller.
void readAll(const Reader& in, ProgramSettings& s) {
  s.titleColumnWidth =
      in.numberIn(kGeneralSection, "RNormspaltenbreite0", kLeastColumnWidth, kMostColumnWidth);
  s.columnWidth =
      in.numberIn(kGeneralSection, "RNormspaltenbreite1", kLeastColumnWidth, kMostColumnWidth);
  s.decimalPlaces = in.numberIn(kGeneralSection, "Nachkomma", 0, 6);
  s.userDatabaseUs = in.index(kGeneralSection, "Ben_Daba_Einheit", 2) == 1;

  // The main window stores only its position, so width and height stay 0, matching writePlace with
  // withSize false.
  s.mainWindow =
      WindowPlace{in.number(kWindowSection, "HF_Left"), in.number(kWindowSection, "HF_Top"), 0, 0};
  s.tableWindow =
      WindowPlace{in.number(kWindowSection, "AF_Left"), in.number(kWindowSection, "AF_Top"),
                  in.number(kWindowSection, "AF_Width"), in.number(kWindowSection, "AF_Height")};
  s.shortDisplay =
      WindowPlace{in.number(kWindowSection, "KA_Left"), in.number(kWindowSection, "KA_Top"),
                  in.number(kWindowSection, "KA_Width"), in.number(kWindowSection, "KA_Height")};
  // The four column widths of the short display are taken without a range check.
  std::array<int, 4> grid{};
  for (std::size_t i = 0; i < grid.size(); ++i) {
    grid[i] = in.number(kWindowSection, "KA_Grid" + std::to_string(i + 1));
  }
  s.shortDisplayColumns = grid;

  MediumPanel& m = s.medium;
  m.name = in.text(kMediumSection, "Art");
  // The flow kind is read before the flow unit because the length of the unit list, and so the
  // highest valid unit index, depends on it; the viscosity kind and unit follow the same order.
  m.flowKind = in.index(kMediumSection, "Vol_Mastrom", FlowKindLabels().size());
  m.flowText = in.text(kMediumSection, "Menge");
  m.flowUnit =
      in.index(kMediumSection, "Menge_Einheit", UnitLabels(FlowQuantity(m.flowKind)).size());
  m.densityText = in.text(kMediumSection, "Dichte");
  m.densityUnit = in.index(kMediumSection, "Dichte_Einheit", UnitLabels(Quantity::Density).size());
  m.viscosityKind = in.index(kMediumSection, "Dyn_KinVisko", ViscosityKindLabels().size());
  m.viscosityText = in.text(kMediumSection, "Visko");
  m.viscosityUnit = in.index(kMediumSection, "Visko_Einheit",
                             UnitLabels(ViscosityQuantity(m.viscosityKind)).size());
  // Only the text "1" sets isGas; any other text reads as false rather than failing the load.
  m.isGas = in.text(kMediumSection, "fluessig") == "1";

  // The gas data are required even for a liquid medium: a missing one fails the load like any
  // other value.
  m.pressureText = in.text(kGasSection, "E_Druck");
  m.pressureUnit = in.index(kGasSection, "E_Druck_Einheit", UnitLabels(Quantity::Pressure).size());
  m.temperatureInText = in.text(kGasSection, "E_Temp");
  m.temperatureInUnit =
      in.index(kGasSection, "E_Temp_Einheit", UnitLabels(Quantity::Temperature).size());
  m.temperatureOutText = in.text(kGasSection, "A_Temp");
  m.temperatureOutUnit =
      in.index(kGasSection, "A_Temp_Einheit", UnitLabels(Quantity::Temperature).size());

  s.element = ElementKind{in.number(kPipeSection, "Gruppe"), in.number(kPipeSection, "UGruppe")};
  // An element pair the catalogue does not know makes the whole load unreadable.
  if (FindElement(s.element) == nullptr) throw Unreadable{};
  std::array<std::string, 3> texts;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string name = "Va" + std::to_string(i + 1);
    texts[i] = in.text(kPipeSection, name);
    s.dimensionUnits[i] = in.index(kPipeSection, name + "_Einheit", 2);
  }
  s.dimensionTexts = texts;
  s.roughnessUnit = in.index(kPipeSection, "Rauh_Einheit", UnitLabels(Quantity::Roughness).size());
}

void writeNumber(SettingsStore& store, std::string_view section, std::string_view name, int value) {
  store.write(section, name, std::to_string(value));
}

// An absent place is written as zeros, so after the next load it comes back as a place at 0, 0,
// not as nullopt; without size only left and top are written, as the main window is read.
void writePlace(SettingsStore& store, std::string_view prefix,
                const std::optional<WindowPlace>& place, bool withSize) {
  const WindowPlace p = place.value_or(WindowPlace{});
  const std::string name(prefix);
  writeNumber(store, kWindowSection, name + "_Left", p.left);
  writeNumber(store, kWindowSection, name + "_Top", p.top);
  if (!withSize) return;
  writeNumber(store, kWindowSection, name + "_Width", p.width);
  writeNumber(store, kWindowSection, name + "_Height", p.height);
}

}  // namespace

LoadedSettings LoadSettings(const SettingsStore& store) {
  LoadedSettings loaded;
  const Reader in(store);
  // These two are read straight from the store, not through Reader, so their absence gives the
  // Defaults result instead of an exception.
  const std::optional<std::string> metric = store.read(kGeneralSection, "metrisch");
  const std::optional<std::string> saving = store.read(kGeneralSection, "espeichern");
  // The unit system and the saving choice come first; without them nothing else is read.
  if (!metric || (*metric != "M" && *metric != "I") || !saving ||
      (*saving != "0" && *saving != "1")) {
    return loaded;
  }
  // "1" is the "no" answer: the load stops here, keeping only the unit system and saveAtExit
  // false; every other value stays at its default and is not read.
  if (*saving == "1") {
    loaded.settings.metricUnits = *metric == "M";
    loaded.settings.saveAtExit = false;
    loaded.how = SettingsLoad::Declined;
    return loaded;
  }
  // Reading into a local set means a failure returns `loaded` untouched, whose defaults are metric
  // and saveAtExit true: a stored "I" followed by one unreadable value still loads as metric.
  ProgramSettings settings;
  settings.metricUnits = *metric == "M";
  settings.saveAtExit = true;
  try {
    readAll(in, settings);
  } catch (const Unreadable&) {
    return loaded;
  }
  loaded.settings = std::move(settings);
  loaded.how = SettingsLoad::Read;
  return loaded;
}

bool SaveSettings(SettingsStore& store, const ProgramSettings& s) {
  store.write(kGeneralSection, "metrisch", s.metricUnits ? "M" : "I");
  // The saving choice is stored inverted: saveAtExit true writes "0", false writes "1", which
  // LoadSettings reads back as Declined.
  store.write(kGeneralSection, "espeichern", s.saveAtExit ? "0" : "1");
  writeNumber(store, kGeneralSection, "Nachkomma", s.decimalPlaces);
  writeNumber(store, kGeneralSection, "Ben_Daba_Einheit", s.userDatabaseUs ? 1 : 0);
  writeNumber(store, kGeneralSection, "RNormspaltenbreite0", s.titleColumnWidth);
  writeNumber(store, kGeneralSection, "RNormspaltenbreite1", s.columnWidth);

  writePlace(store, "HF", s.mainWindow, false);
  writePlace(store, "AF", s.tableWindow, true);
  writePlace(store, "KA", s.shortDisplay, true);
  const std::array<int, 4> grid = s.shortDisplayColumns.value_or(std::array<int, 4>{});
  for (std::size_t i = 0; i < grid.size(); ++i) {
    writeNumber(store, kWindowSection, "KA_Grid" + std::to_string(i + 1), grid[i]);
  }

  const MediumPanel& m = s.medium;
  store.write(kMediumSection, "Art", m.name);
  writeNumber(store, kMediumSection, "Vol_Mastrom", m.flowKind);
  store.write(kMediumSection, "Menge", m.flowText);
  writeNumber(store, kMediumSection, "Menge_Einheit", m.flowUnit);
  store.write(kMediumSection, "Dichte", m.densityText);
  writeNumber(store, kMediumSection, "Dichte_Einheit", m.densityUnit);
  writeNumber(store, kMediumSection, "Dyn_KinVisko", m.viscosityKind);
  store.write(kMediumSection, "Visko", m.viscosityText);
  writeNumber(store, kMediumSection, "Visko_Einheit", m.viscosityUnit);
  store.write(kMediumSection, "fluessig", m.isGas ? "1" : "0");

  store.write(kGasSection, "E_Druck", m.pressureText);
  writeNumber(store, kGasSection, "E_Druck_Einheit", m.pressureUnit);
  store.write(kGasSection, "E_Temp", m.temperatureInText);
  writeNumber(store, kGasSection, "E_Temp_Einheit", m.temperatureInUnit);
  store.write(kGasSection, "A_Temp", m.temperatureOutText);
  writeNumber(store, kGasSection, "A_Temp_Einheit", m.temperatureOutUnit);

  writeNumber(store, kPipeSection, "Gruppe", s.element.group);
  writeNumber(store, kPipeSection, "UGruppe", s.element.element);
  // The dimension texts come from the panel ElementPanelFromSettings builds, not from
  // s.dimensionTexts, so with no stored texts the element's own default texts are written.
  const ElementPanel shown = ElementPanelFromSettings(s);
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string name = "Va" + std::to_string(i + 1);
    store.write(kPipeSection, name, shown.fields[i].text);
    writeNumber(store, kPipeSection, name + "_Einheit", s.dimensionUnits[i]);
  }
  writeNumber(store, kPipeSection, "Rauh_Einheit", s.roughnessUnit);
  return store.flush();
}

// Writes just the two widths and flushes; every other stored value is left as the store holds it.
bool SaveColumnWidths(SettingsStore& store, int titleColumnWidth, int columnWidth) {
  writeNumber(store, kGeneralSection, "RNormspaltenbreite0", titleColumnWidth);
  writeNumber(store, kGeneralSection, "RNormspaltenbreite1", columnWidth);
  return store.flush();
}

ElementPanel ElementPanelFromSettings(const ProgramSettings& settings) {
  ElementPanel panel = InitialElementPanel();
  // Every unit index is set to the first item before the element is chosen, and SelectElement
  // falls back to element {1, 1} when it rejects the stored one.
  for (PanelField& field : panel.fields) field.unitIndex = 0;
  if (!SelectElement(panel, settings.element)) SelectElement(panel, {1, 1});
  for (std::size_t i = 0; i < 3; ++i) {
    if (settings.dimensionTexts) panel.fields[i].text = (*settings.dimensionTexts)[i];
    // Any stored unit other than 1 is taken as 0, so an out-of-range index never reaches the
    // panel.
    panel.fields[i].unitIndex = settings.dimensionUnits[i] == 1 ? 1 : 0;
  }
  SetGasMedium(panel, settings.medium.isGas);
  return panel;
}

// The reverse of ElementPanelFromSettings: dimensionTexts is always set afterwards, so from then
// on the element's own defaults are no longer used for V1..V3.
void TakeElementPanel(ProgramSettings& settings, const ElementPanel& panel) {
  settings.element = panel.kind;
  std::array<std::string, 3> texts;
  for (std::size_t i = 0; i < 3; ++i) {
    texts[i] = panel.fields[i].text;
    settings.dimensionUnits[i] = panel.fields[i].unitIndex == 1 ? 1 : 0;
  }
  settings.dimensionTexts = texts;
}

// ---- recent projects ----------------------------------------------------------------------------

std::vector<std::string> LoadRecentProjects(const SettingsStore& store) {
  // Reads "Datei1" .. "Datei5" in order; missing and empty values are skipped and a repeated name
  // keeps only its first, newer place: a, "", b, a gives {a, b}.
  std::vector<std::string> files;
  for (std::size_t i = 0; i < kRecentProjectCount; ++i) {
    const std::optional<std::string> file =
        store.read(kRecentSection, "Datei" + std::to_string(i + 1));
    if (!file || file->empty()) continue;
    if (std::find(files.begin(), files.end(), *file) == files.end()) files.push_back(*file);
  }
  return files;
}

// All five values are written every time, those past the list's end as empty text, so entries left
// from a longer list are cleared; nothing is flushed here.
void SaveRecentProjects(SettingsStore& store, const std::vector<std::string>& files) {
  for (std::size_t i = 0; i < kRecentProjectCount; ++i) {
    store.write(kRecentSection, "Datei" + std::to_string(i + 1),
                i < files.size() ? files[i] : std::string());
  }
}

std::vector<std::string> WithRecentProject(std::vector<std::string> files,
                                           const std::string& file) {
  // Every copy of `file` is removed before it goes to the front: {a, b, c, d, e} with c gives {c,
  // a, b, d, e}, and with f gives {f, a, b, c, d}.
  std::erase(files, file);
  files.insert(files.begin(), file);
  if (files.size() > kRecentProjectCount) files.resize(kRecentProjectCount);
  return files;
}

}  // namespace druck
