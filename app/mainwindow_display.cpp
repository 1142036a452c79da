// Display hub: the selected model of the result list, its performance table
// with the envelope grid, its technical values and the quantity buttons.

#include <QDebug>
#include <QSignalBlocker>
#include <QSqlQuery>

#include "criteria_lists.h"
#include "data/compressor_database.h"
#include "data/envelope_grid.h"
#include "data/performance_record.h"
#include "data/result_cells.h"
#include "data/units.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

using data::PerformanceRecord;
namespace listcol = data::listcol;

namespace {

const QColor kHeadingBlue(156, 204, 255);
const QColor kOutsideEnvelope(255, 240, 150);
const QColor kInsideEnvelope(255, 255, 200);

QString cellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

void setCell(QTableWidget* table, int row, int column, const QString& text)
{
    table->setItem(row, column, new QTableWidgetItem(text));
}

// A result-list value in SI: the technical tables keep SI units in both systems.
double siValue(const QString& text, units::Quantity quantity, int unitSystem)
{
    const double shown = text.toDouble();
    return unitSystem == units::IP ? units::siFromIp(quantity, shown) : shown;
}

QString oilKindText(const QString& stored)
{
    return stored == QStringLiteral("矿物油/Mineral") ? QStringLiteral("Mineral") : stored;
}

// The grid table of the envelope keys, read once.
const product::GridTable& gridTable()
{
    static const product::GridTable table = product::loadGridTable();
    return table;
}

}  // namespace

// ---- display hub ------------------------------------------------------------------

void MainWindow::refreshSelectedModel()
{
    const data::DatabaseSession session;
    if (!session.isOpen())
        return;
    const QTableWidget* list = ui->tableWidget_liebiao;
    m_currentRow = list->currentRow();
    if (!cellText(list, m_currentRow, listcol::Model).isEmpty()) {
        m_currentModel = cellText(list, m_currentRow, listcol::Model);
        m_currentRefrigerant = cellText(list, m_currentRow, listcol::Refrigerant);
        m_currentCapacity = cellText(list, m_currentRow, listcol::Capacity);
    }
    ui->lineEdit_currentxinghao->setText(m_currentModel);
    ui->lineEdit_currentzhilengji->setText(m_currentRefrigerant);
    ui->lineEdit_currentlengliang->setText(m_currentCapacity);

    m_envelopeKey.clear();
    QSqlQuery query;
    if (!session.run(query, {m_searchStatement, m_searchValues}))
        return;
    if (cellText(list, 0, 0).isEmpty() || m_currentRow < 0 || !query.seek(m_currentRow))
        return;
    const PerformanceRecord record = PerformanceRecord::fromQuery(query);

    m_applicationField = record.text(data::col::ApplicationField);
    if (m_selectionMode == 1) {
        const bool heatProducing = data::isHeatProducingField(m_applicationField);
        ui->radioButton_zhilengliang->setEnabled(true);
        ui->radioButton_zhireliang->setEnabled(heatProducing);
        if (!heatProducing)
            ui->radioButton_zhilengliang->setChecked(true);
        relabel();
    }
    loadModelState(record);
    m_envelopeKey = record.text(data::col::EnvelopeKey);
    m_drawingKey = record.text(data::col::DrawingKey);

    applyEnvelopeGrid();
    writeGridHeaders();
    fillMotorConstants(record.text(data::col::Model));
    fillPerformanceGrid(record.text(data::col::Refrigerant));
    writeTechnicalParameters(record);
    applyEnvelopeGrid();
    drawEnvelopeChart();
    drawPerformanceCurves();
    restyleQuantityButtons();
    loadDrawing();
}

