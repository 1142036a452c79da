// Bubble and dew curves of the blends at their own compositions, compiled in
// as Chebyshev expansions in T of the exact phase equilibrium (written by
// tools/blendcurves). They tell the phase of a (T, p) state at almost no cost
// and start the equilibrium solvers next to the solution.
#pragma once

#include "thermo/engine/vle.h"

namespace thermo::engine {

// One blend's curves. Per interval, per kind (bubble, dew) and per quantity
// (ln p, ln rhoL, ln rhoV, then ln of each incipient mole fraction) there are
// kTerms coefficients of sum c_k T_k(x), x = (2 T - (Tlo + Thi)) / (Thi - Tlo).
struct BlendCurves {
    static constexpr int kTerms = 14;
    const char* blend;
    int intervals;
    const double* bounds;        // intervals + 1 ascending temperatures, K
    const double* coefficients;  // [interval][kind][3 + components][kTerms]
};

// The curves of a blend; null when none are compiled in.
const BlendCurves* findBlendCurves(const BlendData& blend);

// The tabulated bubble or dew point of the mixture's blend at its own
// composition; success false outside the table or without one.
MixtureSaturation tabulatedSaturation(const Mixture& mixture, double T, SaturationKind kind);

// Bubble or dew point at T, started from the tables when z is the blend's own
// composition and T lies within them.
MixtureSaturation blendSaturation(const Mixture& mixture, double T, const Composition& z,
                                  SaturationKind kind);

// (T, p) flash; with the blend's own composition the tables tell the phase,
// and the exact bubble or dew point is solved only for a pressure within
// 1e-6 of it.
MixtureFlash blendFlash(const Mixture& mixture, double T, double p, const Composition& z);

}  // namespace thermo::engine
