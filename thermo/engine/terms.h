// The functional forms of the terms of a Helmholtz-energy equation of state.
//
// The reduced Helmholtz energy alpha = a / (R T) is a function of the inverse
// reduced temperature tau = Tr / T and the reduced density delta = rho / rhor.
// Every residual term here is a product n * F(tau) * D(delta); a factor g(v)
// is described by its value and its scaled logarithmic derivatives
//     k1 = v g'(v) / g(v),   k2 = v^2 g''(v) / g(v),
// so the derivatives of a term follow from products of the two factors. The
// tau factor depends on temperature only and is computed once per temperature.
#pragma once

#include <cmath>

namespace thermo::engine {

// Derivatives of a reduced Helmholtz energy, each scaled by its variables:
// a, delta a_delta, delta^2 a_deltadelta, tau a_tau, tau^2 a_tautau,
// delta tau a_deltatau.
struct HelmholtzDerivatives {
    double a = 0, d = 0, dd = 0, t = 0, tt = 0, dt = 0;
};

// A factor g and its scaled derivatives, multiplied out: g, v g', v^2 g''.
struct Factor {
    double g, g1, g2;
};

inline Factor makeFactor(double g, double k1, double k2) { return {g, g * k1, g * k2}; }

// Adds the products of one term's tau factor f and delta factor d to the
// derivative sums.
inline void accumulate(HelmholtzDerivatives& sum, const Factor& f, const Factor& d) {
    sum.a += f.g * d.g;
    sum.d += f.g * d.g1;
    sum.dd += f.g * d.g2;
    sum.t += f.g1 * d.g;
    sum.tt += f.g2 * d.g;
    sum.dt += f.g1 * d.g1;
}

// Powers of delta with integer exponents and exp(-delta^l), shared by all
// terms at one density.
struct DeltaPowers {
    static constexpr int kMaxD = 12;
    static constexpr int kMaxL = 6;
    double delta;
    double pow[kMaxD + 1];   // delta^i
    double expNeg[kMaxL + 1];  // exp(-delta^l), expNeg[0] unused

    DeltaPowers(double delta_, int maxD, int maxL) : delta(delta_) {
        pow[0] = 1;
        for (int i = 1; i <= maxD; ++i) pow[i] = pow[i - 1] * delta;
        for (int l = 1; l <= maxL; ++l) expNeg[l] = std::exp(-pow[l]);
    }
};

// delta^d exp(-delta^l), or delta^d for l = 0:
//   k1 = d - l delta^l,   k2 = k1 (k1 - 1) - l^2 delta^l.
inline Factor powerExpDelta(const DeltaPowers& p, int d, int l) {
    if (l == 0) return makeFactor(p.pow[d], d, d * (d - 1.0));
    const double dl = p.pow[l];
    const double k1 = d - l * dl;
    return makeFactor(p.pow[d] * p.expNeg[l], k1, k1 * (k1 - 1) - l * l * dl);
}

// n delta^d tau^t exp(-delta^l); without the exponential when l = 0.
//   F = n tau^t: k1 = t, k2 = t (t - 1).
struct PowerTerm {
    double n, t;
    int d, l;

    Factor tauFactor(double, double lnTau) const {
        return makeFactor(n * std::exp(t * lnTau), t, t * (t - 1));
    }
    Factor deltaFactor(const DeltaPowers& p) const { return powerExpDelta(p, d, l); }
};

// n delta^d tau^t exp(-delta^l) exp(-tau^m)  (the form of Lemmon and Jacobsen, 2005).
//   F = n tau^t exp(-tau^m): k1 = t - m tau^m, k2 = k1 (k1 - 1) - m^2 tau^m.
struct ExponentialTauTerm {
    double n, t;
    int d, l;
    double m;

    Factor tauFactor(double, double lnTau) const {
        const double tm = std::exp(m * lnTau);
        const double k1 = t - m * tm;
        return makeFactor(n * std::exp(t * lnTau - tm), k1, k1 * (k1 - 1) - m * m * tm);
    }
    Factor deltaFactor(const DeltaPowers& p) const { return powerExpDelta(p, d, l); }
};

// n delta^d tau^t exp(-eta (delta - epsilon)^2 - beta (tau - gamma)^2).
//   F = n tau^t exp(-beta (tau - gamma)^2):
//       k1 = t - 2 beta tau (tau - gamma), k2 = k1^2 - t - 2 beta tau^2;
//   D = delta^d exp(-eta (delta - epsilon)^2):
//       k1 = d - 2 eta delta (delta - epsilon), k2 = k1^2 - d - 2 eta delta^2.
struct GaussianTerm {
    double n, t;
    int d;
    double eta, epsilon, beta, gamma;

    Factor tauFactor(double tau, double lnTau) const {
        const double dt = tau - gamma;
        const double k1 = t - 2 * beta * tau * dt;
        return makeFactor(n * std::exp(t * lnTau - beta * dt * dt), k1,
                          k1 * k1 - t - 2 * beta * tau * tau);
    }
    Factor deltaFactor(const DeltaPowers& p) const {
        const double delta = p.delta, dd = delta - epsilon;
        const double k1 = d - 2 * eta * delta * dd;
        return makeFactor(p.pow[d] * std::exp(-eta * dd * dd), k1,
                          k1 * k1 - d - 2 * eta * delta * delta);
    }
};

// Ideal-gas terms. The whole ideal part is
//   alpha0 = ln(delta) + a1 + a2 tau + c ln(tau)
//            + sum n tau^t + sum n ln(1 - exp(-theta tau)),
// the forms given as integrals of cp0 already reduced to these.

// n tau^t: tau da/dtau = t a, tau^2 d2a/dtau2 = t (t - 1) a.
struct IdealPowerTerm {
    double n, t;

    Factor evaluate(double lnTau) const {
        return makeFactor(n * std::exp(t * lnTau), t, t * (t - 1));
    }
};

// n ln(1 - exp(-theta tau)) (Planck-Einstein):
//   tau da/dtau = n theta tau / (exp(theta tau) - 1),
//   tau^2 d2a/dtau2 = -n (theta tau)^2 exp(theta tau) / (exp(theta tau) - 1)^2.
struct PlanckEinsteinTerm {
    double n, theta;

    Factor evaluate(double tau) const {
        const double x = theta * tau, e = std::exp(x), em1 = e - 1;
        return {n * std::log1p(-1 / e), n * x / em1, -n * x * x * e / (em1 * em1)};
    }
};

}  // namespace thermo::engine
