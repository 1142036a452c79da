// Presets, rating standards, default operating conditions and unit systems.

#include "mainwindow.h"

#include <QSignalBlocker>
#include <array>
#include <optional>

#include "criteria_lists.h"
#include "data/units.h"
#include "operating_conditions.h"
#include "ui_mainwindow.h"

using units::Quantity;

namespace {

const QColor kHeadingBlue(156, 204, 255);
const QColor kGridYellow(255, 255, 200);

// The operating-condition spin boxes in the order their values are compared
// (the suction temperature last, never compared).
std::array<QDoubleSpinBox*, 5> conditionSpinBoxes(Ui::MainWindow* ui)
{
    return {ui->doubleSpinBox_zhengfawendu, ui->doubleSpinBox_lengningwendu, ui->doubleSpinBox_guolengdu,
            ui->doubleSpinBox_guoredu, ui->doubleSpinBox_xiqiwendu};
}

// What each spin box holds: temperature or temperature difference.
constexpr std::array<Quantity, 5> kConditionQuantities = {
    Quantity::Temperature, Quantity::Temperature, Quantity::TemperatureDifference,
    Quantity::TemperatureDifference, Quantity::Temperature};

// The value a spin box holds after setValue(value): rounded to its decimals.
double asShown(const QDoubleSpinBox* box, double value)
{
    return units::roundToDecimals(value, box->decimals());
}

void setSilently(QDoubleSpinBox* box, double value)
{
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

// Writes a number into a table cell, keeping a cell's look if it has one.
QTableWidgetItem* writeCell(QTableWidget* table, int row, int column, const QString& text)
{
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
    }
    item->setText(text);
    return item;
}

void setCellText(QTableWidget* table, int row, int column, const QString& text)
{
    table->setItem(row, column, new QTableWidgetItem(text));
}

// The number in a cell, when the cell holds one.
std::optional<double> cellNumber(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    bool ok = false;
    const double value = item ? item->text().toDouble(&ok) : 0.0;
    return ok ? std::optional<double>(value) : std::nullopt;
}

bool cellHasText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item && !item->text().isEmpty();
}

// Result-list columns that change their unit with the system, with the
// decimals the search writes in SI and in IP. Columns whose SI text is the
// database's own drop trailing zeros there. The capacity (column 2) is
// rounded to a multiple of 100 instead; power (column 3) stays in W.
struct ListColumn {
    int column;
    Quantity quantity;
    int siDecimals;
    int ipDecimals;
    bool asStored;
};
constexpr ListColumn kConvertedListColumns[] = {
    {4, Quantity::Cop, 2, 2, false},
    {5, Quantity::Speed, 1, 0, true},
    {8, Quantity::Displacement, 2, 2, true},
    {9, Quantity::MassFlow, 0, 0, false},
};

QString listNumber(const ListColumn& column, units::System system, double value)
{
    const int decimals = system == units::IP ? column.ipDecimals : column.siDecimals;
    const double converted = units::roundToDecimals(units::convertTo(system, column.quantity, value), decimals);
    if (column.asStored && system == units::SI)
        return QString::number(converted, 'g', 12);
    return QString::number(converted, 'f', decimals);
}

// The required capacity keeps its meaning: its number follows the unit, and
// so does its range (200000 W, or as many BTU/h), so that nothing is clipped.
void convertCapacityCriterion(QDoubleSpinBox* box, units::System system)
{
    constexpr double kMaximumW = 200000;
    const QSignalBlocker blocker(box);
    const bool empty = box->text().isEmpty();
    const double value = units::convertTo(system, Quantity::Capacity, box->value());
    box->setMaximum(system == units::IP ? units::ipFromSi(Quantity::Capacity, kMaximumW) : kMaximumW);
    box->setValue(value);
    if (empty)
        box->clear();
}

// A listed capacity in the other system, rounded to a multiple of 100.
std::optional<double> convertedCapacity(const QTableWidget* list, int row, units::System system)
{
    const auto capacity = cellNumber(list, row, 2);
    if (!capacity)
        return std::nullopt;
    return units::roundToMultiple(units::convertTo(system, Quantity::Capacity, *capacity), 100);
}

