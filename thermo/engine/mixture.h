// Multi-fluid mixture model: the reduced Helmholtz energy of a mixture from
// its components' equations of state (Kunz and Wagner, GERG-2004/2008 form;
// Lemmon and Jacobsen 2004 for the HFC blends):
//
//   alpha(T, rho, x) = sum x_i [alpha0_i(T, rho) + ln x_i]
//                      + sum x_i alphar_i(tau, delta)
//                      + sum_{i<j} x_i x_j F_ij alphar_ij(tau, delta),
//   tau = Tr(x) / T,  delta = rho vr(x),
//   Tr = sum x_i^2 Tc_i + sum_{i<j} 2 x_i x_j betaT gammaT (x_i + x_j) / (betaT^2 x_i + x_j) Tc_ij,
//   vr = sum x_i^2 vc_i + sum_{i<j} 2 x_i x_j betaV gammaV (x_i + x_j) / (betaV^2 x_i + x_j) vc_ij,
//   Tc_ij = sqrt(Tc_i Tc_j),  vc_ij = (vc_i^(1/3) + vc_j^(1/3))^3 / 8,
// with each component's own reducing state for its ideal part. The ideal part
// of each component carries its IIR reference state, so the mixture takes its
// components' references weighted by mole fraction. The whole mixture uses one
// gas constant; the components' own values differ from it by about 1e-6.
//
// Units: K, kPa, mol/L, J/mol.
#pragma once

#include <array>
#include <vector>

#include "thermo/engine/eos.h"
#include "thermo/engine/mixture_tables.h"

namespace thermo::engine {

constexpr int kMaxComponents = BlendData::kMaxComponents;
using Composition = std::array<double, kMaxComponents>;
using CompositionMatrix = std::array<Composition, kMaxComponents>;

// A reducing function Y(x) with its derivatives, the mole fractions taken as
// independent variables.
struct ReducingValue {
    double value = 0;
    Composition d{};         // dY/dx_k
    CompositionMatrix dd{};  // d2Y/dx_k dx_l
};

// The residual Helmholtz energy of a mixture at (tau, delta, x): the scaled
// derivatives in tau and delta, and the derivatives in each mole fraction at
// constant tau and delta (x) with their scaled tau and delta derivatives.
struct MixtureResidual {
    HelmholtzDerivatives total;
    Composition x{}, xDelta{}, xTau{};  // alpha_xk, delta alpha_delta xk, tau alpha_tau xk
    CompositionMatrix xx{};             // alpha_xk xl
};

// Chemical potentials and their concentration derivatives of one phase, as
// the phase-equilibrium solvers need them.
struct PhaseChemistry {
    double rho = 0, p = 0;   // mol/L, kPa
    double RT = 0;           // J/mol
    Composition x{};         // mole fractions
    Composition mu{};        // residual chemical potentials / RT
    // K_ik = rho d ln f_i / d c_k at constant T and other concentrations
    //      = delta_ik / x_i + rho d(mu_i)/d c_k.
    CompositionMatrix K{};
    // P_k = (1 / RT) dp / d c_k.
    Composition P{};

    // ln(f_i / RT) = ln(x_i rho) + mu_i, f the fugacity in kPa.
    double lnFugacity(int i) const;
};

class Mixture {
public:
    // One gas constant for every part of the mixture (CODATA 2018), so that
    // it does not vary with composition.
    static constexpr double kGasConstant = 8.314462618;  // J/(mol K)

    explicit Mixture(const BlendData& blend);

    int size() const { return count_; }
    const BlendData& blend() const { return *blend_; }
    const Model& component(int i) const { return models_[i]; }
    Composition standardComposition() const;
    double molarMass(const Composition& x) const;       // g/mol
    // From the highest of the components' triple points, below which one of
    // them has no states, to the highest of their upper limits (the others'
    // equations extrapolate smoothly in the vapour there).
    const Limits& limits() const { return limits_; }

    ReducingValue reducingTemperature(const Composition& x) const;
    ReducingValue reducingVolume(const Composition& x) const;  // L/mol

    MixtureResidual residual(double tau, double delta, const Composition& x) const;

    // Pressure and its density derivative at constant T and x.
    struct PressureSlope {
        double p, dpdrho;
    };
    PressureSlope pressure(double T, double rho, const Composition& x) const;

    PhaseChemistry chemistry(double T, double rho, const Composition& x) const;
    // ln of the fugacity coefficients f_i / (x_i p).
    Composition lnFugacityCoefficients(double T, double rho, const Composition& x) const;

    State state(double T, double rho, const Composition& x) const;

private:
    friend class MixtureIsotherm;
    struct Pair {
        double betaT, gammaT, betaV, gammaV;
        double Tc, vc;  // Tc_ij, vc_ij
        double F;
        const DepartureFunction* departure;
    };
    using PairDerivatives = std::array<std::array<HelmholtzDerivatives, kMaxComponents>, kMaxComponents>;

    ReducingValue reducingFunction(const Composition& x, bool temperature) const;
    bool hasDeparture(int i, int j) const { return pairs_[i][j].F != 0 && pairs_[i][j].departure; }
    // The mixture's residual part from its components' (pure) and its pairs'
    // departure functions' derivatives (pairs, i < j).
    MixtureResidual mix(const HelmholtzDerivatives* pure, const PairDerivatives& pairs,
                        const Composition& x) const;

    const BlendData* blend_;
    int count_;
    std::vector<Model> models_;
    Composition Tc_{}, vc_{};
    Pair pairs_[kMaxComponents][kMaxComponents];  // i < j used
    int maxD_ = 0, maxL_ = 0;                     // of the departure functions
    Limits limits_;
};

// A mixture at fixed temperature and composition, the temperature factors of
// every term computed once: for iterations on density.
class MixtureIsotherm {
public:
    MixtureIsotherm(const Mixture& mixture, double T, const Composition& x);

    HelmholtzDerivatives alphar(double rho) const;
    Mixture::PressureSlope pressure(double rho) const;

private:
    static constexpr int kMaxDepartureTerms = 80;

    const Mixture* mixture_;
    Composition x_;
    double vr_, RT_;
    std::vector<Isotherm> components_;
    Factor departureTau_[kMaxDepartureTerms];  // the pairs' terms in order
};

}  // namespace thermo::engine
