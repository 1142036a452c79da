/*
 * Evaluates the Lagrange interpolating polynomial directly at x after dropping repeated abscissae,
 * so the work grows with the square of the number of distinct points.
 */
#include "selection/lagrange.h"

#include <algorithm>

namespace selection {

namespace {

// The indices of the first point of each distinct abscissa, in order.
std::vector<std::size_t> distinctPoints(const std::vector<double>& xs, std::size_t n)
{
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < n; ++i) {
        // Keeps the first of any equal abscissae; for example, xs {30, 60, 30} keeps indices 0 and
        // 1.
        if (std::none_of(kept.begin(), kept.end(), [&](std::size_t k) { return xs[k] == xs[i]; }))
            kept.push_back(i);
    }
    return kept;
}

}  // namespace

double lagrange(const std::vector<double>& xs, const std::vector<double>& ys, double x)
{
    const std::vector<std::size_t> points = distinctPoints(xs, std::min(xs.size(), ys.size()));
    double sum = 0;
    for (std::size_t i : points) {
        double product = 1;
        for (std::size_t j : points) {
            if (j != i)
                product *= (x - xs[j]) / (xs[i] - xs[j]);
        }
        sum += ys[i] * product;
    }
    return sum;
}

}  // namespace selection
