// Density, saturation and (T, p) flash solvers of the property engine.
#include <algorithm>
#include <cmath>
#include <limits>

#include "thermo/engine/eos.h"
#include "thermo/engine/saturation_curves.h"

namespace thermo::engine {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Marks a rejected Newton step: both bracket comparisons fail on NaN, so the iteration falls back
// to bisection or doubling.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Start value and bracket of a density iteration.
struct DensityStart {
    double rho, lo, hi;
};

// Vapour start value: the compressibility factor interpolated linearly in p
// between the ideal gas (Z = 1 at p = 0) and the saturated vapour.
double vapourGuess(double p, double RT, double pSat, double rhoVSat) {
    // Example: pSat = 1000 kPa, rhoVSat = 0.5 mol/L and RT = 2494 J/mol give zSat of about 0.80.
    // At p = 500 kPa, Z is about 0.90 and rho about 0.22 mol/L; above pSat, Z stays at zSat.
    const double zSat = pSat / (rhoVSat * RT);
    const double z = 1 + (zSat - 1) * std::min(p / pSat, 1.0);
    return p / (z * RT);
}

// A pure fluid's saturated densities bound its stable branches exactly.
DensityStart startBesideSaturation(const SaturationPoint& sat, double p, Phase phase, double RT) {
    // A liquid at or above the saturation pressure is denser than the saturated liquid, so rhoL is
    // a lower bound; below that pressure it is metastable and only 0 bounds it. Likewise, a vapour
    // at or below the saturation pressure is bounded above by rhoV.
    if (phase == Phase::Liquid) return {sat.rhoL, p >= sat.p ? sat.rhoL : 0, kInfinity};
    return {vapourGuess(p, RT, sat.p, sat.rhoV), 0, p <= sat.p ? sat.rhoV : kInfinity};
}

DensityStart densityStart(const Isotherm& isotherm, double p, Phase phase) {
    const FluidData& fluid = isotherm.model().fluid();
    const double T = isotherm.temperature();
    const double RT = fluid.gasConstant * T;
    SaturationPoint sat;
    // Order of preference: the tabulated saturation of a true pure fluid, then the pseudo-pure
    // ancillaries below TsatMax. Otherwise it uses 2.5 times the critical density for a liquid or
    // the ideal-gas density for a vapour.
    if (!fluid.pseudoPure() && saturationFromChebyshev(fluid.saturation, T, sat))
        return startBesideSaturation(sat, p, phase, RT);
    if (fluid.pseudoPure() && T < fluid.TsatMax) {
        if (phase == Phase::Liquid) return {(*fluid.liquidDensity)(T), 0, kInfinity};
        return {vapourGuess(p, RT, (*fluid.dewPressure)(T), (*fluid.vapourDensity)(T)), 0,
                kInfinity};
    }
    if (phase == Phase::Liquid) return {2.5 * fluid.rhoc, 0, kInfinity};
    return {p / RT, 0, kInfinity};
}

DensityResult densitySuccess(double rho, int iterations) {
    DensityResult r;
    r.success = true;
    r.iterations = iterations;
    r.rho = rho;
    return r;
}

// Newton's method on p(rho) = p, kept inside a bracket that narrows as the
// iteration learns on which side of the root each point lies. A point where
// dp/drho <= 0 is mechanically unstable and lies beyond the spinodal of the
// wanted phase, so it bounds the bracket from that side. Converged when the
// pressure matches, or when a Newton step is so small that the next point's
// error, of the order of the step squared, is below the tolerance (a stiff
// liquid cannot match its pressure to more digits than its density has).
DensityResult solveDensity(const Isotherm& isotherm, double p, Phase phase, DensityStart start,
                           const DensityOptions& options) {
    // Example: a tolerance of 1e-10 gives a relative step of 1e-6, whose square, 1e-12, is below
    // the tolerance.
    const double smallStep = std::sqrt(options.tolerance) * 0.1;
    double rho = options.guess > 0 ? options.guess : start.rho;
    double lo = start.lo, hi = start.hi;
    for (int it = 1; it <= options.maxIterations; ++it) {
        const Isotherm::PressureSlope ps = isotherm.pressure(rho);
        const double residual = ps.p - p;
        const bool stable = ps.dpdrho > 0;
        // Only a mechanically stable point can be accepted, however close its pressure.
        if (stable && std::abs(residual) <= options.tolerance * p) return densitySuccess(rho, it);
        // A stable point with too low a pressure lies below the root. An unstable point lies
        // beyond the wanted branch's spinodal, which is below a liquid root and above a vapour
        // root.
        if (stable ? residual < 0 : phase == Phase::Liquid)
            lo = rho;
        else
            hi = rho;
        const double newton = stable ? rho - residual / ps.dpdrho : kNaN;
        if (newton > lo && newton < hi) {
            if (std::abs(newton - rho) <= smallStep * rho) return densitySuccess(newton, it);
            rho = newton;
        } else if (std::isfinite(hi)) {
            // A collapsed bracket returns its point only when that point is stable.
            if (hi - lo <= options.tolerance * hi)
                return stable ? densitySuccess(rho, it)
                              : failure<DensityResult>("density iteration found no stable root", it);
            rho = 0.5 * (lo + hi);
        } else {
            rho *= 2;
        }
    }
    return failure<DensityResult>("density iteration did not converge", options.maxIterations);
}

bool validInputs(double T, double p) { return std::isfinite(T) && std::isfinite(p) && T > 0 && p > 0; }

// Temperature at which the ancillary pressure equals p (secant on ln p
// against 1/T, on which it is nearly linear).
bool ancillaryTemperature(const SaturationAncillary& pressure, double p, double T0, double Tmax,
                          double& T, int& iterations) {
    const double target = std::log(p);
    // Starts from T0 and T0 - 1 K and takes secant steps in x = 1/T; clamping x at 1/Tmax keeps T
    // at or below Tmax. It converges when ln p is within 1e-13, a relative pressure error, and
    // equal successive residuals end the search as a failure.
    double x0 = 1 / T0, x1 = 1 / (T0 - 1);
    double f0 = std::log(pressure(T0)) - target;
    double f1 = std::log(pressure(T0 - 1)) - target;
    for (int it = 1; it <= 50; ++it) {
        const double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
        x0 = x1;
        f0 = f1;
        x1 = std::max(x2, 1 / Tmax);
        f1 = std::log(pressure(1 / x1)) - target;
        iterations = it;
        if (std::abs(f1) < 1e-13) {
            T = 1 / x1;
            return true;
        }
        if (f1 == f0) break;
    }
    return false;
}

FlashResult singlePhase(const Isotherm& isotherm, double p, Phase phase, Region region,
                        const DensityStart& start, const FlashOptions& options) {
    const DensityResult d = solveDensity(isotherm, p, phase, start, options.density);
    if (!d.success) return failure<FlashResult>(d.message, d.iterations);
    FlashResult r;
    r.success = true;
    r.iterations = d.iterations;
    r.region = region;
    r.state = isotherm.state(d.rho);
    // A single phase reports its one density as both phase densities.
    r.rhoL = r.rhoV = d.rho;
    return r;
}

// The glide of a pseudo-pure fluid: bubble-point liquid and dew-point vapour
// at p, mixed with a quality linear in T between their temperatures.
FlashResult glide(const Model& model, double T, double p, const FlashOptions& options) {
    const FluidData& fluid = model.fluid();
    double Tb = 0, Td = 0;
    int itB = 0, itD = 0;
    // Both searches start from T, and the glide requires the dew temperature to lie above the
    // bubble temperature.
    if (!ancillaryTemperature(*fluid.bubblePressure, p, T, fluid.TsatMax, Tb, itB) ||
        !ancillaryTemperature(*fluid.dewPressure, p, T, fluid.TsatMax, Td, itD) || !(Td > Tb))
        return failure<FlashResult>("bubble and dew temperatures not found", itB + itD);
    // Each phase is evaluated at its own saturation temperature, not at T, and the quality, linear
    // in T, is clamped to [0, 1].
    const Isotherm bubble = model.isotherm(Tb), dew = model.isotherm(Td);
    const DensityResult dl = density(bubble, p, Phase::Liquid, options.density);
    const DensityResult dv = density(dew, p, Phase::Vapour, options.density);
    if (!dl.success || !dv.success) return failure<FlashResult>(dl.success ? dv.message : dl.message);
    const double q = std::clamp((T - Tb) / (Td - Tb), 0.0, 1.0);
    FlashResult r = twoPhaseFlash(T, p, q, bubble.state(dl.rho), dew.state(dv.rho));
    r.iterations = itB + itD + dl.iterations + dv.iterations;
    return r;
}

}  // namespace

