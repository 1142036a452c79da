// Display hub: the selected model of the result list, its performance table
// with the envelope grid, its technical values and the quantity buttons.

#include <QDebug>
#include <QSignalBlocker>

#include "data/envelope_grid.h"
#include "data/performance_record.h"
#include "data/units.h"
#include "selection/criteria_lists.h"
#include "selection/result_cells.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

using data::PerformanceRecord;
namespace listcol = selection::listcol;

namespace {

// Background of the first technical-table row's two cells, painted only once cell (0,0) has text.
const QColor kHeadingBlue(156, 204, 255);
// Painted on every grid cell whose text is empty, whether the point lies outside the envelope or
// the quantity gave no text there.
const QColor kOutsideEnvelope(255, 240, 150);
const QColor kInsideEnvelope(255, 255, 200);

// A missing item reads as an empty string, so rows or columns without items, including row -1 when
// nothing is current, can be tested without a null check.
QString cellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// Each call makes a new item; QTableWidget takes ownership of it and deletes any item already at
// that position.
void setCell(QTableWidget* table, int row, int column, const QString& text)
{
    table->setItem(row, column, new QTableWidgetItem(text));
}

// One stored value is shortened to "Mineral"; every other value passes through unchanged.
QString oilKindText(const QString& stored)
{
    return stored == QStringLiteral("矿物油/Mineral") ? QStringLiteral("Mineral") : stored;
}

// The grid table of the envelope keys, read once.
const product::GridTable& gridTable()
{
    // A function-local static is loaded on the first call only; later calls share the same table.
    static const product::GridTable table = product::loadGridTable();
    return table;
}

}  // namespace

// ---- display hub ------------------------------------------------------------------

void MainWindow::refreshSelectedModel()
{
    const QTableWidget* list = ui->tableWidget_liebiao;
    m_currentRow = list->currentRow();
    // The texts are only taken from a row that lists a model; on an empty row or with no current
    // row, the previous texts stay and are shown again below.
    if (!cellText(list, m_currentRow, listcol::Model).isEmpty()) {
        m_currentModel = cellText(list, m_currentRow, listcol::Model);
        m_currentRefrigerant = cellText(list, m_currentRow, listcol::Refrigerant);
        m_currentCapacity = cellText(list, m_currentRow, listcol::Capacity);
    }
    ui->lineEdit_currentxinghao->setText(m_currentModel);
    ui->lineEdit_currentzhilengji->setText(m_currentRefrigerant);
    ui->lineEdit_currentlengliang->setText(m_currentCapacity);

    // The key is cleared before the line check, so a refresh without a current line leaves no
    // stale key and returns before any table or chart is redrawn.
    m_envelopeKey.clear();
    const selection::ResultLine* line = currentLine();
    if (!line)
        return;
    const PerformanceRecord record = line->record;

    m_applicationField = record.text(data::col::ApplicationField);
    if (m_selectionMode == selection::SelectionMode::Criteria) {
        const bool heatProducing = data::isHeatProducingField(m_applicationField);
        ui->radioButton_zhilengliang->setEnabled(true);
        ui->radioButton_zhireliang->setEnabled(heatProducing);
        if (!heatProducing)
            ui->radioButton_zhilengliang->setChecked(true);
        relabel();
    }
    // loadModelState sets m_applicationField, which fillPerformanceGrid reads, so it must run
    // before the grid is filled.
    loadModelState(record);
    m_envelopeKey = record.text(data::col::EnvelopeKey);
    m_drawingKey = record.text(data::col::DrawingKey);

    // The order matters: applyEnvelopeGrid reads the key set just above, and fillPerformanceGrid
    // evaluates at the grid it produced. fillMotorConstants clears both motor tables, so
    // writeTechnicalParameters must come after it or its motor cells would be wiped.
    applyEnvelopeGrid();
    fillMotorConstants(record.text(data::col::Model));
    fillPerformanceGrid();
    writeTechnicalParameters(record);
    drawEnvelopeChart();
    drawPerformanceCurves();
    restyleQuantityButtons();
    loadDrawing();
}

