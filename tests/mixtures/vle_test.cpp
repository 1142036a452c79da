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
                       double rhoV, const Composition& y) {
    const Composition lnPhiL = m.lnFugacityCoefficients(T, rhoL, x);
    const Composition lnPhiV = m.lnFugacityCoefficients(T, rhoV, y);
    for (int i = 0; i < m.size(); ++i)
        EXPECT_NEAR(std::log(x[i]) + lnPhiL[i], std::log(y[i]) + lnPhiV[i], 1e-9) << "component " << i;
    EXPECT_NEAR(m.state(T, rhoL, x).p, p, 1e-9 * p);
    EXPECT_NEAR(m.state(T, rhoV, y).p, p, 1e-9 * p);
    EXPECT_GT(rhoL, 2 * rhoV);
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

TEST(MixtureFlash, AboveTheCriticalRegionIsOnePhase) {
    const Blend b("R454B");
    const MixtureFlash hot = flashTP(b.mixture, 420, 5000, b.z);
    ASSERT_TRUE(hot.success) << hot.message;
    EXPECT_EQ(hot.region, Region::Supercritical);
    EXPECT_NEAR(b.mixture.state(420, hot.state.rho, b.z).p, 5000, 1e-6);
}

}  // namespace
}  // namespace thermo::engine
