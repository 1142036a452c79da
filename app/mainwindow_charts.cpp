// Performance curves and the operating envelope: the window gathers the
// inputs, the charts library builds the charts, the window shows them.

#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <limits>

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

double cellNumber(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    if (!item || item->text().isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    return item->text().toDouble();
}

}  // namespace

void MainWindow::drawEnvelopeChart()
{
    const auto system = units::System(m_unitSystem);
    const auto celsius = [system](double shown) {
        return system == units::IP ? units::siFromIp(units::Quantity::Temperature, shown) : shown;
    };
    const charts::OperatingPoint point{celsius(ui->doubleSpinBox_zhengfawendu->value()),
                                       celsius(ui->doubleSpinBox_lengningwendu->value())};
    charts::EnvelopeChart built =
        charts::buildEnvelopeChart(product::findEnvelope(envelopeTable(), m_envelopeKey), point, system);
    charts::installChart(*ui->QChartView_yunxingfanwei, std::move(built.chart));
    ui->label_biaoti->setText(built.title);
    ui->label_fubiaoti->setText(built.subtitle);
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

// The place where the performance grid's numbers come in. For now they are
// read back from the performance table, whose cells show them in the units
// of the unit system; a cell without text has no value. Without grid
// temperatures there is nothing to draw.
std::optional<charts::CurveChartInput> MainWindow::curveChartInput() const
{
    const QTableWidget* grid = ui->tableWidget_xingnengbiao;
    charts::CurveChartInput input;
    for (int c = 1; c <= 8; ++c)
        input.evaporating[c - 1] = cellNumber(grid, 1, c);
    for (int r = 2; r <= 8; ++r) {
        input.condensing[r - 2] = cellNumber(grid, r, 0);
        for (int c = 1; c <= 8; ++c)
            input.values[r - 2][c - 1] = cellNumber(grid, r, c);
    }
    const auto isNumber = [](double t) { return std::isfinite(t); };
    if (!std::all_of(input.evaporating.begin(), input.evaporating.end(), isNumber)
        || !std::all_of(input.condensing.begin(), input.condensing.end(), isNumber))
        return std::nullopt;
    input.quantity = units::ShownQuantity(m_quantity);
    input.system = units::System(m_unitSystem);
    return input;
}

// Both charts go blank: no curves, no envelope, no operating point.
void MainWindow::clearCharts()
{
    for (QtCharts::QChartView* view : {ui->QChartView_xingnengquxian, ui->QChartView_yunxingfanwei})
        charts::installChart(*view, std::make_unique<QtCharts::QChart>());
}
