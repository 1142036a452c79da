/*
 * Builds the shared look of the charts. A font helper serves every title, legend and label. A
 * factory makes value axes that copy an AxisScale's range and tick count. A styling pass covers a
 * chart and its legend, and a last step adds both axes and attaches them to every series already
 * in the chart. attachAxes reaches only the series added before it runs, so callers add their
 * curves first and attach the axes last.
 */
#include "charts/chart_style.h"

#include <QPen>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QValueAxis>

#include "charts/axis_scales.h"

using namespace QtCharts;

namespace charts {

QFont kaitiFont(int pointSize)
{
    // The family is asked for by name only; the point size is the only other setting, so weight
    // and style stay at the font defaults.
    return QFont(QStringLiteral("楷体"), pointSize);
}

QValueAxis* newValueAxis(const QString& title, const AxisScale& scale)
{
    auto* axis = new QValueAxis;
    axis->setGridLineVisible(true);
    axis->setGridLinePen(QPen(Qt::black, 0.5, Qt::DashLine));
    axis->setLinePen(QPen(Qt::black, 1, Qt::SolidLine));
    axis->setLabelFormat(QStringLiteral("%.0f"));
    axis->setMinorTickCount(0);
    axis->setTitleText(title);
    axis->setTitleFont(kaitiFont(12));
    // Ticks fall evenly between the two ends: a scale of -30 to 20 with 11 ticks puts one on every
    // multiple of 5, since 50 / (11 - 1) = 5.
    axis->setRange(scale.minimum, scale.maximum);
    axis->setTickCount(scale.tickCount);
    return axis;
}

void styleChart(QChart& chart, const QString& title, int legendMaximumHeight)
{
    chart.setBackgroundBrush(Qt::white);
    chart.setDropShadowEnabled(true);
    chart.setLocalizeNumbers(true);
    chart.setTitle(title);
    chart.setTitleBrush(Qt::black);
    chart.setTitleFont(kaitiFont(12));

    QLegend* legend = chart.legend();
    legend->setAlignment(Qt::AlignRight);
    legend->setBackgroundVisible(true);
    legend->setLabelColor(Qt::black);
    legend->setBorderColor(Qt::white);
    legend->setFont(kaitiFont(8));
    legend->setMaximumHeight(legendMaximumHeight);
}

// Both axes are added with no per-series choice, so every series of the chart shares the same
// pair.
void attachAxes(QChart& chart, QValueAxis* horizontal, QValueAxis* vertical)
{
    chart.addAxis(horizontal, Qt::AlignBottom);
    chart.addAxis(vertical, Qt::AlignLeft);
    for (QAbstractSeries* series : chart.series()) {
        series->attachAxis(horizontal);
        series->attachAxis(vertical);
    }
}

}  // namespace charts
