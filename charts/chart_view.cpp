#include "charts/chart_view.h"

namespace charts {

void installChart(QtCharts::QChartView& view, std::unique_ptr<QtCharts::QChart> chart)
{
    // A chart view hands its previous chart back to the caller rather than
    // deleting it.
    std::unique_ptr<QtCharts::QChart> previous(view.chart());
    view.setChart(chart.release());
    view.setRenderHint(QPainter::Antialiasing);
}

}  // namespace charts
