// The task object: element list, body numbering and torque bookkeeping.
#include "model/mechanism.h"
#include "language/interface_texts.h"

#include <cmath>
#include <utility>

namespace mobrik {

TMechanicObject* TMechanism::Element(int number) const {
  // Element numbers are 1-based, so number n sits at vector index n - 1.
  if (number < 1 || number > ElementCount()) return nullptr;
  return m_elements[static_cast<std::size_t>(number - 1)].get();
}

int TMechanism::AddElement(std::unique_ptr<TMechanicObject> element) {
  m_elements.push_back(std::move(element));
  // The new size is the 1-based number of the element just appended.
  return ElementCount();
}

std::vector<std::unique_ptr<TMechanicObject>> TMechanism::CloneElements() const {
  std::vector<std::unique_ptr<TMechanicObject>> copies;
  copies.reserve(m_elements.size());
  // Each copy comes from the element's own Clone, so the returned list is owned by the caller.
  for (const auto& element : m_elements) copies.push_back(element->Clone());
  return copies;
}

std::vector<std::unique_ptr<TMechanicObject>> TMechanism::TakeElements() {
  // Moves the list out without copying and leaves m_elements empty.
  return std::exchange(m_elements, {});
}

void TMechanism::SetElements(std::vector<std::unique_ptr<TMechanicObject>> elements) {
  m_elements = std::move(elements);
}

void TMechanism::Clear() {
  m_elements.clear();
  options = TaskOptions{};
  mainView = ViewSettings{};
  mainWindow = WindowPlacement{};
  WActivBodyField = 50;
  animWindows.clear();
  graphWindows.clear();
}

int TMechanism::BodyCount() const {
  int count = 0;
  for (const auto& element : m_elements) {
    if (dynamic_cast<const TBody*>(element.get()) != nullptr) ++count;
  }
  return count;
}

int TMechanism::BodyNumber(int elementNumber) const {
  if (Body(elementNumber) == nullptr) return 0;
  int count = 0;
  // Counts the bodies at positions 1 to elementNumber, including the element itself; for body,
  // spring, body, element 3 is body 2.
  for (int number = 1; number <= elementNumber; ++number) {
    if (Body(number) != nullptr) ++count;
  }
  return count;
}

int TMechanism::BodyElement(int bodyNumber) const {
  if (bodyNumber < 1) return 0;
  int count = 0;
  for (int number = 1; number <= ElementCount(); ++number) {
    // The && lets the count rise only on bodies, so with body, spring, body the number 2 returns
    // element 3.
    if (Body(number) != nullptr && ++count == bodyNumber) return number;
  }
  return 0;
}

int TMechanism::TorqueCount(int hingeNumber) const {
  int count = 0;
  for (const auto& element : m_elements) {
    const auto* torque = dynamic_cast<const TCustomTorque*>(element.get());
    if (torque != nullptr && torque->torqueowner == hingeNumber) ++count;
  }
  return count;
}

std::optional<LocalText> TMechanism::CheckTorqueRemark(const TCustomTorque& torque,
                                                       const std::string& remark) const {
  for (const auto& element : m_elements) {
    const auto* other = dynamic_cast<const TAnaliticTorque*>(element.get());
    // Only analytic torques on the same joint are compared, and the torque itself is excluded, so
    // keeping its own remark is accepted.
    if (other == nullptr || other == &torque || other->torqueowner != torque.torqueowner) continue;
    if (other->element.remark == remark) {
      return InterfaceText(TextId::DuplicateTorqueRemark);
    }
  }
  return std::nullopt;
}

void TMechanism::PublishConstants() {
  for (const auto& element : m_elements) element->PublishConstants(m_constants);
}

bool ValidGraphRange(double min, double max) {
  // Both ends can be finite while their difference overflows, for example -1e308 and 1e308, so the
  // width is checked too.
  return std::isfinite(min) && std::isfinite(max) && min < max && std::isfinite(max - min);
}

}  // namespace mobrik
