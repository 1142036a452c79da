#pragma once
// The performance table of one record: the correction evaluated at each of
// the grid's eight evaporating and seven condensing temperatures (°C, taken
// as they are), with the superheat, subcooling and condition class of the
// operating point. Points outside the operating envelope are not evaluated.

#include <array>

#include "data/envelope_grid.h"
#include "selection/evaluator.h"
#include "selection/selection_types.h"

namespace selection {

struct PerformanceGrid {
    static constexpr int kEvaporating = 8;
    static constexpr int kCondensing = 7;

    data::GridTemperatures temperatures;
    // By condensing row (0…6) and evaporating column (0…7).
    std::array<std::array<Evaluation, kEvaporating>, kCondensing> values{};
    std::array<std::array<bool, kEvaporating>, kCondensing> outside{};

    // The table cell (row 2…8, column 1…8) of a grid point.
    static int tableRow(int condensing) { return condensing + 2; }
    static int tableColumn(int evaporating) { return evaporating + 1; }
};

// The grid of the applied envelope entries: its temperatures, and the
// blanked cells marked outside.
PerformanceGrid gridLayout(const data::AppliedGrid& applied);

// Evaluates every point of the layout inside the envelope.
PerformanceGrid evaluateGrid(const data::PerformanceRecord& record, const data::AppliedGrid& applied,
                             const OperatingPoint& point, Evaluator& evaluator);

}  // namespace selection
