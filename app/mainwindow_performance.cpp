// Operating-condition and speed changes. The performance of a variable-speed
// model at the speed chosen in the speed box is interpolated by the
// selection core across the model's rated speed points; after a speed
// change, condition changes recompute only the current line at that speed
// until a row move or a search refreshes everything again.

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <memory>

#include "data/compressor_database.h"
#include "selection/speed_points.h"
#include "mainwindow.h"
#include "progress_dialog.h"
#include "ui_mainwindow.h"

using data::PerformanceRecord;

namespace {

// The progress dialog of a speed change. With the program's own property
// library a speed change takes a few tens of milliseconds, and stepping the
// speed box makes one per step: a dialog would only flash. It appears when
// the speed points done so far let the whole work be expected to take long
// enough to watch (a slower property library dropped in), and then shows the
// speed points done.
class SpeedProgress
{
public:
    explicit SpeedProgress(QWidget* parent) : m_parent(parent) { m_clock.start(); }

    void update(int done, int total)
    {
        if (!m_dialog && done > 0 && m_clock.elapsed() * total / done >= kWorthWatchingMs) {
            m_dialog = showProgressDialog(m_parent, total);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        if (m_dialog)
            m_dialog->setValue(done);
    }

private:
    static constexpr qint64 kWorthWatchingMs = 500;

    QWidget* m_parent;
    QElapsedTimer m_clock;
    std::unique_ptr<QProgressDialog> m_dialog;
};

// The grid is evaluated at its own temperatures: only superheat, subcooling
// and the condition class change its values.
bool sameGridConditions(const selection::OperatingPoint& a, const selection::OperatingPoint& b)
{
    return a.conditions.sh == b.conditions.sh && a.conditions.sc == b.conditions.sc &&
           a.conditionClass == b.conditionClass;
}

}  // namespace

void MainWindow::on_doubleSpinBox_zhengfawendu_valueChanged(double)
{
    ui->doubleSpinBox_xiqiwendu->setValue(ui->doubleSpinBox_zhengfawendu->value() + ui->doubleSpinBox_guoredu->value());
    operatingConditionChanged();
    moveEnvelopePoint();
}

void MainWindow::on_doubleSpinBox_lengningwendu_valueChanged(double)
{
    operatingConditionChanged();
    moveEnvelopePoint();
}

void MainWindow::on_doubleSpinBox_guoredu_valueChanged(double)
{
    ui->doubleSpinBox_xiqiwendu->setValue(ui->doubleSpinBox_zhengfawendu->value() + ui->doubleSpinBox_guoredu->value());
    operatingConditionChanged();
}

void MainWindow::on_doubleSpinBox_guolengdu_valueChanged(double)
{
    operatingConditionChanged();
}

// The current line, the performance table and the curves at the chosen
// speed; condition changes from now on refresh only the current line.
void MainWindow::on_spinBox_zhuansu_valueChanged(int speed)
{
    if (!m_listValid || !m_variableSpeed)
        return;
    qDebug() << "zhuansu.zs=" << speed;
    const std::vector<PerformanceRecord>& records = currentSpeedPoints();
    if (!selection::canChooseSpeed(records, speed))
        return;  // the current line has no speed points: it stays as listed
    m_fullRefresh = false;
    updateCurrentLineAtSpeed(records);
    updateGridAtSpeed(records);
    m_currentRow = ui->tableWidget_liebiao->currentRow();
    if (currentLine())
        showLine(m_currentRow);
}

// Recomputes the list and the selected model for the new conditions: the
// whole search after row details were loaded, else only the current line at
// the chosen speed.
void MainWindow::operatingConditionChanged()
{
    ++m_recomputations;
    QTableWidget* list = ui->tableWidget_liebiao;
    m_currentRow = list->currentRow();
    if (m_currentRow >= m_resultCount)
        return;
    const bool modelChoice = m_selectionMode == selection::SelectionMode::Model && !ui->comboBox_xinghao->currentText().isEmpty();
    const bool criteriaList = m_selectionMode == selection::SelectionMode::Criteria && m_searchSucceeded;
    if ((modelChoice && m_detailsLoaded) || criteriaList) {
        if (!m_fullRefresh)
            refreshAtChosenSpeed();
        else if (modelChoice)
            fillModelList();
        else
            criteriaSearch();
    }
    if (modelChoice || criteriaList)
        showLine(m_currentRow);
    list->selectRow(m_currentRow);
}

// After a condition change at a chosen speed: the current line, and the
// grid when the change reaches it.
void MainWindow::refreshAtChosenSpeed()
{
    const std::vector<PerformanceRecord>& records = currentSpeedPoints();
    updateCurrentLineAtSpeed(records);
    if (!sameGridConditions(operatingPoint(), m_speedGridPoint))
        updateGridAtSpeed(records);
}

// The records of the current line's model and refrigerant, one per speed
// point; read once for as long as the current line shows that model.
const std::vector<PerformanceRecord>& MainWindow::currentSpeedPoints()
{
    const selection::ResultLine* line = currentLine();
    if (!line) {
        m_speedPointRecords.clear();
        return m_speedPointRecords;
    }
    const QString model = line->record.text(data::col::Model);
    const QString refrigerant = line->record.text(data::col::Refrigerant);
    const bool cached = !m_speedPointRecords.empty() &&
                      m_speedPointRecords.front().text(data::col::Model) == model &&
                      m_speedPointRecords.front().text(data::col::Refrigerant) == refrigerant;
    if (!cached) {
        bool ran = false;
        m_speedPointRecords = selection::readRecords(data::speedPointsStatement(model, refrigerant), &ran);
        qDebug() << "行数=" << m_speedPointRecords.size();
    }
    return m_speedPointRecords;
}

// The current line at the chosen speed, shown like every other line, with
// the technical data that follow it.
void MainWindow::updateCurrentLineAtSpeed(const std::vector<PerformanceRecord>& records)
{
    const int row = ui->tableWidget_liebiao->currentRow();
    if (row < 0 || row >= int(m_lines.size()))
        return;
    const std::vector<selection::SpeedPoint> points =
        selection::evaluateSpeedPoints(records, operatingPoint(), m_evaluator);
    for (const selection::SpeedPoint& point : points)
        qDebug() << "zhuansu.CapacityCal=" << point.evaluation.capacity << "MassFlowCal=" << point.evaluation.massFlow;
    const std::optional<selection::ResultLine> atSpeed = selection::lineAtSpeed(points, ui->spinBox_zhuansu->value());
    if (!atSpeed)
        return;
    // The line keeps its own record: a row move or a search lists it again
    // at its own speed.
    selection::ResultLine& line = m_lines[row];
    line.evaluation = atSpeed->evaluation;
    line.speed = atSpeed->speed;
    renderResultLine(row);
    writeTechnicalParameters(line.record);
}

// The performance table and the curves at the chosen speed.
void MainWindow::updateGridAtSpeed(const std::vector<PerformanceRecord>& records)
{
    const selection::OperatingPoint point = operatingPoint();
    SpeedProgress progress(this);
    std::optional<selection::PerformanceGrid> grid =
        selection::gridAtSpeed(records, m_appliedGrid, point, ui->spinBox_zhuansu->value(), m_evaluator,
                               [&progress](int done, int total) { progress.update(done, total); });
    if (!grid)
        return;
    m_grid = std::move(grid);
    m_speedGridPoint = point;
    renderPerformanceGrid();
    drawPerformanceCurves();
}
