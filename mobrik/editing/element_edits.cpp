// Deleting with renumbering, shown points, the hit test, the snapping grid and the fitting view.
#include "editing/element_edits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>

#include "shapes/view_geometry.h"

namespace mobrik {

namespace {

// Torques are removed with their owner only when that owner is one of these two joint types.
bool IsJoint(const TMechanicObject* element) {
  return dynamic_cast<const TRotateHinge*>(element) != nullptr ||
         dynamic_cast<const TTranslationalHinge*>(element) != nullptr;
}

// Filters candidates for HitTest: everything except torques, only bodies, or only rotational
// joints.
bool Accepted(const TMechanicObject& element, HitKinds kinds) {
  switch (kinds) {
    case HitKinds::AllButTorques: return dynamic_cast<const TCustomTorque*>(&element) == nullptr;
    case HitKinds::Bodies: return dynamic_cast<const TBody*>(&element) != nullptr;
    case HitKinds::RotationalJoints: return dynamic_cast<const TRotateHinge*>(&element) != nullptr;
  }
  return false;
}

}  // namespace

// An unknown number gives an empty list. The std::set makes the result ascending and free of
// duplicates. Example: deleting body 2 that carries rotational joint 5, which holds torque 7,
// gives {2, 5, 7}.
std::vector<int> ElementsDeletedWith(const TMechanism& task, int number) {
  const TMechanicObject* element = task.Element(number);
  if (element == nullptr) return {};
  std::set<int> gone{number};
  if (dynamic_cast<const TBody*>(element) != nullptr) {
    for (int other = 1; other <= task.ElementCount(); ++other) {
      const auto* connector = task.ElementAs<TCustomMechanicObject>(other);
      if (connector != nullptr && (connector->bd1 == number || connector->bd2 == number)) {
        gone.insert(other);
      }
    }
  }
  // Torques of every joint that goes.
  for (int other = 1; other <= task.ElementCount(); ++other) {
    const auto* torque = task.ElementAs<TCustomTorque>(other);
    if (torque != nullptr && gone.count(torque->torqueowner) != 0 &&
        IsJoint(task.Element(torque->torqueowner))) {
      gone.insert(other);
    }
  }
  return {gone.begin(), gone.end()};
}

void RemoveElements(TMechanism& task, const std::vector<int>& numbers) {
  // Numbers outside 1..count are ignored, and repeated numbers mark the same slot twice without
  // effect.
  const int count = task.ElementCount();
  std::vector<bool> removed(static_cast<std::size_t>(count) + 1, false);
  for (int number : numbers) {
    if (number >= 1 && number <= count) removed[static_cast<std::size_t>(number)] = true;
  }
  // New element numbers (0 for a removed element) and new body numbers by old body number.
  std::vector<int> newNumber(static_cast<std::size_t>(count) + 1, 0);
  // Two maps are built. newNumber gives the new element number, and newBody gives the new position
  // among bodies for each old body index; both map removed items to 0. Example: body, body, joint,
  // body with element 2 removed gives newNumber [_, 1, 0, 2, 3] and newBody [0, 1, 0, 2].
  std::vector<int> newBody(1, 0);
  int kept = 0, keptBodies = 0;
  for (int number = 1; number <= count; ++number) {
    const bool isBody = task.Body(number) != nullptr;
    if (!removed[static_cast<std::size_t>(number)]) {
      newNumber[static_cast<std::size_t>(number)] = ++kept;
      if (isBody) ++keptBodies;
    }
    if (isBody) newBody.push_back(removed[static_cast<std::size_t>(number)] ? 0 : keptBodies);
  }
  // Connector body fields and torque owners use element numbers. A reference to a removed element,
  // or one out of range such as 0, becomes 0.
  const auto renumber = [&](int reference) {
    return reference >= 1 && reference <= count ? newNumber[static_cast<std::size_t>(reference)]
                                                 : 0;
  };

  std::vector<std::unique_ptr<TMechanicObject>> elements = task.TakeElements();
  std::vector<std::unique_ptr<TMechanicObject>> remaining;
  remaining.reserve(static_cast<std::size_t>(kept));
  for (int number = 1; number <= count; ++number) {
    auto& element = elements[static_cast<std::size_t>(number - 1)];
    if (removed[static_cast<std::size_t>(number)]) continue;
    if (auto* connector = dynamic_cast<TCustomMechanicObject*>(element.get())) {
      connector->bd1 = renumber(connector->bd1);
      connector->bd2 = renumber(connector->bd2);
    } else if (auto* torque = dynamic_cast<TCustomTorque*>(element.get())) {
      torque->torqueowner = renumber(torque->torqueowner);
    }
    remaining.push_back(std::move(element));
  }
  task.SetElements(std::move(remaining));

  // Graph variables count bodies only, so they go through newBody. A plotted body that was
  // removed, or an index out of range, becomes 0.
  const auto renumberBody = [&](GraphVariableData& variable) {
    variable.nr = variable.nr >= 1 && variable.nr < static_cast<int>(newBody.size())
                      ? newBody[static_cast<std::size_t>(variable.nr)]
                      : 0;
  };
  for (GraphWindowData& window : task.graphWindows) {
    renumberBody(window.variable1);
    renumberBody(window.variable2);
  }
}

PlanePoint ElementPlanePoint(const TMechanism& task, int number) {
  const TMechanicObject* element = task.Element(number);
  if (element == nullptr) return {};
  // A torque on a rotational joint sits at the joint's point. Otherwise it keeps its own r2 and
  // r3.
  if (const auto* torque = dynamic_cast<const TCustomTorque*>(element)) {
    if (task.ElementAs<TRotateHinge>(torque->torqueowner) != nullptr) {
      return ElementPlanePoint(task, torque->torqueowner);
    }
    return {element->r2, element->r3};
  }
  const auto* connector = dynamic_cast<const TCustomMechanicObject*>(element);
  if (connector == nullptr) return {element->r2, element->r3};
  const PlanePoint p1 = AttachmentPoint(task, connector->bd1, connector->rp1x, connector->rp1y);
  const PlanePoint p2 = AttachmentPoint(task, connector->bd2, connector->rp2x, connector->rp2y);
  if (dynamic_cast<const TRotateHinge*>(element) != nullptr) {
    const bool firstOnGround = task.Body(connector->bd1) == nullptr;
    const bool secondOnGround = task.Body(connector->bd2) == nullptr;
    // A rotational joint sits at its first attachment point, unless only the second side is on the
    // ground; then it sits at the second point. All other connectors sit at the midpoint of their
    // two attachments.
    return !firstOnGround && secondOnGround ? p2 : p1;
  }
  return {(p1.y + p2.y) / 2.0, (p1.z + p2.z) / 2.0};
}

void UpdatePositions(TMechanism& task) {
  for (int number = 1; number <= task.ElementCount(); ++number) {
    TMechanicObject& element = *task.Element(number);
    // Bodies keep their own r2 and r3, and every other element takes the derived point. The order
    // of the loop does not matter because the derived points read only body data and attachment
    // values.
    if (dynamic_cast<const TBody*>(&element) == nullptr) {
      const PlanePoint point = ElementPlanePoint(task, number);
      element.r2 = point.y;
      element.r3 = point.z;
    }
    element.UpdateScreenPosition(task.mainView);
  }
}

// A candidate must lie within WActivBodyField pixels on both axes, and the nearest one by squared
// distance wins. With strict < a tie keeps the lower number, and because bestDistance starts at
// 10000, anything 100 pixels or more away never wins.
int HitTest(const TMechanism& task, double x, double y, HitKinds kinds, int skip) {
  const double field = task.WActivBodyField;
  int best = 0;
  double bestDistance = 10000.0;
  for (int number = 1; number <= task.ElementCount(); ++number) {
    if (number == skip || !Accepted(*task.Element(number), kinds)) continue;
    const PixelPoint at = ToPixels(ElementPlanePoint(task, number), task.mainView);
    const double dx = at.column - x, dy = at.row - y;
    if (!(std::fabs(dx) < field && std::fabs(dy) < field)) continue;
    const double distance = dx * dx + dy * dy;
    if (distance < bestDistance) {
      best = number;
      bestDistance = distance;
    }
  }
  return best;
}

PlanePoint FromPixels(double x, double y, const ViewSettings& view) {
  // Rows grow downward while z grows upward, hence the reversed subtraction. The two axes have
  // separate scales.
  return {(x - view.centerx0) / view.coefscale0, (view.centery0 - y) / view.coefscaley0};
}

double GridSpacing(const ViewSettings& view) {
  // The scale is at least 1 pixel per unit. The spacing is the smallest of 1, 2 and 5 times a
  // power of ten that spans kMinGridPixels. Example: kMinGridPixels/scale = 0.3 starts the decade
  // at 0.1. The candidates 0.1 and 0.2 span 0.33 and 0.67 of the minimum, so 0.5, spanning 1.67,
  // is returned.
  const double scale = std::max(1, view.coefscale0);
  double decade = std::pow(10.0, std::floor(std::log10(kMinGridPixels / scale)));
  for (;;) {
    for (double factor : {1.0, 2.0, 5.0}) {
      if (factor * decade * scale >= kMinGridPixels) return factor * decade;
    }
    decade *= 10.0;
  }
}

PlanePoint SnappedToGrid(const PlanePoint& point, double spacing) {
  // Rounding the count of grid lines, then multiplying, keeps 0.1-steps free of drift (3 * 0.1
  // rather than 0.1 + 0.1 + 0.1).
  return {std::round(point.y / spacing) * spacing, std::round(point.z / spacing) * spacing};
}

double SnappedAngle(double angle) {
  // Input and output are in radians. The angle is rounded to the nearest multiple of
  // kSnapAngleDegrees, with halves going away from zero.
  const double step = kSnapAngleDegrees * std::numbers::pi / 180.0;
  return std::round(angle / step) * step;
}

void PlaneBox::Add(const PlanePoint& point) {
  // Infinite or NaN points are dropped, so they never widen the box. The first finite point sets
  // both bounds.
  if (!std::isfinite(point.y) || !std::isfinite(point.z)) return;
  if (empty) {
    minY = maxY = point.y;
    minZ = maxZ = point.z;
    empty = false;
    return;
  }
  minY = std::min(minY, point.y);
  maxY = std::max(maxY, point.y);
  minZ = std::min(minZ, point.z);
  maxZ = std::max(maxZ, point.z);
}

ViewSettings FitView(const PlaneBox& box, int width, int height, const ViewSettings& current,
                     int marginPixels) {
  // An empty box or an area with no size returns the current view unchanged.
  if (box.empty || width <= 0 || height <= 0) return current;
  const double usableWidth = std::max(1, width - 2 * marginPixels);
  const double usableHeight = std::max(1, height - 2 * marginPixels);
  const double spanY = box.maxY - box.minY, spanZ = box.maxZ - box.minZ;
  double scale = current.coefscale0;
  // Both spans must fit the area minus the margin on each side. The tighter axis decides, and the
  // result is floored to a whole number of pixels per unit. A box that is a single point keeps the
  // current scale.
  if (spanY > 0.0 || spanZ > 0.0) {
    scale = std::numeric_limits<double>::infinity();
    if (spanY > 0.0) scale = std::min(scale, usableWidth / spanY);
    if (spanZ > 0.0) scale = std::min(scale, usableHeight / spanZ);
    scale = std::floor(scale);
  }
  scale = std::clamp(scale, double(kMinZoomScale), double(kMaxZoomScale));
  // Only the two scales and the centre are set; every other field of the result is
  // default-constructed rather than taken from current.
  ViewSettings view;
  view.coefscale0 = view.coefscaley0 = static_cast<int>(scale);
  const double middleY = (box.minY + box.maxY) / 2.0, middleZ = (box.minZ + box.maxZ) / 2.0;
  // A drawing far from the origin puts the origin far outside the area; it stays an int.
  constexpr double kFar = 1e9;
  // This places the box's middle at the area's centre. Example: y 0..10, z 0..5, 220×120 pixels,
  // margin 10 gives scale 20, centerx0 = 110 − 5·20 = 10 and centery0 = 60 + 2.5·20 = 110.
  view.centerx0 = static_cast<int>(std::lround(std::clamp(width / 2.0 - middleY * scale, -kFar, kFar)));
  view.centery0 = static_cast<int>(std::lround(std::clamp(height / 2.0 + middleZ * scale, -kFar, kFar)));
  return view;
}

}  // namespace mobrik

#include "model/element_fields.h"

namespace mobrik {

// Elements of different kinds always differ. Otherwise each field listed for the kind is compared:
// texts as strings, point lists only when both sides have a graphic part, and all others through
// the numeric getter.
bool SameElement(const TMechanicObject& a, const TMechanicObject& b) {
  if (a.KindCode() != b.KindCode()) return false;
  for (const TElementField& field : ElementFields(a.KindCode())) {
    switch (field.type) {
      case FieldType::Remark:
      case FieldType::Formula:
        if (field.access.getText(a) != field.access.getText(b)) return false;
        break;
      case FieldType::Points: {
        const TGraphicElement* ga = GraphicElementOf(a);
        const TGraphicElement* gb = GraphicElementOf(b);
        if (ga != nullptr && gb != nullptr && ga->Points() != gb->Points()) return false;
        break;
      }
      default:
        if (field.access.get(a) != field.access.get(b)) return false;
        break;
    }
  }
  return true;
}

}  // namespace mobrik
