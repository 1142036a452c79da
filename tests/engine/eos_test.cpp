// The equations of state against their authors' check values and against
// the identities that tie their derivatives and phases together.
#include <gtest/gtest.h>

#include <cmath>

#include "thermo/engine/eos.h"

namespace thermo::engine {
namespace {

struct StateCheck {
    const FluidData* fluid;
    double T, rho, p, h, s;
};
struct SaturationCheck {
    const FluidData* fluid;
    double T, p, rhoL, rhoV;
};
#include "check_values.inc"

TEST(EquationOfState, ReproducesTheCheckStatesOfEachFluid) {
    // Each fluid's first check state is a dense supercritical one: its
    // pressure at (T, rho). The others are the saturated phases at the triple
    // point, where the liquid pressure is too stiff a function of density to
    // check; enthalpy and entropy as differences from the first state, which
    // do not depend on the reference state.
    const StateCheck* first = nullptr;
    State firstState;
    for (const StateCheck& c : kStateChecks) {
        SCOPED_TRACE(std::string(c.fluid->name) + " T=" + std::to_string(c.T));
        const Model model(*c.fluid);
        const State st = model.state(c.T, c.rho);
        if (!first || first->fluid != c.fluid) {
            EXPECT_NEAR(st.p / c.p, 1, 1e-10);
            first = &c;
            firstState = st;
            continue;
        }
        EXPECT_NEAR(st.h - firstState.h, c.h - first->h, 1e-3);
        EXPECT_NEAR(st.s - firstState.s, c.s - first->s, 5e-5);
    }
}

TEST(EquationOfState, DerivativesAgreeWithFiniteDifferences) {
    for (const FluidData* fluid : allFluids()) {
        SCOPED_TRACE(fluid->name);
        const Model model(*fluid);
        for (double tau : {0.8, 1.05, 1.5}) {
            for (double delta : {0.01, 0.7, 1.3, 2.6}) {
                const double h = 1e-5;
                auto ar = [&](double t, double d) { return model.alphar(t, d); };
                const HelmholtzDerivatives c = ar(tau, delta);
                const HelmholtzDerivatives dp = ar(tau, delta * (1 + h)), dm = ar(tau, delta * (1 - h));
                const HelmholtzDerivatives tp = ar(tau * (1 + h), delta), tm = ar(tau * (1 - h), delta);
                // With x = ln v, v da/dv = da/dx and v^2 a_vv = d2a/dx2 - da/dx.
                const double step = std::log1p(h) - std::log1p(-h);
                EXPECT_NEAR(c.d, (dp.a - dm.a) / step, 1e-7 * (1 + std::abs(c.d)));
                EXPECT_NEAR(c.t, (tp.a - tm.a) / step, 1e-7 * (1 + std::abs(c.t)));
                EXPECT_NEAR(c.dd, (dp.d - dm.d) / step - c.d, 1e-6 * (1 + std::abs(c.dd)));
                EXPECT_NEAR(c.tt, (tp.t - tm.t) / step - c.t, 1e-6 * (1 + std::abs(c.tt)));
                EXPECT_NEAR(c.dt, (tp.d - tm.d) / step, 1e-6 * (1 + std::abs(c.dt)));
                const HelmholtzDerivatives o = model.alpha0(tau, delta);
                const HelmholtzDerivatives op = model.alpha0(tau * (1 + h), delta);
                const HelmholtzDerivatives om = model.alpha0(tau * (1 - h), delta);
                EXPECT_NEAR(o.t, (op.a - om.a) / step, 1e-7 * (1 + std::abs(o.t)));
                EXPECT_NEAR(o.tt, (op.t - om.t) / step - o.t, 1e-6 * (1 + std::abs(o.tt)));
            }
        }
    }
}

TEST(EquationOfState, HeatCapacityAndSoundSpeedMatchFiniteDifferencesOfTheStates) {
    for (const FluidData* fluid : allFluids()) {
        SCOPED_TRACE(fluid->name);
        const Model model(*fluid);
        // A vapour at half its saturation pressure.
        const double T = 300, dT = 1e-3;
        const double p = 0.5 * saturation(model, T).pDew;
        const State st = model.state(T, density(model, T, p, Phase::Vapour).rho);
        const double rho = st.rho;
        // cv = (dh/dT)_rho - V (dp/dT)_rho, here as (du/dT)_rho.
        const double cv = (model.state(T + dT, rho).u - model.state(T - dT, rho).u) / (2 * dT);
        EXPECT_NEAR(st.cv, cv, 1e-6 * cv);
        // cp = (dh/dT)_p along the isobar through the state.
        const double hp = model.state(T + dT, density(model, T + dT, st.p, Phase::Vapour).rho).h;
        const double hm = model.state(T - dT, density(model, T - dT, st.p, Phase::Vapour).rho).h;
        EXPECT_NEAR(st.cp, (hp - hm) / (2 * dT), 1e-5 * st.cp);
        // w^2 = (cp / cv) (dp/drho)_T / M, with kPa L/mol = J/mol and M in kg/mol.
        const double dRho = 1e-6 * rho;
        const double dpdrho =
            (model.pressure(T, rho + dRho) - model.pressure(T, rho - dRho)) / (2 * dRho);
        EXPECT_NEAR(st.w, std::sqrt(st.cp / st.cv * dpdrho / (fluid->molarMass * 1e-3)), 1e-6 * st.w);
        EXPECT_NEAR(st.h, st.u + st.p / st.rho, 1e-9 * std::abs(st.h));
    }
}

TEST(Saturation, ChebyshevExpansionsMatchTheirCheckPoints) {
    for (const SaturationCheck& c : kSaturationChecks) {
        SCOPED_TRACE(std::string(c.fluid->name) + " T=" + std::to_string(c.T));
        const SaturationResult sat = saturation(Model(*c.fluid), c.T);
        ASSERT_TRUE(sat.success) << sat.message;
        EXPECT_NEAR(sat.pBubble / c.p, 1, 1e-10);
        EXPECT_NEAR(sat.rhoL / c.rhoL, 1, 1e-12);
        EXPECT_NEAR(sat.rhoV / c.rhoV, 1, 1e-12);
    }
}

TEST(Saturation, PureFluidPhasesAreInEquilibrium) {
    // Equal pressure and Gibbs energy of the coexisting phases, -50 to +65 °C
    // and close to the critical point.
    for (const FluidData* fluid : allFluids()) {
        if (fluid->pseudoPure()) continue;
        SCOPED_TRACE(fluid->name);
        const Model model(*fluid);
        for (double T : {223.15, 243.15, 263.15, 283.15, 303.15, 323.15, 338.15, fluid->Tc - 1}) {
            const SaturationResult sat = saturation(model, T);
            ASSERT_TRUE(sat.success) << T;
            const State l = model.state(T, sat.rhoL), v = model.state(T, sat.rhoV);
            EXPECT_NEAR(l.p / sat.pBubble, 1, 1e-9) << T;
            EXPECT_NEAR(v.p / sat.pBubble, 1, 1e-9) << T;
            EXPECT_NEAR((l.h - T * l.s) - (v.h - T * v.s), 0, 1e-9 * l.h) << T;
        }
    }
}

TEST(ReferenceState, SaturatedLiquidAtZeroCelsiusFollowsIir) {
    for (const FluidData* fluid : allFluids()) {
        SCOPED_TRACE(fluid->name);
        const Model model(*fluid);
        const SaturationResult sat = saturation(model, 273.15);
        ASSERT_TRUE(sat.success);
        const State liquid = model.state(273.15, sat.rhoL);
        EXPECT_NEAR(liquid.h / fluid->molarMass, 200.0, 1e-9);  // J/g
        EXPECT_NEAR(liquid.s / fluid->molarMass, 1.0, 1e-12);   // J/(g K)
        if (fluid->pseudoPure()) {
            EXPECT_NEAR(liquid.p, sat.pBubble, 1e-9 * sat.pBubble);
        }
    }
}

}  // namespace
}  // namespace thermo::engine
