// Editing steps on a task that do not depend on the mouse: which elements go with a deleted one,
// removing elements with every reference renumbered, the point where an element is shown (and
// picked), the hit test, the grid that placed points snap to, and the view that fits the drawing.
#pragma once

#include <vector>

#include "model/mechanism.h"
#include "shapes/element_shapes.h"

namespace mobrik {

// The elements that go when element `number` is deleted, in ascending order: the element itself;
// for a body every joint, spring and force attached to it; for a joint (also one that goes with a
// body) every torque acting in it.  Empty when there is no such element.
std::vector<int> ElementsDeletedWith(const TMechanism& task, int number);

// Removes the given elements (numbers in any order; numbers that name no element are ignored).
// The elements after a removed one move up, so every body reference (bd1, bd2), torque owner and
// graph-window body number is renumbered; a reference to a removed element becomes 0 (the
// ground, no joint, no variable).
void RemoveElements(TMechanism& task, const std::vector<int>& numbers);

// The point of the plane where element `number` is shown and picked: a body's centre of mass; a
// rotational joint's drawn centre (its point on the first body, or on the ground when only the
// second side is a body); the middle between the two attachment points of a translational joint,
// spring or force; a torque's joint.  Each connector end follows its body.
PlanePoint ElementPlanePoint(const TMechanism& task, int number);

// Sets every connector's and torque's position (r2, r3) to ElementPlanePoint and every
// element's screen position (locx, locy) for the task's main view.
void UpdatePositions(TMechanism& task);

// Which elements a hit test may pick.
enum class HitKinds {
  AllButTorques,    // idle: every element except torques (they are reached through their joint)
  Bodies,           // choosing a body of a connector
  RotationalJoints  // choosing the joint of a new torque
};

// The element under the mouse at pixel (x, y) of the main view, 0 when none: among the elements
// of the accepted kinds whose shown point lies strictly within task.WActivBodyField pixels in
// both x and y, the nearest (squared pixel distance below 10000); on equal distances the first
// in list order.  `skip` (an element being added) is never picked.
int HitTest(const TMechanism& task, double x, double y, HitKinds kinds, int skip = 0);

// The plane point under pixel (x, y) of a view.
PlanePoint FromPixels(double x, double y, const ViewSettings& view);

// The spacing of the snapping grid for a view: the smallest of 1, 2 and 5 times a power of ten
// metres that is at least kMinGridPixels pixels wide at the view's X scale.
inline constexpr double kMinGridPixels = 10.0;
double GridSpacing(const ViewSettings& view);
// A plane point moved to the nearest grid node.
PlanePoint SnappedToGrid(const PlanePoint& point, double spacing);
// A direction (rad) rounded to the nearest multiple of kSnapAngleDegrees.
inline constexpr double kSnapAngleDegrees = 15.0;
double SnappedAngle(double angle);

// The smallest box that holds a set of plane points.
struct PlaneBox {
  double minY = 0.0, maxY = 0.0, minZ = 0.0, maxZ = 0.0;
  bool empty = true;
  void Add(const PlanePoint& point);
};

// The view of a drawing area of `width` x `height` pixels that shows the box whole, centred,
// with `marginPixels` free on every side, at the largest scale the zoom allows (10 ... 2000
// pixels per metre, equal along X and Y).  A box of no extent keeps `current`'s scale and is
// centred.  An empty box gives `current`.
ViewSettings FitView(const PlaneBox& box, int width, int height, const ViewSettings& current,
                     int marginPixels = 20);

}  // namespace mobrik

namespace mobrik {

// Whether two elements hold the same values in every field a task file writes (kind, places,
// parameters, formula, points).
bool SameElement(const TMechanicObject& a, const TMechanicObject& b);

}  // namespace mobrik
