// The per-user settings that carry druck's inputs and window layout from one run to the next:
// the output units, decimals, the saving choice, the table's column widths, the places of the
// three windows, the medium panel with its gas data and the current element with its
// dimensions.  They are kept as strings under a section and a value name ("Allgemein" /
// "metrisch", ...); where they are kept is the store's business, so this file needs no window
// library.  Loading is all or nothing: one value missing or unreadable gives every default.
#pragma once

#include "engine/catalogue.h"
#include "engine/medium_inputs.h"
#include "project/column_inputs.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace druck {

// Where the settings are kept: strings under a section and a value name.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text; nullopt when the value is missing.
  virtual std::optional<std::string> read(std::string_view section,
                                          std::string_view name) const = 0;
  virtual void write(std::string_view section, std::string_view name, std::string_view value) = 0;
  // Writes what was written to lasting storage; false when that failed.
  virtual bool flush() = 0;
};

// A window's place on the screen in pixels; width and height 0 for a window whose size is not
// stored (the main window has a fixed size).
struct WindowPlace {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool operator==(const WindowPlace&) const = default;
};

struct ProgramSettings {
  bool metricUnits = true;      // "metrisch": "M" metric, "I" US
  bool saveAtExit = true;       // "espeichern": 0 "yes", 1 "no"
  int decimalPlaces = 3;        // "Nachkomma", 0..6
  bool userDatabaseUs = false;  // "Ben_Daba_Einheit": 0 "metric", 1 "US"
  int titleColumnWidth = 145;   // "RNormspaltenbreite0", pixels
  int columnWidth = 150;        // "RNormspaltenbreite1", pixels
  // The windows' places; nullopt when the program places them itself (defaults).
  std::optional<WindowPlace> mainWindow;                  // "HF_Left", "HF_Top"
  std::optional<WindowPlace> tableWindow;                 // "AF_..."
  std::optional<WindowPlace> shortDisplay;                // "KA_..."
  std::optional<std::array<int, 4>> shortDisplayColumns;  // "KA_Grid1".."KA_Grid4", pixels
  MediumPanel medium;
  ElementKind element{1, 1};
  // V1..V3 as typed and the chosen item of their unit lists (0 metric, 1 US); nullopt keeps the
  // element's own defaults.
  std::optional<std::array<std::string, 3>> dimensionTexts;
  std::array<int, 3> dimensionUnits{0, 0, 0};
  int roughnessUnit = 0;  // "Rauh_Einheit": index into the roughness unit list

  bool operator==(const ProgramSettings&) const = default;
};

// Section names.
inline constexpr std::string_view kGeneralSection = "Allgemein";
inline constexpr std::string_view kWindowSection = "Fenster";
inline constexpr std::string_view kMediumSection = "Medium";
inline constexpr std::string_view kGasSection = "Gasdaten";
inline constexpr std::string_view kPipeSection = "Rohr";
// The list of recent projects, kept beside the settings (one value "Datei1".. per file).
inline constexpr std::string_view kRecentSection = "Projekte";

// Widths the column-width dialog and a settings store may give, in pixels.
inline constexpr int kLeastColumnWidth = 10;
inline constexpr int kMostColumnWidth = 2000;

// How a load went.
enum class SettingsLoad {
  Read,      // every value was read
  Declined,  // "no" was chosen for saving: defaults, with the unit system and "no" kept
  Defaults,  // a value was missing or unreadable: every default, metric, "yes"
};

struct LoadedSettings {
  ProgramSettings settings;
  SettingsLoad how = SettingsLoad::Defaults;
};

// Reads the settings in the order the program has always read them.  A missing value, a number
// that cannot be read, an index outside its list, decimals outside 0..6, a column width outside
// 10..2000 or an element that does not exist makes the whole load fall back to the defaults.
LoadedSettings LoadSettings(const SettingsStore& store);

// Writes every value, section by section, whatever the saving choice (the choice itself is
// stored); false when the store could not keep them.
bool SaveSettings(SettingsStore& store, const ProgramSettings& settings);

// Writes only the two column widths (the column-width dialog applies them at once).
bool SaveColumnWidths(SettingsStore& store, int titleColumnWidth, int columnWidth);

// The element panel the settings describe: the element rebuilt with its unit lists at their
// first item, then the stored dimension texts and units; for a gas the quantity is fixed at "1".
ElementPanel ElementPanelFromSettings(const ProgramSettings& settings);

// The dimension texts and units of `panel` taken into `settings`, with its element.
void TakeElementPanel(ProgramSettings& settings, const ElementPanel& panel);

// ---- recent projects ----------------------------------------------------------------------------

inline constexpr std::size_t kRecentProjectCount = 5;

// The recent projects, newest first ("" entries and doubles dropped, at most five).
std::vector<std::string> LoadRecentProjects(const SettingsStore& store);
// Writes the list (values beyond its length are written empty).
void SaveRecentProjects(SettingsStore& store, const std::vector<std::string>& files);
// `file` moved (or added) to the front; the list is kept at five.
std::vector<std::string> WithRecentProject(std::vector<std::string> files, const std::string& file);

}  // namespace druck
