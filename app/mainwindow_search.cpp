// Criteria search, model search and the result list: the statements, the
// fill of the list one evaluated record at a time, the row details of the
// current line and the moves of the current line.

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QSignalBlocker>
#include <algorithm>
#include <memory>
#include <vector>

#include "data/compressor_database.h"
#include "data/performance_record.h"
#include "data/units.h"
#include "selection/criteria_lists.h"
#include "selection/default_point.h"
#include "selection/result_cells.h"
#include "selection/search.h"
#include "mainwindow.h"
#include "notice.h"
#include "progress_dialog.h"
#include "ui_mainwindow.h"

using data::PerformanceRecord;

namespace {

constexpr int kInitialLines = 40;
constexpr int kProgressThreshold = 16;

// Disables the inputs that could start another search or change the
// conditions while the list fills, and gives each its own enabled state
// back however the fill ends.
class InputLock
{
public:
    explicit InputLock(std::initializer_list<QWidget*> widgets)
    {
        for (QWidget* w : widgets) {
            m_states.push_back({w, !w->testAttribute(Qt::WA_ForceDisabled)});
            w->setEnabled(false);
        }
    }
    ~InputLock()
    {
        for (const auto& [widget, enabled] : m_states)
            widget->setEnabled(enabled);
    }
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;

private:
    std::vector<std::pair<QWidget*, bool>> m_states;
};

// Lets pending events run during a long fill: at its first step, then often
// enough for the window to repaint and its timers to fire, seldom enough to
// cost little. What the user does meanwhile waits for the end of the fill.
class EventPump
{
public:
    // True when events ran; a forced pump runs them whenever it was last.
    bool pump(bool force = false)
    {
        if (!force && m_sinceLast.isValid() && m_sinceLast.elapsed() < kIntervalMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_sinceLast.start();
        return true;
    }

private:
    static constexpr qint64 kIntervalMs = 20;
    QElapsedTimer m_sinceLast;
};

// The progress dialog of a long fill, shown once the search knows it has
// more records than the threshold, and the events let run meanwhile.
class FillProgress
{
public:
    explicit FillProgress(QWidget* parent) : m_parent(parent) {}

