// Criteria search, model search and the result list: the statements, the
// fill of the list one evaluated record at a time, the row details of the
// current line and the moves of the current line.

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <memory>
#include <vector>

#include "criteria_lists.h"
#include "data/compressor_database.h"
#include "data/performance_record.h"
#include "data/result_cells.h"
#include "data/selection_statement.h"
#include "data/units.h"
#include "mainwindow.h"
#include "notice.h"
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
    // True when events ran.
    bool pump()
    {
        if (m_sinceLast.isValid() && m_sinceLast.elapsed() < kIntervalMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_sinceLast.start();
        return true;
    }

private:
    static constexpr qint64 kIntervalMs = 20;
    QElapsedTimer m_sinceLast;
};

QList<PerformanceRecord> readRecords(const data::DatabaseSession& session, const data::Statement& statement,
                                     bool* ran)
{
    QList<PerformanceRecord> records;
    QSqlQuery query;
    *ran = session.run(query, statement);
    EventPump events;
    while (*ran && query.next()) {
        records << PerformanceRecord::fromQuery(query);
        events.pump();
    }
    return records;
}

// The progress dialog of a long fill, shown only above the threshold.
std::unique_ptr<QProgressDialog> fillProgress(QWidget* parent, int count)
{
    if (count <= kProgressThreshold)
        return nullptr;
    auto dialog = std::make_unique<QProgressDialog>(
        QCoreApplication::translate("MainWindow", "数据处理中..."), QString(), 0, count, parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    dialog->setWindowTitle(QCoreApplication::translate("MainWindow", "数据库匹配"));
    dialog->setCancelButton(nullptr);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(0);
    dialog->show();
    return dialog;
}

QString cellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

data::SelectionCriteria readCriteria(const Ui::MainWindow& ui, int unitSystem)
{
    data::SelectionCriteria c;
    c.application = criteria::storedApplicationField(ui.comboBox_yingyonglingyu->currentText());
    c.compressorType = criteria::storedCompressorType(ui.comboBox_yasuojileixing->currentText());
    c.refrigerant = ui.comboBox_zhilengji->currentText();
    c.supply = ui.comboBox_zs->currentText();
    c.voltage = ui.comboBox_dy->currentText();
    c.phase = ui.comboBox_xs->currentText();
    c.fixedSpeed = ui.checkBox_dingpin->isChecked();
    c.variableSpeed = ui.checkBox_bianpin->isChecked();
    c.heating = ui.radioButton_zhireliang->isChecked();
    const QDoubleSpinBox* capacity = ui.doubleSpinBox_lengliang;
    c.capacityFilter = !capacity->text().isEmpty() && capacity->value() > 0 && ui.checkBox_lengliang->isChecked();
    if (c.capacityFilter) {
        const double watts = unitSystem == units::IP ? units::siFromIp(units::Quantity::Capacity, capacity->value())
                                                     : capacity->value();
        const data::CapacityWindow window =
            data::capacityWindow(watts, ui.doubleSpinBox_lengliang_fudong->value());
        c.capacityLow = window.low;
        c.capacityHigh = window.high;
    }
    return c;
}

data::ConditionResults conditionResults()
{
    return {thermo::CapacityCal, thermo::PowerCal, thermo::CurrentCal, thermo::CopCal, thermo::MassFlowCal};
}

}  // namespace

// ---- handlers ---------------------------------------------------------------

void MainWindow::on_pushButton_xuanxingstart_clicked()
{
    m_searchSucceeded = true;
    criteriaSearch();
    if (m_searchSucceeded)
        loadRowDetails(0);
    const QString firstRefrigerant = cellText(ui->tableWidget_liebiao, 0, 1);
    if (cellText(ui->tableWidget_liebiao, 0, 0).isEmpty())
        return;
    const QSignalBlocker b1(ui->doubleSpinBox_zhengfawendu), b2(ui->doubleSpinBox_lengningwendu),
        b3(ui->doubleSpinBox_guolengdu), b4(ui->doubleSpinBox_xiqiwendu), b5(ui->doubleSpinBox_guoredu);
    applyStandardDefaults(firstRefrigerant);
    applyApplicationDefaults(m_rowApplicationField, firstRefrigerant);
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
    m_currentModel = cellText(list, row, data::listcol::Model);
    m_currentRefrigerant = cellText(list, row, data::listcol::Refrigerant);
    m_currentCapacity = cellText(list, row, data::listcol::Capacity);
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
    if (m_selectionMode == 1)
        criteriaSearch();
    else
        fillModelList();
}

