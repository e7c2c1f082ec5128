// The catalogue of pipe elements (ten groups, 46 elements).  Each element is described in one
// place, the file of its group under engine/elements: its input fields, option and extra window,
// its checks, the cross-sections its velocities are computed for, whether it needs the friction
// number, and its rules for the laminar and the turbulent range.  Also the element panel as a
// model: SelectElement applies the rules by which the panel is rebuilt when another element is
// chosen.  A window mirrors an ElementPanel field by field and never decides on labels, defaults
// or visibility itself.
#pragma once

#include "engine/units.h"

#include <array>
#include <compare>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace druck {

// An element of the catalogue: group 1..10 and element 1..9 within the group.
struct ElementKind {
  int group = 1;
  int element = 1;

  auto operator<=>(const ElementKind&) const = default;
};

// The extra "Additional Data" window an element shows while it is current.
enum class ExtraWindow {
  None,
  Surface,     // "Rectangular bend": the surface option
  BranchFlow,  // "Branch flowing asunder" / "Branch flowing together": the branch flow
};

// One of the element's input fields V1..V4.  `label` empty means the element does not use it.
struct FieldSpec {
  std::string_view label;
  std::string_view defaultText;  // ignored when `keep`
  bool keep = false;             // the field keeps its current text when the element is chosen
  UnitPair unit = UnitPair::None;
};

// The two-item option of an element; `caption` empty means the element has none.
struct OptionSpec {
  std::string_view caption;
  std::array<std::string_view, 2> items;
};

// The cross-sections whose velocities and Reynolds numbers an element needs (V1, V2 in internal
// units, Q the flow, Qb the branch flow).
enum class Section {
  None,        // no flow velocity: a height difference
  Circle,      // w1, Re1 in a circle of diameter V1
  Rectangle,   // w1, Re1 and the hydraulic diameter of a rectangle V1 wide and V2 high
  Ring,        // w1, Re1 and the hydraulic diameter of a ring of diameters V1 (outer), V2 (inner)
  OtherForm,   // w1, Re1 and the hydraulic diameter of an area V1 (m²) wetted along V2 (m)
  TwoCircles,  // changes of section: w1, Re1 in V1 and w2, Re2 in V2
  Orifice,     // w1, Re1 in the pipe V1; w2 in the bore V2 with Re2 = V1 · Re1 / V2
  Branch,      // w1, Re1 of Q in V1; w2, Re2 of the branch flow Qb in V2
};

// What the rules of an element work on; see engine/element_rules.h.
class ElementChecks;
class ElementCase;

// The element's checks of its values, in order; every check runs even after one has failed.
using CheckRule = void (*)(ElementChecks& checks);
// Fills λ, ζ and the pressure drop of one element from its values and velocities.
using ResistanceRule = void (*)(ElementCase& element);

struct ElementSpec {
  ElementKind kind;
  std::string_view name{};
  int picture = 0;  // the picture file is this number followed by ".bmp"
  std::array<FieldSpec, 4> fields{};
  OptionSpec option{};
  ExtraWindow extra = ExtraWindow::None;
  CheckRule check = nullptr;
  Section section = Section::Circle;
  // Turbulent flow needs the pipe friction number, so the roughness is asked for.
  bool friction = false;
  // ζ depends on the option, which a quiet run does not read: it keeps the last ζ instead.
  bool zetaFromOption = false;
  // The rule for Re1 < 2320; none for an element that is calculated in the turbulent range only
  // (laminar flow is then rejected with its message).
  ResistanceRule laminar = nullptr;
  ResistanceRule turbulent = nullptr;
};

// A group of the catalogue: its name and its elements in order.
struct ElementGroup {
  std::string_view name;
  std::span<const ElementSpec> elements;
};

constexpr int kGroupCount = 10;

// Every element, ordered by group and element.
std::span<const ElementSpec> Catalogue();

// The element's entry, or nullptr for a place of the 10 × 9 grid without an element.
const ElementSpec* FindElement(ElementKind kind);

