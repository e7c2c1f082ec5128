// Computing the points of library primitives: each primitive becomes polylines of 3D points in
// its element's own frame, with the element's current dimensions taken from the named constants.
//
// Points are kept as doubles in metres (not as integers of 1/512 m), so that a drawing stays
// smooth at any zoom and no dimension can overflow them.
#pragma once

#include <string>
#include <vector>

#include "shapes/shape_library.h"

namespace mobrik {

class ConstantTable;

// A 3x3 rotation, applied to column vectors.
struct ShapeMatrix {
  double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  ShapeVector operator*(const ShapeVector& v) const;
  ShapeMatrix operator*(const ShapeMatrix& other) const;
};

// The turn by `angle` (rad, right-handed) about an axis; no turn when the axis is shorter than
// 1e-12.
ShapeMatrix RotationAbout(const ShapeVector& axis, double angle);

// The turn that makes the z axis point along `axis`: about (-a_y, a_x, 0) by the angle between
// z and the normalized axis.  No turn when the axis is no longer than `zeroLength` or lies within
// 1e-5 of the z direction (either way along it).
ShapeMatrix TurnZTo(const ShapeVector& axis, double zeroLength);

// One primitive's points.  `strokes` holds the point counts of its polylines in order (they add
// up to the number of points).  A filled primitive is a closed outline filled in the palette
// colour `colour` when its element is drawn filled.
struct TComputedPrimitive {
  std::vector<ShapeVector> points;
  std::vector<int> strokes;
  bool fill = false;
  int colour = 0;
};

// An element's own copy of a library object: its primitives and their computed points.
struct TShape {
  int object = 0;  // the library object it was copied from; 0 for none
  std::vector<TPrimitive> primitives;
  std::vector<TComputedPrimitive> computed;  // one per primitive after RebuildShape
};

// A copy of object `objectNumber` (from 1); an empty shape for a number beyond the library.
TShape CopyShape(const TShapeLibrary& library, int objectNumber);

// Computes one primitive with the current named constants (dimension texts may add names they
// use to the table with the value 0, as the sum-of-products reader does).  False when a surface
// formula cannot be evaluated; `failure` then says which.
bool ComputePrimitive(const TPrimitive& primitive, ConstantTable& constants,
                      TComputedPrimitive& out, std::string* failure = nullptr);

// Recomputes every primitive of a shape.  A primitive that fails is left without points; false
// when any failed.
bool RebuildShape(TShape& shape, ConstantTable& constants, std::string* failure = nullptr);

}  // namespace mobrik
