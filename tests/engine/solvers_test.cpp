// Density solver, saturation limits and the (T, p) flash.
#include <gtest/gtest.h>

#include <cmath>

#include "thermo/engine/eos.h"

namespace thermo::engine {
namespace {

// For every built-in fluid from 223.15 to 338.15 K in 5 K steps, a pressure 1 % above the bubble
// pressure must give liquid and 1 % below the dew pressure must give vapour.
TEST(Flash, FindsTheStablePhaseOnBothSidesOfTheSaturationCurve) {
    for (const FluidData* fluid : allFluids()) {
        SCOPED_TRACE(fluid->name);
        const Model model(*fluid);
        for (double T = 223.15; T <= 338.15; T += 5) {
            const SaturationResult sat = saturation(model, T);
            ASSERT_TRUE(sat.success) << T;
            const FlashResult liquid = flashTP(model, T, 1.01 * sat.pBubble);
            const FlashResult vapour = flashTP(model, T, 0.99 * sat.pDew);
            ASSERT_TRUE(liquid.success && vapour.success) << T;
            EXPECT_EQ(liquid.region, Region::Liquid);
            EXPECT_EQ(vapour.region, Region::Vapour);
            // The returned pressure must match the request, to 1e-9 for liquid and to the tighter
            // 1e-11 for vapour.
            EXPECT_NEAR(liquid.state.p / (1.01 * sat.pBubble), 1, 1e-9);
            EXPECT_NEAR(vapour.state.p / (0.99 * sat.pDew), 1, 1e-11);
            // Compressed liquid is denser than saturated liquid, and expanded vapour is thinner
            // than saturated vapour.
            EXPECT_GT(liquid.state.rho, sat.rhoL);
            EXPECT_LT(vapour.state.rho, sat.rhoV);
            // A single-phase result reports its own density as that phase's density.
            EXPECT_EQ(liquid.rhoL, liquid.state.rho);
            EXPECT_EQ(vapour.rhoV, vapour.state.rho);
            // The two flashes together must converge in 12 iterations or fewer.
            EXPECT_LE(liquid.iterations + vapour.iterations, 12) << T;
        }
    }
}

TEST(Flash, ConvergesForEveryStateOfACompressorCycle) {
    // Suction states superheated from the bubble and dew pressures, liquid
    // states subcooled below them, evaporating -50 to +65 °C.
    for (const FluidData* fluid : allFluids()) {
        SCOPED_TRACE(fluid->name);
        const Model model(*fluid);
        for (double T = 223.15; T <= 338.15; T += 2.5) {
            const SaturationResult sat = saturation(model, T);
            ASSERT_TRUE(sat.success) << T;
            for (double p : {sat.pBubble, sat.pDew}) {
                // The ±0.001 K offsets put states just either side of saturation, where the flash
                // is hardest. Each of the 14 states per temperature must converge within 20
                // iterations.
                for (double dT : {-20.0, -8.3, -0.001, 0.001, 5.0, 11.1, 40.0}) {
                    const FlashResult f = flashTP(model, T + dT, p);
                    EXPECT_TRUE(f.success) << T + dT << " K, " << p << " kPa: " << f.message;
                    EXPECT_LE(f.iterations, 20);
                }
            }
        }
    }
}

TEST(Flash, CoversTheSupercriticalRegion) {
    const Model model(fluids::kR32);
    for (double p : {100.0, 5000.0, 6000.0, 20000.0}) {
        const FlashResult f = flashTP(model, 360, p);
        ASSERT_TRUE(f.success) << p;
        EXPECT_NEAR(f.state.p / p, 1, 1e-10);
        // At 360 K, R32 is labelled supercritical exactly when p reaches its critical pressure,
        // and vapour otherwise.
        EXPECT_EQ(f.region, p >= fluids::kR32.pc ? Region::Supercritical : Region::Vapour);
    }
}

TEST(Flash, PseudoPureGlideJoinsLiquidAndVapourContinuously) {
    // Along an isobar the enthalpy rises without jumps from the subcooled
    // liquid through the glide into the superheated vapour.
    const Model model(fluids::kR407C);
    // The isobar is the bubble pressure at 263.15 K, so at 262 K the blend is subcooled liquid.
    const double p = saturation(model, 263.15).pBubble;
    FlashResult previous = flashTP(model, 262, p);
    ASSERT_EQ(previous.region, Region::Liquid);
    int twoPhase = 0;
    // About 700 steps of 0.02 K. Enthalpy must rise strictly, and by less than 100 per step, which
    // rules out a jump at either end of the glide.
    for (double T = 262.02; T < 276; T += 0.02) {
        const FlashResult f = flashTP(model, T, p);
        ASSERT_TRUE(f.success) << T;
        EXPECT_GT(f.state.h, previous.state.h) << T;
        EXPECT_LT(f.state.h - previous.state.h, 100) << T;
        if (f.region == Region::TwoPhase) {
            ++twoPhase;
            EXPECT_GT(f.rhoL, f.state.rho);
            EXPECT_LT(f.rhoV, f.state.rho);
        }
        previous = f;
    }
    EXPECT_EQ(previous.region, Region::Vapour);
    EXPECT_GT(twoPhase, 100);  // a glide of several kelvin
}

TEST(Solvers, RejectInputsOutsideTheEquations) {
    const Model r22(fluids::kR22), r410a(fluids::kR410A);
    EXPECT_FALSE(flashTP(r22, 300, -5).success);
    EXPECT_FALSE(flashTP(r22, 300, 0).success);
    EXPECT_FALSE(flashTP(r22, NAN, 100).success);
    EXPECT_FALSE(flashTP(r22, 100, 100).success);  // below the triple point
    EXPECT_FALSE(density(r22, 300, -1, Phase::Vapour).success);
    for (const Model* m : {&r22, &r410a}) {
        // Tc + 1 must fail with exactly this message, and 50 K must fail as too cold.
        const SaturationResult hot = saturation(*m, m->fluid().Tc + 1);
        EXPECT_FALSE(hot.success);
        EXPECT_STREQ(hot.message, "temperature above the critical point");
        EXPECT_FALSE(saturation(*m, 50).success);
    }
}

}  // namespace
}  // namespace thermo::engine