// The element's entry; std::invalid_argument for a place without an element (a request can only
// name an element of the catalogue).
const ElementSpec& ElementOf(ElementKind kind);

// The element whose name is `name` (exact spelling), as found in a table column.
std::optional<ElementKind> FindElementByName(std::string_view name);

// Group name ("Straight pipes", ...); "" outside 1..10.
std::string_view GroupName(int group);

// Number of elements in a group (0 outside 1..10).
int ElementCount(int group);

// Element name, "" when there is no such element.
std::string_view ElementName(ElementKind kind);

// The panel title: group name, " - ", element name.
std::string ElementTitle(ElementKind kind);

// The picture's file name, e.g. "1601.bmp"; "" when there is no such element.
std::string PictureFile(ElementKind kind);

// Whether the element's calculation uses the pipe friction number (every straight pipe, 3.2,
// 3.4, 4.5, 4.6): only these ask for the roughness.
bool NeedsFrictionNumber(ElementKind kind);

// Which results an element has, as the table shows them: a second velocity and Reynolds number
// (changes of section, orifices and nozzles, branchings), a hydraulic diameter (non-circular
// straight pipes, 4.4, 4.6), a branch ζ and dp (5.5, 5.6), velocities at all (not 10.1).
bool HasSecondSection(ElementKind kind);
bool HasHydraulicDiameter(ElementKind kind);
bool HasBranch(ElementKind kind);
bool HasVelocity(ElementKind kind);

// The surface window of "Rectangular bend" and the branch-flow window.
inline constexpr std::string_view kExtraWindowTitle = "Additional Data";
inline constexpr OptionSpec kSurfaceOption{"The Surface of Pipe is:", {"smooth", "rough"}};
inline constexpr std::string_view kBranchFlowLabel = "volume flow or mass flow of branching pipe:";
inline constexpr std::string_view kQuantityLabel = "Quantity of elements:";

// One field of the element panel as it is shown.
struct PanelField {
  std::string label;
  std::string text;
  bool visible = false;
  UnitPair unit = UnitPair::None;
  int unitIndex = 0;  // 0 metric item, 1 US item; survives the rebuild of the list

  // The unit is shown as a list (mm/in., m/ft., m²/sq.yd.).
  bool unitListShown() const { return visible && IsUnitList(unit); }
  // The label beside the field: the chosen item of a list, the fixed label, or "".
  std::string_view unitLabel() const;

  bool operator==(const PanelField&) const = default;
};

// Everything the element panel and its extra windows show and hold.
struct ElementPanel {
  ElementKind kind;
  std::string title;
  std::string pictureFile;
  std::array<PanelField, 4> fields;  // V1..V4
  std::string quantityText = "1";
  bool quantityEnabled = true;  // false while the medium is a gas (the text is then "1")
  std::string optionCaption;    // "" and hidden unless the element has an option
  std::array<std::string, 2> optionItems;
  bool optionVisible = false;
  int optionIndex = 0;
  ExtraWindow extraWindow = ExtraWindow::None;
  int surfaceIndex = 0;        // the surface window's option (0 smooth, 1 rough)
  std::string branchFlowText;  // the branch-flow window's field, in the main flow unit

  bool operator==(const ElementPanel&) const = default;
};

// The panel as the program starts: "Straight pipes - circular" with its defaults.
ElementPanel InitialElementPanel();

// Makes `kind` the current element and rebuilds the panel: title and picture, labels, defaults
// (a "keep" field keeps its text; an empty V1 or V2 gets "100"), visibility (V1 always; V2 when
// the element uses it; V3, V4 when their default is not empty), unit choices (chosen indices
// kept), option caption and items with item 0 chosen, the extra window.  Returns false and
// leaves the panel unchanged for a place without an element.
bool SelectElement(ElementPanel& panel, ElementKind kind);

// Medium switched between liquid and gas: a gas fixes the quantity at "1" and disables it.
void SetGasMedium(ElementPanel& panel, bool isGas);

}  // namespace druck