// The grid temperatures of the performance table, in whole degrees.
void convertGridHeadings(QTableWidget* grid, units::System system)
{
    auto convert = [&](int row, int column) {
        if (const auto t = cellNumber(grid, row, column)) {
            const double converted = units::roundHalfUp(units::convertTo(system, Quantity::Temperature, *t));
            QTableWidgetItem* item = writeCell(grid, row, column, QString::number(converted, 'f', 0));
            item->setBackground(kHeadingBlue);
            item->setTextAlignment(Qt::AlignCenter);
        }
    };
    for (int c = 1; c <= 8; ++c)
        convert(1, c);
    for (int r = 2; r <= 8; ++r)
        convert(r, 0);
}

// The grid values of the shown quantity. Capacity (to multiples of 50) and
// mass flow (whole numbers) change their unit; power and current do not.
void convertGridValues(QTableWidget* grid, units::System system, int shownQuantity)
{
    if (shownQuantity != 1 && shownQuantity != 4)
        return;
    const Quantity quantity = shownQuantity == 1 ? Quantity::Capacity : Quantity::MassFlow;
    const double multiple = shownQuantity == 1 ? 50 : 1;
    for (int r = 2; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            if (const auto value = cellNumber(grid, r, c)) {
                const double converted = units::roundToMultiple(units::convertTo(system, quantity, *value), multiple);
                QTableWidgetItem* item = writeCell(grid, r, c, QString::number(converted, 'f', 0));
                item->setTextAlignment(Qt::AlignCenter);
                item->setBackground(kGridYellow);
            }
        }
    }
}

// The filled lines of the result list: capacity, COP, speed, displacement
// and mass flow follow the unit system.
void convertResultList(QTableWidget* list, units::System system, int rows)
{
    for (int row = 0; row < rows; ++row) {
        if (const auto capacity = convertedCapacity(list, row, system))
            writeCell(list, row, 2, QString::number(*capacity, 'f', 0));
        for (const ListColumn& column : kConvertedListColumns) {
            if (const auto value = cellNumber(list, row, column.column))
                writeCell(list, row, column.column, listNumber(column, system, *value));
        }
    }
}

}  // namespace

// ---- presets --------------------------------------------------------------

void MainWindow::on_pushButton_lengdong()
{
    choosePreset(conditions::Freezing);
}

void MainWindow::on_pushButton_lengcang()
{
    choosePreset(conditions::Chilled);
}

void MainWindow::on_pushButton_kongtiao()
{
    choosePreset(conditions::AirConditioning);
}

void MainWindow::choosePreset(int conditionClass)
{
    m_currentRow = 0;
    QGroupBox* const groups[] = {ui->groupBox_lengdong, ui->groupBox_lengcang, ui->groupBox_kongtiao};
    for (int cls = 1; cls <= 3; ++cls)
        groups[cls - 1]->setStyleSheet(conditions::presetGroupStyle(cls == conditionClass));
    m_conditionClass = conditionClass;
    m_applicationKey = deriveApplicationKey();
    applyDefaultConditions(m_applicationKey, ui->comboBox_zhilengji->currentText());
}

void MainWindow::applyPresetAvailability(const QString& application)
{
    QGroupBox* const groups[] = {ui->groupBox_lengdong, ui->groupBox_lengcang, ui->groupBox_kongtiao};
    QPushButton* const buttons[] = {ui->pushButton_lengdong, ui->pushButton_lengcang, ui->pushButton_kongtiao};
    for (QPushButton* button : buttons)
        button->setEnabled(true);
    const auto availability = conditions::presetAvailability(application);
    if (!availability)
        return;
    for (int cls = 1; cls <= 3; ++cls) {
        const bool fits = availability->fits[cls - 1];
        groups[cls - 1]->setStyleSheet(conditions::presetGroupStyle(cls == availability->markedClass));
        buttons[cls - 1]->setStyleSheet(conditions::presetButtonStyle(cls, fits));
        buttons[cls - 1]->setEnabled(fits);
    }
    m_conditionClass = availability->markedClass;
}

// ---- default operating conditions ------------------------------------------

void MainWindow::applyStandardDefaults(const QString& refrigerant)
{
    if (const auto values = conditions::standardDefaults(m_ratingStandard, m_conditionClass, refrigerant))
        setOperatingConditions(values->evaporating, values->condensing, values->subcooling, values->superheat,
                               values->suction);
}

void MainWindow::applyApplicationDefaults(const QString& application, const QString& refrigerant)
{
    const QString shown = criteria::applicationKey(ui->comboBox_yingyonglingyu->currentText(), application);
    if (const auto values = conditions::applicationDefaults(m_ratingStandard, m_conditionClass, shown, refrigerant))
        setOperatingConditions(values->evaporating, values->condensing, values->subcooling, values->superheat,
                               values->suction);
}

