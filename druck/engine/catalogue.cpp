// The element catalogue and the rebuild of the element panel.
#include "engine/catalogue.h"

#include "engine/element_rules.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace druck {
namespace {

// The groups in their order; each group file describes its elements.
const std::array<const ElementGroup*, kGroupCount>& groups() {
  // The array's order fixes the group numbers: group g is entry g - 1, which GroupName and
  // ElementCount rely on. The static local is built once, on the first call.
  static const std::array<const ElementGroup*, kGroupCount> all = {
      &StraightPipes(),      &PipeEntrances(), &ChangesOfSection(), &Bends(),
      &Branchings(),         &Bellows(),       &Valves(),           &CheckValves(),
      &NozzlesAndOrifices(), &Diverse()};
  return all;
}

// Every element, ordered by group and element.
const std::vector<ElementSpec>& catalogue() {
  // The lambda runs once and concatenates every group's elements into one const vector. Because
  // the vector is never changed afterwards, the span from Catalogue and the pointers from
  // FindElement stay valid for the rest of the program.
  static const std::vector<ElementSpec> all = [] {
    std::vector<ElementSpec> elements;
    for (const ElementGroup* group : groups()) {
      elements.insert(elements.end(), group->elements.begin(), group->elements.end());
    }
    return elements;
  }();
  return all;
}

}  // namespace

std::span<const ElementSpec> Catalogue() { return catalogue(); }

// This is a linear scan that returns the first entry whose kind matches. Places of the grid
// without an element fall through to nullptr.
const ElementSpec* FindElement(ElementKind kind) {
  for (const ElementSpec& spec : catalogue()) {
    if (spec.kind == kind) return &spec;
  }
  return nullptr;
}

const ElementSpec& ElementOf(ElementKind kind) {
  const ElementSpec* spec = FindElement(kind);
  if (spec == nullptr) {
    // For kind {3, 7} the message reads "no pipe element 3.7".
    throw std::invalid_argument("no pipe element " + std::to_string(kind.group) + "." +
                                std::to_string(kind.element));
  }
  return *spec;
}

// The comparison is exact, with no trimming or case folding, and the first match in catalogue
// order wins.
std::optional<ElementKind> FindElementByName(std::string_view name) {
  for (const ElementSpec& spec : catalogue()) {
    if (spec.name == name) return spec.kind;
  }
  return std::nullopt;
}

std::string_view GroupName(int group) {
  // Group g is read from entry g - 1, so group 1 gives "Straight pipes" and 0 or 11 give an empty
  // view.
  if (group < 1 || group > kGroupCount) return {};
  return groups()[static_cast<std::size_t>(group - 1)]->name;
}

int ElementCount(int group) {
  if (group < 1 || group > kGroupCount) return 0;
  return static_cast<int>(groups()[static_cast<std::size_t>(group - 1)]->elements.size());
}

// These predicates go through ElementOf, so an unknown kind throws. ElementName, ElementTitle and
// PictureFile instead return an empty string for it.
bool NeedsFrictionNumber(ElementKind kind) { return ElementOf(kind).friction; }

bool HasSecondSection(ElementKind kind) {
  const Section section = ElementOf(kind).section;
  return section == Section::TwoCircles || section == Section::Orifice ||
         section == Section::Branch;
}

bool HasHydraulicDiameter(ElementKind kind) {
  const Section section = ElementOf(kind).section;
  return section == Section::Rectangle || section == Section::Ring || section == Section::OtherForm;
}

bool HasBranch(ElementKind kind) { return ElementOf(kind).section == Section::Branch; }

// Only a Section::None element, a height difference, has no velocity.
bool HasVelocity(ElementKind kind) { return ElementOf(kind).section != Section::None; }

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
  // For a picture number of 1601 the result is "1601.bmp".
  return spec != nullptr ? std::to_string(spec->picture) + ".bmp" : std::string{};
}

std::string_view PanelField::unitLabel() const {
  const UnitPairLabels labels = LabelsOf(unit);
  // Only an index of 1 picks the US item; any other value shows the metric label.
  return unitIndex == 1 ? labels.us : labels.metric;
}

ElementPanel InitialElementPanel() {
  ElementPanel panel;
  // The panel starts default-constructed, so element 1.1 is built from empty texts and unit index
  // 0.
  SelectElement(panel, {1, 1});
  return panel;
}

bool SelectElement(ElementPanel& panel, ElementKind kind) {
  const ElementSpec* spec = FindElement(kind);
  // The check comes before any write, so an unknown kind leaves the panel exactly as it was.
  if (spec == nullptr) return false;
  panel.kind = kind;
  panel.pictureFile = PictureFile(kind);
  panel.title = ElementTitle(kind);
  for (std::size_t i = 0; i < 4; ++i) {
    const FieldSpec& field = spec->fields[i];
    PanelField& shown = panel.fields[i];
    shown.label = std::string(field.label);
    // A keep field holds the text the previous element left in it, including an empty one.
    if (!field.keep) shown.text = std::string(field.defaultText);
    if (i < 2) {
      // V1 and V2 never stay empty; an unused V2 holds its "100" out of sight.
      if (shown.text.empty()) shown.text = "100";
      // V1 is always shown. V2 is shown only when the new element labels it.
      shown.visible = i == 0 || !field.label.empty();
    } else {
      // V3 and V4 depend only on whether their default text is empty, not on their label or keep
      // flag.
      shown.visible = !field.defaultText.empty();
    }
    // The unit choice is rebuilt; the index chosen before survives.
    shown.unit = i < 3 ? field.unit : UnitPair::None;
  }
  panel.optionCaption = std::string(spec->option.caption);
  panel.optionItems = {std::string(spec->option.items[0]), std::string(spec->option.items[1])};
  panel.optionVisible = !spec->option.caption.empty();
  // The option falls back to item 0 on every selection. The surface index, the branch-flow text
  // and the quantity are not touched here.
  panel.optionIndex = 0;
  panel.extraWindow = spec->extra;
  return true;
}

void SetGasMedium(ElementPanel& panel, bool isGas) {
  panel.quantityEnabled = !isGas;
  // Switching back to a liquid re-enables the quantity but leaves its text as it was, usually "1".
  if (isGas) panel.quantityText = "1";
}

}  // namespace druck
