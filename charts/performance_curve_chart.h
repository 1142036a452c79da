#pragma once
// The performance-curve chart: one curve per condensing temperature of the
// performance grid, the shown quantity against the evaporating temperature.

#include <QtCharts/QChart>
#include <array>
#include <memory>

#include "charts/axis_scales.h"
#include "data/units.h"

namespace charts {

// The performance grid as numbers, every value already in the unit shown.
struct CurveChartInput {
    std::array<double, 8> evaporating{};  // the horizontal positions, ascending
    std::array<double, 7> condensing{};   // one curve each, named after it
    ValueGrid values{};                   // [condensing][evaporating]; NaN: no value
    units::ShownQuantity quantity = units::ShownQuantity::Capacity;
    units::System system = units::SI;
};

// A new chart with seven curves in fixed colours; a curve holds a point
// wherever its row has a value.
std::unique_ptr<QtCharts::QChart> buildPerformanceCurveChart(const CurveChartInput& input);

}  // namespace charts