// Both steps at once: the application's row where one applies, else the
// standard's values, written in one go so that at most one recomputation runs.
void MainWindow::applyDefaultConditions(const QString& application, const QString& refrigerant)
{
    const QString shown = criteria::applicationKey(ui->comboBox_yingyonglingyu->currentText(), application);
    if (const auto values = conditions::defaultConditions(m_ratingStandard, m_conditionClass, shown, refrigerant))
        setOperatingConditions(values->evaporating, values->condensing, values->subcooling, values->superheat,
                               values->suction);
}

void MainWindow::setOperatingConditions(double te, double tc, double sc, double sh, double suction)
{
    std::array<double, 5> values = {te, tc, sc, sh, suction};
    if (m_unitSystem == units::IP) {
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = units::ipFromSi(kConditionQuantities[i], values[i]);
    }
    const auto boxes = conditionSpinBoxes(ui);
    if (!m_searchSucceeded && m_selectionMode == 1) {
        for (size_t i = 0; i < boxes.size(); ++i)
            setSilently(boxes[i], values[i]);
        return;
    }
    // The first of the four compared values that changes is written last,
    // with its signal live: exactly one recomputation.
    for (size_t changed = 0; changed < 4; ++changed) {
        if (boxes[changed]->value() == asShown(boxes[changed], values[changed]))
            continue;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (i != changed)
                setSilently(boxes[i], values[i]);
        }
        boxes[changed]->setValue(values[changed]);
        return;
    }
}

// ---- rating standards ---------------------------------------------------------

void MainWindow::on_radioButton_zhongguo_clicked()
{
    chooseRatingStandard(conditions::China);
}

void MainWindow::on_radioButton_meiguo_clicked()
{
    chooseRatingStandard(conditions::Usa);
}

void MainWindow::on_radioButton_ouzhou_clicked()
{
    chooseRatingStandard(conditions::Europe);
}

void MainWindow::chooseRatingStandard(int standard)
{
    m_ratingStandard = standard;
    QRadioButton* const buttons[] = {ui->radioButton_zhongguo, ui->radioButton_meiguo, ui->radioButton_ouzhou};
    for (int s = 1; s <= 3; ++s) {
        if (s != standard)
            buttons[s - 1]->setEnabled(false);
    }
    const QTableWidget* list = ui->tableWidget_liebiao;
    if (cellHasText(list, 0, 0)) {
        const QString refrigerant = list->item(0, 1) ? list->item(0, 1)->text() : QString();
        applyDefaultConditions(m_rowApplicationField, refrigerant);
    }
    for (QRadioButton* button : buttons)
        button->setEnabled(true);
}

// ---- cooling or heating capacity -----------------------------------------------

void MainWindow::on_radioButton_zhilengliang_clicked()
{
    relabel();
    setCellText(ui->tableWidget_jishucanshu, 1, 0, conditions::capacityChoiceLabel(m_unitSystem, false));
    setCellText(ui->tableWidget_jishucanshu, 5, 0, conditions::technicalCoefficientLabel(false));
    m_currentRow = 0;
    const QString style = m_quantity == 1 ? QStringLiteral("QPushButton{border:2px solid rgb(70,130,180);}")
                                          : QStringLiteral("QPushButton{border:0px solid rgb(70,130,180);}");
    const QIcon icon(ui->radioButton_zhilengliang->isChecked() ? QStringLiteral(":/pic/image/cooling.png")
                                                               : QStringLiteral(":/pic/image/caloric.png"));
    const std::pair<QPushButton*, QSize> buttons[] = {{ui->pushButton_xingnengbiao_zhilengliang, QSize(81, 35)},
                                                       {ui->pushButton_xingnengquxian_zhilengliang, QSize(83, 35)}};
    for (const auto& [button, size] : buttons) {
        button->setStyleSheet(style);
        button->setIcon(icon);
        button->setIconSize(size);
    }
}

void MainWindow::on_radioButton_zhireliang_clicked()
{
    on_radioButton_zhilengliang_clicked();
    setCellText(ui->tableWidget_jishucanshu, 1, 0, conditions::capacityChoiceLabel(m_unitSystem, true));
    setCellText(ui->tableWidget_jishucanshu, 5, 0, conditions::technicalCoefficientLabel(true));
}

