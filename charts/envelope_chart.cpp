/*
 * Builds the envelope chart from an optional envelope entry and an operating point given in °C. In
 * IP, points and vertices are converted to °F. The axes come from the entry's stored per-system
 * ranges and tick counts, or from a fixed default frame converted at run time. buildEnvelopeChart
 * adds the series, styles the chart and then attaches the axes, each widened to hold the point.
 * moveOperatingPoint works out the same axes again and moves the marker only when an existing
 * chart already carries exactly those.
 */
#include "charts/envelope_chart.h"

#include <QPen>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include "charts/axis_scales.h"
#include "charts/chart_style.h"

using namespace QtCharts;

namespace charts {

namespace {

// The frame of a chart without an envelope, °C, with the ticks of the
// common envelopes.
constexpr product::EnvelopeAxes kDefaultFrame{{-30, 20}, {20, 70}};
// The default frame gets a tick every 5 °C on the evaporating axis (50 / 10 intervals) and every
// 10 °C on the condensing axis (50 / 5 intervals).
constexpr int kDefaultEvaporatingTicks = 11;
constexpr int kDefaultCondensingTicks = 6;

double fahrenheit(double celsius)
{
    // Linear °C to °F: -30 °C gives -22 °F and 20 °C gives 68 °F, so the default evaporating frame
    // in IP spans -22 to 68 with 11 ticks, one every 9 °F.
    return celsius * 1.8 + 32;
}

double shown(double celsius, units::System system)
{
    return system == units::IP ? fahrenheit(celsius) : celsius;
}

product::AxisRange shown(const product::AxisRange& celsius, units::System system)
{
    return {shown(celsius.minimum, system), shown(celsius.maximum, system)};
}

QScatterSeries* newOperatingPoint(const OperatingPoint& point, units::System system)
{
    auto* series = new QScatterSeries;
    series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    series->setMarkerSize(10);
    series->setColor(QColor(85, 0, 0));
    series->setName(QStringLiteral("Current operating point"));
    series->setPointsVisible(true);
    series->append(shown(point.evaporating, system), shown(point.condensing, system));
    return series;
}

QLineSeries* newLine(const product::EnvelopeLine& line, units::System system)
{
    auto* series = new QLineSeries;
    series->setName(line.name);
    series->setPen(QPen(QColor(line.pen.color), line.pen.width, line.pen.style));
    for (const product::EnvelopePoint& p : line.points)
        series->append(shown(p.evaporating, system), shown(p.condensing, system));
    return series;
}

struct Frame {
    AxisScale evaporating;
    AxisScale condensing;
};

// With an envelope, the ranges are read as stored for the chosen system and are not converted, so
// each entry carries both its SI and its IP frame. Only the default frame goes through shown().
Frame frameOf(const product::Envelope* envelope, units::System system)
{
    if (!envelope) {
        const product::AxisRange e = shown(kDefaultFrame.evaporating, system);
        const product::AxisRange c = shown(kDefaultFrame.condensing, system);
        return {{e.minimum, e.maximum, kDefaultEvaporatingTicks}, {c.minimum, c.maximum, kDefaultCondensingTicks}};
    }
    const product::EnvelopeAxes& axes = system == units::IP ? envelope->ip : envelope->si;
    return {{axes.evaporating.minimum, axes.evaporating.maximum, envelope->evaporatingTicks},
            {axes.condensing.minimum, axes.condensing.maximum, envelope->condensingTicks}};
}

// The outer boundary first and the operating point next, then the other
// lines, so the legend names the main region first.
void addSeries(QChart& chart, const product::Envelope* envelope, const OperatingPoint& point, units::System system)
{
    // An envelope must hold at least one line, because the first is taken without a check.
    if (envelope)
        chart.addSeries(newLine(envelope->lines.first(), system));
    chart.addSeries(newOperatingPoint(point, system));
    if (!envelope)
        return;
    for (int i = 1; i < envelope->lines.size(); ++i)
        chart.addSeries(newLine(envelope->lines[i], system));
}

}  // namespace

bool moveOperatingPoint(QChart& chart, const product::Envelope* envelope, const OperatingPoint& point,
                        units::System system)
{
    // The same frame and widening as buildEnvelopeChart, so the check below compares against
    // exactly the axes a new chart would get.
    const Frame frame = frameOf(envelope, system);
    const AxisScale wanted[] = {widenedToInclude(frame.evaporating, shown(point.evaporating, system)),
                                widenedToInclude(frame.condensing, shown(point.condensing, system))};
    const Qt::Orientation orientations[] = {Qt::Horizontal, Qt::Vertical};
    for (int i = 0; i < 2; ++i) {
        const QList<QAbstractAxis*> axes = chart.axes(orientations[i]);
        // Each orientation needs exactly one value axis whose range and tick count equal the
        // wanted ones. Any other count, any other type or any difference returns false before the
        // marker is touched.
        const auto* axis = axes.size() == 1 ? qobject_cast<const QValueAxis*>(axes.first()) : nullptr;
        if (!axis || axis->min() != wanted[i].minimum || axis->max() != wanted[i].maximum
            || axis->tickCount() != wanted[i].tickCount)
            return false;
    }
    for (QAbstractSeries* series : chart.series()) {
        // The operating point is the chart's only scatter series, so the first one found is the
        // marker, and replace(0, …) moves its single point in place.
        if (auto* scatter = qobject_cast<QScatterSeries*>(series)) {
            scatter->replace(0, shown(point.evaporating, system), shown(point.condensing, system));
            return true;
        }
    }
    // A chart without a scatter series has no marker to move.
    return false;
}

EnvelopeChart buildEnvelopeChart(const product::Envelope* envelope, const OperatingPoint& point,
                                 units::System system)
{
    EnvelopeChart result;
    result.chart = std::make_unique<QChart>();
    QChart& chart = *result.chart;
    addSeries(chart, envelope, point, system);
    // The chart's own title is a single space; the envelope's title and subtitle go back to the
    // caller in the result instead.
    styleChart(chart, QStringLiteral(" "), 165);
    // Without an envelope the legend stays visible; with one, the entry decides.
    chart.legend()->setVisible(!envelope || envelope->legendVisible);
    if (envelope) {
        result.title = envelope->title;
        result.subtitle = envelope->subtitle;
    }

    const Frame frame = frameOf(envelope, system);
    const bool ip = system == units::IP;
    // Each axis is widened to hold the point, so a point outside the envelope's frame still shows,
    // on a frame of whole tick intervals.
    QValueAxis* evaporating = newValueAxis(
        ip ? QStringLiteral("蒸发温度/Evap.Temp(℉)") : QStringLiteral("蒸发温度/Evap.Temp(℃)"),
        widenedToInclude(frame.evaporating, shown(point.evaporating, system)));
    QValueAxis* condensing = newValueAxis(
        ip ? QStringLiteral("冷凝温度/Tcon.Temp(℉)") : QStringLiteral("冷凝温度/Tcon.Temp(℃)"),
        widenedToInclude(frame.condensing, shown(point.condensing, system)));
    // Only the vertical axis gets its label font and colour set here; the horizontal one keeps the
    // theme's labels.
    condensing->setLabelsFont(kaitiFont(12));
    condensing->setLabelsColor(Qt::black);
    // The axes are attached after every series is in the chart, so attachAxes reaches the envelope
    // lines and the marker alike.
    attachAxes(chart, evaporating, condensing);
    return result;
}

}  // namespace charts
