// Small dense solvers of the mechanism solver: a Cholesky factorization that skips the zero
// entries of a row (mass matrices of joint trees are sparse), Gauss-Jordan reduction of closure
// equations with pivot choice, and the 3 x 3 rotation helpers.  Status codes only, no messages:
// callers decide what a singular matrix means.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

namespace mobrik {

// A dense matrix stored row by row.  Symmetric matrices use only the lower triangle.
class TMatrix {
 public:
  TMatrix() = default;
  TMatrix(int rows, int cols) { Resize(rows, cols); }

  // Sets the shape and fills every entry with 0.
  void Resize(int rows, int cols);
  void Fill(double value);

  int Rows() const { return m_rows; }
  int Cols() const { return m_cols; }
  double& operator()(int row, int col) { return m_data[static_cast<size_t>(row) * m_cols + col]; }
  double operator()(int row, int col) const {
    return m_data[static_cast<size_t>(row) * m_cols + col];
  }
  double* Row(int row) { return m_data.data() + static_cast<size_t>(row) * m_cols; }
  const double* Row(int row) const { return m_data.data() + static_cast<size_t>(row) * m_cols; }

 private:
  int m_rows = 0;
  int m_cols = 0;
  std::vector<double> m_data;
};

// Status of the Cholesky routines.
enum CholeskyStatus : int {
  kCholeskyOk = 0,
  kCholeskySingular = 1,      // a pivot lost (almost) all of its diagonal: A is not positive definite
  kCholeskyZeroDiagonal = 2,  // a zero diagonal met during the substitutions
};

// A pivot d of row i counts as singular when d <= kCholeskyRelativePivot * A[i][i]: the row has
// lost all but the last 12 of the 16 digits of its own diagonal to the rows before it.  Relative
// to the row's own diagonal, so that light, small bodies (mass 1e-5 kg, inertia 1e-14 kg m^2)
// factor as well as heavy ones, whatever the units of their coordinates.
inline constexpr double kCholeskyRelativePivot = 1e-12;

// Factors the leading n x n block of the symmetric matrix `a` (lower triangle) in place into L
// with L * L^T = A.  A singular row gets a zero column (diagonal and every entry below it) and
// the factorization goes on with the next row; the status is then kCholeskySingular.
int CholeskyFactor(TMatrix& a, int n);

// Forward and backward substitution with a factor L made by CholeskyFactor, each right-hand side
// in place.  Returns kCholeskyZeroDiagonal (and stops) when |L[i][i]| < 1e-20.
int CholeskySubstitute(const TMatrix& l, int n, std::initializer_list<std::span<double>> rhs);

// Factors `a` and solves A x = b for every right-hand side in place.  When the factorization is
// singular nothing is solved and the right-hand sides are left as they were.
int CholeskySolve(TMatrix& a, int n, std::initializer_list<std::span<double>> rhs);

// Below this size a pivot of a closure equation makes the equation redundant.
inline constexpr double kRedundantPivot = 1e-7;

// Gauss-Jordan reduction of the m x p constraint matrix `a` with its right-hand sides (each of
// length >= m).  Rows are taken in turn; each picks as pivot the not yet used, not excluded
// column of largest magnitude (the first among equals).  A row whose best pivot is at most
// kRedundantPivot is redundant: it is exchanged with the last row not exchanged yet and the row
// that moved in is examined next.  A kept row r is divided by its pivot and its column is cleared
// in every other row.  Afterwards rows 0 .. m-redundant-1 are the kept equations.
// `pivotRow[c]` is the row whose pivot column c is, or -1 for an independent column.
// Returns the number of redundant rows.
int ReduceConstraints(TMatrix& a, int m, int p, std::initializer_list<std::span<double>> rhs,
                      std::span<const char> excluded, std::vector<int>& pivotRow);

// 3-vectors (x, y, z) and 3 x 3 matrices stored row by row.
using TVector3 = std::array<double, 3>;
using TMatrix3 = std::array<double, 9>;

// The active rotation by `angle` (radians, counter-clockwise seen from the tip of the axis) about
// `axis`: R v turns v, so a body-fixed vector r is R r in the frame the body is turned in.  About
// (1, 0, 0) this maps (0, 1, 0) to (0, cos, sin).  An axis shorter than 1e-12 gives the identity.
TMatrix3 RotationMatrix(const TVector3& axis, double angle);

TVector3 Multiply(const TMatrix3& m, const TVector3& v);
TVector3 MultiplyTransposed(const TMatrix3& m, const TVector3& v);
TMatrix3 MatrixProduct(const TMatrix3& a, const TMatrix3& b);
TVector3 Cross(const TVector3& a, const TVector3& b);

}  // namespace mobrik