// The grid of the current line's record, evaluated at the grid's own
// temperatures with the superheat, subcooling and class on screen.
void MainWindow::fillPerformanceGrid()
{
    const selection::ResultLine* line = currentLine();
    if (!line)
        return;
    // True only for a heat-producing field while the cooling button is checked; gridCell receives
    // it for every cell.
    m_gridHeatPumpCooling =
        data::isHeatProducingField(m_applicationField) && ui->radioButton_zhilengliang->isChecked();
    m_grid = selection::evaluateGrid(line->record, m_appliedGrid, operatingPoint(), m_evaluator);
    renderPerformanceGrid();
}

// Writes the grid's temperatures and the shown quantity in the unit system
// shown; points outside the envelope, or without a value, are marked.
void MainWindow::renderPerformanceGrid()
{
    // Before any grid has been evaluated, the table is left as it is.
    if (!m_grid)
        return;
    QTableWidget* table = ui->tableWidget_xingnengbiao;
    // Header texts go to row 1 from column 1 and to column 0 from row 2. For example,
    // evaporating[0] lands at (1,1) and condensing[0] at (2,0); row 0 is never written here.
    const data::GridHeaderTexts headers = data::gridHeaderTexts(m_grid->temperatures, m_unitSystem);
    for (int i = 0; i < headers.evaporating.size(); ++i)
        setCell(table, 1, i + 1, headers.evaporating[i]);
    for (int i = 0; i < headers.condensing.size(); ++i)
        setCell(table, i + 2, 0, headers.condensing[i]);
    for (int r = 0; r < selection::PerformanceGrid::kCondensing; ++r) {
        for (int c = 0; c < selection::PerformanceGrid::kEvaporating; ++c) {
            const QString text = m_grid->outside[r][c] ? QString()
                                                        : selection::gridCell(m_quantity, m_grid->values[r][c],
                                                                              m_gridHeatPumpCooling, m_unitSystem);
            auto* item = new QTableWidgetItem(text);
            // An empty text is either a blanked envelope point or a value gridCell could not show;
            // both get the outside colour and keep the default alignment.
            if (text.isEmpty()) {
                item->setBackground(kOutsideEnvelope);
            } else {
                item->setTextAlignment(Qt::AlignCenter);
                item->setBackground(kInsideEnvelope);
            }
            table->setItem(selection::PerformanceGrid::tableRow(r), selection::PerformanceGrid::tableColumn(c), item);
        }
    }
}

void MainWindow::writeTechnicalParameters(const PerformanceRecord& record)
{
    QTableWidget* technical = ui->tableWidget_jishucanshu;
    // These cells and the two motor cells below come from the record alone, so they are written
    // even when no line is current. The values are fixed to 2 and 1 decimals.
    setCell(technical, 4, 1, record.text(data::col::VoltageRange));
    setCell(technical, 7, 1, criteria::englishCompressorType(record.text(data::col::CompType)));
    setCell(technical, 8, 1, selection::fixedText(record.number(data::col::OilCharge), 2));
    setCell(technical, 9, 1, selection::fixedText(record.number(data::col::Weight), 1));

    const selection::ResultLine* line = currentLine();
    QTableWidget* motor = ui->tableWidget_dianjichangshu1;
    // The motor input in kW is written in W with no decimals; for example, 1.25 kW becomes "1250".
    setCell(ui->tableWidget_dianjichangshu2, 2, 3, record.text(data::col::SpeedRange));
    setCell(ui->tableWidget_dianjichangshu2, 1, 3,
            selection::fixedText(record.number(data::col::MotorInputKw) * 1000, 0));
    // Without a current line, the list-derived cells below keep whatever they held before.
    if (!line)
        return;
    // The technical tables keep COP, mass flow and speed in SI in both unit
    // systems; capacity, power and current read as the list shows them.
    const selection::ListLine shown = selection::listLine(*line, m_lineContext);
    // A copy is changed, so m_lineContext and the shown cells keep the user's unit system.
    selection::LineContext siContext = m_lineContext;
    siContext.unitSystem = units::SI;
    const QString speed = selection::listLine(*line, siContext).cells[listcol::Speed];
    setCell(motor, 0, 1, shown.cells[listcol::Power]);
    setCell(motor, 0, 2, shown.cells[listcol::Voltage]);
    setCell(motor, 0, 3, speed);
    setCell(motor, 0, 4, shown.cells[listcol::Current]);

    // Each pair is a row of column 1; the order of the pairs does not matter because no row
    // repeats. Rows 4 and 7–9 were written above.
    const std::pair<int, QString> values[] = {
        {0, shown.cells[listcol::Model]},
        {1, shown.cells[listcol::Capacity]},
        {2, shown.cells[listcol::Power]},
        {5, selection::fixedText(shown.cop, 2)},
        {6, selection::fixedText(line->evaluation.massFlow, 0)},
        {3, shown.cells[listcol::Current]},
        {10, oilKindText(record.text(data::col::OilKind))},
        {11, selection::fixedText(record.number(data::col::Mcc), 1)},
        {12, selection::fixedText(record.number(data::col::Rla), 1)},
        {13, selection::fixedText(record.number(data::col::Lra), 0)},
        {14, selection::fixedText(record.number(data::col::Displacement), 1)},
        {15, speed},
    };
    for (const auto& [r, text] : values)
        setCell(technical, r, 1, text);
    // Row 0 was just written from the values above, so item(0,1) exists whenever item(0,0) has
    // text.
    if (!cellText(technical, 0, 0).isEmpty()) {
        technical->item(0, 0)->setBackground(kHeadingBlue);
        technical->item(0, 1)->setBackground(kHeadingBlue);
    }
}

