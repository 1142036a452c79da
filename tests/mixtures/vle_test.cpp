// Bubble and dew points and the (T, p) flash of the blends: equal fugacities
// at the solutions, and the states the condition correction asks for.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "thermo/engine/vle.h"

namespace thermo::engine {
namespace {

const char* const kBlends[] = {"R454B", "R454C", "R513A", "R448A", "R449A"};

struct Blend {
    explicit Blend(const char* name) : mixture(*findBlend(name)), z(mixture.standardComposition()) {}
    Mixture mixture;
    Composition z;

    MixtureSaturation bubble(double T) const {
        return saturationPoint(mixture, T, z, SaturationKind::Bubble);
    }
    MixtureSaturation dew(double T) const { return saturationPoint(mixture, T, z, SaturationKind::Dew); }
};

// x_i phi_i(liquid) = y_i phi_i(vapour), and both phases at the same pressure.
void expectEquilibrium(const Mixture& m, double T, double p, double rhoL, const Composition& x,
                       double rhoV, const Composition& y, double densityRatio = 2) {
    const Composition lnPhiL = m.lnFugacityCoefficients(T, rhoL, x);
    const Composition lnPhiV = m.lnFugacityCoefficients(T, rhoV, y);
    for (int i = 0; i < m.size(); ++i)
        EXPECT_NEAR(std::log(x[i]) + lnPhiL[i], std::log(y[i]) + lnPhiV[i], 1e-9) << "component " << i;
    EXPECT_NEAR(m.state(T, rhoL, x).p, p, 1e-9 * p);
    EXPECT_NEAR(m.state(T, rhoV, y).p, p, 1e-9 * p);
    EXPECT_GT(rhoL, densityRatio * rhoV);
}

TEST(MixtureVle, BubbleAndDewPointsAreEquilibria) {
    for (const char* name : kBlends) {
        const Blend b(name);
        for (double t = -50; t <= 60; t += 10) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(t) + " C");
            const double T = 273.15 + t;
            const MixtureSaturation bub = b.bubble(T), dew = b.dew(T);
            ASSERT_TRUE(bub.success) << bub.message;
            ASSERT_TRUE(dew.success) << dew.message;
            expectEquilibrium(b.mixture, T, bub.p, bub.rhoL, bub.x, bub.rhoV, bub.y);
            expectEquilibrium(b.mixture, T, dew.p, dew.rhoL, dew.x, dew.rhoV, dew.y);
            EXPECT_LE(dew.p, bub.p * (1 + 1e-12));
        }
    }
}

// The pseudo-pure equations of R410A and R407C (Lemmon 2003) were fitted to
// the Lemmon-Jacobsen mixture model of their components: the model's bubble
// and dew points of those blends agree with them to their fitting accuracy.
TEST(MixtureVle, AgreesWithThePseudoPureEquationsOfR410AAndR407C) {
    const double n32 = 0.23 / 52.024, n125 = 0.25 / 120.02, n134a = 0.52 / 102.03;
    const double x32 = (0.5 / 52.024) / (0.5 / 52.024 + 0.5 / 120.02), n = n32 + n125 + n134a;
    const BlendData r410a = {"R410A", 2, {&fluids::kR32, &fluids::kR125}, {x32, 1 - x32}};
    const BlendData r407c = {
        "R407C", 3, {&fluids::kR32, &fluids::kR125, &fluids::kR134a}, {n32 / n, n125 / n, n134a / n}};
    for (const auto& [blend, pseudoPure] : {std::pair{&r410a, &fluids::kR410A}, std::pair{&r407c, &fluids::kR407C}}) {
        const Mixture m(*blend);
        const Model reference(*pseudoPure);
        for (double T : {233.15, 263.15, 293.15, 323.15}) {
            SCOPED_TRACE(std::string(blend->name) + " at " + std::to_string(T) + " K");
            const MixtureSaturation bub = saturationPoint(m, T, m.standardComposition(), SaturationKind::Bubble);
            const MixtureSaturation dew = saturationPoint(m, T, m.standardComposition(), SaturationKind::Dew);
            const SaturationResult ref = saturation(reference, T);
            ASSERT_TRUE(bub.success && dew.success && ref.success);
            EXPECT_NEAR(bub.p / ref.pBubble, 1, 3e-4);
            EXPECT_NEAR(dew.p / ref.pDew, 1, 3e-4);
            EXPECT_NEAR(bub.rhoL / ref.rhoL, 1, 5e-4);
        }
    }
}