// ---- unit systems -----------------------------------------------------------------

void MainWindow::on_action_inter_triggered()
{
    const bool si = ui->action_inter->isChecked();
    ui->action_english->setChecked(!si);
    switchUnitSystem(si ? units::SI : units::IP);
}

void MainWindow::on_action_english_triggered()
{
    const bool ip = ui->action_english->isChecked();
    ui->action_inter->setChecked(!ip);
    switchUnitSystem(ip ? units::IP : units::SI);
}

void MainWindow::switchUnitSystem(int unitSystem)
{
    if (unitSystem == m_unitSystem)
        return;
    m_unitSystem = unitSystem;
    const auto system = units::System(unitSystem);
    for (QLabel* label : {ui->label_zfwd_unit, ui->label_lnwd_unit, ui->label_xqwd_unit})
        label->setText(conditions::temperatureUnitLabel(unitSystem));
    for (QLabel* label : {ui->label_grd_unit, ui->label_gld_unit})
        label->setText(conditions::differenceUnitLabel(unitSystem));
    ui->label_lengliang->setText(conditions::capacityUnit(unitSystem));

    const auto boxes = conditionSpinBoxes(ui);
    for (size_t i = 0; i < boxes.size(); ++i)
        setSilently(boxes[i], units::convertTo(system, kConditionQuantities[i], boxes[i]->value()));
    convertCapacityCriterion(ui->doubleSpinBox_lengliang, system);

    if (!m_listValid) {
        relabel();
        return;
    }
    QTableWidget* list = ui->tableWidget_liebiao;
    if (list->currentRow() >= 0)
        m_currentRow = list->currentRow();
    const auto capacity = convertedCapacity(list, m_currentRow, system);
    if (cellHasText(list, m_currentRow, 1) && capacity) {
        setCellText(ui->tableWidget_jishucanshu, 1, 1, QString::number(*capacity, 'f', 0));
        ui->lineEdit_currentlengliang->setText(QString::number(qRound64(*capacity)));
    }
    convertGridHeadings(ui->tableWidget_xingnengbiao, system);
    convertGridValues(ui->tableWidget_xingnengbiao, system, m_quantity);
    convertResultList(list, system, m_resultCount);
    relabel();
    drawPerformanceCurves();
    drawEnvelopeChart();
}

// ---- labels -----------------------------------------------------------------------

void MainWindow::relabel()
{
    const int system = m_unitSystem;
    const bool heating = ui->radioButton_zhireliang->isChecked();
    ui->label->setText(conditions::capacityUnit(system));
    ui->label_lengliang->setText(conditions::capacityUnit(system));

    QTableWidget* technical = ui->tableWidget_jishucanshu;
    setCellText(technical, 1, 0, conditions::technicalCapacityLabel(system, heating));
    setCellText(technical, 2, 0, conditions::technicalPowerLabel());
    setCellText(technical, 5, 0, conditions::technicalCoefficientLabel(heating));

    QTableWidget* grid = ui->tableWidget_xingnengbiao;
    setCellText(grid, 0, 1, conditions::evaporatingHeading(system));
    setCellText(grid, 0, 0, conditions::condensingHeading(system));
    grid->item(0, 1)->setTextAlignment(Qt::AlignCenter);
    grid->item(0, 0)->setBackground(kHeadingBlue);
    grid->item(0, 1)->setBackground(kHeadingBlue);

    const QStringList units = conditions::quantityUnits(system);
    QLabel* const tableLabels[] = {ui->label_xingnengbiao_lengliang, ui->label_xingnengbiao_gonglv,
                                   ui->label_xingnengbiao_dianliu, ui->label_xingnengbiao_liuliang};
    QLabel* const curveLabels[] = {ui->label_xnqx_lengliang, ui->label_xnqx_gonglv, ui->label_xnqx_dianliu,
                                   ui->label_xnqx_liuliang};
    for (int q = 0; q < 4; ++q) {
        tableLabels[q]->setText(units[q]);
        curveLabels[q]->setText(units[q]);
    }
    ui->tableWidget_dianjichangshu1->setHorizontalHeaderLabels(conditions::motorConstantHeaders());

    const bool heatProducing = criteria::isHeatProducing(deriveApplicationKey())
                               || criteria::isHeatProducing(m_rowApplicationField);
    ui->tableWidget_liebiao->setHorizontalHeaderLabels(conditions::resultListHeaders(system, heating && heatProducing));
}
