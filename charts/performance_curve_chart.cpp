/*
 * Turns a CurveChartInput into a line chart. Each of the seven condensing rows becomes one series
 * over the eight evaporating positions; non-finite grid values are skipped, and each row is
 * coloured by its index. The horizontal axis takes its span from the evaporating values through
 * temperatureScale. The vertical axis uses quantityScale over the value span of the whole grid.
 * Both axes are attached after every curve is added.
 */
#include "charts/performance_curve_chart.h"

#include <QColor>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "charts/chart_style.h"

using namespace QtCharts;

namespace charts {

namespace {

// One colour per condensing temperature, from the lowest to the highest.
const QColor kCurveColours[7] = {{255, 0, 255}, {0, 255, 255}, {255, 255, 0}, {0, 0, 255},
                                 {255, 0, 0},   {0, 255, 0},   {0, 0, 0}};

QString quantityTitle(units::ShownQuantity quantity, units::System system)
{
    const bool ip = system == units::IP;
    switch (quantity) {
    case units::ShownQuantity::Capacity:
        return ip ? QStringLiteral("Capacity(BTU/h)") : QStringLiteral("Capacity(W)");
    case units::ShownQuantity::Power:
        // Power and current keep one title in both systems; only capacity and mass flow change
        // their unit in IP.
        return QStringLiteral("Power(W)");
    case units::ShownQuantity::Current:
        return QStringLiteral("Current(A)");
    case units::ShownQuantity::MassFlow:
        return ip ? QStringLiteral("MassFlow(lb/h)") : QStringLiteral("MassFlow(kg/h)");
    }
    // Reached only for a value outside the four cases above; the axis then has an empty title.
    return {};
}

QLineSeries* newCurve(const CurveChartInput& input, int row)
{
    auto* curve = new QLineSeries;
    // The curve is named with one decimal, so a condensing temperature of 45 shows as "45.0" in
    // the legend.
    curve->setName(QString::number(input.condensing[row], 'f', 1));
    for (size_t column = 0; column < input.evaporating.size(); ++column) {
        const double value = input.values[row][column];
        // A NaN or infinite value adds no point, and the line joins the finite neighbours on
        // either side of it.
        if (std::isfinite(value))
            curve->append(input.evaporating[column], value);
    }
    return curve;
}

}  // namespace

std::unique_ptr<QChart> buildPerformanceCurveChart(const CurveChartInput& input)
{
    auto chart = std::make_unique<QChart>();
    for (int row = 0; row < int(input.condensing.size()); ++row) {
        QLineSeries* curve = newCurve(input, row);
        chart->addSeries(curve);
        // After adding: the chart's theme recolours a series whose pen it
        // takes for the default one, black among them.
        curve->setColor(kCurveColours[row]);
    }
    styleChart(*chart, QStringLiteral("Performance curve"), 160);

    // minmax_element, rather than the first and last entries, still gives the true span if the
    // positions are not in ascending order.
    const auto [lowest, highest] = std::minmax_element(input.evaporating.begin(), input.evaporating.end());
    const QString temperatureTitle =
        input.system == units::IP ? QStringLiteral("Evap.Temp(℉)") : QStringLiteral("Evap.Temp(℃)");
    attachAxes(*chart, newValueAxis(temperatureTitle, temperatureScale(*lowest, *highest)),
               newValueAxis(quantityTitle(input.quantity, input.system),
                            quantityScale(input.quantity, valueSpan(input.values))));
    return chart;
}

}  // namespace charts
