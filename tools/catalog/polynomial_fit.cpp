/*
 * Fits the ten-term bivariate cubic in evaporating and condensing temperature to samples,
 * minimising relative rather than absolute deviations. fitWeighted builds weighted least-squares
 * rows from the samples. solveLeastSquares solves them with column-scaled Householder QR.
 * fitRelative repeats the weighted fit with Lawson reweighting to approach a minimax fit. evaluate
 * and fitError apply the resulting coefficients. Every sample value must be nonzero, because it is
 * used as a divisor.
 */
#include "tools/catalog/polynomial_fit.h"

#include <algorithm>
#include <cmath>

namespace catalog {

namespace {

// The term order here fixes the meaning of each coefficient index in Coefficients, and evaluate
// uses the same order.
std::array<double, 10> terms(double te, double tc)
{
    return {1, te, tc, te * te, te * tc, tc * tc, te * te * te, te * te * tc, te * tc * tc, tc * tc * tc};
}

using Matrix = std::vector<std::array<double, 10>>;

// Solves the least-squares problem min |A x − b| by Householder QR; the
// columns are scaled to unit length first so that the cubic terms (up to
// 10⁵ times the constant one) do not spoil the conditioning.
Coefficients solveLeastSquares(Matrix a, std::vector<double> b)
{
    // Needs at least ten rows, because the reduction and back substitution index rows 0 through 9.
    const std::size_t rows = a.size();
    std::array<double, 10> scale{};
    for (int j = 0; j < 10; ++j) {
        double sum = 0;
        for (const auto& row : a)
            sum += row[j] * row[j];
        // A column of all zeros keeps scale 1, which avoids dividing by zero.
        scale[j] = sum > 0 ? std::sqrt(sum) : 1.0;
        for (auto& row : a)
            row[j] /= scale[j];
    }
    for (int k = 0; k < 10; ++k) {
        double norm = 0;
        for (std::size_t i = k; i < rows; ++i)
            norm += a[i][k] * a[i][k];
        norm = std::sqrt(norm);
        // alpha takes the sign opposite to the diagonal entry, so v[k] = a[k][k] − alpha adds
        // magnitudes instead of cancelling.
        const double alpha = a[k][k] > 0 ? -norm : norm;
        std::vector<double> v(rows, 0.0);
        for (std::size_t i = k; i < rows; ++i)
            v[i] = a[i][k];
        v[k] -= alpha;
        double vv = 0;
        for (std::size_t i = k; i < rows; ++i)
            vv += v[i] * v[i];
        // If the rest of the column is already zero, there is nothing to reflect.
        if (vv == 0)
            continue;
        for (int j = k; j < 10; ++j) {
            double dot = 0;
            for (std::size_t i = k; i < rows; ++i)
                dot += v[i] * a[i][j];
            for (std::size_t i = k; i < rows; ++i)
                a[i][j] -= 2 * dot / vv * v[i];
        }
        double dot = 0;
        for (std::size_t i = k; i < rows; ++i)
            dot += v[i] * b[i];
        for (std::size_t i = k; i < rows; ++i)
            b[i] -= 2 * dot / vv * v[i];
    }
    Coefficients x{};
    // Back substitution on the upper-triangular 10×10 block, from the last coefficient to the
    // first.
    for (int k = 9; k >= 0; --k) {
        double sum = b[k];
        for (int j = k + 1; j < 10; ++j)
            sum -= a[k][j] * x[j];
        x[k] = sum / a[k][k];
    }
    for (int j = 0; j < 10; ++j)
        x[j] /= scale[j];
    return x;
}


// Weighted least squares in the relative deviations.
Coefficients fitWeighted(const std::vector<Sample>& samples, const std::vector<double>& weights)
{
    Matrix a;
    std::vector<double> b;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Dividing a row by the sample value makes its residual a relative one, sqrt(w)·(fit −
        // value)/value, and the right-hand side becomes sqrt(w).
        const double w = std::sqrt(weights[i]) / samples[i].value;
        auto row = terms(samples[i].te, samples[i].tc);
        for (double& x : row)
            x *= w;
        a.push_back(row);
        b.push_back(samples[i].value * w);
    }
    return solveLeastSquares(std::move(a), std::move(b));
}

}  // namespace

double evaluate(const Coefficients& c, double te, double tc)
{
    const auto t = terms(te, tc);
    double sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += c[i] * t[i];
    return sum;
}

// Lawson's iteration: each pass multiplies every sample's weight by its
// current deviation, which drives the least-squares fit towards the one with
// the smallest largest deviation.
Coefficients fitRelative(const std::vector<Sample>& samples)
{
    // A fixed 40 passes, with no convergence test other than the zero-sum stop below.
    constexpr int kPasses = 40;
    std::vector<double> weights(samples.size(), 1.0);
    Coefficients c = fitWeighted(samples, weights);
    for (int pass = 0; pass < kPasses; ++pass) {
        double sum = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Samples that fit well lose weight and poorly fitted ones gain weight. A sample hit
            // exactly drops to weight 0 for good.
            weights[i] *= std::abs(evaluate(c, samples[i].te, samples[i].tc) - samples[i].value) / samples[i].value;
            sum += weights[i];
        }
        // A sum of zero (every sample fitted exactly) or NaN stops the loop and keeps the last
        // coefficients.
        if (!(sum > 0))
            break;
        // Normalising to a sum of 1 keeps the repeated multiplication from underflowing or
        // overflowing.
        for (double& w : weights)
            w /= sum;
        c = fitWeighted(samples, weights);
    }
    return c;
}

// Both measures are relative deviations. For example, deviations of 0.01 and 0.03 give a maximum
// of 0.03 and an RMS of sqrt((0.0001+0.0009)/2) ≈ 0.0224. An empty sample list gives an RMS of 0.
FitError fitError(const Coefficients& c, const std::vector<Sample>& samples)
{
    FitError error;
    double sum = 0;
    for (const Sample& s : samples) {
        const double deviation = std::abs(evaluate(c, s.te, s.tc) - s.value) / s.value;
        error.maximum = std::max(error.maximum, deviation);
        sum += deviation * deviation;
    }
    error.rms = samples.empty() ? 0 : std::sqrt(sum / samples.size());
    return error;
}

}  // namespace catalog
