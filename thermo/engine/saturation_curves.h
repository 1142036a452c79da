// Evaluation of the tabulated saturation curves of a fluid.
#pragma once

#include "thermo/engine/fluids.h"

namespace thermo::engine {

struct SaturationPoint {
    double p, rhoL, rhoV;  // kPa, mol/L
};

// Pressure and phase densities at T from the Chebyshev expansions; false
// when T lies outside them.
bool saturationFromChebyshev(const ChebyshevTable& table, double T, SaturationPoint& out);

}  // namespace thermo::engine
