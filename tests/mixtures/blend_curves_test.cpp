// The compiled bubble and dew curves against the exact solution, and the
// fast paths built on them against the full solvers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "thermo/engine/blend_curves.h"

namespace thermo::engine {
namespace {

const char* const kBlends[] = {"R454B", "R454C", "R513A", "R448A", "R449A"};

double relative(double a, double b) { return std::abs(a / b - 1); }

TEST(BlendCurves, AgreeWithTheExactSolutionBetweenTheNodes) {
    for (const char* name : kBlends) {
        const Mixture m(*findBlend(name));
        const Composition z = m.standardComposition();
        for (double T = 200.3; T < 370; T += 1.37) {
            for (SaturationKind kind : {SaturationKind::Bubble, SaturationKind::Dew}) {
                const MixtureSaturation table = tabulatedSaturation(m, T, kind);
                if (!table.success) continue;
                SCOPED_TRACE(std::string(name) + " at " + std::to_string(T) + " K");
                const MixtureSaturation exact = saturationPoint(m, T, z, kind);
                ASSERT_TRUE(exact.success) << exact.message;
                EXPECT_LT(relative(table.p, exact.p), 1e-9);
                EXPECT_LT(relative(table.rhoL, exact.rhoL), 1e-9);
                EXPECT_LT(relative(table.rhoV, exact.rhoV), 1e-9);
                for (int i = 0; i < m.size(); ++i) {
                    EXPECT_LT(relative(table.x[i], exact.x[i]), 1e-9);
                    EXPECT_LT(relative(table.y[i], exact.y[i]), 1e-9);
                }
            }
        }
        // The tables reach from -73 °C to within 8 K of the critical region.
        EXPECT_TRUE(tabulatedSaturation(m, 200.0, SaturationKind::Dew).success);
        EXPECT_TRUE(tabulatedSaturation(m, 340.0, SaturationKind::Bubble).success);
        EXPECT_FALSE(tabulatedSaturation(m, 199.0, SaturationKind::Bubble).success);
    }
}

TEST(BlendCurves, FastPathsAgreeWithTheFullSolvers) {
    for (const char* name : kBlends) {
        SCOPED_TRACE(name);
        const Mixture m(*findBlend(name));
        const Composition z = m.standardComposition();
        const MixtureSaturation bubble = blendSaturation(m, 265.0, z, SaturationKind::Bubble);
        ASSERT_TRUE(bubble.success);
        EXPECT_NEAR(bubble.p, saturationPoint(m, 265.0, z, SaturationKind::Bubble).p, 1e-10 * bubble.p);
        // liquid, wet suction, vapour, and a liquid next to the bubble line
        for (const auto& [T, p] : {std::pair{260.0, 2000.0}, std::pair{267.0, bubble.p},
                                  std::pair{300.0, 400.0}, std::pair{265.0, bubble.p * (1 + 1e-8)}}) {
            const MixtureFlash fast = blendFlash(m, T, p, z), full = flashTP(m, T, p, z);
            ASSERT_TRUE(fast.success && full.success) << fast.message << full.message;
            EXPECT_EQ(fast.region, full.region);
            EXPECT_NEAR(fast.state.h, full.state.h, 1e-6);
            EXPECT_NEAR(fast.state.rho, full.state.rho, 1e-10 * full.state.rho);
        }
    }
}

// Above the tables, 2.5 K below the critical points (78.4, 87.6, 95.4, 82.9
// and 82.6 °C) and beyond: the flash answers as the full solver does, for
// hot vapour up to the dew pressure, liquid above the bubble pressure and a
// supercritical state.
TEST(BlendCurves, FlashBeyondTheTables) {
    const std::pair<const char*, double> kBlendsNearCritical[] = {
        {"R454B", 75.9}, {"R454C", 85.1}, {"R513A", 92.9}, {"R448A", 80.4}, {"R449A", 80.1}};
    for (const auto& [name, t] : kBlendsNearCritical) {
        SCOPED_TRACE(name);
        const Mixture m(*findBlend(name));
        const Composition z = m.standardComposition();
        const double T = 273.15 + t;
        const MixtureSaturation dew = saturationPoint(m, T, z, SaturationKind::Dew);
        const MixtureSaturation bubble = saturationPoint(m, T, z, SaturationKind::Bubble);
        ASSERT_TRUE(dew.success && bubble.success) << dew.message << bubble.message;
        ASSERT_FALSE(tabulatedSaturation(m, T, SaturationKind::Dew).success);
        const std::pair<double, double> kStates[] = {
            {T, 0.5 * dew.p}, {T, 0.99 * dew.p}, {T, 1.01 * bubble.p}, {T + 40, 6000}};
        for (const auto& [Ts, p] : kStates) {
            SCOPED_TRACE(std::to_string(Ts) + " K, " + std::to_string(p) + " kPa");
            const MixtureFlash fast = blendFlash(m, Ts, p, z), full = flashTP(m, Ts, p, z);
            ASSERT_TRUE(fast.success && full.success) << fast.message << full.message;
            EXPECT_EQ(fast.region, full.region);
            EXPECT_NEAR(fast.state.h, full.state.h, 1e-6);
        }
    }
}

}  // namespace
}  // namespace thermo::engine
