#include "charts/axis_scales.h"

#include <algorithm>
#include <cmath>

namespace charts {

namespace {

double floorTo(double x, double multiple)
{
    return std::floor(x / multiple) * multiple;
}

double ceilTo(double x, double multiple)
{
    return std::ceil(x / multiple) * multiple;
}

// How a quantity's axis is rounded: its step to a multiple of stepUnit and
// its base to a multiple of baseUnit.
struct Rounding {
    double stepUnit;
    double baseUnit;
};

Rounding rounding(units::ShownQuantity quantity, double sixth)
{
    switch (quantity) {
    case units::ShownQuantity::Capacity:
        return {1000, 1000};
    case units::ShownQuantity::Power:
        return {100, 1000};
    case units::ShownQuantity::Current:
        return {1, 1};
    case units::ShownQuantity::MassFlow:
        return sixth < 100 ? Rounding{10, 10} : Rounding{100, 100};
    }
    return {1, 1};
}

constexpr int kMostTicks = 15;

}  // namespace

AxisScale temperatureScale(double lowest, double highest)
{
    const double bottom = floorTo(lowest, 5);
    const double top = ceilTo(highest, 5);
    return {bottom, top, int(std::lround((top - bottom) / 5)) + 1};
}

ValueSpan valueSpan(const ValueGrid& values)
{
    bool any = false;
    ValueSpan span;
    for (const auto& row : values) {
        for (const double value : row) {
            if (!std::isfinite(value))
                continue;
            span.smallest = any ? std::min(span.smallest, value) : value;
            span.largest = std::max(span.largest, value);
            any = true;
        }
    }
    return span;
}

AxisScale quantityScale(units::ShownQuantity quantity, const ValueSpan& span)
{
    const double sixth = (span.largest - span.smallest) / 6;
    const Rounding r = rounding(quantity, sixth);
    double step = ceilTo(sixth, r.stepUnit);
    if (step <= 0)
        step = r.stepUnit;
    double base = floorTo(span.smallest, r.baseUnit);
    // A power base in thousands can lie so far below the values that even
    // eight ticks of a step in hundreds end under the largest one; the base
    // then rounds like the step, so no curve leaves the chart.
    if (span.largest > base + 7 * step)
        base = floorTo(span.smallest, r.stepUnit);
    for (int intervals = 7; intervals > 4; --intervals) {
        if (span.largest > base + (intervals - 1) * step)
            return {base, base + intervals * step, intervals + 1};
    }
    return {base, base + 4 * step, 5};
}

AxisScale widenedToInclude(AxisScale axis, double value)
{
    double interval = (axis.maximum - axis.minimum) / (axis.tickCount - 1);
    if (value < axis.minimum) {
        const int more = int(std::floor((axis.minimum - value) / interval)) + 1;
        axis.minimum -= more * interval;
        axis.tickCount += more;
    } else if (value > axis.maximum) {
        const int more = int(std::floor((value - axis.maximum) / interval)) + 1;
        axis.maximum += more * interval;
        axis.tickCount += more;
    }
    while (axis.tickCount > kMostTicks) {
        if ((axis.tickCount - 1) % 2 != 0) {
            axis.maximum += interval;
            ++axis.tickCount;
        }
        interval *= 2;
        axis.tickCount = (axis.tickCount - 1) / 2 + 1;
    }
    return axis;
}

}  // namespace charts
