// Chebyshev series, the form of the compiled saturation curves.
#pragma once

namespace thermo::engine {

// sum c_k T_k(x), k = 0 .. n - 1, by Clenshaw's recurrence.
inline double chebyshevSum(const double* c, int n, double x) {
    double b1 = 0, b2 = 0;
    for (int k = n - 1; k > 0; --k) {
        const double b0 = 2 * x * b1 - b2 + c[k];
        b2 = b1;
        b1 = b0;
    }
    return x * b1 - b2 + c[0];
}

}  // namespace thermo::engine
