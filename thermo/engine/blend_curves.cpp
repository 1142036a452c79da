/*
 * Finds a blend's compiled Chebyshev curves by name and evaluates them into bubble or dew states.
 * These tabulated points then serve as starting points for saturationPoint and as phase hints for
 * flashTP. tabulatedSaturation answers only inside the table. nearestTabulated extends this up to
 * 15 K past either end by clamping T, and only for the blend's own composition. blendSaturation
 * and blendFlash pass that start on to the exact solvers, and all of them only read the compiled
 * tables.
 */
#include "thermo/engine/blend_curves.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "thermo/engine/chebyshev.h"

namespace thermo::engine {

namespace blend_curves {
extern const BlendCurves kAll[];
extern const int kCount;
}  // namespace blend_curves

// Linear search by exact name; the first match wins, and null means no curves for this blend.
const BlendCurves* findBlendCurves(const BlendData& blend) {
    for (int i = 0; i < blend_curves::kCount; ++i)
        if (std::strcmp(blend_curves::kAll[i].blend, blend.name) == 0) return &blend_curves::kAll[i];
    return nullptr;
}

MixtureSaturation tabulatedSaturation(const Mixture& mixture, double T, SaturationKind kind) {
    MixtureSaturation s;
    s.T = T;
    const BlendCurves* table = findBlendCurves(mixture.blend());
    // The negated test also rejects a NaN temperature, because every comparison with NaN is false.
    if (!table || !(T >= table->bounds[0] && T <= table->bounds[table->intervals])) {
        s.message = "temperature outside the tabulated curves";
        return s;
    }
    const BlendCurves& curves = *table;
    const int components = mixture.size();
    // T on an inner bound stays in the lower interval, e.g. bounds {200, 250, 300} and T = 250
    // give i = 0.
    int i = 0;
    while (i + 1 < curves.intervals && T > curves.bounds[i + 1]) ++i;
    const double lo = curves.bounds[i], hi = curves.bounds[i + 1];
    // Maps the interval onto [-1, 1]; e.g. lo 200, hi 250, T 225 gives x = 0.
    const double x = (2 * T - (lo + hi)) / (hi - lo);
    const int quantities = 3 + components;
    // Offset of the block: each interval holds bubble then dew, each with 3 + components
    // quantities of kTerms values; e.g. interval 1, dew, 2 components gives (1·2 + 1)·5·14 = 210.
    const double* c = curves.coefficients +
                      ((i * 2 + (kind == SaturationKind::Dew ? 1 : 0)) * quantities) * BlendCurves::kTerms;
    // Every quantity is stored as a logarithm, so exp returns a positive pressure, density or
    // fraction.
    auto value = [&](int q) { return std::exp(chebyshevSum(c + q * BlendCurves::kTerms, BlendCurves::kTerms, x)); };
    s.p = value(0);
    s.rhoL = value(1);
    s.rhoV = value(2);
    (kind == SaturationKind::Bubble ? s.x : s.y) = mixture.standardComposition();
    // w is the incipient phase, the one whose composition comes from the curves.
    Composition& w = kind == SaturationKind::Bubble ? s.y : s.x;
    double sum = 0;
    for (int k = 0; k < components; ++k) sum += w[k] = value(3 + k);
    // The fractions come from separate fits, so they are rescaled to sum to one.
    for (int k = 0; k < components; ++k) w[k] /= sum;
    s.success = true;
    return s;
}

namespace {

// Tables apply only when every fraction lies within 1e-12 of the standard composition.
bool isStandard(const Mixture& mixture, const Composition& z) {
    const Composition standard = mixture.standardComposition();
    for (int i = 0; i < mixture.size(); ++i)
        if (std::abs(z[i] - standard[i]) > 1e-12) return false;
    return true;
}

// The tabulated point at T, or at the nearer end of the table when T lies
// up to 15 K beyond it (a start for the solvers there).
MixtureSaturation nearestTabulated(const Mixture& mixture, double T, const Composition& z,
                                   SaturationKind kind) {
    const BlendCurves* curves = isStandard(mixture, z) ? findBlendCurves(mixture.blend()) : nullptr;
    if (!curves) return {};
    const double lo = curves->bounds[0], hi = curves->bounds[curves->intervals];
    if (T < lo - 15 || T > hi + 15) return {};
    // The clamped point keeps the clamped T, e.g. a 200–300 K table at T = 310 gives s.T = 300;
    // blendFlash compares this T with its own.
    return tabulatedSaturation(mixture, std::clamp(T, lo, hi), kind);
}

}  // namespace

MixtureSaturation blendSaturation(const Mixture& mixture, double T, const Composition& z,
                                  SaturationKind kind) {
    const MixtureSaturation start = nearestTabulated(mixture, T, z, kind);
    return saturationPoint(mixture, T, z, kind, start.success ? &start : nullptr);
}

MixtureFlash blendFlash(const Mixture& mixture, double T, double p, const Composition& z) {
    constexpr double kMargin = 1e-6;
    PhaseBoundary b{nearestTabulated(mixture, T, z, SaturationKind::Bubble),
                    nearestTabulated(mixture, T, z, SaturationKind::Dew)};
    if (!b.bubble.success || !b.dew.success) return flashTP(mixture, T, p, z);
    // The dew point's T below the requested T means T lay above the table and was clamped down.
    if (b.dew.T < T) {
        // Above the table the dew pressure only rises towards the critical
        // region: below the table's last dew pressure the state is vapour.
        return p < b.dew.p ? flashTP(mixture, T, p, z, &b) : flashTP(mixture, T, p, z);
    }
    // T below the table: no boundary is passed, and the flash decides the phase unaided.
    if (b.dew.T > T) return flashTP(mixture, T, p, z);
    // Within a relative 1e-6 of a tabulated pressure the fitted curve cannot decide the phase, so
    // the exact point is solved from the tabulated one.
    if (std::abs(p / b.bubble.p - 1) < kMargin)
        b.bubble = saturationPoint(mixture, T, z, SaturationKind::Bubble, &b.bubble);
    if (std::abs(p / b.dew.p - 1) < kMargin)
        b.dew = saturationPoint(mixture, T, z, SaturationKind::Dew, &b.dew);
    return flashTP(mixture, T, p, z, &b);
}

}  // namespace thermo::engine