// ---- searches -------------------------------------------------------------------

void MainWindow::criteriaSearch()
{
    QTableWidget* list = ui->tableWidget_liebiao;
    m_selectionMode = 1;
    list->clearContents();
    if (m_criteriaChanged)
        m_currentRow = 0;
    m_listValid = false;
    clearDetailTabs();
    clearCurrentModelEdits();
    list->setRowCount(kInitialLines);
    const InputLock lock({ui->doubleSpinBox_zhengfawendu, ui->doubleSpinBox_lengningwendu, ui->doubleSpinBox_guolengdu,
                          ui->doubleSpinBox_guoredu, list, ui->pushButton_lengdong, ui->pushButton_lengcang,
                          ui->pushButton_kongtiao, ui->pushButton_xuanxingstart});

    const data::Statement statement = data::selectionStatement(readCriteria(*ui, m_unitSystem));
    m_searchStatement = statement.text;
    m_searchValues = statement.values;
    {
        const data::DatabaseSession session;
        bool ran = false;
        const QList<PerformanceRecord> records = readRecords(session, statement, &ran);
        qDebug() << "sql_text1=" << statement.text << statement.values;
        if (!ran)
            return;
        qDebug() << "行数=" << records.size();
        if (records.isEmpty()) {
            m_searchSucceeded = false;
            showNoMatch(tr("没有对应型号"));
            return;
        }
        m_listValid = true;
        data::LineContext context;
        context.unitSystem = m_unitSystem;
        context.coolingChosen = ui->radioButton_zhilengliang->isChecked();
        context.chosenApplication = criteria::storedApplicationField(ui->comboBox_yingyonglingyu->currentText());
        fillResultList(records, context);
        qDebug() << "abc=" << list->currentRow();
    }
    list->selectRow(m_currentRow);
    m_criteriaChanged = false;
    refreshSelectedModel();
}

void MainWindow::modelSearch(const QString& model)
{
    m_selectionMode = 2;
    ui->tableWidget_liebiao->clearContents();
    m_criteriaChanged = true;
    m_listValid = false;
    clearDetailTabs();
    clearCurrentModelEdits();
    ui->tableWidget_liebiao->setRowCount(kInitialLines);
    ui->tableWidget_liebiao->selectRow(0);

    PerformanceRecord first;
    {
        const data::DatabaseSession session;
        bool ran = false;
        const QList<PerformanceRecord> records = readRecords(session, data::modelSearchStatement(model), &ran);
        if (!records.isEmpty())
            first = records.front();
    }
    const QString field = first.text(data::col::ApplicationField);
    const QString refrigerant = first.text(data::col::Refrigerant);
    const QSignalBlocker b1(ui->doubleSpinBox_zhengfawendu), b2(ui->doubleSpinBox_lengningwendu),
        b3(ui->doubleSpinBox_guolengdu), b4(ui->doubleSpinBox_xiqiwendu), b5(ui->doubleSpinBox_guoredu);
    applyStandardDefaults(refrigerant);
    applyApplicationDefaults(field, refrigerant);
    fillModelList();
    loadRowDetails(0);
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
        const data::DatabaseSession session;
        bool ran = false;
        const QList<PerformanceRecord> records = readRecords(session, statement, &ran);
        if (records.isEmpty()) {
            showNoMatch(tr("无该型号机型"));
            return;
        }
        m_listValid = true;
        data::LineContext context;
        context.search = data::SearchKind::Model;
        context.unitSystem = m_unitSystem;
        context.coolingChosen = ui->radioButton_zhilengliang->isChecked();
        fillResultList(records, context);
        const int row = list->currentRow();
        if (row >= 0 && row < records.size())
            m_rowApplicationField = records[row].text(data::col::ApplicationField);
    }
    refreshSelectedModel();
}

