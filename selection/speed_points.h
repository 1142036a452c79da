#pragma once
// A variable-speed compressor is rated at a few speeds: one record per speed
// point of a model and refrigerant, each with its own polynomials. Its
// performance at a speed chosen between them is interpolated across the
// speed points (Lagrange, one quantity at a time): the result-list line at
// the operating point, and the performance grid.
//
// Entry point for a caller with a model, a refrigerant and a speed:
//   bool ran = false;
//   const auto records = selection::readRecords(data::speedPointsStatement(model, refrigerant), &ran);
//   const std::optional<selection::ResultLine> line = selection::lineAtSpeed(records, point, speed, evaluator);
// and selection::listLine(*line, context) for its texts.

#include <optional>
#include <vector>

#include "data/envelope_grid.h"
#include "data/performance_record.h"
#include "selection/evaluator.h"
#include "selection/performance_grid.h"
#include "selection/search.h"
#include "selection/selection_types.h"

namespace selection {

// A line is interpolated over at most this many speed points (the first
// ones of the model and refrigerant); the grid over at most the four
// nearest the chosen speed, since each costs a whole grid of evaluations.
constexpr std::size_t kMaxSpeedPoints = 20;
constexpr std::size_t kMaxGridSpeedPoints = 4;

// One rated speed point evaluated at an operating point.
struct SpeedPoint {
    data::PerformanceRecord record;
    double speed = 0;  // r/s, the record's own
    Evaluation evaluation;
};

// The variable-speed records among the records of one model and
// refrigerant, in their order, at most kMaxSpeedPoints.
std::vector<data::PerformanceRecord> speedPointRecords(const std::vector<data::PerformanceRecord>& records);

// Whether the speed (r/s) can be chosen for the model: the records hold a
// variable-speed point and the speed lies within its speed range, ends
// included.
bool canChooseSpeed(const std::vector<data::PerformanceRecord>& records, double speed);

// Each speed point of the records evaluated at the operating point.
std::vector<SpeedPoint> evaluateSpeedPoints(const std::vector<data::PerformanceRecord>& records,
                                            const OperatingPoint& point, Evaluator& evaluator);

// Each of the five quantities interpolated at the speed across evaluations
// made at the given speeds. A quantity not computed at any speed used is not
// computed at the chosen speed either; so is a capacity that only the stored
// rated capacity stood in for, since that belongs to its record's own speed.
// Without evaluations nothing is computed.
Evaluation evaluationAtSpeed(const std::vector<double>& speeds, const std::vector<Evaluation>& evaluations,
                             double speed);

// The line at the chosen speed over all evaluated speed points; its record is
// that of the speed point nearest the chosen speed (the lower one of two
// as near), its speed the chosen one. None without speed points or for a
// speed outside the model's speed range.
std::optional<ResultLine> lineAtSpeed(const std::vector<SpeedPoint>& points, double speed);
// The same from the records of one model and refrigerant
// (data::speedPointsStatement), evaluated at the operating point.
std::optional<ResultLine> lineAtSpeed(const std::vector<data::PerformanceRecord>& records,
                                      const OperatingPoint& point, double speed, Evaluator& evaluator);

// The speed-point records of distinct speeds nearest the chosen speed (the
// lower one of two as near), at most kMaxGridSpeedPoints, in their order.
std::vector<data::PerformanceRecord> gridSpeedPoints(const std::vector<data::PerformanceRecord>& records,
                                                     double speed);

// The performance grid at the chosen speed: the grid of each of the grid's
// speed points, interpolated point by point. Progress is reported after each
// speed point's grid. None where no line at that speed would be.
std::optional<PerformanceGrid> gridAtSpeed(const std::vector<data::PerformanceRecord>& records,
                                           const data::AppliedGrid& applied, const OperatingPoint& point,
                                           double speed, Evaluator& evaluator, const Progress& progress = {});

}  // namespace selection
