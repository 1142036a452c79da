#pragma once
// The look the performance curves and the envelope chart share: the
// calligraphic font, white charts with a black title, a legend on the right
// and value axes with dashed black grid lines.

#include <QFont>
#include <QString>

namespace QtCharts {
class QChart;
class QValueAxis;
}

namespace charts {

struct AxisScale;

// "楷体" at the given size; fontconfig substitutes an installed CJK family.
QFont kaitiFont(int pointSize);

// A value axis with black dashed grid lines, a solid axis line, whole-number
// labels, no minor ticks and its title in "楷体" 12 pt, spanning the scale.
QtCharts::QValueAxis* newValueAxis(const QString& title, const AxisScale& scale);

// White background with drop shadow, localised numbers, the title in black,
// and the legend at the right with black labels on a white-bordered box.
void styleChart(QtCharts::QChart& chart, const QString& title, int legendMaximumHeight);

// Adds the axes (horizontal at the bottom, vertical at the left) and attaches
// every series of the chart to both.
void attachAxes(QtCharts::QChart& chart, QtCharts::QValueAxis* horizontal, QtCharts::QValueAxis* vertical);

}  // namespace charts
