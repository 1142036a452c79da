#include "selection/performance_grid.h"

namespace selection {

PerformanceGrid gridLayout(const data::AppliedGrid& applied)
{
    PerformanceGrid grid;
    grid.temperatures = applied.temperatures;
    for (const product::GridCell& cell : applied.blanked) {
        const int r = cell.row - 2;
        const int c = cell.column - 1;
        if (r >= 0 && r < PerformanceGrid::kCondensing && c >= 0 && c < PerformanceGrid::kEvaporating)
            grid.outside[r][c] = true;
    }
    return grid;
}

PerformanceGrid evaluateGrid(const data::PerformanceRecord& record, const data::AppliedGrid& applied,
                             const OperatingPoint& point, Evaluator& evaluator)
{
    PerformanceGrid grid = gridLayout(applied);
    OperatingPoint gridPoint = point;
    for (int r = 0; r < PerformanceGrid::kCondensing; ++r) {
        for (int c = 0; c < PerformanceGrid::kEvaporating; ++c) {
            if (grid.outside[r][c])
                continue;
            gridPoint.conditions.te = grid.temperatures.evaporating[c];
            gridPoint.conditions.tc = grid.temperatures.condensing[r];
            grid.values[r][c] = evaluator.evaluate(record, gridPoint);
        }
    }
    return grid;
}

}  // namespace selection
