// The element catalogue and the rebuild of the element panel.
#include "engine/catalogue.h"

#include <array>

namespace druck {
namespace {

constexpr std::array<std::string_view, kGroupCount> kGroupNames = {
    "Straight pipes", "Pipe entrance",        "Changes of section",
    "Bends",          "Brandings of current", "Bellows",
    "Valves",         "Check valves",         "Nozzles and orifices",
    "Diverse"};

// First picture number of each group; element n has first + n - 1.
constexpr std::array<int, kGroupCount> kFirstPicture = {1601, 1701, 1801, 2101, 2201,
                                                        2301, 2401, 2501, 2601, 2801};

constexpr FieldSpec kNone{};
constexpr FieldSpec kD{"Diameter of pipe D:", "", true, UnitPair::Mm};
constexpr FieldSpec kD1{"Diameter of pipe D1:", "", true, UnitPair::Mm};
constexpr FieldSpec kWidthB{"Width of pipe B:", "", true, UnitPair::Mm};
constexpr FieldSpec kHeightH{"Height of pipe H:", "", true, UnitPair::Mm};
constexpr FieldSpec kLength1{"Length of pipe L:", "1.0", false, UnitPair::M};

constexpr FieldSpec text(std::string_view label, std::string_view def, UnitPair unit) {
  return {label, def, false, unit};
}
constexpr FieldSpec angle(std::string_view def) {
  return {"Angle w:", def, false, UnitPair::Degree};
}
constexpr FieldSpec d2(std::string_view def) {
  return {"Diameter of pipe D2:", def, false, UnitPair::Mm};
}

constexpr OptionSpec kNoOption{};
constexpr OptionSpec kEntranceOption{"The pipe entrance is: ", {"sharpe-edged", "crushed"}};

constexpr ElementSpec element(int g, int e, std::string_view name, FieldSpec v1,
                              FieldSpec v2 = kNone, FieldSpec v3 = kNone, FieldSpec v4 = kNone,
                              OptionSpec option = kNoOption,
                              ExtraWindow extra = ExtraWindow::None) {
  return {{g, e},           name,   kFirstPicture[static_cast<std::size_t>(g - 1)] + e - 1,
          {v1, v2, v3, v4}, option, extra};
}

constexpr FieldSpec kBranchR = text("Radius R:", "0", UnitPair::Mm);
constexpr FieldSpec kBranchW = text("Angle w in degree:", "45", UnitPair::None);

constexpr std::array<ElementSpec, 46> kCatalogue = {
    element(1, 1, "circular", kD, kLength1),
    element(1, 2, "rectangular", kWidthB, kHeightH, kLength1),
    element(1, 3, "Circular ring", kD, text("Internal diameter of pipe Di:", "50", UnitPair::Mm),
            text("Lenght of pipe L:", "1.0", UnitPair::M)),
    element(1, 4, "Channel", text("Width of channel B:", "1000", UnitPair::Mm),
            text("Height of fluid H:", "1000", UnitPair::Mm),
            text("Lenght of channel L:", "1.0", UnitPair::M)),
    element(1, 5, "Other form", text("Cross section A:", "0.01", UnitPair::M2),
            text("Wetted circumference:", "0.4", UnitPair::M), kLength1),
    element(2, 1, "Sharpe edged entrance", kD, kNone, kNone, kNone, kEntranceOption),
    element(2, 2, "Rounded entrance", kD),
    element(2, 3, "Sharpe edged entrance with angle", kD, angle("45")),
    element(2, 4, "Inward projecting pipe entrance", kD, kNone, kNone, kNone, kEntranceOption),
    element(3, 1, "Sudden enlargement", kD1, d2("100")),
    element(3, 2, "Gradual enlargement", kD1, d2("100"), angle("10")),
    element(3, 3, "Sudden contraction", kD1, d2("50")),
    element(3, 4, "Gradual contraction", kD1, d2("50"), angle("10")),
    element(4, 1, "Circular bend", kD, text("Radius R:", "100", UnitPair::Mm), angle("90"), kNone,
            {"The surface of pipe is: ", {"smooth", "rough"}}),
    element(4, 2, "Bend of segments", kD, angle("90")),
    element(4, 3, "Cast iron bend", {"Diameter of pipe:", "", true, UnitPair::Mm}),
    element(4, 4, "Rectangular bend", kWidthB, kHeightH, text("Radius R:", "100", UnitPair::Mm),
            text("Angle w:", "90", UnitPair::None), kNoOption, ExtraWindow::Surface),
    element(4, 5, "Miter bend, circular", kD, angle("45")),
    element(4, 6, "Miter bend, rectangular", kWidthB, kHeightH, angle("45")),
    element(5, 1, "Tee, sharp edged", kD),
    element(5, 2, "Tee, globular", kD),
    element(5, 3, "Tee, rounded bottom plain", kD),
    element(5, 4, "Tee, globular neck rounded", kD),
    element(5, 5, "Branch flowing asunder", {"Diameter D1:", "", true, UnitPair::Mm},
            text("Diameter D2:", "50", UnitPair::Mm), kBranchR, kBranchW, kNoOption,
            ExtraWindow::BranchFlow),
    element(5, 6, "Branch flowing together", {"Diameter D1:", "", true, UnitPair::Mm},
            text("Diameter D2:", "50", UnitPair::Mm), kBranchR, kBranchW, kNoOption,
            ExtraWindow::BranchFlow),
    element(5, 7, "Y-pipe straight", kD, angle("45")),
    element(5, 8, "Y-pipe bent", kD, text("Radius R:", "100", UnitPair::Mm)),
    element(6, 1, "Compensator corrugated tube", kD,
            text("Quantity of ridges:", "3", UnitPair::Pieces)),
    element(6, 2, "Lyra-bend", kD, kNone, kNone, kNone,
            {"Kind of bend: ", {"smooth", "corrugated"}}),
    element(6, 3, "U-bend", kD, text("Length of pipe L:", "200", UnitPair::Mm)),
    element(7, 1, "Globe valve", kD, kNone, kNone, kNone, {"The valve is: ", {"forged", "cast"}}),
    element(7, 2, "Globe valve Y-pattern", kD),
    element(7, 3, "Angle valve", kD),
    element(7, 4, "Gate valve", kD, text("Height H:", "50", UnitPair::Mm)),
    element(7, 5, "Cock", kD, angle("30")),
    element(7, 6, "Swing valve", kD, angle("30")),
    element(8, 1, "Check valve globe lift", kD),
    element(8, 2, "Check valve, Y-pattern globe lift", kD),
    element(8, 3, "Check valve swing", kD),
    element(9, 1, "Orifice DIN 1952", kD1, d2("50")),
    element(9, 2, "Orifice sharp-edged", kD1, d2("50")),
    element(9, 3, "Orifice thick-edged", kD1, d2("50"), text("Length L:", "10", UnitPair::Mm)),
    element(9, 4, "Nozzle", kD1, d2("50")),
    element(9, 5, "Venturi tube", kD1, d2("50"), kNone, kNone,
            {"Angle of opening: ", {"15 degree", "30 degree"}}),
    element(10, 1, "Vertical difference", text("Vertical difference H:", "10", UnitPair::M)),
    element(10, 2, "Resistance coefficient", {"Diameter of element D:", "", true, UnitPair::Mm},
            text("Resistance coefficient:", "2", UnitPair::None)),
};

}  // namespace

std::span<const ElementSpec> Catalogue() { return kCatalogue; }

const ElementSpec* FindElement(ElementKind kind) {
  for (const ElementSpec& spec : kCatalogue) {
    if (spec.kind == kind) return &spec;
  }
  return nullptr;
}

std::optional<ElementKind> FindElementByName(std::string_view name) {
  for (const ElementSpec& spec : kCatalogue) {
    if (spec.name == name) return spec.kind;
  }
  return std::nullopt;
}

std::string_view GroupName(int group) {
  if (group < 1 || group > kGroupCount) return {};
  return kGroupNames[static_cast<std::size_t>(group - 1)];
}

int ElementCount(int group) {
  int count = 0;
  for (const ElementSpec& spec : kCatalogue) count += spec.kind.group == group ? 1 : 0;
  return count;
}

std::string_view ElementName(ElementKind kind) {
  const ElementSpec* spec = FindElement(kind);
  return spec != nullptr ? spec->name : std::string_view{};
}

std::string ElementTitle(ElementKind kind) {
  const ElementSpec* spec = FindElement(kind);
  if (spec == nullptr) return {};
  std::string title(GroupName(kind.group));
  title += " - ";
  title += spec->name;
  return title;
}

std::string PictureFile(ElementKind kind) {
  const ElementSpec* spec = FindElement(kind);
  return spec != nullptr ? std::to_string(spec->picture) + ".bmp" : std::string{};
}

std::string_view PanelField::unitLabel() const {
  const UnitPairLabels labels = LabelsOf(unit);
  return unitIndex == 1 ? labels.us : labels.metric;
}

ElementPanel InitialElementPanel() {
  ElementPanel panel;
  SelectElement(panel, {1, 1});
  return panel;
}

bool SelectElement(ElementPanel& panel, ElementKind kind) {
  const ElementSpec* spec = FindElement(kind);
  if (spec == nullptr) return false;
  panel.kind = kind;
  panel.pictureFile = PictureFile(kind);
  panel.title = ElementTitle(kind);
  for (std::size_t i = 0; i < 4; ++i) {
    const FieldSpec& field = spec->fields[i];
    PanelField& shown = panel.fields[i];
    shown.label = std::string(field.label);
    if (!field.keep) shown.text = std::string(field.defaultText);
    if (i < 2) {
      // V1 and V2 never stay empty; an unused V2 holds its "100" out of sight.
      if (shown.text.empty()) shown.text = "100";
      shown.visible = i == 0 || !field.label.empty();
    } else {
      shown.visible = !field.defaultText.empty();
    }
    // The unit choice is rebuilt; the index chosen before survives.
    shown.unit = i < 3 ? field.unit : UnitPair::None;
  }
  panel.optionCaption = std::string(spec->option.caption);
  panel.optionItems = {std::string(spec->option.items[0]), std::string(spec->option.items[1])};
  panel.optionVisible = !spec->option.caption.empty();
  panel.optionIndex = 0;
  panel.extraWindow = spec->extra;
  return true;
}

void SetGasMedium(ElementPanel& panel, bool isGas) {
  panel.quantityEnabled = !isGas;
  if (isGas) panel.quantityText = "1";
}

}  // namespace druck
