#pragma once
// Putting a newly built chart into its view.

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <memory>

namespace charts {

// The view takes the chart, drops the one it showed and draws antialiased.
void installChart(QtCharts::QChartView& view, std::unique_ptr<QtCharts::QChart> chart);

}  // namespace charts