// Within a few kelvin of the critical point the Raoult start falls to the
// trivial solution, or converges next to it where the equations are nearly
// singular (phases alike to 1e-4 in density); the points are still found, up
// to about 0.3-1 K below the critical temperatures of 78.4, 87.6, 95.4, 82.9
// and 82.6 °C. Just above the critical point there are none: a failure, not
// a wrong point.
TEST(MixtureVle, PointsNearTheCriticalPoint) {
    const std::pair<const char*, double> kPoints[] = {
        {"R454B", 74.8}, {"R454B", 75},    {"R454B", 77.5}, {"R454C", 81.05}, {"R454C", 86.5},
        {"R513A", 94.2}, {"R513A", 94.5},  {"R448A", 80.65}, {"R448A", 81.5}, {"R449A", 76.85},
        {"R449A", 81.5}};
    for (const auto& [name, t] : kPoints) {
        SCOPED_TRACE(std::string(name) + " at " + std::to_string(t) + " C");
        const Blend b(name);
        const double T = 273.15 + t;
        const MixtureSaturation bub = b.bubble(T), dew = b.dew(T);
        ASSERT_TRUE(bub.success) << bub.message;
        ASSERT_TRUE(dew.success) << dew.message;
        expectEquilibrium(b.mixture, T, bub.p, bub.rhoL, bub.x, bub.rhoV, bub.y, 1.05);
        expectEquilibrium(b.mixture, T, dew.p, dew.rhoL, dew.x, dew.rhoV, dew.y, 1.05);
        EXPECT_LT(dew.p, bub.p);
    }
    const Blend b("R454B");
    for (double T : {273.15 + 80, 500.0}) {
        EXPECT_FALSE(b.bubble(T).success) << T;
        EXPECT_FALSE(b.dew(T).success) << T;
    }
}

// A nearby solution as the start converges to the same point.
TEST(MixtureVle, GuessFromANeighbourGivesTheSamePoint) {
    const Blend b("R448A");
    const MixtureSaturation near = b.bubble(280.0);
    const MixtureSaturation from = saturationPoint(b.mixture, 283.0, b.z, SaturationKind::Bubble, &near);
    ASSERT_TRUE(from.success);
    EXPECT_NEAR(from.p, b.bubble(283.0).p, 1e-9 * from.p);
}

TEST(MixtureFlash, TheStatesOfTheConditionCorrection) {
    for (const char* name : kBlends) {
        SCOPED_TRACE(name);
        const Blend b(name);
        const double Te = 273.15 - 5;
        const MixtureSaturation bub = b.bubble(Te), dew = b.dew(Te);

        // Liquid 0.001 K below the bubble temperature at the bubble pressure.
        const MixtureFlash liquid = flashTP(b.mixture, Te - 0.001, bub.p, b.z);
        ASSERT_TRUE(liquid.success) << liquid.message;
        EXPECT_EQ(liquid.region, Region::Liquid);
        EXPECT_NEAR(liquid.state.rho, bub.rhoL, 1e-4 * bub.rhoL);

        // Vapour 0.001 K above the dew temperature at the dew pressure.
        const MixtureFlash vapour = flashTP(b.mixture, Te + 0.001, dew.p, b.z);
        ASSERT_TRUE(vapour.success) << vapour.message;
        EXPECT_EQ(vapour.region, Region::Vapour);
        EXPECT_NEAR(vapour.state.rho, dew.rhoV, 1e-4 * dew.rhoV);

        // Suction at the bubble pressure, 10 K above: vapour beyond the glide.
        const MixtureFlash superheated = flashTP(b.mixture, Te + 10, bub.p, b.z);
        ASSERT_TRUE(superheated.success) << superheated.message;
        EXPECT_EQ(superheated.region, Region::Vapour);
        EXPECT_GT(superheated.state.h, vapour.state.h);
    }
}

// Inside the glide: a suction state a little above the bubble temperature at
// the bubble pressure is wet.
TEST(MixtureFlash, SuctionInsideTheGlideIsTwoPhase) {
    for (const char* name : {"R454C", "R448A", "R449A"}) {
        SCOPED_TRACE(name);
        const Blend b(name);
        const double Te = 273.15 - 10;
        const MixtureSaturation bub = b.bubble(Te);
        const MixtureFlash wet = flashTP(b.mixture, Te + 2, bub.p, b.z);
        ASSERT_TRUE(wet.success) << wet.message;
        EXPECT_EQ(wet.region, Region::TwoPhase);
        EXPECT_GT(wet.quality, 0.05);
        EXPECT_LT(wet.quality, 0.95);
        expectEquilibrium(b.mixture, Te + 2, bub.p, wet.rhoL, wet.x, wet.rhoV, wet.y);
        for (int i = 0; i < b.mixture.size(); ++i)
            EXPECT_NEAR((1 - wet.quality) * wet.x[i] + wet.quality * wet.y[i], b.z[i], 1e-12);
    }
}

