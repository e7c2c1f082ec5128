// The shape of each element of a task: which library object it is drawn from, and where that
// shape stands in the plane for the element's current position.
//
//   TMechanismShapes shapes;
//   shapes.Rebuild(task, library);                  // after loading, editing or a dialog
//   for (number = 1 ... task.ElementCount())
//     for (const TPlacedPrimitive& p : shapes.Place(task, number)) ... draw p ...
//
// Bodies are drawn in their own frame, turned by their angle and moved to their centre of mass.
// A rotational joint stands at its attachment point on the first body, turned with that body; a
// joint to the ground stands at its ground point and does not turn.  A translational joint draws
// its guide at the first body's point and its slider at the second body's point, both along the
// guide direction.  Springs and forces are shapes of unit length along their own z axis,
// stretched every frame from the first attachment point to the second (their radius is not
// stretched).  Torques have no shape: their joint shows them.
#pragma once

#include <string>
#include <vector>

#include "model/mechanism.h"
#include "shapes/shape_geometry.h"

namespace mobrik {

// Library objects of the element kinds.
enum ShapeObjectNumber : int {
  kBrickObject = 1,
  kWheelObject = 2,
  kPendulumObject = 3,
  kSpringObject = 4,
  kGroundHingeObject = 6,  // rotational joint of one body and the ground
  kHingeObject = 7,        // rotational joint of two bodies
  kTranslationalHingeObject = 8,
  kForceObject = 9,  // analytic and graphic forces
  kHingeWithTorqueObject = 10,
  kGroundHingeWithTorqueObject = 15,
};

// The library object an element is drawn from; 0 when it has no shape of its own.
int ShapeObjectFor(const TMechanism& task, int elementNumber);

// Whether an element draws its filled primitives filled: bodies do, except a ring, which is
// drawn as an outline so that it can be told from a disk.
bool DrawnFilled(const TMechanicObject& element);

// Where a shape's frame stands in the plane: a point of the shape (y, z) appears at
//   (originY, originZ) + R(angle) (y, stretch z),   R(a) = [[cos a, -sin a], [sin a, cos a]].
// The x component (normal to the plane) is not shown.
struct ShapePlacement {
  double originY = 0.0;  // m
  double originZ = 0.0;
  double angle = 0.0;    // rad, counter-clockwise
  double stretch = 1.0;  // along the shape's own z axis
  bool operator==(const ShapePlacement&) const = default;
};

// The plane point (y, z) of a shape point under a placement.
struct PlanePoint {
  double y = 0.0;
  double z = 0.0;
};
PlanePoint PlaceInPlane(const ShapeVector& point, const ShapePlacement& placement);

struct TPlacedPrimitive {
  const TComputedPrimitive* primitive = nullptr;
  ShapePlacement placement;
};

// The global position of an attachment point given in a body's frame (the global frame for the
// ground, body number 0 or an element that is not a body).
PlanePoint AttachmentPoint(const TMechanism& task, int bodyElement, double rpy, double rpz);

class TMechanismShapes {
 public:
  // Copies every element's object from the library and computes it with the element's own
  // dimensions (each element publishes them into the named constants first).  False when some
  // surface formula could not be evaluated; `failure` then names the element and formula.
  bool Rebuild(TMechanism& task, const TShapeLibrary& library, std::string* failure = nullptr);

  // The primitives of element `number` placed for its current position (none when the element
  // has no shape or the shapes were built for another element list).
  std::vector<TPlacedPrimitive> Place(const TMechanism& task, int number) const;

  // The shape of element `number`; nullptr when there is none.
  const TShape* Shape(int number) const;

 private:
  struct ElementShape {
    int kind = 0;
    TShape shape;
    std::vector<bool> secondPart;  // translational joints: the primitive belongs to the slider
  };
  std::vector<ElementShape> m_shapes;
};

}  // namespace mobrik
