// The mixture model's analytic derivatives against finite differences, and
// its limit of a pure component.
#include <gtest/gtest.h>

#include <cmath>

#include "thermo/engine/mixture.h"

namespace thermo::engine {
namespace {

// Concentrations c_k = rho x_k and back.
Composition concentrations(double rho, const Composition& x, int n) {
    Composition c{};
    for (int k = 0; k < n; ++k) c[k] = rho * x[k];
    return c;
}

double total(const Composition& c, int n) {
    double s = 0;
    for (int k = 0; k < n; ++k) s += c[k];
    return s;
}

Composition fractions(const Composition& c, int n) {
    Composition x{};
    const double rho = total(c, n);
    for (int k = 0; k < n; ++k) x[k] = c[k] / rho;
    return x;
}

// Residual Helmholtz energy density / RT, rho alphar, at concentrations c.
double phi(const Mixture& m, double T, const Composition& c) {
    const int n = m.size();
    const double rho = total(c, n);
    const Composition x = fractions(c, n);
    const double tau = m.reducingTemperature(x).value / T;
    return rho * m.residual(tau, rho * m.reducingVolume(x).value, x).total.a;
}

struct Case {
    const char* blend;
    double T, rho;  // a liquid and a vapour state of each blend
};

const Case kCases[] = {
    {"R454B", 250, 18.0}, {"R454B", 320, 1.2}, {"R513A", 300, 11.0},
    {"R448A", 260, 14.0}, {"R448A", 330, 1.5}, {"R449A", 290, 0.6},
};

TEST(MixtureModel, ChemicalPotentialsAndTheirSlopesMatchFiniteDifferences) {
    for (const Case& k : kCases) {
        SCOPED_TRACE(std::string(k.blend) + " T=" + std::to_string(k.T));
        const Mixture m(*findBlend(k.blend));
        const int n = m.size();
        const Composition x = m.standardComposition();
        const PhaseChemistry chem = m.chemistry(k.T, k.rho, x);
        const Composition c = concentrations(k.rho, x, n);
        for (int j = 0; j < n; ++j) {
            const double h = 1e-5 * c[j];
            Composition up = c, down = c;
            up[j] += h;
            down[j] -= h;
            // mu_j = dPhi/dc_j
            EXPECT_NEAR(chem.mu[j], (phi(m, k.T, up) - phi(m, k.T, down)) / (2 * h), 1e-7);
            // K_ij / rho = d ln f_i / dc_j and P_j = dp/dc_j / RT
            const PhaseChemistry cu = m.chemistry(k.T, total(up, n), fractions(up, n));
            const PhaseChemistry cd = m.chemistry(k.T, total(down, n), fractions(down, n));
            for (int i = 0; i < n; ++i) {
                const double fd = (cu.lnFugacity(i) - cd.lnFugacity(i)) / (2 * h);
                EXPECT_NEAR(chem.K[i][j] / k.rho, fd, 1e-6 * std::abs(fd) + 1e-8);
            }
            const double dp = (cu.p - cd.p) / (2 * h) / chem.RT;
            EXPECT_NEAR(chem.P[j], dp, 1e-6 * std::abs(dp));
        }
    }
}

TEST(MixtureModel, ReducingFunctionsMatchFiniteDifferences) {
    const Mixture m(*findBlend("R448A"));
    const Composition x = m.standardComposition();
    for (bool temperature : {true, false}) {
        auto Y = [&](const Composition& z) {
            return temperature ? m.reducingTemperature(z) : m.reducingVolume(z);
        };
        const ReducingValue y = Y(x);
        for (int k = 0; k < m.size(); ++k) {
            Composition up = x, down = x;
            up[k] += 1e-6;
            down[k] -= 1e-6;
            const ReducingValue yu = Y(up), yd = Y(down);
            EXPECT_NEAR(y.d[k], (yu.value - yd.value) / 2e-6, 1e-6 * std::abs(y.value));
            for (int l = 0; l < m.size(); ++l)
                EXPECT_NEAR(y.dd[k][l], (yu.d[l] - yd.d[l]) / 2e-6, 1e-6 * std::abs(y.value));
        }
    }
}

// The order of the components is immaterial: a pair's parameters given for
// (j, i) are turned round (beta -> 1 / beta).
TEST(MixtureModel, ComponentOrderDoesNotMatter) {
    const BlendData& r449a = *findBlend("R449A");
    BlendData reversed = r449a;
    for (int i = 0; i < r449a.count; ++i) {
        reversed.components[i] = r449a.components[r449a.count - 1 - i];
        reversed.moleFractions[i] = r449a.moleFractions[r449a.count - 1 - i];
    }
    const Mixture a(r449a), b(reversed);
    for (double rho : {0.8, 13.0}) {
        const State sa = a.state(270, rho, a.standardComposition());
        const State sb = b.state(270, rho, b.standardComposition());
        EXPECT_NEAR(sa.p, sb.p, 1e-12 * std::abs(sa.p) + 1e-9);
        EXPECT_NEAR(sa.h, sb.h, 1e-9);
    }
}

// With one component alone the mixture is that component's own equation of
// state, its reference state included, to the difference of the gas constants
// (about 1e-6).
TEST(MixtureModel, PureComponentLimit) {
    const Mixture m(*findBlend("R449A"));
    for (int i = 0; i < m.size(); ++i) {
        Composition x{};
        x[i] = 1;
        for (double rho : {0.5, 12.0}) {
            const State mix = m.state(280, rho, x);
            const State pure = m.component(i).state(280, rho);
            EXPECT_NEAR(mix.p, pure.p, 3e-6 * std::abs(pure.p));
            EXPECT_NEAR(mix.h, pure.h, 0.1);
            EXPECT_NEAR(mix.s, pure.s, 1e-3);
            EXPECT_NEAR(mix.cv, pure.cv, 3e-6 * pure.cv);
        }
    }
}

}  // namespace
}  // namespace thermo::engine
