/*
 * Evaluates a fluid's saturation curves at a temperature. The source is either an ancillary
 * equation in theta = 1 - T/Tr or piecewise Chebyshev expansions of the pressure and both phase
 * densities.
 */
#include "thermo/engine/saturation_curves.h"

#include <cmath>

#include "thermo/engine/chebyshev.h"

namespace thermo::engine {

double SaturationAncillary::operator()(double T) const {
    const double theta = 1 - T / Tr;
    const double lnTheta = std::log(theta);
    double sum = 0;
    // Each term is n theta^t, computed as exp(t ln theta), so T must stay below Tr for a finite
    // result.
    for (int i = 0; i < count; ++i) sum += terms[i].n * std::exp(terms[i].t * lnTheta);
    if (form == AncillaryForm::Linear) return reducing * (1 + sum);
    return reducing * std::exp(usesTauR ? sum * Tr / T : sum);
}

bool saturationFromChebyshev(const ChebyshevTable& table, double T, SaturationPoint& out) {
    const ChebyshevInterval* first = table.intervals;
    const ChebyshevInterval* last = table.intervals + table.count - 1;
    if (table.count == 0 || !(T >= first->Tmin && T <= last->Tmax)) return false;
    // Binary search for the interval holding T.
    const ChebyshevInterval* lo = first;
    const ChebyshevInterval* hi = last;
    // Ends on the first interval whose Tmax is at least T.
    while (lo < hi) {
        const ChebyshevInterval* mid = lo + (hi - lo) / 2;
        if (T > mid->Tmax)
            lo = mid + 1;
        else
            hi = mid;
    }
    // Maps the interval onto [-1, 1]: for an interval from 200 to 300 K, T = 250 gives x = 0 and T
    // = 300 gives x = 1.
    const double x = (2 * T - (lo->Tmax + lo->Tmin)) / (lo->Tmax - lo->Tmin);
    out.p = chebyshevSum(lo->p, ChebyshevInterval::kCoefficients, x);
    out.rhoL = chebyshevSum(lo->rhoL, ChebyshevInterval::kCoefficients, x);
    out.rhoV = chebyshevSum(lo->rhoV, ChebyshevInterval::kCoefficients, x);
    return true;
}

}  // namespace thermo::engine
