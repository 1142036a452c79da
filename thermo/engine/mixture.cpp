/*
 * Evaluates a multicomponent model built from the pure-fluid Models of a blend.
 * Composition-dependent reducing temperature and volume combine the components' reducing values
 * pairwise. The residual Helmholtz energy is the mole-fraction sum of the pure residual parts plus
 * F-weighted binary departure functions; chemistry and state derive chemical potentials,
 * fugacities, the concentration Hessian and caloric properties from it. MixtureIsotherm caches
 * every tau factor at one temperature and composition for repeated pressure evaluation, walking
 * the pairs in the same i < j order as the constructor.
 */
#include "thermo/engine/mixture.h"

#include <algorithm>
#include <cmath>

namespace thermo::engine {

namespace {

// Scaled derivatives of a departure function from its terms' tau factors.
HelmholtzDerivatives departureSum(const DepartureFunction& f, const Factor* tauFactors,
                                  const DeltaPowers& powers) {
    // Tau and delta factors are paired in term order; the pointer advances only in this local
    // copy, so callers keeping several pairs in one array step past f.terms.count entries
    // themselves.
    HelmholtzDerivatives sum;
    for (const PowerTerm& term : f.terms)
        accumulate(sum, *tauFactors++, term.deltaFactor(powers));
    return sum;
}

void addScaled(HelmholtzDerivatives& sum, double w, const HelmholtzDerivatives& a) {
    sum.a += w * a.a;
    sum.d += w * a.d;
    sum.dd += w * a.dd;
    sum.t += w * a.t;
    sum.tt += w * a.tt;
    sum.dt += w * a.dt;
}

// The composition factor of a pair's reducing term,
//   f(a, b) = a b (a + b) / (beta^2 a + b),
// with its first and second derivatives.
struct PairFactor {
    double f, fa, fb, faa, fbb, fab;
};

// Example: a = b = 0.5 and beta = 1 give D = 1, N = 0.25, f = 0.25; with beta = 1 the factor is
// just a b. When D is zero, as for a = b = 0, the zero-initialised result is returned.
PairFactor pairFactor(double a, double b, double beta) {
    const double b2 = beta * beta;
    const double D = b2 * a + b;
    if (D == 0) return {};
    const double N = a * b * (a + b);
    const double Na = 2 * a * b + b * b, Nb = a * a + 2 * a * b;
    const double Naa = 2 * b, Nbb = 2 * a, Nab = 2 * (a + b);
    const double iD = 1 / D, iD2 = iD * iD, iD3 = iD2 * iD;
    PairFactor r;
    r.f = N * iD;
    r.fa = Na * iD - N * b2 * iD2;
    r.fb = Nb * iD - N * iD2;
    r.faa = Naa * iD - 2 * Na * b2 * iD2 + 2 * N * b2 * b2 * iD3;
    r.fbb = Nbb * iD - 2 * Nb * iD2 + 2 * N * iD3;
    r.fab = Nab * iD - Na * iD2 - Nb * b2 * iD2 + 2 * N * b2 * iD3;
    return r;
}

}  // namespace

// mu is already divided by RT; a zero mole fraction gives negative infinity.
double PhaseChemistry::lnFugacity(int i) const { return std::log(x[i] * rho) + mu[i]; }

Mixture::Mixture(const BlendData& blend)
    : blend_(&blend), count_(blend.count), limits_{0, 0, 0} {
    for (int i = 0; i < count_; ++i) {
        // Each component's reducing temperature and inverse reducing density act as its critical
        // temperature and volume in the mixing rules.
        models_.emplace_back(*blend.components[i]);
        Tc_[i] = blend.components[i]->Tr;
        vc_[i] = 1 / blend.components[i]->rhor;
        const Limits own = models_[i].limits();
        limits_ = {std::max(limits_.Tmin, own.Tmin), std::max(limits_.Tmax, own.Tmax),
                   std::max(limits_.pmax, own.pmax)};
    }
    for (int i = 0; i < count_; ++i) {
        for (int j = i + 1; j < count_; ++j) {
            Pair& p = pairs_[i][j];
            // Cube of the mean cube root: equal volumes of 0.2 L/mol give cube roots summing to
            // 1.1696, cubed 1.6, divided by 8 back to 0.2.
            const double vc = std::pow(std::cbrt(vc_[i]) + std::cbrt(vc_[j]), 3) / 8;
            // A pair for which findBinaryPair returns null keeps these values.
            p = {1, 1, 1, 1, std::sqrt(Tc_[i] * Tc_[j]), vc, 0, nullptr};
            bool swapped = false;
            const BinaryPair* data =
                findBinaryPair(blend.components[i]->name, blend.components[j]->name, swapped);
            if (!data) continue;
            p.F = data->F;
            p.departure = data->departure;
            if (p.departure) {
                for (const PowerTerm& term : p.departure->terms) {
                    maxD_ = std::max(maxD_, term.d);
                    maxL_ = std::max(maxL_, term.l);
                }
            }
            // With beta = 1, f is x_i x_j, so the temperature term 2 gammaT Tc f becomes x_i x_j
            // (Tc_i + Tc_j + xi); the volume term follows likewise with zeta.
            if (data->form == ReducingForm::Lemmon) {
                p.gammaT = (Tc_[i] + Tc_[j] + data->xi) / (2 * p.Tc);
                p.gammaV = (vc_[i] + vc_[j] + data->zeta) / (2 * p.vc);
            } else {
                // Exchanging a and b while replacing beta by 1/beta leaves beta f(a, b, beta)
                // unchanged, so the reducing term does not depend on the stored order.
                p.betaT = swapped ? 1 / data->betaT : data->betaT;
                p.betaV = swapped ? 1 / data->betaV : data->betaV;
                p.gammaT = data->gammaT;
                p.gammaV = data->gammaV;
            }
        }
    }
}

Composition Mixture::standardComposition() const {
    Composition x{};
    for (int i = 0; i < count_; ++i) x[i] = blend_->moleFractions[i];
    return x;
}

double Mixture::molarMass(const Composition& x) const {
    double M = 0;
    for (int i = 0; i < count_; ++i) M += x[i] * models_[i].molarMass();
    return M;
}

// Y(x) = sum x_i^2 Y_i + sum over pairs 2 beta gamma Y_ij f(x_i, x_j, beta), with gradient and
// Hessian in the mole fractions taken as independent. For a pure component (x_i = 1, others 0),
// every pair factor vanishes and Y equals Y_i.
ReducingValue Mixture::reducingFunction(const Composition& x, bool temperature) const {
    const Composition& own = temperature ? Tc_ : vc_;
    ReducingValue r;
    for (int i = 0; i < count_; ++i) {
        r.value += x[i] * x[i] * own[i];
        r.d[i] += 2 * x[i] * own[i];
        r.dd[i][i] += 2 * own[i];
    }
    for (int i = 0; i < count_; ++i) {
        for (int j = i + 1; j < count_; ++j) {
            const Pair& p = pairs_[i][j];
            const double beta = temperature ? p.betaT : p.betaV;
            const double c = 2 * beta * (temperature ? p.gammaT * p.Tc : p.gammaV * p.vc);
            const PairFactor f = pairFactor(x[i], x[j], beta);
            r.value += c * f.f;
            r.d[i] += c * f.fa;
            r.d[j] += c * f.fb;
            r.dd[i][i] += c * f.faa;
            r.dd[j][j] += c * f.fbb;
            r.dd[i][j] += c * f.fab;
            r.dd[j][i] += c * f.fab;
        }
    }
    return r;
}

ReducingValue Mixture::reducingTemperature(const Composition& x) const {
    return reducingFunction(x, true);
}

ReducingValue Mixture::reducingVolume(const Composition& x) const {
    return reducingFunction(x, false);
}

// The pure residual parts are evaluated at the mixture's tau and delta, not at each component's
// own reduced variables; departure tau factors are recomputed on every call.
MixtureResidual Mixture::residual(double tau, double delta, const Composition& x) const {
    HelmholtzDerivatives pure[kMaxComponents];
    for (int i = 0; i < count_; ++i) pure[i] = models_[i].alphar(tau, delta);
    const DeltaPowers powers(delta, maxD_, maxL_);
    const double lnTau = std::log(tau);
    PairDerivatives pairs{};
    for (int i = 0; i < count_; ++i) {
        for (int j = i + 1; j < count_; ++j) {
            if (!hasDeparture(i, j)) continue;
            const DepartureFunction& f = *pairs_[i][j].departure;
            Factor tauFactors[DepartureFunction::kMaxTerms];
            for (int k = 0; k < f.terms.count; ++k) tauFactors[k] = f.terms.terms[k].tauFactor(tau, lnTau);
            pairs[i][j] = departureSum(f, tauFactors, powers);
        }
    }
    return mix(pure, pairs, x);
}

// Alongside alphar it builds the x_i-derivatives of alphar, delta alphar_delta and tau alphar_tau,
// and the cross second derivatives F alphar_ij; diagonal second derivatives are not written
// because alphar is linear in each x_i.
MixtureResidual Mixture::mix(const HelmholtzDerivatives* pure, const PairDerivatives& pairs,
                             const Composition& x) const {
    MixtureResidual r;
    for (int i = 0; i < count_; ++i) {
        const HelmholtzDerivatives& a = pure[i];
        addScaled(r.total, x[i], a);
        r.x[i] += a.a;
        r.xDelta[i] += a.d;
        r.xTau[i] += a.t;
    }
    for (int i = 0; i < count_; ++i) {
        for (int j = i + 1; j < count_; ++j) {
            if (!hasDeparture(i, j)) continue;
            const double F = pairs_[i][j].F;
            const HelmholtzDerivatives& a = pairs[i][j];
            addScaled(r.total, x[i] * x[j] * F, a);
            r.x[i] += x[j] * F * a.a;
            r.x[j] += x[i] * F * a.a;
            r.xDelta[i] += x[j] * F * a.d;
            r.xDelta[j] += x[i] * F * a.d;
            r.xTau[i] += x[j] * F * a.t;
            r.xTau[j] += x[i] * F * a.t;
            r.xx[i][j] = r.xx[j][i] = F * a.a;
        }
    }
    return r;
}

Mixture::PressureSlope Mixture::pressure(double T, double rho, const Composition& x) const {
    return MixtureIsotherm(*this, T, x).pressure(rho);
}

namespace {

// Derivatives of G(rho, x) = alphar(rho vr(x), Tr(x) / T, x) in the mole
// fractions taken as independent: G_k, rho G_k,rho and G_kl.
struct CompositionDerivatives {
    Composition G{}, Grho{};
    CompositionMatrix Gxx{};
};

// u_k and w_k are logarithmic derivatives of vr and Tr. Since delta = rho vr and tau = Tr / T,
// changing x_k shifts delta by delta u_k and tau by tau w_k, giving the chain-rule terms a.d u_k
// and a.t w_k beside the explicit r.x[k].
CompositionDerivatives compositionDerivatives(const MixtureResidual& r, const ReducingValue& Tr,
                                              const ReducingValue& vr, int n) {
    const HelmholtzDerivatives& a = r.total;
    Composition u{}, w{};  // vr_k / vr, Tr_k / Tr
    CompositionDerivatives c;
    for (int k = 0; k < n; ++k) {
        u[k] = vr.d[k] / vr.value;
        w[k] = Tr.d[k] / Tr.value;
        c.G[k] = a.d * u[k] + a.t * w[k] + r.x[k];
        c.Grho[k] = (a.d + a.dd) * u[k] + a.dt * w[k] + r.xDelta[k];
    }
    for (int k = 0; k < n; ++k) {
        for (int l = 0; l < n; ++l) {
            const double dTau = a.dt * u[l] + (a.t + a.tt) * w[l] + r.xTau[l];  // d(tau a_t)/dx_l
            // The vr.dd and Tr.dd terms minus u u and w w are the derivatives of the factors u_k
            // and w_k themselves.
            c.Gxx[k][l] = c.Grho[l] * u[k] + a.d * (vr.dd[k][l] / vr.value - u[k] * u[l]) + dTau * w[k] +
                          a.t * (Tr.dd[k][l] / Tr.value - w[k] * w[l]) + r.xDelta[k] * u[l] +
                          r.xTau[k] * w[l] + r.xx[k][l];
        }
    }
    return c;
}

}  // namespace

// The residual Helmholtz energy density Phi(c) = rho alphar of the
// concentrations c_k = rho x_k is differentiated through G(rho, x):
//   mu_j = dPhi/dc_j = G + rho G_rho + G_j - sum_k x_k G_k,
//   rho d2Phi/dc_j dc_l = 2 rho G_rho + rho^2 G_rhorho - 2 S_rho + SS
//                         + (rho G_rho,l - S_l) + (rho G_rho,j - S_j) + G_jl,
// where S_rho = sum x_k rho G_k,rho, S_l = sum_k x_k G_kl and SS = sum x_l S_l.
PhaseChemistry Mixture::chemistry(double T, double rho, const Composition& x) const {
    const int n = count_;
    const ReducingValue Tr = reducingTemperature(x), vr = reducingVolume(x);
    const MixtureResidual r = residual(Tr.value / T, rho * vr.value, x);
    const HelmholtzDerivatives& a = r.total;
    const CompositionDerivatives g = compositionDerivatives(r, Tr, vr, n);

    double sumG = 0, Srho = 0, SS = 0;
    Composition S{};
    for (int k = 0; k < n; ++k) {
        sumG += x[k] * g.G[k];
        Srho += x[k] * g.Grho[k];
        for (int l = 0; l < n; ++l) S[l] += x[k] * g.Gxx[k][l];
    }
    for (int l = 0; l < n; ++l) SS += x[l] * S[l];

    PhaseChemistry c;
    c.rho = rho;
    c.x = x;
    c.RT = kGasConstant * T;
    c.p = rho * c.RT * (1 + a.d);
    const double common = 2 * a.d + a.dd - 2 * Srho + SS;
    for (int j = 0; j < n; ++j) {
        // The dimensionless residual chemical potential: a.a + a.d is G + rho G_rho, and G_j - sum
        // x_k G_k accounts for the mole fractions being tied by summing to one.
        c.mu[j] = a.a + a.d + g.G[j] - sumG;
        for (int l = 0; l < n; ++l) {
            const double rhoH = common + (g.Grho[l] - S[l]) + (g.Grho[j] - S[j]) + g.Gxx[j][l];
            // The ideal part contains c_j ln c_j, whose second derivative 1/c_j becomes 1/x_j
            // after scaling by rho; a zero mole fraction makes this diagonal infinite.
            c.K[j][l] = rhoH + (j == l ? 1 / x[j] : 0);
            c.P[l] += x[j] * rhoH;
        }
    }
    // P_l is then d(p/RT)/dc_l, the added 1 being the ideal-gas contribution.
    for (int k = 0; k < n; ++k) c.P[k] += 1;
    return c;
}

Composition Mixture::lnFugacityCoefficients(double T, double rho, const Composition& x) const {
    const PhaseChemistry c = chemistry(T, rho, x);
    // Z = p/(rho R T) = 1 + delta alphar_delta, taken from the same chemistry call.
    const double lnZ = std::log(c.p / (rho * c.RT));
    Composition lnPhi{};
    for (int i = 0; i < count_; ++i) lnPhi[i] = c.mu[i] - lnZ;
    return lnPhi;
}

// Ideal-gas parts use each component's own reduced variables and reference constants, plus the
// mixing entropy -R x ln x, skipped at x = 0 where x ln x tends to zero; the residual part uses
// the mixture's reducing functions.
State Mixture::state(double T, double rho, const Composition& x) const {
    double h0 = 0, s0 = 0, cv0 = 0;
    for (int i = 0; i < count_; ++i) {
        const FluidData& f = models_[i].fluid();
        const HelmholtzDerivatives o = models_[i].alpha0(f.Tr / T, rho / f.rhor);
        const double R = kGasConstant;
        h0 += x[i] * R * T * (1 + o.t);
        s0 += x[i] * R * (o.t - o.a - (x[i] > 0 ? std::log(x[i]) : 0));
        cv0 -= x[i] * R * o.tt;
    }
    const double tau = reducingTemperature(x).value / T;
    const HelmholtzDerivatives r = residual(tau, rho * reducingVolume(x).value, x).total;
    const double R = kGasConstant, RT = R * T;
    State s;
    s.T = T;
    s.rho = rho;
    s.p = rho * RT * (1 + r.d);
    s.h = h0 + RT * (r.t + r.d);
    s.s = s0 + R * (r.t - r.a);
    s.u = s.h - s.p / rho;
    s.cv = cv0 - R * r.tt;
    // num and stiffness are the reduced (dp/dT) at fixed rho and (dp/drho) at fixed T; stiffness
    // is zero on the spinodal, where cp diverges.
    const double num = 1 + r.d - r.dt;
    const double stiffness = 1 + 2 * r.d + r.dd;
    s.cp = s.cv + R * num * num / stiffness;
    // molarMass is in g/mol, so 1e-3 gives kg/mol and RT/M in J/kg yields w in m/s.
    s.w = std::sqrt(RT / (molarMass(x) * 1e-3) * (stiffness + num * num * R / s.cv));
    return s;
}

MixtureIsotherm::MixtureIsotherm(const Mixture& mixture, double T, const Composition& x)
    : mixture_(&mixture), x_(x), vr_(mixture.reducingVolume(x).value), RT_(Mixture::kGasConstant * T) {
    const double tau = mixture.reducingTemperature(x).value / T, lnTau = std::log(tau);
    components_.reserve(mixture.models_.size());
    // Each component isotherm is opened at Tr_i / tau so its own tau equals the mixture's: mixture
    // Tr 350 K at 300 K gives tau 1.1667, and a component with Tr 345.27 K gets 295.95 K.
    for (const Model& model : mixture.models_) components_.push_back(model.isotherm(model.reducingTemperature() / tau));
    int k = 0;
    for (int i = 0; i < mixture.count_; ++i)
        for (int j = i + 1; j < mixture.count_; ++j)
            if (mixture.hasDeparture(i, j))
                for (const PowerTerm& term : mixture.pairs_[i][j].departure->terms)
                    departureTau_[k++] = term.tauFactor(tau, lnTau);
}

HelmholtzDerivatives MixtureIsotherm::alphar(double rho) const {
    const Mixture& m = *mixture_;
    const double delta = rho * vr_;
    HelmholtzDerivatives pure[kMaxComponents];
    for (int i = 0; i < m.count_; ++i) pure[i] = components_[i].alphar(delta);
    const DeltaPowers powers(delta, m.maxD_, m.maxL_);
    Mixture::PairDerivatives pairs{};
    const Factor* tauFactors = departureTau_;
    for (int i = 0; i < m.count_; ++i) {
        for (int j = i + 1; j < m.count_; ++j) {
            if (!m.hasDeparture(i, j)) continue;
            pairs[i][j] = departureSum(*m.pairs_[i][j].departure, tauFactors, powers);
            // Steps past this pair's factors, since departureSum advanced only its own copy.
            tauFactors += m.pairs_[i][j].departure->terms.count;
        }
    }
    return m.mix(pure, pairs, x_).total;
}

Mixture::PressureSlope MixtureIsotherm::pressure(double rho) const {
    const HelmholtzDerivatives a = alphar(rho);
    // The slope is RT (1 + 2 delta alphar_delta + delta^2 alphar_deltadelta).
    return {rho * RT_ * (1 + a.d), RT_ * (1 + 2 * a.d + a.dd)};
}

}  // namespace thermo::engine