// The checks run in this order and the first that fails is reported; null means the state is
// inside the limits.
const char* outsideLimits(const Limits& limits, double T, double p) {
    if (!validInputs(T, p)) return "temperature and pressure must be positive";
    if (T < limits.Tmin) return "temperature below the triple point";
    if (T > limits.Tmax) return "temperature above the limit of the equation of state";
    if (p < Limits::kLowestPressure) return "pressure below the lowest the engine answers for";
    if (p > limits.pmax) return "pressure above the limit of the equation of state";
    return nullptr;
}

FlashResult twoPhaseFlash(double T, double p, double q, const State& liquid, const State& vapour) {
    FlashResult r;
    r.success = true;
    r.region = Region::TwoPhase;
    r.quality = q;
    r.rhoL = liquid.rho;
    r.rhoV = vapour.rho;
    State& s = r.state;
    s.T = T;
    s.p = p;
    // Bulk density comes from the molar volumes weighted by q: q = 0.5 with rhoL = 10 and rhoV = 1
    // mol/L gives 1/(0.05 + 0.5), about 1.82 mol/L. u, h and s mix linearly, while cv, cp and w
    // have no two-phase value and are set to NaN.
    s.rho = 1 / ((1 - q) / liquid.rho + q / vapour.rho);
    s.u = (1 - q) * liquid.u + q * vapour.u;
    s.h = (1 - q) * liquid.h + q * vapour.h;
    s.s = (1 - q) * liquid.s + q * vapour.s;
    s.cv = s.cp = s.w = kNaN;
    return r;
}