// ---- envelope grid ------------------------------------------------------------------

// The grid temperatures and blanked cells of the selected model's envelope
// key; a key without entries keeps the previous temperatures.
void MainWindow::applyEnvelopeGrid()
{
    // The result replaces the whole applied grid, which fillPerformanceGrid evaluates next.
    m_appliedGrid = data::applyGridEntries(gridTable(), m_envelopeKey, m_appliedGrid.temperatures);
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
    // The capacity buttons show the cooling or the heating picture, following the quantity radio
    // buttons.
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
    // ShownQuantity(q) must line up with the array: 1 Capacity, 2 Power, 3 Current, 4 MassFlow.
    // Reordering either one would highlight the wrong pair.
    for (int q = 1; q <= 4; ++q) {
        const Buttons& b = buttons[q - 1];
        // Only the pair of the chosen quantity gets a 2-pixel border; the others get none.
        const QString style = QStringLiteral("QPushButton{border:%1px solid rgb(70,130,180);}")
                                  .arg(units::ShownQuantity(q) == m_quantity ? 2 : 0);
        const QIcon icon(b.icon);
        b.table->setStyleSheet(style);
        b.table->setIcon(icon);
        b.table->setIconSize(b.tableIconSize);
        b.curve->setStyleSheet(style);
        b.curve->setIcon(icon);
        // The curve buttons share one icon size, while the table buttons use 81 or 82 pixels wide
        // as listed above.
        b.curve->setIconSize({83, 35});
    }
}

// The grid holds every quantity of each point: the table and the curves
// show the chosen one without a new search, so the conditions, the class and
// a chosen speed stay as they are.
void MainWindow::chooseQuantity(units::ShownQuantity quantity)
{
    // The choice and button styles are kept even with an empty list, so the next fill shows this
    // quantity.
    m_quantity = quantity;
    restyleQuantityButtons();
    if (m_lines.empty())
        return;
    renderPerformanceGrid();
    drawPerformanceCurves();
}

// The table button and the curve button of each quantity both make the same choice, so the table
// and the curves always show one quantity together.
void MainWindow::on_pushButton_xingnengbiao_zhilengliang_clicked()
{
    chooseQuantity(units::ShownQuantity::Capacity);
}

void MainWindow::on_pushButton_xingnengquxian_zhilengliang_clicked()
{
    chooseQuantity(units::ShownQuantity::Capacity);
}

void MainWindow::on_pushButton_xingnengbiao_yasuojigonglv_clicked()
{
    chooseQuantity(units::ShownQuantity::Power);
}

void MainWindow::on_pushButton_xingnengquxian_yasuojigonglv_clicked()
{
    chooseQuantity(units::ShownQuantity::Power);
}

void MainWindow::on_pushButton_xingnengbiao_dianliu_clicked()
{
    chooseQuantity(units::ShownQuantity::Current);
}

void MainWindow::on_pushButton_xingnengquxian_dianliu_clicked()
{
    chooseQuantity(units::ShownQuantity::Current);
}

void MainWindow::on_pushButton_xingnengbiao_zhiliangliuliang_clicked()
{
    chooseQuantity(units::ShownQuantity::MassFlow);
}

void MainWindow::on_pushButton_xingnengquxian_zhiliangliuliang_clicked()
{
    chooseQuantity(units::ShownQuantity::MassFlow);
}
