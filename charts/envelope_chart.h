#pragma once
// The operating-envelope chart: the permitted region of evaporating and
// condensing temperature of the selected compressor, drawn from its entry in
// the envelope table, with the current operating point marked on it.

#include <QString>
#include <QtCharts/QChart>
#include <memory>

#include "data/product/envelope_table.h"
#include "data/units.h"

namespace charts {

// Evaporating and condensing temperature, °C.
struct OperatingPoint {
    double evaporating = 0;
    double condensing = 0;
};

// The chart with the texts shown above it; both texts are empty without an
// envelope.
struct EnvelopeChart {
    std::unique_ptr<QtCharts::QChart> chart;
    QString title;
    QString subtitle;
};

// A new chart of the envelope (null: none) in the unit system. In IP every
// vertex and the point show as °F. Without an envelope the chart holds only
// the operating point on a default frame. An axis that would leave the point
// outside is widened by whole tick intervals until it holds it.
EnvelopeChart buildEnvelopeChart(const product::Envelope* envelope, const OperatingPoint& point,
                                 units::System system);

// Moves the operating point of a chart built for the same envelope and unit
// system, when the new point keeps the axes a new chart would have; answers
// false, changing nothing, when it does not (a new chart is then needed).
bool moveOperatingPoint(QtCharts::QChart& chart, const product::Envelope* envelope, const OperatingPoint& point,
                        units::System system);

}  // namespace charts
