// Compiled coefficient tables of the fluids the engine knows.
// Units throughout: K, kPa, mol/L, J/mol.
#pragma once

#include <string_view>

#include "thermo/engine/terms.h"

namespace thermo::engine {

template <typename T>
struct TermList {
    const T* terms;
    int count;

    const T* begin() const { return terms; }
    const T* end() const { return terms + count; }
};

struct ResidualTable {
    TermList<PowerTerm> power;
    TermList<ExponentialTauTerm> exponentialTau;
    TermList<GaussianTerm> gaussian;
};

struct IdealTable {
    double a1, a2;  // a1 + a2 tau, before the reference state is set
    double logTau;  // c ln(tau)
    TermList<IdealPowerTerm> power;
    TermList<PlanckEinsteinTerm> planckEinstein;
};

// One interval of the Chebyshev expansions of the saturation curve in T:
// p, rhoL and rhoV as sum c_k T_k(x), x = (2 T - (Tmax + Tmin)) / (Tmax - Tmin).
struct ChebyshevInterval {
    static constexpr int kCoefficients = 13;
    double Tmin, Tmax;
    double p[kCoefficients], rhoL[kCoefficients], rhoV[kCoefficients];
};

struct ChebyshevTable {
    const ChebyshevInterval* intervals;  // ascending and contiguous in T
    int count;
};

enum class AncillaryForm {
    Exponential,  // y = yr exp(f sum n theta^t)
    Linear,       // y = yr (1 + sum n theta^t)
};

// Saturation ancillary equation in theta = 1 - T / Tr, where f = Tr / T when
// usesTauR, else 1.
struct SaturationAncillary {
    static constexpr int kMaxTerms = 8;
    AncillaryForm form;
    bool usesTauR;
    double Tr, reducing;
    int count;
    struct {
        double n, t;
    } terms[kMaxTerms];

    double operator()(double T) const;
};

struct FluidData {
    const char* name;
    double molarMass;    // g/mol
    double gasConstant;  // J/(mol K)
    double Tr, rhor;     // reducing temperature and density
    double Tc, pc, rhoc;
    double Ttriple, Tmax, pmax;
    double TsatMax;  // highest temperature of the saturation curves
    ResidualTable residual;
    IdealTable ideal;
    // Pure fluids: the saturation curve as Chebyshev expansions.
    ChebyshevTable saturation;
    // Pseudo-pure fluids: bubble- and dew-point pressure ancillaries.
    const SaturationAncillary* bubblePressure;
    const SaturationAncillary* dewPressure;
    // Saturated densities, as starting values.
    const SaturationAncillary* liquidDensity;
    const SaturationAncillary* vapourDensity;

    bool pseudoPure() const { return bubblePressure != nullptr; }
};

namespace fluids {
extern const FluidData kR22, kR134a, kR32, kPropane, kR125, kR143a, kR1234yf, kR1234zeE;
extern const FluidData kR404A, kR407C, kR410A;
}  // namespace fluids

// Every fluid of the engine, in a fixed order.
struct FluidList {
    const FluidData* const* begin() const;
    const FluidData* const* end() const;
};
FluidList allFluids();

// The fluid with the given name, compared case-insensitively; besides the
// names of the tables, "R290" and "PROPANE" name propane, "R1234ZE" and
// "R1234ZEE" R1234ze(E). Null when unknown.
const FluidData* findFluid(std::string_view name);

}  // namespace thermo::engine
