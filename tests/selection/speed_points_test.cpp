// Performance at a chosen speed: Lagrange interpolation across the rated
// speed points, the line of a variable-speed model at a speed, and its grid
// over the speed points nearest that speed. On fixture databases with the
// real property library.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fixture_database.h"
#include "selection/lagrange.h"
#include "selection/search.h"
#include "selection/speed_points.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

selection::Evaluator evaluator()
{
    return selection::Evaluator({QStringLiteral(COMPSEL_TEST_REFPROP_DIR), {}});
}

// One rated speed point of the variable-speed model KV: its capacity
// polynomial grows with the speed.
FixtureRecord speedPoint(double speed, double extraCapacity = 0, const QString& range = QStringLiteral("30-130"))
{
    FixtureRecord r = fixtureRecord(QStringLiteral("KV"), QStringLiteral("R410A"));
    r.byPosition[3] = speed;
    r.byPosition[10] = range;
    r.byPosition[33] = 100 * speed + extraCapacity;
    r.byName[QStringLiteral("定频变频")] = 3;
    return r;
}

std::vector<data::PerformanceRecord> recordsOf(const QString& model)
{
    bool ran = false;
    return selection::readRecords(data::speedPointsStatement(model, QStringLiteral("R410A")), &ran);
}

std::vector<double> speedsOf(const std::vector<data::PerformanceRecord>& records)
{
    std::vector<double> speeds;
    for (const auto& r : records)
        speeds.push_back(r.number(data::col::Speed));
    return speeds;
}

}  // namespace

