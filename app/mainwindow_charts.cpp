// Performance curves and the operating envelope: the window gathers the
// inputs, the charts library builds the charts, the window shows them.

#include "charts/chart_view.h"
#include "charts/envelope_chart.h"
#include "charts/performance_curve_chart.h"
#include "data/product/envelope_table.h"
#include "data/units.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

namespace {

// The envelope table of the envelope keys, read once.
const product::EnvelopeTable& envelopeTable()
{
    static const product::EnvelopeTable table = product::loadEnvelopeTable();
    return table;
}

}  // namespace

void MainWindow::drawEnvelopeChart()
{
    const thermo::OperatingConditions conditions = operatingPoint().conditions;
    charts::EnvelopeChart built = charts::buildEnvelopeChart(product::findEnvelope(envelopeTable(), m_envelopeKey),
                                                             {conditions.te, conditions.tc}, m_unitSystem);
    charts::installChart(*ui->QChartView_yunxingfanwei, std::move(built.chart));
    ui->label_biaoti->setText(built.title);
    ui->label_fubiaoti->setText(built.subtitle);
    m_envelopeChartOf = EnvelopeChartOf{m_envelopeKey, m_unitSystem};
}

// The operating point follows the conditions: moved within the chart shown
// when that is the selected model's in the unit system shown and keeps its
// axes, else drawn anew.
void MainWindow::moveEnvelopePoint()
{
    const thermo::OperatingConditions conditions = operatingPoint().conditions;
    const bool sameChart = m_envelopeChartOf && m_envelopeChartOf->key == m_envelopeKey
                           && m_envelopeChartOf->system == m_unitSystem;
    if (!sameChart
        || !charts::moveOperatingPoint(*ui->QChartView_yunxingfanwei->chart(),
                                       product::findEnvelope(envelopeTable(), m_envelopeKey),
                                       {conditions.te, conditions.tc}, m_unitSystem))
        drawEnvelopeChart();
}

void MainWindow::drawPerformanceCurves()
{
    const std::optional<charts::CurveChartInput> input = curveChartInput();
    if (!input) {
        charts::installChart(*ui->QChartView_xingnengquxian, std::make_unique<QtCharts::QChart>());
        return;
    }
    charts::installChart(*ui->QChartView_xingnengquxian, charts::buildPerformanceCurveChart(*input));
}

// The performance grid's numbers in the units of the unit system shown; a
// point outside the envelope or without a value has none. Without a grid
// there is nothing to draw.
std::optional<charts::CurveChartInput> MainWindow::curveChartInput() const
{
    if (!m_grid)
        return std::nullopt;
    const auto temperature = [this](double celsius) {
        return m_unitSystem == units::IP ? units::ipFromSi(units::Quantity::Temperature, celsius) : celsius;
    };
    charts::CurveChartInput input;
    for (int c = 0; c < selection::PerformanceGrid::kEvaporating; ++c)
        input.evaporating[c] = temperature(m_grid->temperatures.evaporating[c]);
    for (int r = 0; r < selection::PerformanceGrid::kCondensing; ++r) {
        input.condensing[r] = temperature(m_grid->temperatures.condensing[r]);
        for (int c = 0; c < selection::PerformanceGrid::kEvaporating; ++c)
            input.values[r][c] = m_grid->outside[r][c] ? selection::Evaluation::kNotComputed
                                                       : selection::gridValue(m_quantity, m_grid->values[r][c],
                                                                              m_gridHeatPumpCooling, m_unitSystem);
    }
    input.quantity = m_quantity;
    input.system = m_unitSystem;
    return input;
}

// Both charts go blank: no curves, no envelope, no operating point.
void MainWindow::clearCharts()
{
    m_envelopeKey.clear();
    m_envelopeChartOf.reset();
    for (QtCharts::QChartView* view : {ui->QChartView_xingnengquxian, ui->QChartView_yunxingfanwei})
        charts::installChart(*view, std::make_unique<QtCharts::QChart>());
}