// Enthalpy is continuous across the bubble and dew lines: the two-phase
// split meets the single phases there.
TEST(MixtureFlash, EnthalpyIsContinuousAcrossThePhaseBoundaries) {
    for (const char* name : kBlends) {
        SCOPED_TRACE(name);
        const Blend b(name);
        const double T = 273.15 + 20;
        const MixtureSaturation bubble = b.bubble(T), dew = b.dew(T);
        const double dp = 1e-6 * (bubble.p - dew.p);  // R513A's glide is small
        for (const MixtureSaturation& s : {bubble, dew}) {
            const MixtureFlash above = flashTP(b.mixture, T, s.p + dp, b.z);
            const MixtureFlash below = flashTP(b.mixture, T, s.p - dp, b.z);
            ASSERT_TRUE(above.success && below.success) << above.message << below.message;
            EXPECT_NE(above.region, below.region);
            EXPECT_NEAR(above.state.h, below.state.h, 0.5);
        }
    }
}

// Hot vapour, far below the dew pressure at its temperature, a few kelvin
// below the critical region of each blend, and supercritical temperatures at
// moderate pressure: one phase, continuous with the state 0.5 K cooler.
TEST(MixtureFlash, HotVapourIsOnePhase) {
    struct HotState {
        const char* blend;
        double p, t;  // kPa, °C
    };
    const HotState kStates[] = {
        {"R454B", 1875, 73}, {"R454B", 1875, 74}, {"R454B", 1875, 75}, {"R454B", 1875, 76},
        {"R454B", 1875, 77}, {"R454B", 3000, 76.5}, {"R454B", 2500, 95},
        {"R454C", 1500, 81.5}, {"R454C", 1500, 82.5}, {"R454C", 2500, 83}, {"R454C", 2500, 100},
        {"R513A", 1500, 91.5}, {"R513A", 1500, 93.5}, {"R513A", 2500, 95}, {"R513A", 2500, 110},
        {"R448A", 1875, 77.5}, {"R448A", 1875, 81}, {"R448A", 3000, 83.5}, {"R448A", 2500, 100},
        {"R449A", 1875, 77}, {"R449A", 1875, 82}, {"R449A", 3000, 84}, {"R449A", 2500, 100},
    };
    for (const HotState& state : kStates) {
        SCOPED_TRACE(std::string(state.blend) + " at " + std::to_string(state.p) + " kPa, " +
                     std::to_string(state.t) + " C");
        const Blend b(state.blend);
        const double T = 273.15 + state.t;
        const MixtureFlash hot = flashTP(b.mixture, T, state.p, b.z);
        const MixtureFlash cooler = flashTP(b.mixture, T - 0.5, state.p, b.z);
        EXPECT_TRUE(hot.success) << hot.message;
        EXPECT_TRUE(cooler.success) << cooler.message;
        if (!hot.success || !cooler.success) continue;
        EXPECT_EQ(hot.region, Region::Vapour);
        EXPECT_NEAR(b.mixture.state(T, hot.state.rho, b.z).p, state.p, 1e-8 * state.p);
        // dh = cp dT and a density 0.2-2 % lower: the same branch.
        const double meanCp = 0.5 * (hot.state.cp + cooler.state.cp);
        EXPECT_NEAR(hot.state.h - cooler.state.h, 0.5 * meanCp, 0.01 * 0.5 * meanCp);
        EXPECT_GT(cooler.state.rho / hot.state.rho, 1.002);
        EXPECT_LT(cooler.state.rho / hot.state.rho, 1.02);
    }
}

// Above the critical region: supercritical above the pressure of the
// reducing state (about 5.15 MPa for R454B), vapour below it.
TEST(MixtureFlash, AboveTheCriticalRegionIsOnePhase) {
    const Blend b("R454B");
    for (const auto& [p, region] : {std::pair{6000.0, Region::Supercritical}, std::pair{3000.0, Region::Vapour}}) {
        SCOPED_TRACE(p);
        const MixtureFlash hot = flashTP(b.mixture, 420, p, b.z);
        ASSERT_TRUE(hot.success) << hot.message;
        EXPECT_EQ(hot.region, region);
        EXPECT_NEAR(b.mixture.state(420, hot.state.rho, b.z).p, p, 1e-9 * p);
    }
}

}  // namespace
}  // namespace thermo::engine
