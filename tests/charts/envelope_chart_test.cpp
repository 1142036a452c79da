// The operating-envelope chart built from the shipped envelope table.

#include "charts/envelope_chart.h"

#include <QPen>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <gtest/gtest.h>

#include "chart_probe.h"

using namespace charts;
using namespace QtCharts;

namespace {

const product::EnvelopeTable& table()
{
    // Loaded once per process on the first call and shared by every test in this file.
    static const product::EnvelopeTable envelopes =
        product::loadEnvelopeTable(QStringLiteral(PRODUCT_DIR "/envelopes.json"));
    return envelopes;
}

// The point is given in °C even for IP: the IP test passes (-5, 40) and reads back (23, 104).
EnvelopeChart build(const QString& key, units::System system, OperatingPoint point = {7.2, 54.4})
{
    return buildEnvelopeChart(product::findEnvelope(table(), key), point, system);
}

// ASSERT_NE returns from this helper only, so the calling test goes on after a null axis, although
// the failure is recorded.
void expectAxis(const QValueAxis* axis, double minimum, double maximum, int ticks)
{
    ASSERT_NE(axis, nullptr);
    EXPECT_DOUBLE_EQ(axis->min(), minimum);
    EXPECT_DOUBLE_EQ(axis->max(), maximum);
    EXPECT_EQ(axis->tickCount(), ticks);
}

// This is the same probe as in the window test: the first point of the first scatter series, or a
// NaN pair when there is none.
QPointF operatingPoint(const QChart& chart)
{
    for (QAbstractSeries* series : chart.series()) {
        if (auto* scatter = qobject_cast<QScatterSeries*>(series))
            return scatter->at(0);
    }
    return {qQNaN(), qQNaN()};
}

}  // namespace

TEST(EnvelopeChart, TwoRegionsInSi)
{
    const EnvelopeChart built = build(QStringLiteral("K-S-R22"), units::SI);
    const QChart& chart = *built.chart;
    EXPECT_EQ(built.title, QStringLiteral("R22"));
    EXPECT_EQ(built.subtitle, QStringLiteral("过热度 Superheat：11.1K     自然空冷  Natural Cooling"));
    EXPECT_EQ(seriesNames(chart),
              QStringList({"Normal Operation", "Current operating point", "Transient Operation"}));
    EXPECT_TRUE(chart.legend()->isVisible());

    const QPen normal = xySeries(chart, 0)->pen();
    EXPECT_EQ(normal.color(), QColor(Qt::blue));
    EXPECT_EQ(normal.style(), Qt::SolidLine);
    EXPECT_EQ(normal.widthF(), 2);
    const QPen transient = xySeries(chart, 2)->pen();
    EXPECT_EQ(transient.color(), QColor(Qt::red));
    EXPECT_EQ(transient.style(), Qt::DashLine);
    EXPECT_EQ(xySeries(chart, 0)->at(0), QPointF(-15, 30));
    // The point counts come from the K-S-R22 entry of the table: 7 for the normal region and 8 for
    // the transient one.
    EXPECT_EQ(xySeries(chart, 0)->count(), 7);
    EXPECT_EQ(xySeries(chart, 2)->count(), 8);

    EXPECT_EQ(operatingPoint(chart), QPointF(7.2, 54.4));
    const QValueAxis* evaporating = valueAxis(chart, Qt::Horizontal);
    // -30..20 with 11 ticks is a step of 5, and 20..70 with 6 ticks is a step of 10.
    expectAxis(evaporating, -30, 20, 11);
    expectAxis(valueAxis(chart, Qt::Vertical), 20, 70, 6);
    EXPECT_EQ(evaporating->titleText(), QStringLiteral("蒸发温度/Evap.Temp(℃)"));
    EXPECT_EQ(valueAxis(chart, Qt::Vertical)->titleText(), QStringLiteral("冷凝温度/Tcon.Temp(℃)"));
}