    void update(int done, int total)
    {
        bool shownNow = false;
        if (total > kProgressThreshold && !m_dialog) {
            m_dialog = showProgressDialog(m_parent, total);
            shownNow = true;
        }
        const bool eventsRan = m_events.pump(shownNow);
        if (m_dialog && (eventsRan || done == total))
            m_dialog->setValue(done);
    }

private:
    QWidget* m_parent;
    std::unique_ptr<QProgressDialog> m_dialog;
    EventPump m_events;
};

QString cellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

selection::Criteria readCriteria(const Ui::MainWindow& ui, units::System unitSystem)
{
    selection::Criteria c;
    c.application = ui.comboBox_yingyonglingyu->currentText();
    c.compressorType = ui.comboBox_yasuojileixing->currentText();
    c.refrigerant = ui.comboBox_zhilengji->currentText();
    c.supply = ui.comboBox_zs->currentText();
    c.voltage = ui.comboBox_dy->currentText();
    c.phase = ui.comboBox_xs->currentText();
    c.fixedSpeed = ui.checkBox_dingpin->isChecked();
    c.variableSpeed = ui.checkBox_bianpin->isChecked();
    c.heating = ui.radioButton_zhireliang->isChecked();
    const QDoubleSpinBox* capacity = ui.doubleSpinBox_lengliang;
    if (!capacity->text().isEmpty() && capacity->value() > 0 && ui.checkBox_lengliang->isChecked())
        c.capacity = unitSystem == units::IP ? units::siFromIp(units::Quantity::Capacity, capacity->value())
                                             : capacity->value();
    c.tolerancePercent = ui.doubleSpinBox_lengliang_fudong->value();
    return c;
}

}  // namespace

// ---- handlers ---------------------------------------------------------------

void MainWindow::on_pushButton_xuanxingstart_clicked()
{
    m_searchSucceeded = true;
    criteriaSearch();
    if (m_searchSucceeded)
        loadRowDetails(0);
    if (m_lines.empty())
        return;
    const QString firstRefrigerant = m_lines.front().record.text(data::col::Refrigerant);
    {
        const QSignalBlocker b1(ui->doubleSpinBox_zhengfawendu), b2(ui->doubleSpinBox_lengningwendu),
            b3(ui->doubleSpinBox_guolengdu), b4(ui->doubleSpinBox_xiqiwendu), b5(ui->doubleSpinBox_guoredu);
        applyDefaultConditions(m_rowApplicationField, firstRefrigerant);
    }
    recomputeAtConditionsShown();
}

void MainWindow::on_comboBox_xinghao_currentIndexChanged(int index)
{
    if (index >= 0)  // -1: nothing chosen
        modelSearch(ui->comboBox_xinghao->currentText());
}

void MainWindow::on_liebiao_cell_clicked(const QModelIndex& index)
{
    if (index.row() >= m_resultCount) {
        // An empty line is no result: the current line stays selected.
        ui->tableWidget_liebiao->selectRow(m_currentRow);
        return;
    }
    m_currentRow = index.row();
    ui->tableWidget_liebiao->selectRow(m_currentRow);
    if (m_listValid)
        selectCurrentRow();
}

void MainWindow::on_pushButton_first()
{
    if (m_resultCount == 0)
        clearCurrentModelEdits();
    else
        goToLine(0);
}

void MainWindow::on_pushButton_last()
{
    if (m_resultCount == 0)
        clearCurrentModelEdits();
    else
        goToLine(m_resultCount - 1);
}

void MainWindow::on_pushButton_next()
{
    const int row = ui->tableWidget_liebiao->currentRow() + 1;
    if (row < m_resultCount)
        goToLine(row);
}

void MainWindow::on_pushButton_previous()
{
    const int row = ui->tableWidget_liebiao->currentRow() - 1;
    if (row >= 0 && row < m_resultCount)
        goToLine(row);
}

// ---- current line -------------------------------------------------------------

// Moves to a line of a valid list and shows that model everywhere.
void MainWindow::goToLine(int row)
{
    if (!m_listValid)
        return;
    showLine(row);
    m_currentRow = row;
    ui->tableWidget_liebiao->selectRow(row);
    selectCurrentRow();
}

// Copies cells 0–2 of a line into the current model texts and shows them.
void MainWindow::showLine(int row)
{
    const QTableWidget* list = ui->tableWidget_liebiao;
    m_currentModel = cellText(list, row, selection::listcol::Model);
    m_currentRefrigerant = cellText(list, row, selection::listcol::Refrigerant);
    m_currentCapacity = cellText(list, row, selection::listcol::Capacity);
    ui->lineEdit_currentxinghao->setText(m_currentModel);
    ui->lineEdit_currentzhilengji->setText(m_currentRefrigerant);
    ui->lineEdit_currentlengliang->setText(m_currentCapacity);
}

void MainWindow::selectCurrentRow()
{
    m_currentRow = ui->tableWidget_liebiao->currentRow();
    if (m_currentRow < 0 || m_currentRow >= m_resultCount) {
        qDebug() << "超出列表数据范围";
        return;
    }
    ui->tableWidget_liebiao->selectRow(m_currentRow);
    loadRowDetails(m_currentRow);
    rerunSearch();
    showLine(m_currentRow);
}

void MainWindow::rerunSearch()
{
    if (m_selectionMode == selection::SelectionMode::Criteria)
        criteriaSearch();
    else
        fillModelList();
}

// ---- searches -------------------------------------------------------------------

void MainWindow::criteriaSearch()
{
    QTableWidget* list = ui->tableWidget_liebiao;
    m_selectionMode = selection::SelectionMode::Criteria;
    clearResultList();
    if (m_criteriaChanged)
        m_currentRow = 0;
    m_listValid = false;
    clearDetailTabs();
    clearCurrentModelEdits();
    list->setRowCount(kInitialLines);
    const InputLock lock({ui->doubleSpinBox_zhengfawendu, ui->doubleSpinBox_lengningwendu, ui->doubleSpinBox_guolengdu,
                          ui->doubleSpinBox_guoredu, list, ui->pushButton_lengdong, ui->pushButton_lengcang,
                          ui->pushButton_kongtiao, ui->pushButton_xuanxingstart});

    const data::Statement statement = selection::criteriaStatement(readCriteria(*ui, m_unitSystem));
    m_searchStatement = statement.text;
    m_searchValues = statement.values;
    const selection::OperatingPoint point = operatingPoint();
    selection::SearchResult result = runSearch(statement, point);
    qDebug() << "sql_text1=" << statement.text << statement.values;
    if (!result.ran) {
        m_searchSucceeded = false;
        reportDatabaseFailure();
        return;
    }
    qDebug() << "行数=" << result.lines.size();
    if (result.lines.empty()) {
        m_searchSucceeded = false;
        showNoMatch(tr("没有对应型号"));
        return;
    }
    m_listValid = true;
    selection::LineContext context;
    context.unitSystem = m_unitSystem;
    context.coolingChosen = ui->radioButton_zhilengliang->isChecked();
    context.chosenApplication = criteria::storedApplicationField(ui->comboBox_yingyonglingyu->currentText());
    // The speed box follows the current line's model.
    const int row = std::clamp(m_currentRow, 0, int(result.lines.size()) - 1);
    const QString speedRange = result.lines[row].record.text(data::col::SpeedRange);
    fillResultList(std::move(result.lines), context, point);
    m_variableSpeed = data::isVariableSpeedRange(speedRange);
    ui->spinBox_zhuansu->setEnabled(m_variableSpeed);
    qDebug() << "abc=" << list->currentRow();
    list->selectRow(m_currentRow);
    m_criteriaChanged = false;
    refreshSelectedModel();
}

void MainWindow::modelSearch(const QString& model)
{
    m_selectionMode = selection::SelectionMode::Model;
    clearResultList();
    m_criteriaChanged = true;
    m_listValid = false;
    clearDetailTabs();
    clearCurrentModelEdits();
    ui->tableWidget_liebiao->setRowCount(kInitialLines);
    ui->tableWidget_liebiao->selectRow(0);

    bool ran = false;
    const std::vector<PerformanceRecord> records = selection::readRecords(data::modelSearchStatement(model), &ran);
    const PerformanceRecord first = records.empty() ? PerformanceRecord() : records.front();
    const QString field = first.text(data::col::ApplicationField);
    const QString refrigerant = first.text(data::col::Refrigerant);
    {
        const QSignalBlocker b1(ui->doubleSpinBox_zhengfawendu), b2(ui->doubleSpinBox_lengningwendu),
            b3(ui->doubleSpinBox_guolengdu), b4(ui->doubleSpinBox_xiqiwendu), b5(ui->doubleSpinBox_guoredu);
        // The model's own condition class, which its row details mark, decides
        // its default conditions: a freezing model starts at freezing conditions.
        m_conditionClass = selection::markedClass(field, m_conditionClass);
        applyDefaultConditions(field, refrigerant);
        fillModelList();
        loadRowDetails(0);
    }
    recomputeAtConditionsShown();
}

// Loading the row details can move the condition class or the default
// conditions after the list was filled: the list is then computed once more,
// so that it always shows the conditions on screen.
void MainWindow::recomputeAtConditionsShown()
{
    if (m_listValid && operatingPoint() != m_listPoint)
        rerunSearch();
}

// Lists every record of the chosen model (the model combo's text).
void MainWindow::fillModelList()
{
    QTableWidget* list = ui->tableWidget_liebiao;
    {
        const InputLock lock({ui->doubleSpinBox_zhengfawendu, ui->doubleSpinBox_lengningwendu,
                              ui->doubleSpinBox_guolengdu, ui->doubleSpinBox_guoredu, list, ui->pushButton_lengdong,
                              ui->pushButton_lengcang, ui->pushButton_kongtiao});
        const data::Statement statement = data::modelSearchStatement(ui->comboBox_xinghao->currentText());
        m_searchStatement = statement.text;
        m_searchValues = statement.values;
        const selection::OperatingPoint point = operatingPoint();
        selection::SearchResult result = runSearch(statement, point);
        if (!result.ran) {
            reportDatabaseFailure();
            return;
        }
        if (result.lines.empty()) {
            showNoMatch(tr("无该型号机型"));
            return;
        }
        m_listValid = true;
        selection::LineContext context;
        context.search = selection::SearchKind::Model;
        context.unitSystem = m_unitSystem;
        context.coolingChosen = ui->radioButton_zhilengliang->isChecked();
        fillResultList(std::move(result.lines), context, point);
        if (const selection::ResultLine* line = currentLine())
            m_rowApplicationField = line->record.text(data::col::ApplicationField);
    }
    refreshSelectedModel();
}

void MainWindow::showNoMatch(const QString& text)
{
    clearResultList();
    m_resultCount = 0;  // nothing listed: condition changes have no line to refresh
    m_criteriaChanged = true;
    m_listValid = false;
    clearDetailTabs();
    clearCurrentModelEdits();
    notice::information(this, tr("重要提示"), text);
}

// Evaluates every record of the statement behind the progress dialog of a
// long fill.
selection::SearchResult MainWindow::runSearch(const data::Statement& statement, const selection::OperatingPoint& point)
{
    FillProgress progress(this);
    return selection::search(statement, point, m_evaluator,
                             [&progress](int done, int total) { progress.update(done, total); });
}

// One line per evaluated record, in the order the database returned them.
void MainWindow::fillResultList(std::vector<selection::ResultLine> lines, const selection::LineContext& context,
                                const selection::OperatingPoint& point)
{
    m_lines = std::move(lines);
    m_lineContext = context;
    m_listPoint = point;
    m_resultCount = int(m_lines.size());
    ui->tableWidget_liebiao->setRowCount(std::max(kInitialLines, m_resultCount));
    renderResultList();
    loadModelState(m_lines.back().record);
    showLine(0);
    reportEvaluationFaults(m_lines);
}

// Writes the list's lines from their numbers in the unit system shown.
void MainWindow::renderResultList()
{
    for (int i = 0; i < int(m_lines.size()); ++i)
        renderResultLine(i);
}

void MainWindow::renderResultLine(int row)
{
    QTableWidget* list = ui->tableWidget_liebiao;
    const selection::ListLine line = selection::listLine(m_lines[row], m_lineContext);
    for (int column : selection::kListCellOrder)
        list->setItem(row, column, new QTableWidgetItem(line.cells[column]));
    if (m_lines[row].evaluation.ratedCapacity)
        list->item(row, selection::listcol::Capacity)->setToolTip(tr("额定冷量：该制冷剂没有物性数据，无法按工况修正"));
}

// The line of the list's current row, when it lists one.
const selection::ResultLine* MainWindow::currentLine() const
{
    const int row = ui->tableWidget_liebiao->currentRow();
    return row >= 0 && row < int(m_lines.size()) ? &m_lines[row] : nullptr;
}

// The coefficient sets, application field and compressor type the
// correction works from.
void MainWindow::loadModelState(const PerformanceRecord& record)
{
    m_coefficients = selection::coefficientSets(record);
    m_applicationField = record.text(data::col::ApplicationField);
    m_compType = record.text(data::col::CompType);
}

void MainWindow::loadRowDetails(int row)
{
    if (!m_listValid)
        return;
    if (row >= 0 && row < int(m_lines.size())) {
        const selection::ResultLine& line = m_lines[row];
        bool ran = false;
        const std::vector<PerformanceRecord> records = selection::readRecords(
            data::rowDetailsStatement(line.record.text(data::col::Model), line.record.text(data::col::Refrigerant)),
            &ran);
        for (const PerformanceRecord& record : records) {
            m_rowApplicationField = record.text(data::col::ApplicationField);
            showSpeedRange(record.text(data::col::SpeedRange), line.record.number(data::col::Speed));
            m_fullRefresh = true;
        }
    }
    m_detailsLoaded = true;
    const QSignalBlocker b1(ui->doubleSpinBox_zhengfawendu), b2(ui->doubleSpinBox_lengningwendu),
        b3(ui->doubleSpinBox_guolengdu), b4(ui->doubleSpinBox_xiqiwendu), b5(ui->doubleSpinBox_guoredu);
    applyPresetAvailability(m_rowApplicationField);
}

// The speed spin box (r/s) and its label for the speed range of the current
// model, at the speed its line is listed at: its record's own, since a row
// move lists every line again at its own speed.
void MainWindow::showSpeedRange(const QString& speedRange, double lineSpeed)
{
    QSpinBox* speed = ui->spinBox_zhuansu;
    const QSignalBlocker blocker(speed);
    speed->clear();
    m_variableSpeed = data::isVariableSpeedRange(speedRange);
    if (!m_variableSpeed) {
        speed->setEnabled(false);
        ui->label_zhuansu->setText(tr("变频转速(r/s)"));
        return;
    }
    speed->setEnabled(true);
    const data::SpeedLimits limits = data::speedRangeLimits(speedRange);
    speed->setRange(limits.minimum, limits.maximum);
    speed->setValue(qRound(lineSpeed));
    ui->label_zhuansu->setText(tr("变频转速(r/s)           ") + speedRange);
}
