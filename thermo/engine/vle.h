// Phase equilibrium of a mixture of fixed overall composition: bubble and dew
// points at given temperature, the density of one phase at (T, p), and the
// (T, p) flash.
//
// The equilibrium conditions are solved by Newton's method in the phases'
// molar concentrations, with the analytic derivatives of the chemical
// potentials (Mixture::chemistry); starting values come from the components'
// own saturation states (Raoult's law) or from a given nearby solution.
//
// Units: K, kPa, mol/L, J/mol.
#pragma once

#include "thermo/engine/mixture.h"

namespace thermo::engine {

struct VleOptions {
    int maxIterations = 50;
    double tolerance = 1e-11;  // on the fugacity ratios and the relative pressure
};

enum class SaturationKind {
    Bubble,  // the liquid has the overall composition, the vapour is incipient
    Dew,     // the vapour has the overall composition, the liquid is incipient
};

struct MixtureSaturation : SolverStatus {
    double T = 0, p = 0;
    double rhoL = 0, rhoV = 0;  // mol/L
    Composition x{}, y{};       // liquid and vapour mole fractions
};

// Bubble or dew point at T. A guess (for example the point at a nearby
// temperature, or from the tabulated curves) replaces the Raoult start.
// Where that start fails, near the critical point, the point is followed up
// from a lower temperature; within about 0.3-1 K of the critical point, and
// above it, there is no point and the answer is a failure, as it is below
// the mixture's lowest temperature (Mixture::limits).
MixtureSaturation saturationPoint(const Mixture& mixture, double T, const Composition& z,
                                  SaturationKind kind, const MixtureSaturation* guess = nullptr,
                                  const VleOptions& options = {});

// Density of one phase of composition x at (T, p); guess 0 lets the solver
// choose its start.
DensityResult mixtureDensity(const Mixture& mixture, double T, double p, const Composition& x,
                             Phase phase, double guess = 0);

// A mixture's flash: that of a pure fluid with the compositions of its
// phases. A vapour (one phase) has the quality 1.
struct MixtureFlash : FlashResult {
    Composition x{}, y{};  // phase compositions; both the overall one in one phase
};

// The bubble and dew points that bound the two-phase region at the flash's
// temperature, when the caller has them (from tables); the flash computes
// them itself otherwise.
struct PhaseBoundary {
    MixtureSaturation bubble, dew;
};

// State at (T, p): liquid above the bubble-point pressure, vapour below the
// dew-point pressure, two phases in between (the split solved for equal
// fugacities with a Rachford-Rice start). Where the bubble or dew point is
// not found at once (near and above the critical region) a state that passes
// the tangent-plane stability test is one phase: supercritical above the
// reducing temperature and the pressure of the reducing state, otherwise
// vapour or liquid by its density; an unstable one is split between the
// points followed from lower temperatures, or fails. Outside the mixture's
// limits it fails.
MixtureFlash flashTP(const Mixture& mixture, double T, double p, const Composition& z,
                     const PhaseBoundary* boundary = nullptr, const VleOptions& options = {});

}  // namespace thermo::engine