TEST(Lagrange, InterpolatesThroughItsPoints)
{
    struct Case {
        const char* name;
        std::vector<double> xs, ys;
        double x, expected;
    };
    const Case cases[] = {
        {"at a rated point", {30, 60, 90}, {3000, 5600, 7800}, 60, 5600},
        {"between rated points", {30, 60, 90}, {3000, 5600, 7800}, 45, 4350},
        {"repeated point dropped", {30, 60, 60, 90}, {3000, 5600, 9999, 7800}, 45, 4350},
        {"one point", {50}, {2000}, 70, 2000},
        {"no points", {}, {}, 45, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(selection::lagrange(c.xs, c.ys, c.x), c.expected) << c.name;
    EXPECT_TRUE(std::isnan(selection::lagrange({30, 60, 90}, {3000, kNaN, 7800}, 90)));
}

// Each quantity is interpolated on its own; one not computed at a speed
// point used stays not computed, and a stored rated capacity standing in at
// one speed point gives no capacity at another speed.
TEST(SpeedPoints, EvaluationAtSpeedInterpolatesEachQuantity)
{
    selection::Evaluation a, b, c;
    a.capacity = 3000, a.power = 1000, a.current = 5, a.cop = 3.0, a.massFlow = 60;
    b.capacity = 5600, b.power = 1600, b.current = 8, b.cop = 3.5, b.massFlow = 110;
    c.capacity = 7800, c.power = 2200, c.current = 11, c.cop = 3.5, c.massFlow = 150;
    const selection::Evaluation at = selection::evaluationAtSpeed({30, 60, 90}, {a, b, c}, 45);
    EXPECT_EQ(at.capacity, 4350);
    EXPECT_EQ(at.power, 1300);
    EXPECT_EQ(at.current, 6.5);
    EXPECT_EQ(at.massFlow, 86.25);
    EXPECT_FALSE(at.ratedCapacity);

    b.capacity = kNaN;
    b.ratedCapacity = true;
    const selection::Evaluation rated = selection::evaluationAtSpeed({30, 60, 90}, {a, b, c}, 30);
    EXPECT_TRUE(std::isnan(rated.capacity));
    EXPECT_FALSE(rated.ratedCapacity);
    EXPECT_EQ(rated.power, 1000);

    EXPECT_TRUE(std::isnan(selection::evaluationAtSpeed({}, {}, 45).power));
}

// The line at a rated speed is that speed point's line; between speed points
// it is interpolated; outside the speed range, or for a fixed-speed model,
// there is none.
TEST(SpeedPoints, LineAtSpeedOfAVariableSpeedModel)
{
    FixtureRecord fixed = fixtureRecord(QStringLiteral("KF"), QStringLiteral("R410A"));
    const FixtureDatabase db({speedPoint(30, 0, "30-90"), speedPoint(60, 0, "30-90"), speedPoint(90, 0, "30-90"), fixed});
    selection::Evaluator e = evaluator();
    const selection::OperatingPoint point;
    const std::vector<data::PerformanceRecord> records = recordsOf(QStringLiteral("KV"));
    ASSERT_EQ(records.size(), 3u);

    const std::optional<selection::ResultLine> atMaximum = selection::lineAtSpeed(records, point, 90, e);
    ASSERT_TRUE(atMaximum);
    const selection::ResultLine own = selection::evaluateLine(records[2], point, e);
    EXPECT_EQ(atMaximum->speed, 90);
    EXPECT_EQ(atMaximum->record.number(data::col::Speed), 90);
    EXPECT_EQ(atMaximum->evaluation.capacity, own.evaluation.capacity);
    EXPECT_EQ(atMaximum->evaluation.massFlow, own.evaluation.massFlow);

    const std::optional<selection::ResultLine> between = selection::lineAtSpeed(records, point, 40, e);
    ASSERT_TRUE(between);
    EXPECT_EQ(between->speed, 40);
    EXPECT_EQ(between->record.number(data::col::Speed), 30);  // the nearest speed point's record
    const double low = selection::evaluateLine(records[0], point, e).evaluation.capacity;
    EXPECT_GT(between->evaluation.capacity, low);
    EXPECT_LT(between->evaluation.capacity, own.evaluation.capacity);

    EXPECT_FALSE(selection::lineAtSpeed(records, point, 91, e));
    EXPECT_FALSE(selection::lineAtSpeed(records, point, 29, e));
    EXPECT_FALSE(selection::lineAtSpeed(recordsOf(QStringLiteral("KF")), point, 50, e));
}

// The grid of a model with six speed points is interpolated over the four
// nearest the chosen speed (of two as near, the lower).
TEST(SpeedPoints, GridUsesTheFourNearestSpeedPoints)
{
    struct Case {
        double speed;
        std::vector<double> expected;
    };
    const Case cases[] = {{60, {30, 50, 70, 90}}, {70, {30, 50, 70, 90}}, {120, {70, 90, 110, 130}}};
    // Capacity grows linearly with the speed at the four lower speed points;
    // the two upper ones lie far off that line.
    const FixtureDatabase db({speedPoint(30), speedPoint(50), speedPoint(70), speedPoint(90), speedPoint(110, 5000),
                              speedPoint(130, 9000)});
    const std::vector<data::PerformanceRecord> records = recordsOf(QStringLiteral("KV"));
    ASSERT_EQ(records.size(), 6u);
    for (const Case& c : cases)
        EXPECT_EQ(speedsOf(selection::gridSpeedPoints(records, c.speed)), c.expected) << c.speed;

    selection::Evaluator e = evaluator();
    data::AppliedGrid applied;
    applied.temperatures = {{-10, -5, 0, 5, 7.2, 10, 12.5, 15}, {30, 35, 40, 45, 50, 54.4, 60}};
    applied.blanked = {{2, 8}};
    const selection::OperatingPoint point;
    const std::optional<selection::PerformanceGrid> grid = selection::gridAtSpeed(records, applied, point, 60, e);
    ASSERT_TRUE(grid);
    EXPECT_TRUE(grid->outside[0][7]);
    EXPECT_TRUE(std::isnan(grid->values[0][7].capacity));
    const selection::PerformanceGrid at50 = selection::evaluateGrid(records[1], applied, point, e);
    const selection::PerformanceGrid at70 = selection::evaluateGrid(records[2], applied, point, e);
    for (int r = 0; r < selection::PerformanceGrid::kCondensing; ++r) {
        for (int col = 0; col < 7; ++col) {
            const double midway = (at50.values[r][col].capacity + at70.values[r][col].capacity) / 2;
            EXPECT_NEAR(grid->values[r][col].capacity, midway, 1e-6 * midway) << r << "," << col;
            EXPECT_NEAR(grid->values[r][col].power, at50.values[r][col].power, 1e-9 * midway);
        }
    }
    EXPECT_FALSE(selection::gridAtSpeed(records, applied, point, 140, e));
}
