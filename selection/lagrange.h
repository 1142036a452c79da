#pragma once
// Lagrange interpolation through a few points, as used across the rated
// speed points of a variable-speed compressor.

#include <vector>

namespace selection {

// The Lagrange polynomial through the points (xs[i], ys[i]) at x:
//   Σ_i ys[i] · Π_{j≠i} (x − xs[j]) / (xs[i] − xs[j]),
// each product taken in increasing j, the sum in increasing i. A repeated
// abscissa would divide by zero: only its first point is used. Without
// points the result is 0; a NaN ordinate makes the result NaN. Only as many
// points as both vectors hold are used.
double lagrange(const std::vector<double>& xs, const std::vector<double>& ys, double x);

}  // namespace selection
