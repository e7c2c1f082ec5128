// Resistance-coefficient correlations: the laminar friction factors of non-circular ducts and the
// resistance coefficient ζ of each fitting.  Pure functions of plain numbers: diameters, radii,
// heights and bore lengths in mm; angles in degrees; Re dimensionless; k roughness in mm.
#pragma once

#include <span>

namespace druck {

struct TablePoint {
  double x;
  double y;
};

// The one-segment interpolation: yLow + (x - xLow) · (yHigh - yLow) / (xHigh - xLow).
double Interpolate(double yHigh, double yLow, double xHigh, double xLow, double x);

// Piecewise-linear table of points with increasing x: interpolated between neighbours, the last
// y at the last x, and 0 outside.  An x within a relative 1e-12 of an end point counts as that
// end point, so a ratio that rounding puts just beside a closed end still finds its value.
double TableValue(std::span<const TablePoint> points, double x);

// Laminar friction numbers λ = φ · 64 / Re of a rectangle with sides a, b and of a ring of outer
// diameter D and inner diameter Di.
double LaminarRectangle(double a, double b, double re);
double LaminarRing(double di, double d, double re);

// Bends.  `rough` chooses the rough-surface table.
double CircularBend(double angle, double radius, double d, bool rough);
double RectangularBend(double dh, double angle, double radius, double h, double b, bool rough);
double BendOfSegments(double angle);
double CastIronBend(double d);
double MiterBend(double re, double k, double d, double angle);

// Changes of section; D1 is the inlet, D2 the outlet diameter.
double SuddenContraction(double d2, double d1);
double Diffuser(double lambda, double angle, double d2, double d1);
double Confuser(double lambda, double angle, double d2, double d1);

// Branchings: w angle between branch and main pipe, r = R/D1, n = (D2/D1)², q = Qb/Q.
double DividingPassage(double q);
double DividingBranch(double angle, double r, double n, double q);
double CombiningPassage(double angle, double r, double n, double q);
double CombiningBranch(double angle, double r, double n, double q);

// Table fittings.
double YPipeStraight(double angle);
double YPipeBent(double radius, double d);
double UBend(double length, double d);
double GateValve(double h, double d);
double Cock(double angle);
double SwingValve(double angle);
double SwingCheckValve(double d);
double Nozzle(double d2, double d1);
double Venturi(double d2, double d1, int opening);  // opening 0 = 15 degree, 1 = 30 degree

// Orifices; D1 pipe, D2 bore, L bore length.
double StandardOrifice(double re, double d2, double d1);
double SharpOrifice(double d2, double d1);
double ThickOrifice(double re2, double length, double d2, double d1);

}  // namespace druck