TEST(EnvelopeChart, IpShowsEveryTemperatureInFahrenheit)
{
    const EnvelopeChart built = build(QStringLiteral("K-S-R22"), units::IP, {-5, 40});
    const QChart& chart = *built.chart;
    // The normal region's start (-15, 30) °C becomes (5, 86) °F, and the transient region's start
    // at -25 °C becomes -13 °F.
    EXPECT_EQ(xySeries(chart, 0)->at(0), QPointF(5, 86));
    EXPECT_EQ(xySeries(chart, 2)->at(0), QPointF(-13, 86));
    const QPointF point = operatingPoint(chart);
    // The point (-5, 40) °C converts to (23, 104) °F: -5 × 1.8 + 32 = 23 and 40 × 1.8 + 32 = 104.
    EXPECT_DOUBLE_EQ(point.x(), 23);
    EXPECT_DOUBLE_EQ(point.y(), 104);
    // The axes convert too and keep their tick counts: -30..20 °C becomes -22..68 °F and 20..70 °C
    // becomes 68..158 °F.
    expectAxis(valueAxis(chart, Qt::Horizontal), -22, 68, 11);
    expectAxis(valueAxis(chart, Qt::Vertical), 68, 158, 6);
    EXPECT_EQ(valueAxis(chart, Qt::Horizontal)->titleText(), QStringLiteral("蒸发温度/Evap.Temp(℉)"));
    EXPECT_EQ(valueAxis(chart, Qt::Vertical)->titleText(), QStringLiteral("冷凝温度/Tcon.Temp(℉)"));
}

TEST(EnvelopeChart, SpeedBandsAreNamedLines)
{
    const EnvelopeChart built = build(QStringLiteral("K-V-R410A"), units::SI);
    EXPECT_EQ(built.title, QStringLiteral("R410A (DC Inverter)"));
    EXPECT_EQ(seriesNames(*built.chart), QStringList({"60～74r/s", "Current operating point", "75～90r/s",
                                                     "45～59r/s", "30～44r/s"}));
    const QColor pens[] = {Qt::blue, QColor(85, 0, 0), Qt::red, QColor(QStringLiteral("green")), Qt::black};
    // Index 1 is the operating-point scatter, so only the four line series are checked against
    // pens.
    for (int i : {0, 2, 3, 4}) {
        EXPECT_EQ(xySeries(*built.chart, i)->pen().color(), pens[i]) << i;
        EXPECT_EQ(xySeries(*built.chart, i)->pen().style(), Qt::SolidLine) << i;
    }
    EXPECT_TRUE(built.chart->legend()->isVisible());
    expectAxis(valueAxis(*built.chart, Qt::Horizontal), -20, 15, 8);
}

TEST(EnvelopeChart, UnknownOrEmptyKeyShowsOnlyTheOperatingPoint)
{
    // The empty key covers a lookup with nothing to match, alongside a key that is absent from the
    // table.
    for (const QString& key : {QStringLiteral("K-X-R999"), QString()}) {
        SCOPED_TRACE(qPrintable(key));
        const EnvelopeChart built = build(key, units::SI);
        EXPECT_TRUE(built.title.isEmpty());
        EXPECT_TRUE(built.subtitle.isEmpty());
        EXPECT_EQ(seriesNames(*built.chart), QStringList{"Current operating point"});
        EXPECT_EQ(operatingPoint(*built.chart), QPointF(7.2, 54.4));
        // With no envelope the chart still gets axes, here -30..20 with 11 ticks, the same as
        // K-S-R22 in SI.
        expectAxis(valueAxis(*built.chart, Qt::Horizontal), -30, 20, 11);
    }
}

