/*
 * Gaussian elimination over GF(2^16) using the scalar operations of gf16, where subtraction is
 * xor. IndependentRows chooses rows greedily in order. It keeps the chosen ones as a basis in
 * reduced row-echelon form and reduces each candidate against that basis, dropping it when nothing
 * is left. Inverted runs Gauss-Jordan elimination on the matrix with an identity beside it. Both
 * expect all rows to have the same length.
 */
#include "recovery/Gf16Matrix.h"

#include <utility>

namespace velto::gf16 {
namespace {

// Eliminates with the basis rows (each with a leading 1 at pivots[b]) and
// gives the remainder.
std::vector<Element> Reduce(std::vector<Element> row, const Matrix& basis,
                            const std::vector<std::size_t>& pivots) {
  for (std::size_t b = 0; b < basis.size(); ++b) {
    // The basis is fully reduced, so each basis row is zero at every other row's pivot. Clearing
    // one pivot therefore never undoes another, and one pass is enough.
    const Element factor = row[pivots[b]];
    if (factor == 0) continue;
    for (std::size_t c = 0; c < row.size(); ++c) row[c] ^= Multiply(factor, basis[b][c]);
  }
  return row;
}

}  // namespace

std::optional<std::vector<std::size_t>> IndependentRows(const Matrix& rows, std::size_t count) {
  std::vector<std::size_t> chosen;
  Matrix basis;
  std::vector<std::size_t> pivots;
  for (std::size_t r = 0; r < rows.size() && chosen.size() < count; ++r) {
    std::vector<Element> rest = Reduce(rows[r], basis, pivots);
    std::size_t pivot = 0;
    while (pivot < rest.size() && rest[pivot] == 0) ++pivot;
    if (pivot == rest.size()) continue;  // depends on the rows already chosen
    // Scaling the pivot to 1 gives Reduce the leading 1 it relies on: the row's own entry at the
    // pivot is then the exact factor to subtract.
    const Element scale = Inverse(rest[pivot]);
    for (Element& value : rest) value = Multiply(value, scale);
    // Keep the basis reduced, so Reduce needs one step per basis row.
    for (auto& row : basis) {
      const Element factor = row[pivot];
      if (factor == 0) continue;
      for (std::size_t c = 0; c < row.size(); ++c) row[c] ^= Multiply(factor, rest[c]);
    }
    basis.push_back(std::move(rest));
    pivots.push_back(pivot);
    chosen.push_back(r);
  }
  // Running out of rows before reaching `count` gives nothing. A count of 0 gives an empty list.
  if (chosen.size() < count) return std::nullopt;
  return chosen;
}

std::optional<Matrix> Inverted(Matrix matrix) {
  const std::size_t n = matrix.size();
  Matrix inverse(n, std::vector<Element>(n, 0));
  for (std::size_t i = 0; i < n; ++i) inverse[i][i] = 1;
  for (std::size_t column = 0; column < n; ++column) {
    // Any non-zero entry is a usable pivot, because field arithmetic is exact and no rounding
    // makes one choice better than another.
    std::size_t pivot = column;
    while (pivot < n && matrix[pivot][column] == 0) ++pivot;
    // No non-zero entry at or below the diagonal in this column means the columns are dependent,
    // so the matrix is singular.
    if (pivot == n) return std::nullopt;
    // Every row operation is applied to both matrices, so once `matrix` becomes the identity,
    // `inverse` holds the product of all the operations, which is the inverse.
    std::swap(matrix[pivot], matrix[column]);
    std::swap(inverse[pivot], inverse[column]);
    const Element scale = Inverse(matrix[column][column]);
    for (std::size_t c = 0; c < n; ++c) {
      matrix[column][c] = Multiply(matrix[column][c], scale);
      inverse[column][c] = Multiply(inverse[column][c], scale);
    }
    for (std::size_t r = 0; r < n; ++r) {
      const Element factor = matrix[r][column];
      // Rows above and below the pivot are both cleared, so no back-substitution pass is needed.
      if (r == column || factor == 0) continue;
      for (std::size_t c = 0; c < n; ++c) {
        matrix[r][c] ^= Multiply(factor, matrix[column][c]);
        inverse[r][c] ^= Multiply(factor, inverse[column][c]);
      }
    }
  }
  return inverse;
}

}  // namespace velto::gf16
