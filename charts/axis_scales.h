#pragma once
// The value ranges and tick counts of the chart axes, worked out without
// widgets so that the arithmetic can be checked on its own.

#include <array>

#include "data/units.h"

namespace charts {

// A value axis: its range and the number of ticks, which fall evenly from
// the minimum to the maximum.
struct AxisScale {
    double minimum = 0;
    double maximum = 0;
    int tickCount = 0;
};

// The evaporating-temperature axis of the curves: the grid's span widened to
// multiples of 5, with a tick on every multiple of 5.
AxisScale temperatureScale(double lowest, double highest);

// The smallest and largest value the curves show. The largest never falls
// below 0; without any value both are 0.
struct ValueSpan {
    double smallest = 0;
    double largest = 0;
};
// Values of the performance grid by condensing (row) and evaporating
// (column) temperature; NaN marks a grid point without a value.
using ValueGrid = std::array<std::array<double, 8>, 7>;
ValueSpan valueSpan(const ValueGrid& values);

// The quantity axis of the curves: a round step of about a sixth of the span
// for the quantity (thousands for capacity, hundreds for power, whole amperes,
// tens or hundreds for mass flow), a base at or below the smallest value, and
// five to eight ticks, as many as the largest value needs. Equal values get
// the quantity's own step, so the axis never collapses to a point.
AxisScale quantityScale(units::ShownQuantity quantity, const ValueSpan& span);

// The axis widened by whole tick intervals until the value lies inside it,
// clear of its ends, so a value off the axis still shows whole; the interval
// is doubled while the axis would carry more than 15 ticks.
AxisScale widenedToInclude(AxisScale axis, double value);

}  // namespace charts
