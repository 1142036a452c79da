// The generator on the property engine: rating states, the compressor model
// and one record built end to end.

#include "tools/catalog/catalogue_builder.h"
#include "tools/catalog/compressor_model.h"
#include "tools/catalog/rating_states.h"

#include <gtest/gtest.h>

#include "thermo/correction.h"

using namespace catalog;

namespace {

// Single-phase supply at 230 V, shared by the model test and the builder test, where the model's
// supply name "1PH" selects it.
Supply singlePhase()
{
    Supply s;
    s.name = QStringLiteral("1PH");
    s.phases = QStringLiteral("1");
    s.nominalVoltage = 230;
    s.speed = 48.3;
    return s;
}

}  // namespace

TEST(RatingConditions, FollowTheConditionClass)
{
    struct Case {
        int conditionClass;
        const char* refrigerant;
        double suction, liquid;
    };
    // Expected values: for class 3, suction lies a refrigerant-dependent amount above 7.2 (11.1
    // for R22, 9.0 for R407C) and liquid lies 8.3 below 54.4; classes 1 and 2 give suction 18.5
    // and liquid 54.4.
    const Case cases[] = {
        {3, "R22", 7.2 + 11.1, 54.4 - 8.3},
        {3, "R407C", 7.2 + 9.0, 54.4 - 8.3},
        {1, "R404A", 18.5, 54.4},
        {2, "R22", 18.5, 54.4},
    };
    for (const Case& c : cases) {
        const thermo::RatingConditions rc = thermo::ratingConditions(c.conditionClass, c.refrigerant, 7.2, 54.4);
        EXPECT_DOUBLE_EQ(rc.suction, c.suction) << c.refrigerant;
        EXPECT_DOUBLE_EQ(rc.liquid, c.liquid) << c.refrigerant;
    }
}

TEST(RatingStates, PureFluidStatesInMassUnits)
{
    const auto r22 = RefrigerantProperties::create(QStringLiteral("R22"));
    ASSERT_TRUE(r22);
    // Chilled class: the liquid is saturated at Tc, here 0 °C, where the
    // reference state puts the liquid enthalpy at 200 kJ/kg.
    const RatingStates chilled = r22->rating(2, -10, 0);
    // Enthalpy is expected in J/kg, 200000 within 1.
    EXPECT_NEAR(chilled.liquidEnthalpy, 200000, 1);
    EXPECT_NEAR(chilled.condensingPressure, 497.6, 0.5);  // R22 at 0 °C
    const RatingStates ac = r22->rating(3, 7.2, 54.4);
    // Class 3 at 7.2/54.4 is checked by ranges only: suction density between 20 and 30, isentropic
    // work between 20000 and 45000.
    EXPECT_GT(ac.suctionDensity, 20);
    EXPECT_LT(ac.suctionDensity, 30);
    EXPECT_GT(ac.isentropicWork(), 20000);
    EXPECT_LT(ac.isentropicWork(), 45000);
    // An unknown refrigerant name makes create return a result that tests false.
    EXPECT_FALSE(RefrigerantProperties::create(QStringLiteral("R999")));
}

// Hot discharge gas above the critical temperature, and blend states where
// the engine's flash gives up on plain vapour, still have states.
TEST(RatingStates, HotVapourOfPureFluidsAndBlends)
{
    const auto r410a = RefrigerantProperties::create(QStringLiteral("R410A"));
    ASSERT_TRUE(r410a);
    EXPECT_GT(r410a->rating(3, -15, 65).dischargeEnthalpy, 0);
    const auto r454b = RefrigerantProperties::create(QStringLiteral("R454B"));
    ASSERT_TRUE(r454b);
    const RatingStates states = r454b->rating(3, -20, 31.5);
    EXPECT_GT(states.isentropicWork(), 0);
    EXPECT_GT(states.refrigeratingEffect(), 0);
}

TEST(CompressorModel, RespondsToConditionsLikeACompressor)
{
    const auto r22 = RefrigerantProperties::create(QStringLiteral("R22"));
    ASSERT_TRUE(r22);
    const Supply supply = singlePhase();
    Compressor rotary;
    rotary.supply = &supply;
    rotary.displacement = 18.2;
    rotary.speed = 48.3;
    // The rated COP must be 3.0 within 0.2, and current × 230 × 0.97 must reproduce the power to a
    // relative 1e-9.
    const Performance rated = performance(rotary, r22->rating(3, 7.2, 54.4));
    EXPECT_NEAR(rated.capacity / rated.power, 3.0, 0.2);
    EXPECT_NEAR(rated.current * 230 * 0.97, rated.power, 1e-9 * rated.power);
    // With the rated shaft power passed in, raising evaporating to 10 must raise capacity, while
    // raising condensing to 60 must lower capacity and raise power.
    const Performance warmer = performance(rotary, r22->rating(3, 10, 54.4), rated.shaftPower);
    const Performance hotter = performance(rotary, r22->rating(3, 7.2, 60), rated.shaftPower);
    EXPECT_GT(warmer.capacity, rated.capacity);
    EXPECT_LT(hotter.capacity, rated.capacity);
    EXPECT_GT(hotter.power, rated.power);
    rotary.heating = true;
    const Performance heating = performance(rotary, r22->rating(3, 7.2, 54.4));
    // In heating mode the capacity must equal exactly the cooling capacity plus the power.
    EXPECT_DOUBLE_EQ(heating.capacity, heating.cooling + heating.power);
}

TEST(CatalogueBuilder, OneModelFittedOverItsEnvelope)
{
    const product::EnvelopeTable envelopes =
        product::loadEnvelopeTable(QStringLiteral(PRODUCT_DIR "/envelopes.json"));
    Catalogue catalogue;
    catalogue.supplies.append(singlePhase());
    Series series;
    series.name = QStringLiteral("A");
    series.field = QStringLiteral("商用空调");
    series.type = QStringLiteral("普通");
    series.refrigerants.append({QStringLiteral("R22"), QStringLiteral("K-S-R22"), QStringLiteral("矿物油/Mineral")});
    Model model;
    model.name = QStringLiteral("MODEL-A1");
    model.displacement = 18.2;
    model.supply = QStringLiteral("1PH");
    series.models.append(model);
    catalogue.series.append(series);

    CatalogueBuilder builder(envelopes);
    // One series with one refrigerant and one model must build exactly one record.
    const QVector<CatalogueRecord> records = builder.build(catalogue);
    ASSERT_EQ(records.size(), 1);
    const CatalogueRecord& r = records.first();
    // The fit must use over 1000 samples and keep each maximum error below 0.01, and the
    // polynomials at 7.2/54.4 must match the rated values within 1 %.
    EXPECT_GT(r.samples, 1000);
    EXPECT_LT(r.capacityError.maximum, 0.01);
    EXPECT_LT(r.powerError.maximum, 0.01);
    EXPECT_LT(r.currentError.maximum, 0.01);
    EXPECT_NEAR(evaluate(r.capacity, 7.2, 54.4), r.rated.capacity, 0.01 * r.rated.capacity);
    EXPECT_NEAR(evaluate(r.power, 7.2, 54.4), r.rated.power, 0.01 * r.rated.power);
}
