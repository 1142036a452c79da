/*
 * Picks the variable-speed records of one model and refrigerant and interpolates their evaluations
 * to a chosen speed, for a result line or for a performance grid. speedPointRecords is the shared
 * filter. canChooseSpeed tests the speed against the first speed point's range, and lineAtSpeed
 * interpolates across all speed points. gridAtSpeed evaluates whole grids only at up to four
 * distinct speeds nearest the chosen one.
 */
#include "selection/speed_points.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "selection/lagrange.h"

namespace selection {

namespace {

using data::PerformanceRecord;
namespace col = data::col;

double speedOf(const PerformanceRecord& record)
{
    return record.number(col::Speed);
}

// The indices of the speeds ordered by their distance from the chosen
// speed, the lower speed first of two as near.
std::vector<std::size_t> byDistance(const std::vector<double>& speeds, double speed)
{
    std::vector<std::size_t> order(speeds.size());
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps equal speeds in input order. With speeds {30, 50, 70, 90} and speed 60 the
    // distances are 30, 10, 10, 30, which gives indices 1, 2, 0, 3: 50 before 70, and 30 before
    // 90.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const double da = std::abs(speeds[a] - speed);
        const double db = std::abs(speeds[b] - speed);
        return da < db || (da == db && speeds[a] < speeds[b]);
    });
    return order;
}

// What each grid holds at one of its points.
std::vector<Evaluation> evaluationsAt(const std::vector<PerformanceGrid>& grids, int r, int c)
{
    std::vector<Evaluation> values;
    values.reserve(grids.size());
    for (const PerformanceGrid& grid : grids)
        values.push_back(grid.values[r][c]);
    return values;
}

}  // namespace

std::vector<PerformanceRecord> speedPointRecords(const std::vector<PerformanceRecord>& records)
{
    std::vector<PerformanceRecord> points;
    for (const PerformanceRecord& record : records) {
        // The count is checked before the filter, so once 20 records are kept the rest are never
        // read; fixed-speed records are skipped without counting.
        if (points.size() == kMaxSpeedPoints)
            break;
        if (data::isVariableSpeedRange(record.text(col::SpeedRange)))
            points.push_back(record);
    }
    return points;
}

bool canChooseSpeed(const std::vector<PerformanceRecord>& records, double speed)
{
    const std::vector<PerformanceRecord> points = speedPointRecords(records);
    if (points.empty())
        return false;
    // Only the first speed point's range text sets the limits, and a speed equal to either end
    // passes.
    const data::SpeedLimits limits = data::speedRangeLimits(points.front().text(col::SpeedRange));
    return speed >= limits.minimum && speed <= limits.maximum;
}

std::vector<SpeedPoint> evaluateSpeedPoints(const std::vector<PerformanceRecord>& records,
                                            const OperatingPoint& point, Evaluator& evaluator)
{
    std::vector<SpeedPoint> points;
    // Calls the evaluator once per speed point, in record order, and pairs each result with the
    // record's own Speed value.
    for (const PerformanceRecord& record : speedPointRecords(records))
        points.push_back({record, speedOf(record), evaluator.evaluate(record, point)});
    return points;
}

Evaluation evaluationAtSpeed(const std::vector<double>& speeds, const std::vector<Evaluation>& evaluations,
                             double speed)
{
    Evaluation at;
    if (speeds.empty() || evaluations.empty())
        return at;
    // Collects one quantity through a pointer to member; evaluations[i] is interpolated as made at
    // speeds[i], so both vectors must be index-aligned.
    const auto interpolated = [&](double Evaluation::*quantity) {
        std::vector<double> values;
        values.reserve(evaluations.size());
        for (const Evaluation& e : evaluations)
            values.push_back(e.*quantity);
        return lagrange(speeds, values, speed);
    };
    // A rated capacity standing in has a NaN capacity, so stays not computed.
    at.capacity = interpolated(&Evaluation::capacity);
    at.power = interpolated(&Evaluation::power);
    at.current = interpolated(&Evaluation::current);
    at.cop = interpolated(&Evaluation::cop);
    at.massFlow = interpolated(&Evaluation::massFlow);
    return at;
}

