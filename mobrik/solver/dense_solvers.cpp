// Dense Cholesky factorization and solution, Gauss-Jordan reduction and rotation helpers.
#include "solver/dense_solvers.h"

#include <algorithm>
#include <cmath>

namespace mobrik {

void TMatrix::Resize(int rows, int cols) {
  m_rows = rows;
  m_cols = cols;
  m_data.assign(static_cast<size_t>(rows) * cols, 0.0);
}

void TMatrix::Fill(double value) { std::fill(m_data.begin(), m_data.end(), value); }

// Row by row, the entries of row i left of the diagonal already hold L[i][j], written while the
// earlier rows were processed. Example: A = [[4, .], [2, 5]] gives L00 = 2 and L10 = 2 / 2 = 1.
// Then d = 5 - 1 * 1 = 4, so L11 = 2. Only the lower triangle is read or written.
int CholeskyFactor(TMatrix& a, int n) {
  int status = kCholeskyOk;
  std::vector<int> nonZero;
  nonZero.reserve(n);
  for (int i = 0; i < n; ++i) {
    double* rowI = a.Row(i);
    // Row i of L left of the diagonal is final here; only its non-zero entries take part.
    nonZero.clear();
    for (int j = 0; j < i; ++j) {
      if (rowI[j] != 0.0) nonZero.push_back(j);
    }
    const double diagonal = rowI[i];
    double d = diagonal;
    for (int j : nonZero) d -= rowI[j] * rowI[j];
    // Written as "not above" so that a NaN pivot counts as singular too.
    if (!(d > kCholeskyRelativePivot * diagonal) || !(d > 0.0)) {
      status = kCholeskySingular;
      // Later rows read this zero column as L[r][i] = 0, so it drops out of their non-zero lists.
      for (int r = i; r < n; ++r) a(r, i) = 0.0;
      continue;
    }
    const double lii = std::sqrt(d);
    rowI[i] = lii;
    for (int r = i + 1; r < n; ++r) {
      double* rowR = a.Row(r);
      double sum = rowR[i];
      for (int j : nonZero) sum -= rowR[j] * rowI[j];
      rowR[i] = sum / lii;
    }
  }
  return status;
}

// The forward pass solves L y = b row by row, and the backward pass solves L^T x = y by reading L
// down column i. Only the forward pass checks the diagonals, and the backward pass divides by
// those same diagonals.
int CholeskySubstitute(const TMatrix& l, int n, std::initializer_list<std::span<double>> rhs) {
  constexpr double kZeroDiagonal = 1e-20;
  for (std::span<double> b : rhs) {
    for (int i = 0; i < n; ++i) {
      const double* rowI = l.Row(i);
      if (std::abs(rowI[i]) < kZeroDiagonal) return kCholeskyZeroDiagonal;
      double sum = b[i];
      for (int j = 0; j < i; ++j) sum -= rowI[j] * b[j];
      b[i] = sum / rowI[i];
    }
    for (int i = n - 1; i >= 0; --i) {
      double sum = b[i];
      for (int j = i + 1; j < n; ++j) sum -= l(j, i) * b[j];
      b[i] = sum / l(i, i);
    }
  }
  return kCholeskyOk;
}

// Even when the status is not kCholeskyOk, `a` holds the factor afterwards and not the original
// matrix.
int CholeskySolve(TMatrix& a, int n, std::initializer_list<std::span<double>> rhs) {
  const int status = CholeskyFactor(a, n);
  if (status != kCholeskyOk) return status;
  return CholeskySubstitute(a, n, rhs);
}

// The m passes examine each row exactly once, because a redundant row does not advance r. For
// example, with m = 3, keep row 0 and find row 1 redundant. Row 2 is swapped into slot 1. If it is
// also redundant, last = 1 = r, so no swap is made and 2 is returned.
int ReduceConstraints(TMatrix& a, int m, int p, std::initializer_list<std::span<double>> rhs,
                      std::span<const char> excluded, std::vector<int>& pivotRow) {
  pivotRow.assign(p, -1);
  int redundant = 0;
  int r = 0;
  for (int pass = 0; pass < m; ++pass) {
    double* rowR = a.Row(r);
    int best = -1;
    double bestSize = 0.0;
    for (int c = 0; c < p; ++c) {
      if (pivotRow[c] >= 0 || (!excluded.empty() && excluded[c])) continue;
      const double size = std::abs(rowR[c]);
      // The strict comparison keeps the first column among equal sizes. A first candidate is taken
      // even when its size is 0.
      if (best < 0 || size > bestSize) {
        best = c;
        bestSize = size;
      }
    }
    // Written as "not above" so that a NaN pivot also counts as redundant.
    if (best < 0 || !(bestSize > kRedundantPivot)) {
      // Redundant: move it behind the rows still to come and look at the one that moved in.
      const int last = m - 1 - redundant;
      if (last != r) {
        std::swap_ranges(rowR, rowR + p, a.Row(last));
        for (std::span<double> b : rhs) std::swap(b[r], b[last]);
      }
      ++redundant;
      continue;
    }
    const double pivot = rowR[best];
    for (int c = 0; c < p; ++c) rowR[c] /= pivot;
    // The pivot is set to exactly 1, and the other rows get an exact 0 below, so rounding leaves
    // no residue in the pivot column.
    rowR[best] = 1.0;
    for (std::span<double> b : rhs) b[r] /= pivot;
    // Every other row is eliminated, including the redundant rows already moved to the end.
    for (int other = 0; other < m; ++other) {
      if (other == r) continue;
      double* rowO = a.Row(other);
      const double factor = rowO[best];
      if (factor == 0.0) continue;
      for (int c = 0; c < p; ++c) rowO[c] -= factor * rowR[c];
      rowO[best] = 0.0;
      for (std::span<double> b : rhs) b[other] -= factor * b[r];
    }
    pivotRow[best] = r;
    ++r;
  }
  return redundant;
}

TMatrix3 RotationMatrix(const TVector3& axis, double angle) {
  const double length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
  // The axis is normalized, so any nonzero length gives the same rotation.
  if (length < 1e-12) return {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const double x = axis[0] / length, y = axis[1] / length, z = axis[2] / length;
  const double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
  // Rodrigues: R = c I + s [u]x + (1 - c) u u^T.
  return {c + x * x * t,     x * y * t - z * s, x * z * t + y * s,
          x * y * t + z * s, c + y * y * t,     y * z * t - x * s,
          x * z * t - y * s, y * z * t + x * s, c + z * z * t};
}

TVector3 Multiply(const TMatrix3& m, const TVector3& v) {
  return {m[0] * v[0] + m[1] * v[1] + m[2] * v[2], m[3] * v[0] + m[4] * v[1] + m[5] * v[2],
          m[6] * v[0] + m[7] * v[1] + m[8] * v[2]};
}

// Computes M^T v; for a rotation matrix this is the inverse rotation.
TVector3 MultiplyTransposed(const TMatrix3& m, const TVector3& v) {
  return {m[0] * v[0] + m[3] * v[1] + m[6] * v[2], m[1] * v[0] + m[4] * v[1] + m[7] * v[2],
          m[2] * v[0] + m[5] * v[1] + m[8] * v[2]};
}

// Row-major product; c[3i + j] is row i of a times column j of b.
TMatrix3 MatrixProduct(const TMatrix3& a, const TMatrix3& b) {
  TMatrix3 c{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      c[3 * i + j] = a[3 * i] * b[j] + a[3 * i + 1] * b[3 + j] + a[3 * i + 2] * b[6 + j];
    }
  }
  return c;
}

TVector3 Cross(const TVector3& a, const TVector3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

}  // namespace mobrik
