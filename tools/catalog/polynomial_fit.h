#pragma once
// Least-squares fit of the catalogue's rating polynomial
//   X0 + X1·Te + X2·Tc + X3·Te² + X4·Te·Tc + X5·Tc² + X6·Te³ + X7·Te²·Tc
//      + X8·Te·Tc² + X9·Tc³   (Te, Tc in °C)
// to values sampled over an operating envelope.

#include <array>
#include <vector>

namespace catalog {

using Coefficients = std::array<double, 10>;

struct Sample {
    double te = 0, tc = 0;  // °C
    double value = 0;       // positive
};

double evaluate(const Coefficients& c, double te, double tc);

// Coefficients that (nearly) minimise the largest RELATIVE deviation, so that
// the small values at the edge of an envelope are matched as well as the
// large ones. Needs at least ten samples that are not all on one cubic curve.
Coefficients fitRelative(const std::vector<Sample>& samples);

struct FitError {
    double maximum = 0;  // largest |fit − value| / value
    double rms = 0;      // root mean square of the relative deviations
};

FitError fitError(const Coefficients& c, const std::vector<Sample>& samples);

}  // namespace catalog