std::optional<ResultLine> lineAtSpeed(const std::vector<SpeedPoint>& points, double speed)
{
    std::vector<PerformanceRecord> records;
    std::vector<double> speeds;
    std::vector<Evaluation> evaluations;
    for (const SpeedPoint& p : points) {
        records.push_back(p.record);
        speeds.push_back(p.speed);
        evaluations.push_back(p.evaluation);
    }
    // The check re-derives speed points from these records, so points without a variable-speed
    // record, or a speed outside the first one's range, give none.
    if (!canChooseSpeed(records, speed))
        return std::nullopt;
    ResultLine line;
    // Only the record comes from the nearest point: points at 50 and 70 with speed 60 take the 50
    // record, while the evaluation uses every point.
    line.record = records[byDistance(speeds, speed).front()];
    line.evaluation = evaluationAtSpeed(speeds, evaluations, speed);
    line.speed = speed;
    return line;
}

std::optional<ResultLine> lineAtSpeed(const std::vector<PerformanceRecord>& records, const OperatingPoint& point,
                                      double speed, Evaluator& evaluator)
{
    // Checking first keeps the evaluator from running at all for a speed that cannot be chosen.
    if (!canChooseSpeed(records, speed))
        return std::nullopt;
    return lineAtSpeed(evaluateSpeedPoints(records, point, evaluator), speed);
}

std::vector<PerformanceRecord> gridSpeedPoints(const std::vector<PerformanceRecord>& records, double speed)
{
    const std::vector<PerformanceRecord> points = speedPointRecords(records);
    std::vector<double> speeds;
    for (const PerformanceRecord& record : points)
        speeds.push_back(speedOf(record));
    std::vector<std::size_t> chosen;
    // A speed already chosen is skipped. With speeds {30, 50, 50, 70, 90, 110} and speed 60 the
    // order is 1, 2, 3, 0, 4, 5; index 2 repeats 50, so 1, 3, 0, 4 are kept and then sorted to 0,
    // 1, 3, 4.
    for (std::size_t i : byDistance(speeds, speed)) {
        if (chosen.size() == kMaxGridSpeedPoints)
            break;
        if (std::none_of(chosen.begin(), chosen.end(), [&](std::size_t k) { return speeds[k] == speeds[i]; }))
            chosen.push_back(i);
    }
    std::sort(chosen.begin(), chosen.end());
    std::vector<PerformanceRecord> nearest;
    for (std::size_t i : chosen)
        nearest.push_back(points[i]);
    return nearest;
}

std::optional<PerformanceGrid> gridAtSpeed(const std::vector<PerformanceRecord>& records,
                                           const data::AppliedGrid& applied, const OperatingPoint& point,
                                           double speed, Evaluator& evaluator, const Progress& progress)
{
    if (!canChooseSpeed(records, speed))
        return std::nullopt;
    const std::vector<PerformanceRecord> nearest = gridSpeedPoints(records, speed);
    std::vector<PerformanceGrid> grids;
    std::vector<double> speeds;
    for (const PerformanceRecord& record : nearest) {
        grids.push_back(evaluateGrid(record, applied, point, evaluator));
        speeds.push_back(speedOf(record));
        // Reported as (grids done, grids total), from 1/4 up to 4/4 when there are four speed
        // points.
        if (progress)
            progress(int(grids.size()), int(nearest.size()));
    }
    // Cells marked outside keep what gridLayout put there; every other cell is interpolated across
    // the same cell of each speed point's grid, taken in the order of the speeds.
    PerformanceGrid grid = gridLayout(applied);
    for (int r = 0; r < PerformanceGrid::kCondensing; ++r) {
        for (int c = 0; c < PerformanceGrid::kEvaporating; ++c) {
            if (!grid.outside[r][c])
                grid.values[r][c] = evaluationAtSpeed(speeds, evaluationsAt(grids, r, c), speed);
        }
    }
    return grid;
}

}  // namespace selection
