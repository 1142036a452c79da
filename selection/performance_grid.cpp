/*
 * Builds the performance table of one record. gridLayout copies the applied temperatures and marks
 * blanked cells as outside, then evaluateGrid evaluates each remaining point with the same
 * coefficients and texts of the record.
 */
#include "selection/performance_grid.h"

namespace selection {

PerformanceGrid gridLayout(const data::AppliedGrid& applied)
{
    PerformanceGrid grid;
    grid.temperatures = applied.temperatures;
    for (const product::GridCell& cell : applied.blanked) {
        // Blanked cells come in table coordinates (rows 2…8, columns 1…8). Subtracting turns them
        // into grid indices, and the bounds check drops cells off the 7×8 grid, such as row 1 or
        // column 9.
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
    // The record is read once for all its points.
    const bool readable = evaluator.isReadable(record);
    const thermo::CoefficientSets coefficients = coefficientSets(record);
    const QString field = record.text(data::col::ApplicationField);
    const QString refrigerant = record.text(data::col::Refrigerant);
    // The copy keeps the superheat, subcooling and class of the point; only te and tc change per
    // cell.
    OperatingPoint gridPoint = point;
    for (int r = 0; r < PerformanceGrid::kCondensing; ++r) {
        for (int c = 0; c < PerformanceGrid::kEvaporating; ++c) {
            if (grid.outside[r][c])
                continue;
            gridPoint.conditions.te = grid.temperatures.evaporating[c];
            gridPoint.conditions.tc = grid.temperatures.condensing[r];
            // An unreadable record fills each inside cell with badRecord(). Outside cells keep a
            // default Evaluation, which is all NaN.
            grid.values[r][c] = readable ? evaluator.evaluate(coefficients, field, refrigerant, gridPoint) : badRecord();
        }
    }
    return grid;
}

}  // namespace selection