// One correction per grid point, with the condition spin boxes set to the
// point silently and given back their values afterwards.
void MainWindow::fillPerformanceGrid(const QString& refrigerant)
{
    QDoubleSpinBox* const boxes[] = {ui->doubleSpinBox_zhengfawendu, ui->doubleSpinBox_lengningwendu,
                                     ui->doubleSpinBox_guolengdu, ui->doubleSpinBox_guoredu};
    double saved[4];
    for (int i = 0; i < 4; ++i)
        saved[i] = boxes[i]->value();

    QTableWidget* grid = ui->tableWidget_xingnengbiao;
    const bool heatPumpCooling =
        data::isHeatProducingField(m_applicationField) && ui->radioButton_zhilengliang->isChecked();
    const auto quantity = data::ShownQuantity(m_quantity);
    for (int c = 1; c <= 8; ++c) {
        for (int r = 2; r <= 8; ++r) {
            {
                const QSignalBlocker b1(boxes[0]), b2(boxes[1]);
                boxes[0]->setValue(cellText(grid, 1, c).toDouble());
                boxes[1]->setValue(cellText(grid, r, 0).toDouble());
            }
            canshuxiuzheng(refrigerant);
            const data::ConditionResults results{thermo::CapacityCal, thermo::PowerCal, thermo::CurrentCal,
                                                 thermo::CopCal, thermo::MassFlowCal};
            setCell(grid, r, c, data::gridCell(quantity, results, heatPumpCooling, m_unitSystem));
        }
    }
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker blocker(boxes[i]);
        boxes[i]->setValue(saved[i]);
    }
}

void MainWindow::writeTechnicalParameters(const PerformanceRecord& record)
{
    QTableWidget* technical = ui->tableWidget_jishucanshu;
    setCell(technical, 4, 1, record.text(data::col::VoltageRange));
    setCell(technical, 7, 1, criteria::englishCompressorType(record.text(data::col::CompType)));
    setCell(technical, 8, 1, data::fixedText(record.number(data::col::OilCharge), 2));
    setCell(technical, 9, 1, data::fixedText(record.number(data::col::Weight), 1));

    const QTableWidget* list = ui->tableWidget_liebiao;
    const int row = m_currentRow;
    // The technical tables keep r/s: in IP the list shows rpm, so the speed
    // comes from the record as stored rather than from the rounded rpm.
    const QString speed = m_unitSystem == units::IP ? record.text(data::col::Speed)
                                                    : cellText(list, row, listcol::Speed);
    QTableWidget* motor = ui->tableWidget_dianjichangshu1;
    setCell(motor, 0, 1, cellText(list, row, listcol::Power));
    setCell(motor, 0, 2, cellText(list, row, listcol::Voltage));
    setCell(motor, 0, 3, speed);
    setCell(motor, 0, 4, cellText(list, row, listcol::Current));
    setCell(ui->tableWidget_dianjichangshu2, 2, 3, record.text(data::col::SpeedRange));
    setCell(ui->tableWidget_dianjichangshu2, 1, 3, data::fixedText(record.number(data::col::MotorInputKw) * 1000, 0));

    if (!cellText(list, 0, 0).isEmpty() && row >= 0 && row < m_resultCount) {
        const double cop = siValue(cellText(list, row, listcol::Cop), units::Quantity::Cop, m_unitSystem);
        const double massFlow =
            siValue(cellText(list, row, listcol::MassFlow), units::Quantity::MassFlow, m_unitSystem);
        const std::pair<int, QString> values[] = {
            {0, cellText(list, row, listcol::Model)},
            {1, cellText(list, row, listcol::Capacity)},
            {2, cellText(list, row, listcol::Power)},
            {5, data::fixedText(cop, 2)},
            {6, data::fixedText(massFlow, 0)},
            {3, cellText(list, row, listcol::Current)},
            {10, oilKindText(record.text(data::col::OilKind))},
            {11, data::fixedText(record.number(data::col::Mcc), 1)},
            {12, data::fixedText(record.number(data::col::Rla), 1)},
            {13, data::fixedText(record.number(data::col::Lra), 0)},
            {14, data::fixedText(record.number(data::col::Displacement), 1)},
            {15, speed},
        };
        for (const auto& [r, text] : values)
            setCell(technical, r, 1, text);
        if (!cellText(technical, 0, 0).isEmpty()) {
            technical->item(0, 0)->setBackground(kHeadingBlue);
            technical->item(0, 1)->setBackground(kHeadingBlue);
        }
    }
}

// ---- envelope grid ------------------------------------------------------------------

