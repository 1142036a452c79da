// The performance-curve chart built from the grid's numbers.

#include "charts/performance_curve_chart.h"

#include <gtest/gtest.h>
#include <limits>

#include "chart_probe.h"

using namespace charts;
using namespace QtCharts;

namespace {

// Marks an empty grid cell, and the curve built from that row has no point for it.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// A grid of the K-S-R22 kind: capacities falling with the condensing
// temperature, two cells at each end outside the envelope.
CurveChartInput capacityGrid()
{
    CurveChartInput input;
    input.evaporating = {-23.3, -15, -10, -5, 0, 5, 10, 12.8};
    input.condensing = {30, 40, 45, 50, 55, 60, 68};
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 8; ++c)
            input.values[r][c] = 3120 + 900 * c + 75 * c * (6 - r) / 6.0;
    input.values[0][7] = kNone;
    input.values[6][0] = kNone;
    // 9870 is the largest value in the grid (row 0 tops out at 8970 once its last cell is
    // emptied), and the tests expect a vertical axis maximum of 11000.
    input.values[6][7] = 9870;
    return input;
}

}  // namespace

TEST(CurveChart, OneNamedCurveInItsColourPerCondensingTemperature)
{
    const auto chart = buildPerformanceCurveChart(capacityGrid());
    EXPECT_EQ(seriesNames(*chart),
              QStringList({"30.0", "40.0", "45.0", "50.0", "55.0", "60.0", "68.0"}));
    const QColor colours[] = {{255, 0, 255}, {0, 255, 255}, {255, 255, 0}, {0, 0, 255},
                              {255, 0, 0},   {0, 255, 0},   {0, 0, 0}};
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(xySeries(*chart, r)->color(), colours[r]) << r;

    // Points only where a cell holds a value.
    const QVector<QPointF> first = xySeries(*chart, 0)->pointsVector();
    // Row 0 lost its last cell, so 7 of the 8 columns give points and the curve stops at x = 10.
    ASSERT_EQ(first.size(), 7);
    EXPECT_EQ(first.first(), QPointF(-23.3, 3120));
    EXPECT_DOUBLE_EQ(first.last().x(), 10);
    const QVector<QPointF> last = xySeries(*chart, 6)->pointsVector();
    // Row 6 lost its first cell, so its curve starts at -15 instead of -23.3 and ends at the
    // overridden 9870.
    ASSERT_EQ(last.size(), 7);
    EXPECT_EQ(last.first().x(), -15);
    EXPECT_EQ(last.last(), QPointF(12.8, 9870));
}

TEST(CurveChart, AxesFollowTheGridAndTheQuantity)
{
    const auto chart = buildPerformanceCurveChart(capacityGrid());
    const QValueAxis* x = valueAxis(*chart, Qt::Horizontal);
    const QValueAxis* y = valueAxis(*chart, Qt::Vertical);
    ASSERT_TRUE(x && y);
    EXPECT_EQ(x->titleText(), QStringLiteral("Evap.Temp(℃)"));
    // The evaporating span -23.3..12.8 rounds out to -25..15, and 9 ticks give a step of 5.
    EXPECT_EQ(x->min(), -25);
    EXPECT_EQ(x->max(), 15);
    EXPECT_EQ(x->tickCount(), 9);
    EXPECT_EQ(y->titleText(), QStringLiteral("Capacity(W)"));
    // The values 3120..9870 round out to 3000..11000, and 5 ticks give a step of 2000.
    EXPECT_EQ(y->min(), 3000);
    EXPECT_EQ(y->max(), 11000);
    EXPECT_EQ(y->tickCount(), 5);
    for (QAbstractSeries* series : chart->series())
        EXPECT_EQ(series->attachedAxes().size(), 2);
}

TEST(CurveChart, TitlesInBothUnitSystems)
{
    struct Case {
        units::ShownQuantity quantity;
        units::System system;
        const char* horizontal;
        const char* vertical;
    };
    // Capacity becomes BTU/h in IP while Power stays in W in both systems, and only the horizontal
    // title switches between ℃ and ℉.
    const Case cases[] = {
        {units::ShownQuantity::Capacity, units::IP, "Evap.Temp(℉)", "Capacity(BTU/h)"},
        {units::ShownQuantity::Power, units::IP, "Evap.Temp(℉)", "Power(W)"},
        {units::ShownQuantity::Current, units::SI, "Evap.Temp(℃)", "Current(A)"},
        {units::ShownQuantity::MassFlow, units::SI, "Evap.Temp(℃)", "MassFlow(kg/h)"},
        {units::ShownQuantity::MassFlow, units::IP, "Evap.Temp(℉)", "MassFlow(lb/h)"},
    };
    for (const Case& c : cases) {
        CurveChartInput input = capacityGrid();
        input.quantity = c.quantity;
        input.system = c.system;
        const auto chart = buildPerformanceCurveChart(input);
        EXPECT_EQ(valueAxis(*chart, Qt::Horizontal)->titleText(), QString::fromUtf8(c.horizontal));
        EXPECT_EQ(valueAxis(*chart, Qt::Vertical)->titleText(), QString::fromUtf8(c.vertical));
    }
}

TEST(CurveChart, EmptyRowGivesANamedCurveWithoutPoints)
{
    CurveChartInput input = capacityGrid();
    input.values[3].fill(kNone);
    const auto chart = buildPerformanceCurveChart(input);
    // A curve with no points keeps its place and name, so series indexes still line up with grid
    // rows.
    EXPECT_EQ(chart->series().at(3)->name(), QStringLiteral("50.0"));
    EXPECT_EQ(xySeries(*chart, 3)->count(), 0);
}

TEST(CurveChart, EqualValuesKeepAVisibleAxis)
{
    CurveChartInput input = capacityGrid();
    input.quantity = units::ShownQuantity::Current;
    for (auto& row : input.values)
        row.fill(4.2);
    const auto chart = buildPerformanceCurveChart(input);
    const QValueAxis* y = valueAxis(*chart, Qt::Vertical);
    // With every value 4.2 the data range is zero, yet the axis must still strictly bracket the
    // value.
    EXPECT_LT(y->min(), 4.2);
    EXPECT_GT(y->max(), 4.2);
}
