// Property engine: multiparameter Helmholtz-energy equations of state of pure
// and pseudo-pure refrigerants.
//
// Units everywhere: T in K, p in kPa, density in mol/L, energies in J/mol,
// entropy and heat capacities in J/(mol K), speed of sound in m/s.
// With these units p = rho R T (1 + delta alphar_delta) holds without factors.
//
// Enthalpy and entropy follow the IIR reference state: h = 200 kJ/kg and
// s = 1 kJ/(kg K) for the saturated liquid at 0 °C (the bubble-point liquid for
// a pseudo-pure fluid).
//
// Typical use:
//     const Model r32(*findFluid("R32"));
//     SaturationResult sat = saturation(r32, 273.15);         // p, rhoL, rhoV
//     DensityResult d = density(r32, 300.0, 500.0, Phase::Vapour);
//     State st = r32.state(300.0, d.rho);                      // h, s, cp, ...
//     FlashResult f = flashTP(r32, 300.0, 500.0);              // phase and state
//
// Nothing here allocates or keeps mutable global state; a Model is a small
// value that may be copied and used from several threads at once.
#pragma once

#include "thermo/engine/fluids.h"
#include "thermo/engine/terms.h"

namespace thermo::engine {

// Thermodynamic state of one phase.
struct State {
    double T = 0, rho = 0, p = 0;
    double u = 0, h = 0, s = 0;
    double cv = 0, cp = 0, w = 0;
};

class Isotherm;

// The range in which an equation of state answers: temperatures from Tmin to
// Tmax, pressures from kLowestPressure to pmax. The lowest pressure lies far
// below any state of use and keeps every density a normal floating-point
// number.
struct Limits {
    static constexpr double kLowestPressure = 1e-100;  // kPa
    double Tmin, Tmax, pmax;                           // K, K, kPa
};

// Why (T, p) lies outside the limits, or null when it lies within them.
const char* outsideLimits(const Limits& limits, double T, double p);

// The equation of state of one fluid.
class Model {
public:
    static constexpr int kMaxResidualTerms = 40;
    static constexpr double kReferenceTemperature = 273.15;

    explicit Model(const FluidData& fluid);

    const FluidData& fluid() const { return *fluid_; }
    double gasConstant() const { return fluid_->gasConstant; }
    double molarMass() const { return fluid_->molarMass; }  // g/mol
    double reducingTemperature() const { return fluid_->Tr; }
    double reducingDensity() const { return fluid_->rhor; }
    // From the triple point to the upper limits of the equation of state.
    Limits limits() const { return {fluid_->Ttriple, fluid_->Tmax, fluid_->pmax}; }

    // Residual part alphar(tau, delta) with its scaled derivatives.
    HelmholtzDerivatives alphar(double tau, double delta) const;
    // Ideal-gas part alpha0(tau, delta), reference-state constants included.
    HelmholtzDerivatives alpha0(double tau, double delta) const;

    // The temperature-dependent factors at T, for repeated evaluation at
    // several densities (solvers iterate on density at fixed temperature).
    Isotherm isotherm(double T) const;

    double pressure(double T, double rho) const;
    State state(double T, double rho) const;

private:
    friend class Isotherm;
    void setReferenceState();

    const FluidData* fluid_;
    double a1_, a2_;  // alpha0 lead constants, set for the IIR reference
    int maxD_ = 0, maxL_ = 0;
};

// A model at one temperature: the tau factors of every residual term,
// computed once.
class Isotherm {
public:
    struct PressureSlope {
        double p, dpdrho;  // kPa, kPa L/mol
    };

    double temperature() const { return T_; }
    const Model& model() const { return *model_; }

    HelmholtzDerivatives alphar(double delta) const;
    HelmholtzDerivatives alpha0(double delta) const;
    PressureSlope pressure(double rho) const;
    State state(double rho) const;

private:
    friend class Model;
    Isotherm(const Model& model, double T);

    const Model* model_;
    double T_, tau_, lnTau_;
    int termCount_ = 0;
    Factor tau_factors_[Model::kMaxResidualTerms];
};

// ---- Solvers ----------------------------------------------------------------

enum class Phase { Liquid, Vapour };

struct DensityOptions {
    int maxIterations = 100;
    double tolerance = 1e-12;  // relative, on pressure and density
    double guess = 0;          // mol/L; 0 lets the solver choose one
};

// What every solver reports besides its values.
struct SolverStatus {
    bool success = false;
    const char* message = "";
    int iterations = 0;
};

// The result of a solver that failed after the given iterations.
template <typename Result>
Result failure(const char* message, int iterations = 0) {
    Result r;
    r.message = message;
    r.iterations = iterations;
    return r;
}

struct DensityResult : SolverStatus {
    double rho = 0;
};

// Density at (T, p) on the liquid or vapour branch. Above the critical
// temperature there is one branch and the phase only picks the start value.
DensityResult density(const Model& model, double T, double p, Phase phase,
                      const DensityOptions& options = {});
DensityResult density(const Isotherm& isotherm, double p, Phase phase,
                      const DensityOptions& options = {});

struct SaturationOptions {
    DensityOptions density;  // for the phase densities of pseudo-pure fluids
};

struct SaturationResult : SolverStatus {
    // Pure fluid: pBubble == pDew. Pseudo-pure fluid: rhoL is the liquid at the
    // bubble point, rhoV the vapour at the dew point, both at T.
    double pBubble = 0, pDew = 0, rhoL = 0, rhoV = 0;
};

// Saturation at T, from the triple point to the highest saturation temperature.
// Pure fluids: Chebyshev expansions of the exact phase equilibrium.
// Pseudo-pure fluids: bubble- and dew-point pressure ancillaries, densities
// from the equation of state at those pressures.
SaturationResult saturation(const Model& model, double T, const SaturationOptions& options = {});

enum class Region { Liquid, Vapour, Supercritical, TwoPhase };

struct FlashOptions {
    DensityOptions density;
};

struct FlashResult : SolverStatus {
    Region region = Region::Liquid;
    // The bulk state. In two phases u, h, s and rho are those of the whole;
    // cv, cp and w are NaN there.
    State state;
    double quality = 0;       // moles of vapour per mole, two phases only
    double rhoL = 0, rhoV = 0;  // the phases present; both the density in one phase
};

// Two phases of quality q (moles of vapour per mole) at (T, p), made of the
// given liquid and vapour: rho, u, h and s of the whole, cv, cp and w NaN.
FlashResult twoPhaseFlash(double T, double p, double q, const State& liquid, const State& vapour);

// State at given temperature and pressure, within the model's limits.
// A pure fluid is liquid above its saturation pressure and vapour below it.
// A pseudo-pure fluid is two-phase between its dew- and bubble-point pressures:
// the quality rises linearly with temperature along the isobar from the
// bubble-point temperature to the dew-point temperature, and the state is the
// mixture of the bubble-point liquid and the dew-point vapour at that quality.
FlashResult flashTP(const Model& model, double T, double p, const FlashOptions& options = {});

}  // namespace thermo::engine