void MainWindow::applyEnvelopeGrid()
{
    const data::AppliedGrid applied =
        data::applyGridEntries(gridTable(), m_envelopeKey, {m_gridEvaporating, m_gridCondensing});
    m_gridEvaporating = applied.temperatures.evaporating;
    m_gridCondensing = applied.temperatures.condensing;

    QTableWidget* grid = ui->tableWidget_xingnengbiao;
    for (const product::GridCell& cell : applied.blanked)
        setCell(grid, cell.row, cell.column, QString());
    for (int c = 1; c <= 8; ++c) {
        for (int r = 2; r <= 8; ++r) {
            QTableWidgetItem* item = grid->item(r, c);
            if (!item || item->text().isEmpty()) {
                item = new QTableWidgetItem;
                item->setBackground(kOutsideEnvelope);
                grid->setItem(r, c, item);
            } else {
                item->setTextAlignment(Qt::AlignCenter);
                item->setBackground(kInsideEnvelope);
            }
        }
    }
}

void MainWindow::writeGridHeaders()
{
    const data::GridHeaderTexts texts = data::gridHeaderTexts({m_gridEvaporating, m_gridCondensing}, m_unitSystem);
    QTableWidget* grid = ui->tableWidget_xingnengbiao;
    for (int i = 0; i < texts.evaporating.size(); ++i)
        setCell(grid, 1, i + 1, texts.evaporating[i]);
    for (int i = 0; i < texts.condensing.size(); ++i)
        setCell(grid, i + 2, 0, texts.condensing[i]);
}

// ---- quantity buttons ------------------------------------------------------------------

void MainWindow::restyleQuantityButtons()
{
    struct Buttons {
        QPushButton* table;
        QPushButton* curve;
        QString icon;
        QSize tableIconSize;
    };
    const QString capacityIcon = ui->radioButton_zhilengliang->isChecked() ? QStringLiteral(":/pic/image/cooling.png")
                                                                           : QStringLiteral(":/pic/image/caloric.png");
    const Buttons buttons[] = {
        {ui->pushButton_xingnengbiao_zhilengliang, ui->pushButton_xingnengquxian_zhilengliang, capacityIcon, {81, 35}},
        {ui->pushButton_xingnengbiao_yasuojigonglv, ui->pushButton_xingnengquxian_yasuojigonglv,
         QStringLiteral(":/pic/image/power.png"), {81, 35}},
        {ui->pushButton_xingnengbiao_dianliu, ui->pushButton_xingnengquxian_dianliu,
         QStringLiteral(":/pic/image/current.png"), {82, 35}},
        {ui->pushButton_xingnengbiao_zhiliangliuliang, ui->pushButton_xingnengquxian_zhiliangliuliang,
         QStringLiteral(":/pic/image/mass flow.png"), {82, 35}},
    };
    for (int q = 1; q <= 4; ++q) {
        const Buttons& b = buttons[q - 1];
        const QString style = QStringLiteral("QPushButton{border:%1px solid rgb(70,130,180);}")
                                  .arg(q == m_quantity ? 2 : 0);
        const QIcon icon(b.icon);
        b.table->setStyleSheet(style);
        b.table->setIcon(icon);
        b.table->setIconSize(b.tableIconSize);
        b.curve->setStyleSheet(style);
        b.curve->setIcon(icon);
        b.curve->setIconSize({83, 35});
    }
}

void MainWindow::chooseQuantity(int quantity)
{
    m_quantity = quantity;
    restyleQuantityButtons();
    if (cellText(ui->tableWidget_liebiao, 0, 0).isEmpty())
        return;
    rerunSearch();
    loadRowDetails(ui->tableWidget_liebiao->currentRow());
}

void MainWindow::on_pushButton_xingnengbiao_zhilengliang_clicked()
{
    chooseQuantity(1);
}

void MainWindow::on_pushButton_xingnengquxian_zhilengliang_clicked()
{
    chooseQuantity(1);
}

void MainWindow::on_pushButton_xingnengbiao_yasuojigonglv_clicked()
{
    chooseQuantity(2);
}

void MainWindow::on_pushButton_xingnengquxian_yasuojigonglv_clicked()
{
    chooseQuantity(2);
}

void MainWindow::on_pushButton_xingnengbiao_dianliu_clicked()
{
    chooseQuantity(3);
}

void MainWindow::on_pushButton_xingnengquxian_dianliu_clicked()
{
    chooseQuantity(3);
}

void MainWindow::on_pushButton_xingnengbiao_zhiliangliuliang_clicked()
{
    chooseQuantity(4);
}

void MainWindow::on_pushButton_xingnengquxian_zhiliangliuliang_clicked()
{
    chooseQuantity(4);
}
