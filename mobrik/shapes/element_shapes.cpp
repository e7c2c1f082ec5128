// Shapes of the elements of a task and their places in the plane.
#include "shapes/element_shapes.h"

#include <cmath>

namespace mobrik {
namespace {

// Any body number for which task.Body returns nullptr is treated as the ground, including 0.
bool isGround(const TMechanism& task, int bodyElement) { return task.Body(bodyElement) == nullptr; }

// The slider of a translational joint: the primitives whose dimensions name the second part's
// sizes (ll2, hl2).  The rest is the guide of the first body.
bool namesSecondPart(const TPrimitive& primitive) {
  // The single primitive is wrapped in a throwaway one-object library so that ShapeLibraryNames
  // can list the dimension names it uses.
  TShapeLibrary one;
  one.objects.push_back({{primitive}});
  for (const std::string& name : ShapeLibraryNames(one)) {
    if (name == "ll2" || name == "hl2") return true;
  }
  return false;
}

// The ground has angle 0, so parts fixed to it keep the plane's axes.
double bodyAngle(const TMechanism& task, int bodyElement) {
  const TBody* body = task.Body(bodyElement);
  return body != nullptr ? body->ang : 0.0;
}

}  // namespace

// Returns the library object number for an element, where 0 means no shape. Torques and unknown
// kinds fall through both branches and end with 0.
int ShapeObjectFor(const TMechanism& task, int elementNumber) {
  const TMechanicObject* element = task.Element(elementNumber);
  if (element == nullptr) return 0;
  switch (element->KindCode()) {
    case kBrickKind:
      return kBrickObject;
    case kWheelKind:
      return kWheelObject;
    case kPendulumKind:
      return kPendulumObject;
    case kSpringKind:
      return kSpringObject;
    case kTranslationalHingeKind:
      return kTranslationalHingeObject;
    case kAnaliticForceKind:
    case kGraphicForceKind:
      return kForceObject;
    default:
      break;
  }
  // A rotational joint has four possible pictures. It uses the ground variant when either side is
  // the ground, and the with-torque variant when any torque names this element as its owner.
  if (const auto* hinge = dynamic_cast<const TRotateHinge*>(element)) {
    const bool oneBody = isGround(task, hinge->bd1) || isGround(task, hinge->bd2);
    const bool torques = task.TorqueCount(elementNumber) > 0;
    if (oneBody) return torques ? kGroundHingeWithTorqueObject : kGroundHingeObject;
    return torques ? kHingeWithTorqueObject : kHingeObject;
  }
  return 0;
}

// A ring wheel is drawn as an outline and every other body is filled. Springs, joints and forces
// are not bodies, so they are outlines too.
bool DrawnFilled(const TMechanicObject& element) {
  if (const auto* wheel = dynamic_cast<const TWheel*>(&element))
    return wheel->wtype != TWheel::kRing;
  return dynamic_cast<const TBody*>(&element) != nullptr;
}

// Only z is stretched, and the result is then turned by the angle. For example, with angle pi/2,
// stretch 2 and the point (0, 1): z = 2, c = 0, s = 1, which gives (originY - 2, originZ).
PlanePoint PlaceInPlane(const ShapeVector& point, const ShapePlacement& placement) {
  const double c = std::cos(placement.angle), s = std::sin(placement.angle);
  const double y = point.y, z = point.z * placement.stretch;
  return {placement.originY + c * y - s * z, placement.originZ + s * y + c * z};
}

// A body's offset is turned by its angle and then shifted to its centre (r2, r3). For the ground,
// the offset is already the plane point.
PlanePoint AttachmentPoint(const TMechanism& task, int bodyElement, double rpy, double rpz) {
  const TBody* body = task.Body(bodyElement);
  if (body == nullptr) return {rpy, rpz};
  const double c = std::cos(body->ang), s = std::sin(body->ang);
  return {body->r2 + c * rpy - s * rpz, body->r3 + s * rpy + c * rpz};
}

// Each element publishes its constants into the shared table right before its own RebuildShape.
// This order means the library dimensions are evaluated with that element's sizes and not the
// previous element's. When a shape fails, the remaining elements are still built.
bool TMechanismShapes::Rebuild(TMechanism& task, const TShapeLibrary& library,
                               std::string* failure) {
  bool ok = true;
  m_shapes.assign(static_cast<std::size_t>(task.ElementCount()), {});
  for (int number = 1; number <= task.ElementCount(); ++number) {
    ElementShape& entry = m_shapes[static_cast<std::size_t>(number - 1)];
    const TMechanicObject& element = *task.Element(number);
    entry.kind = element.KindCode();
    entry.shape = CopyShape(library, ShapeObjectFor(task, number));
    // The library's dimensions name the constants this element publishes: its own sizes.
    element.PublishConstants(task.Constants());
    std::string why;
    if (!RebuildShape(entry.shape, task.Constants(), &why)) {
      // Only the first failure is reported, because ok is false from then on.
      if (ok && failure != nullptr) *failure = "element " + std::to_string(number) + ": " + why;
      ok = false;
    }
    // The secondPart flags follow the order of shape.primitives, and Place reads them by the same
    // index against shape->computed.
    if (entry.kind == kTranslationalHingeKind) {
      for (const TPrimitive& primitive : entry.shape.primitives) {
        entry.secondPart.push_back(namesSecondPart(primitive));
      }
    }
  }
  return ok;
}

const TShape* TMechanismShapes::Shape(int number) const {
  // Numbers are 1-based, and object 0 (no library shape) is reported as nullptr.
  if (number < 1 || number > static_cast<int>(m_shapes.size())) return nullptr;
  const TShape& shape = m_shapes[static_cast<std::size_t>(number - 1)].shape;
  return shape.object == 0 ? nullptr : &shape;
}

std::vector<TPlacedPrimitive> TMechanismShapes::Place(const TMechanism& task, int number) const {
  std::vector<TPlacedPrimitive> placed;
  const TShape* shape = Shape(number);
  const TMechanicObject* element = task.Element(number);
  // Nothing is placed when the shapes are out of step with the task. This happens when the element
  // count or the kind at this number has changed since Rebuild.
  if (shape == nullptr || element == nullptr ||
      m_shapes[static_cast<std::size_t>(number - 1)].kind != element->KindCode() ||
      static_cast<int>(m_shapes.size()) != task.ElementCount()) {
    return placed;
  }
  const auto all = [&](const ShapePlacement& placement) {
    for (const TComputedPrimitive& primitive : shape->computed)
      placed.push_back({&primitive, placement});
  };

  if (const auto* body = dynamic_cast<const TBody*>(element)) {
    all({body->r2, body->r3, body->ang, 1.0});
    return placed;
  }
  const auto* connector = dynamic_cast<const TCustomMechanicObject*>(element);
  if (connector == nullptr) return placed;
  const PlanePoint p1 = AttachmentPoint(task, connector->bd1, connector->rp1x, connector->rp1y);
  const PlanePoint p2 = AttachmentPoint(task, connector->bd2, connector->rp2x, connector->rp2y);

  // When the first side is a body and the second is the ground, the joint is drawn at the ground
  // point without turning. Otherwise it is drawn at the first point and turns with the first body.
  if (dynamic_cast<const TRotateHinge*>(element) != nullptr) {
    if (!isGround(task, connector->bd1) && isGround(task, connector->bd2)) {
      all({p2.y, p2.z, 0.0, 1.0});
    } else {
      all({p1.y, p1.z, bodyAngle(task, connector->bd1), 1.0});
    }
  } else if (const auto* slider = dynamic_cast<const TTranslationalHinge*>(element)) {
    // The guide's own y axis runs along the guide direction of each body.
    const ShapePlacement guide{p1.y, p1.z, bodyAngle(task, slider->bd1) + slider->angle1, 1.0};
    const ShapePlacement carriage{p2.y, p2.z, bodyAngle(task, slider->bd2) + slider->angle2, 1.0};
    const std::vector<bool>& second = m_shapes[static_cast<std::size_t>(number - 1)].secondPart;
    for (std::size_t i = 0; i < shape->computed.size(); ++i) {
      // Primitives that have no flag stay with the guide.
      const bool onSlider = i < second.size() && second[i];
      placed.push_back({&shape->computed[i], onSlider ? carriage : guide});
    }
  } else {
    // Springs and forces: the unit length along z stretched from the first point to the second.
    const double dy = p2.y - p1.y, dz = p2.z - p1.z;
    const double distance = std::hypot(dy, dz);
    // atan2(-dy, dz) turns the shape's z axis toward p2. For example, p2 lying 2 m along +y gives
    // dy = 2, dz = 0 and an angle of -pi/2, so (0, 1) stretched by 2 lands at p1.y + 2. When the
    // two points coincide, the stretch is 0 and the shape collapses onto p1.
    const double angle = distance > 0.0 ? std::atan2(-dy, dz) : 0.0;
    all({p1.y, p1.z, angle, distance});
  }
  return placed;
}

}  // namespace mobrik
