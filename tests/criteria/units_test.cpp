/*
 * Checks the SI/IP conversions for each quantity in both directions, directly and through
 * convertTo, and the rounding helpers used for display. Each ConversionCase pairs an SI value with
 * its IP value, and one parameterised test runs all four conversion paths on it.
 */
#include <gtest/gtest.h>

#include "data/units.h"

using units::Quantity;

struct ConversionCase {
    Quantity quantity;
    double si;
    double ip;
};

// One instance per ConversionCase with a tolerance of 1e-9, so each IP value must be the exact
// product of its factor, e.g. 5000 W × 3.412 = 17060 BTU/h and 50 r/s × 60 = 3000 rpm.
class UnitConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(UnitConversion, ConvertsBothWays)
{
    const ConversionCase c = GetParam();
    EXPECT_NEAR(units::ipFromSi(c.quantity, c.si), c.ip, 1e-9);
    EXPECT_NEAR(units::siFromIp(c.quantity, c.ip), c.si, 1e-9);
    EXPECT_NEAR(units::convertTo(units::IP, c.quantity, c.si), c.ip, 1e-9);
    EXPECT_NEAR(units::convertTo(units::SI, c.quantity, c.ip), c.si, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Quantities, UnitConversion,
                         ::testing::Values(ConversionCase{Quantity::Temperature, 7.2, 44.96},
                                           ConversionCase{Quantity::Temperature, -40, -40},
                                           ConversionCase{Quantity::TemperatureDifference, 11.1, 19.98},
                                           ConversionCase{Quantity::Capacity, 5000, 17060},
                                           ConversionCase{Quantity::MassFlow, 100, 220.462},
                                           ConversionCase{Quantity::Speed, 50, 3000},
                                           ConversionCase{Quantity::Displacement, 16.387, 1},
                                           ConversionCase{Quantity::Cop, 3, 10.236}));

// Halves round toward positive infinity: -2.5 gives -2, where std::round would give -3.
// roundToMultiple follows the same rule, so -125 to a multiple of 50 gives -100.
TEST(Rounding, HalvesGoUpAlsoBelowZero)
{
    EXPECT_EQ(units::roundHalfUp(2.5), 3);
    EXPECT_EQ(units::roundHalfUp(2.49), 2);
    EXPECT_EQ(units::roundHalfUp(-2.5), -2);
    EXPECT_EQ(units::roundHalfUp(-2.51), -3);
    EXPECT_EQ(units::roundToMultiple(-125, 50), -100);
    EXPECT_DOUBLE_EQ(units::roundToDecimals(1.5555, 3), 1.556);
}

TEST(Rounding, CapacityStepDependsOnSize)
{
    EXPECT_EQ(units::roundCapacity(10025), 10000);  // step 100 above 10000
    EXPECT_EQ(units::roundCapacity(9990), 10000);   // step 50 up to 10000
    EXPECT_EQ(units::roundCapacity(12345), 12300);
    EXPECT_EQ(units::roundCapacity(10000), 10000);
    EXPECT_EQ(units::roundCapacity(17060), 17100);
    // roundPower uses steps of 50 with halves going up: 1825 lies exactly between 1800 and 1850
    // and goes to 1850, while 1824.9 drops to 1800.
    EXPECT_EQ(units::roundPower(1824.9), 1800);
    EXPECT_EQ(units::roundPower(1825), 1850);
}
