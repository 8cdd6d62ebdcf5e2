#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "recovery/Gf16.h"

namespace velto::gf16 {

// Square and tall matrices over GF(2^16), row by row, for choosing and
// inverting the equations that rebuild lost slices.
using Matrix = std::vector<std::vector<Element>>;

// Indices of the first `count` rows (in order) that are linearly
// independent; nothing when fewer are.
std::optional<std::vector<std::size_t>> IndependentRows(const Matrix& rows, std::size_t count);

// The inverse of a square matrix by Gauss-Jordan elimination; nothing when it
// is singular.
std::optional<Matrix> Inverted(Matrix matrix);

}  // namespace velto::gf16
