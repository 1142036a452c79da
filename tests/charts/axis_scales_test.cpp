// The axis arithmetic of the charts.

#include "charts/axis_scales.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace charts;
using Q = units::ShownQuantity;

namespace {

// NaN marks a missing value in a grid and a value to ignore when widening.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

void expectScale(const AxisScale& actual, double minimum, double maximum, int ticks)
{
    EXPECT_DOUBLE_EQ(actual.minimum, minimum);
    EXPECT_DOUBLE_EQ(actual.maximum, maximum);
    EXPECT_EQ(actual.tickCount, ticks);
}

}  // namespace

TEST(TemperatureScale, WidensToMultiplesOfFive)
{
    // Ends are widened outward to multiples of five, with a tick every five: -23.3 and 12.8 give
    // -25 to 15 and (15 + 25) / 5 + 1 = 9 ticks, while -13 and 59 give -15 to 60 and 16 ticks.
    expectScale(temperatureScale(-23.3, 12.8), -25, 15, 9);
    expectScale(temperatureScale(-25, 15), -25, 15, 9);
    expectScale(temperatureScale(-13, 59), -15, 60, 16);
}

TEST(QuantityScale, Cases)
{
    struct Case {
        const char* what;
        Q quantity;
        double smallest, largest;
        double minimum, maximum;
        int ticks;
    };
    // For example, capacity 2999 to 8999 gives 2000 to 9000 with 8 ticks, a step of 1000. Equal
    // values still get a range four steps wide, such as 5000 to 9000.
    const Case cases[] = {
        {"capacity, five ticks reach", Q::Capacity, 3120, 9870, 3000, 11000, 5},
        {"capacity, eight ticks", Q::Capacity, 2999, 8999, 2000, 9000, 8},
        {"capacity, all equal", Q::Capacity, 5000, 5000, 5000, 9000, 5},
        {"power in thousands", Q::Power, 600, 1900, 0, 2100, 8},
        {"power base rounded like the step", Q::Power, 1900, 2800, 1900, 2900, 6},
        {"power, all equal", Q::Power, 1950, 1950, 1900, 2300, 5},
        {"current", Q::Current, 2.1, 7.9, 2, 8, 7},
        {"current, all equal", Q::Current, 3, 3, 3, 7, 5},
        {"mass flow in tens", Q::MassFlow, 40, 95, 40, 100, 7},
        {"mass flow in hundreds", Q::MassFlow, 300, 1200, 300, 1300, 6},
        {"mass flow, all equal", Q::MassFlow, 55, 55, 50, 90, 5},
        {"no value", Q::Capacity, 0, 0, 0, 4000, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AxisScale scale = quantityScale(c.quantity, {c.smallest, c.largest});
        expectScale(scale, c.minimum, c.maximum, c.ticks);
        // In every case the scale must enclose the data.
        EXPECT_LE(scale.minimum, c.smallest);
        EXPECT_GE(scale.maximum, c.largest);
    }
}

TEST(ValueSpan, SkipsMissingValuesAndReachesZero)
{
    ValueGrid values;
    // A grid whose values are all missing has a span of 0 to 0.
    for (auto& row : values)
        row.fill(kNone);
    EXPECT_DOUBLE_EQ(valueSpan(values).smallest, 0);
    EXPECT_DOUBLE_EQ(valueSpan(values).largest, 0);

    values[2][3] = 4200;
    values[6][7] = 3100;
    EXPECT_DOUBLE_EQ(valueSpan(values).smallest, 3100);
    EXPECT_DOUBLE_EQ(valueSpan(values).largest, 4200);

    values[2][3] = -5;
    values[6][7] = -3;
    // With only negative values the span is stretched up to 0, while positive values leave the
    // smallest value as it is.
    EXPECT_DOUBLE_EQ(valueSpan(values).smallest, -5);
    EXPECT_DOUBLE_EQ(valueSpan(values).largest, 0);
}

TEST(WidenedToInclude, KeepsTheTickInterval)
{
    // -30 to 20 with 11 ticks puts a tick every 5 degrees.
    const AxisScale evaporating{-30, 20, 11};
    expectScale(widenedToInclude(evaporating, 7.2), -30, 20, 11);
    // A missing value leaves the scale unchanged.
    expectScale(widenedToInclude(evaporating, kNone), -30, 20, 11);
    // Widening adds whole intervals of 5: -31 gives -35 with 12 ticks, and -40 gives -45 with 14
    // ticks.
    expectScale(widenedToInclude(evaporating, -40), -45, 20, 14);
    expectScale(widenedToInclude(evaporating, -31), -35, 20, 12);
    // 68 to 158 with 6 ticks steps by 18, so including 170 adds one step, reaching 176 with 7
    // ticks.
    expectScale(widenedToInclude({68, 158, 6}, 170), 68, 176, 7);
    // A far value coarsens the ticks instead of crowding them.
    const AxisScale far = widenedToInclude({20, 70, 6}, 999.99);
    EXPECT_DOUBLE_EQ(far.minimum, 20);
    EXPECT_GE(far.maximum, 999.99);
    EXPECT_LE(far.tickCount, 15);
    const double interval = (far.maximum - far.minimum) / (far.tickCount - 1);
    // The coarser interval must still be a multiple of 10.
    EXPECT_DOUBLE_EQ(std::fmod(interval, 10), 0);
}