DensityResult density(const Isotherm& isotherm, double p, Phase phase, const DensityOptions& options) {
    if (!validInputs(isotherm.temperature(), p))
        return failure<DensityResult>("temperature and pressure must be positive");
    return solveDensity(isotherm, p, phase, densityStart(isotherm, p, phase), options);
}

DensityResult density(const Model& model, double T, double p, Phase phase, const DensityOptions& options) {
    if (!validInputs(T, p)) return failure<DensityResult>("temperature and pressure must be positive");
    return density(model.isotherm(T), p, phase, options);
}

SaturationResult saturation(const Model& model, double T, const SaturationOptions& options) {
    const FluidData& fluid = model.fluid();
    if (!std::isfinite(T) || T < fluid.Ttriple)
        return failure<SaturationResult>("temperature below the triple point");
    const bool pseudoPure = fluid.pseudoPure();
    // A pure fluid is accepted at TsatMax itself, a pseudo-pure one only below it.
    if (pseudoPure ? !(T < fluid.TsatMax) : !(T <= fluid.TsatMax))
        return failure<SaturationResult>("temperature above the critical point");
    SaturationResult r;
    if (!pseudoPure) {
        SaturationPoint sat;
        saturationFromChebyshev(fluid.saturation, T, sat);
        r.success = true;
        r.pBubble = r.pDew = sat.p;
        r.rhoL = sat.rhoL;
        r.rhoV = sat.rhoV;
        return r;
    }
    // Pseudo-pure fluids have distinct bubble and dew pressures at one T, so the liquid is solved
    // at the bubble pressure and the vapour at the dew pressure on the same isotherm.
    r.pBubble = (*fluid.bubblePressure)(T);
    r.pDew = (*fluid.dewPressure)(T);
    const Isotherm isotherm = model.isotherm(T);
    const double RT = fluid.gasConstant * T;
    const DensityStart liquidStart{(*fluid.liquidDensity)(T), 0, kInfinity};
    // With p equal to pDew, vapourGuess returns exactly the ancillary vapour density.
    const DensityStart vapourStart{vapourGuess(r.pDew, RT, r.pDew, (*fluid.vapourDensity)(T)), 0, kInfinity};
    const DensityResult liquid = solveDensity(isotherm, r.pBubble, Phase::Liquid, liquidStart, options.density);
    const DensityResult vapour = solveDensity(isotherm, r.pDew, Phase::Vapour, vapourStart, options.density);
    // The iterations of both solves are counted even when one fails.
    r.iterations = liquid.iterations + vapour.iterations;
    if (!liquid.success || !vapour.success) {
        r.message = liquid.success ? vapour.message : liquid.message;
        return r;
    }
    r.success = true;
    r.rhoL = liquid.rho;
    r.rhoV = vapour.rho;
    return r;
}

FlashResult flashTP(const Model& model, double T, double p, const FlashOptions& options) {
    const FluidData& fluid = model.fluid();
    if (const char* problem = outsideLimits(model.limits(), T, p)) return failure<FlashResult>(problem);
    const Isotherm isotherm = model.isotherm(T);
    const auto single = [&](Phase phase, Region region) {
        return singlePhase(isotherm, p, phase, region, densityStart(isotherm, p, phase), options);
    };
    SaturationPoint sat;
    // A pseudo-pure fluid inside its glide range is liquid at or above the bubble pressure and
    // vapour at or below the dew pressure, with the glide between them.
    if (fluid.pseudoPure() && T < fluid.TsatMax) {
        if (p >= (*fluid.bubblePressure)(T)) return single(Phase::Liquid, Region::Liquid);
        if (p <= (*fluid.dewPressure)(T)) return single(Phase::Vapour, Region::Vapour);
        return glide(model, T, p, options);
    }
    if (!fluid.pseudoPure() && saturationFromChebyshev(fluid.saturation, T, sat)) {
        // A pure fluid has one saturation pressure, so the phase follows from p alone, and the
        // solve is started and bracketed beside the saturated densities.
        const Phase phase = p >= sat.p ? Phase::Liquid : Phase::Vapour;
        const DensityStart start = startBesideSaturation(sat, p, phase, fluid.gasConstant * T);
        return singlePhase(isotherm, p, phase, phase == Phase::Liquid ? Region::Liquid : Region::Vapour,
                           start, options);
    }
    // Outside both saturation descriptions, pressures from the critical pressure up are solved on
    // the liquid branch and labelled supercritical, and lower ones as vapour.
    if (p >= fluid.pc) return single(Phase::Liquid, Region::Supercritical);
    return single(Phase::Vapour, Region::Vapour);
}

}  // namespace thermo::engine