TEST(EnvelopeChart, PointOffTheAxesWidensThem)
{
    const EnvelopeChart built = build(QStringLiteral("K-V-R410A"), units::SI, {-32, 75});
    // -32 lies below -20, so the minimum moves to -35 while the step stays 5, giving (15 + 35) / 5
    // + 1 = 11 ticks. On y, 75 gives 20..80 in steps of 10, which is 7 ticks.
    expectAxis(valueAxis(*built.chart, Qt::Horizontal), -35, 15, 11);
    expectAxis(valueAxis(*built.chart, Qt::Vertical), 20, 80, 7);
}

// Every envelope of the table, in both unit systems, draws its lines with
// valid pens inside its own axes, and the legend follows the table.
TEST(EnvelopeChart, EveryEnvelopeDrawsInsideItsAxes)
{
    ASSERT_FALSE(table().isEmpty());
    for (const product::Envelope& envelope : table()) {
        for (const units::System system : {units::SI, units::IP}) {
            SCOPED_TRACE(qPrintable(envelope.keys.first() + (system == units::IP ? " IP" : " SI")));
            const EnvelopeChart built = buildEnvelopeChart(&envelope, {0, 40}, system);
            const QChart& chart = *built.chart;
            // There is one series per table line plus the operating-point scatter.
            ASSERT_EQ(chart.series().size(), envelope.lines.size() + 1);
            EXPECT_EQ(chart.legend()->isVisible(), envelope.legendVisible);
            const QValueAxis* x = valueAxis(chart, Qt::Horizontal);
            const QValueAxis* y = valueAxis(chart, Qt::Vertical);
            ASSERT_TRUE(x && y);
            // The table holds separate axis ranges for each unit system, and the chart must use
            // the ones for the system it draws in.
            const product::EnvelopeAxes& axes = system == units::IP ? envelope.ip : envelope.si;
            EXPECT_DOUBLE_EQ(x->min(), axes.evaporating.minimum);
            EXPECT_DOUBLE_EQ(y->max(), axes.condensing.maximum);
            EXPECT_EQ(x->tickCount(), envelope.evaporatingTicks);
            EXPECT_EQ(y->tickCount(), envelope.condensingTicks);
            for (QAbstractSeries* series : chart.series()) {
                EXPECT_EQ(series->attachedAxes().size(), 2);
                auto* line = qobject_cast<QLineSeries*>(series);
                if (!line)
                    continue;
                EXPECT_TRUE(line->pen().color().isValid()) << qPrintable(line->name());
                for (const QPointF& p : line->pointsVector()) {
                    // The 1e-9 margin allows for rounding when a table point lying on an axis
                    // bound is converted to °F.
                    EXPECT_GE(p.x(), x->min() - 1e-9);
                    EXPECT_LE(p.x(), x->max() + 1e-9);
                    EXPECT_GE(p.y(), y->min() - 1e-9);
                    EXPECT_LE(p.y(), y->max() + 1e-9);
                }
            }
        }
    }
}

// A move keeps the chart when the axes stay, and is refused when the point
// needs other axes; a moved chart shows what a new one would.
TEST(EnvelopeChart, OperatingPointMovesWhileTheAxesStay)
{
    const product::Envelope* envelope = product::findEnvelope(table(), QStringLiteral("K-S-R22"));
    for (units::System system : {units::SI, units::IP}) {
        EnvelopeChart built = build(QStringLiteral("K-S-R22"), system);
        // (0, 45) lies inside the K-S-R22 axes in both systems, so the move is accepted and the
        // same chart is kept.
        EXPECT_TRUE(moveOperatingPoint(*built.chart, envelope, {0, 45}, system));
        const EnvelopeChart fresh = build(QStringLiteral("K-S-R22"), system, {0, 45});
        EXPECT_EQ(operatingPoint(*built.chart), operatingPoint(*fresh.chart));

        // A refused move leaves the point at (0, 45), so it still matches the fresh chart.
        EXPECT_FALSE(moveOperatingPoint(*built.chart, envelope, {-60, 45}, system));  // beyond the axes
        EXPECT_EQ(operatingPoint(*built.chart), operatingPoint(*fresh.chart));
    }
}