void MainWindow::showNoMatch(const QString& text)
{
    ui->tableWidget_liebiao->clearContents();
    m_resultCount = 0;  // nothing listed: condition changes have no line to refresh
    m_criteriaChanged = true;
    m_listValid = false;
    clearDetailTabs();
    clearCurrentModelEdits();
    notice::information(this, tr("重要提示"), text);
}

// One line per record, in the order the database returned them; each
// record is evaluated at the operating conditions first.
void MainWindow::fillResultList(const QList<PerformanceRecord>& records, const data::LineContext& context)
{
    QTableWidget* list = ui->tableWidget_liebiao;
    if (records.size() > kInitialLines)
        list->setRowCount(records.size());
    m_resultCount = records.size();
    const std::unique_ptr<QProgressDialog> progress = fillProgress(this, m_resultCount);
    EventPump events;
    for (int i = 0; i < records.size(); ++i) {
        const PerformanceRecord& record = records[i];
        loadModelState(record);
        canshuxiuzheng(record.text(data::col::Refrigerant));
        const data::ListLine line = data::listLine(record, conditionResults(), context);
        thermo::CopCal = line.cop;
        for (int column : data::kListCellOrder)
            list->setItem(i, column, new QTableWidgetItem(line.cells[column]));
        if (i == 0)
            showLine(0);
        if (context.search == data::SearchKind::Criteria) {
            m_variableSpeed = data::isVariableSpeedRange(record.text(data::col::SpeedRange));
            ui->spinBox_zhuansu->setEnabled(m_variableSpeed);
        }
        const bool eventsRan = events.pump();
        if (progress && (eventsRan || i + 1 == records.size()))
            progress->setValue(i + 1);
        m_resultCount = i + 1;
    }
}

// The coefficient sets, application field and compressor type the
// correction works from.
void MainWindow::loadModelState(const PerformanceRecord& record)
{
    m_coefficients.capacity.c = record.coefficients(data::col::CapacityCoefficients);
    m_coefficients.power.c = record.coefficients(data::col::PowerCoefficients);
    m_coefficients.current.c = record.coefficients(data::col::CurrentCoefficients);
    m_applicationField = record.text(data::col::ApplicationField);
    m_compType = record.text(data::col::CompType);
}

void MainWindow::loadRowDetails(int row)
{
    if (!m_listValid)
        return;
    const QTableWidget* list = ui->tableWidget_liebiao;
    {
        const data::DatabaseSession session;
        bool ran = false;
        const QList<PerformanceRecord> records = readRecords(
            session, data::rowDetailsStatement(cellText(list, row, 0), cellText(list, row, 1)), &ran);
        for (const PerformanceRecord& record : records) {
            m_rowApplicationField = record.text(data::col::ApplicationField);
            showSpeedRange(record.text(data::col::SpeedRange), cellText(list, row, data::listcol::Speed));
            m_fullRefresh = true;
        }
    }
    m_detailsLoaded = true;
    const QSignalBlocker b1(ui->doubleSpinBox_zhengfawendu), b2(ui->doubleSpinBox_lengningwendu),
        b3(ui->doubleSpinBox_guolengdu), b4(ui->doubleSpinBox_xiqiwendu), b5(ui->doubleSpinBox_guoredu);
    applyPresetAvailability(m_rowApplicationField);
}

// The speed spin box and its label for the speed range of the current model;
// the line's speed is in rpm in the IP system.
void MainWindow::showSpeedRange(const QString& speedRange, const QString& lineSpeed)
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
    const double shown = lineSpeed.toDouble();
    speed->setValue(qRound(m_unitSystem == units::IP ? units::siFromIp(units::Quantity::Speed, shown) : shown));
    ui->label_zhuansu->setText(tr("变频转速(r/s)           ") + speedRange);
}
