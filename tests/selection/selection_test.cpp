// The selection core on a fixture database with the real property library:
// searches give their lines as numbers, and the performance grid is
// evaluated at its own temperatures.

#include <gtest/gtest.h>

#include <QFile>
#include <cmath>

#include "fixture_database.h"
#include "selection/performance_grid.h"
#include "selection/result_cells.h"
#include "selection/search.h"

namespace {

selection::Evaluator evaluator()
{
    return selection::Evaluator({QStringLiteral(COMPSEL_TEST_REFPROP_DIR), {}});
}

FixtureRecord record(const QString& model, const QString& refrigerant, const QString& field)
{
    FixtureRecord r = fixtureRecord(model, refrigerant);
    r.byPosition[29] = field;
    return r;
}

const QList<FixtureRecord> kRecords = {record("KA-100", "R22", "商用空调"), record("KA-200", "R410A", "商用空调"),
                                       record("KH-300", "R410A", "热泵应用")};

}  // namespace

TEST(SelectionSearch, CriteriaAndModelSearchGiveEvaluatedLines)
{
    const FixtureDatabase db(kRecords);
    selection::Evaluator e = evaluator();
    const selection::OperatingPoint point;  // 7.2 / 54.4 °C, 11.1 K, 8.3 K, air-conditioning

    selection::Criteria criteria;
    criteria.refrigerant = QStringLiteral("R410A");
    int progressCalls = 0;
    const selection::SearchResult found =
        selection::search(selection::criteriaStatement(criteria), point, e, [&](int, int) { ++progressCalls; });
    ASSERT_TRUE(found.ran);
    ASSERT_EQ(found.lines.size(), 2u);
    EXPECT_EQ(found.lines[0].record.text(data::col::Model), QStringLiteral("KA-200"));
    EXPECT_EQ(found.lines[1].record.text(data::col::Model), QStringLiteral("KH-300"));
    EXPECT_GE(progressCalls, 2);

    const selection::ResultLine& line = found.lines[0];
    const thermo::CoefficientSets sets = selection::coefficientSets(line.record);
    EXPECT_DOUBLE_EQ(line.evaluation.power, sets.power(7.2, 54.4));
    EXPECT_DOUBLE_EQ(line.evaluation.current, sets.current(7.2, 54.4));
    EXPECT_GT(line.evaluation.capacity, 0);
    EXPECT_DOUBLE_EQ(line.evaluation.cop, line.evaluation.capacity / line.evaluation.power);
    EXPECT_GT(line.evaluation.massFlow, 0);
    EXPECT_EQ(line.speed, 50);

    const selection::SearchResult model = selection::search(data::modelSearchStatement("KA"), point, e);
    ASSERT_EQ(model.lines.size(), 2u);
    EXPECT_EQ(model.lines[1].evaluation.capacity, line.evaluation.capacity);  // the same record, the same numbers
}

TEST(SelectionSearch, HeatingCriteriaFindOnlyHeatPumps)
{
    const FixtureDatabase db(kRecords);
    selection::Evaluator e = evaluator();
    selection::Criteria criteria;
    criteria.application = QStringLiteral("Heat Pump");
    const selection::SearchResult found = selection::search(selection::criteriaStatement(criteria), {}, e);
    ASSERT_EQ(found.lines.size(), 1u);
    EXPECT_EQ(found.lines[0].record.text(data::col::Model), QStringLiteral("KH-300"));
}

TEST(SelectionSearch, AMissingDatabaseDoesNotRun)
{
    const FixtureDatabase db;
    QFile::remove(db.databasePath());
    selection::Evaluator e = evaluator();
    const selection::SearchResult found = selection::search(selection::criteriaStatement({}), {}, e);
    EXPECT_FALSE(found.ran);
    EXPECT_TRUE(found.lines.empty());
}

// Each grid point is evaluated at the grid's own temperature, whatever unit
// system the window shows: 7.2 °C is 7.2 °C, not 45.0 °F read back.
TEST(PerformanceGrid, PointsAreEvaluatedAtTheGridTemperatures)
{
    const FixtureDatabase db(kRecords);
    selection::Evaluator e = evaluator();
    bool ran = false;
    const data::PerformanceRecord record = selection::readRecords(data::modelSearchStatement("KA-100"), &ran).front();

    data::AppliedGrid applied;
    applied.temperatures = {{-10, -5, 0, 5, 7.2, 10, 12.5, 15}, {30, 35, 40, 45, 50, 54.4, 60}};
    applied.blanked = {{2, 8}, {8, 1}};  // the coldest-condensing hottest-evaporating and hottest-coldest corners
    selection::OperatingPoint point;
    point.conditions.te = 0;   // the grid sets its own temperatures
    point.conditions.tc = 40;
    point.conditions.sh = 10;  // and keeps superheat and subcooling
    point.conditions.sc = 5;
    const selection::PerformanceGrid grid = selection::evaluateGrid(record, applied, point, e);

    EXPECT_TRUE(grid.outside[0][7]);
    EXPECT_TRUE(grid.outside[6][0]);
    EXPECT_TRUE(std::isnan(grid.values[0][7].capacity));
    selection::OperatingPoint at = point;
    at.conditions.te = 7.2;
    at.conditions.tc = 54.4;
    const selection::Evaluation expected = e.evaluate(record, at);
    EXPECT_EQ(grid.values[5][4].capacity, expected.capacity);
    EXPECT_EQ(grid.values[5][4].massFlow, expected.massFlow);
    // An IP grid shows these numbers converted, never numbers computed at
    // temperatures read back from their one-decimal °F texts.
    EXPECT_EQ(selection::gridCell(units::ShownQuantity::Capacity, grid.values[5][4], false, units::IP),
              selection::fixedText(units::ipFromSi(units::Quantity::Capacity, units::roundCapacity(expected.capacity)), 0));
}
