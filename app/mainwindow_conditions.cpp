// Presets, rating standards, default operating conditions and unit systems.

#include "mainwindow.h"

#include <QSignalBlocker>
#include <array>

#include "data/units.h"
#include "selection/default_point.h"
#include "selection/operating_conditions.h"
#include "ui_mainwindow.h"

using units::Quantity;

namespace {

// Background of the grid's two heading cells, which relabel() writes again on every call.
const QColor kHeadingBlue(156, 204, 255);

// The operating-condition spin boxes in the order their values are compared
// (the suction temperature last, never compared).
std::array<QDoubleSpinBox*, 5> conditionSpinBoxes(Ui::MainWindow* ui)
{
    // The order matches the values array in setOperatingConditions (te, tc, sc, sh, suction) and
    // kConditionQuantities index by index. Only indices 0 to 3 are compared there.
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
    // The comparison in setOperatingConditions uses this value, not the raw one. A new value that
    // the box would show unchanged therefore does not count as a change and starts no
    // recomputation.
    return selection::asFieldHolds(value, box->decimals());
}

// The QSignalBlocker mutes valueChanged only for this call and restores the box's previous
// blocking state when it goes out of scope.
void setSilently(QDoubleSpinBox* box, double value)
{
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

void setCellText(QTableWidget* table, int row, int column, const QString& text)
{
    // A new item is built on each call. The table owns it and deletes any item that was already in
    // that cell.
    table->setItem(row, column, new QTableWidgetItem(text));
}

// The required capacity keeps its meaning: its number follows the unit, and
// so does its range (200000 W, or as many BTU/h), so that nothing is clipped.
void convertCapacityCriterion(QDoubleSpinBox* box, units::System system)
{
    // The order matters. The current number is converted first, then the maximum is moved, and
    // only then is the value set. Setting the value under the old maximum could clip a BTU/h
    // number, which is larger than the same capacity in W.
    constexpr double kMaximumW = selection::kCapacityFieldMaximumW;
    const QSignalBlocker blocker(box);
    // An empty box reads as a number once setValue runs, so emptiness is noted first and restored
    // by clearing after the conversion.
    const bool empty = box->text().isEmpty();
    const double value = units::convertTo(system, Quantity::Capacity, box->value());
    box->setMaximum(system == units::IP ? units::ipFromSi(Quantity::Capacity, kMaximumW) : kMaximumW);
    box->setValue(value);
    if (empty)
        box->clear();
}

}  // namespace

// ---- presets --------------------------------------------------------------

void MainWindow::on_pushButton_lengdong()
{
    // Each preset button passes its class to choosePreset.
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

void MainWindow::choosePreset(selection::ConditionClass conditionClass)
{
    // Choosing a preset starts again from the first result line.
    m_currentRow = 0;
    QGroupBox* const groups[] = {ui->groupBox_lengdong, ui->groupBox_lengcang, ui->groupBox_kongtiao};
    // The classes are numbered 1 to 3 and index the groups as cls - 1. Only the chosen class's
    // group gets the marked style.
    for (int cls = 1; cls <= 3; ++cls)
        groups[cls - 1]->setStyleSheet(conditions::presetGroupStyle(selection::ConditionClass(cls) == conditionClass));
    // The class is stored before the defaults are applied, because applyDefaultConditions reads
    // m_conditionClass.
    m_conditionClass = conditionClass;
    m_applicationKey = deriveApplicationKey();
    applyDefaultConditions(m_applicationKey, ui->comboBox_zhilengji->currentText());
}

void MainWindow::applyPresetAvailability(const QString& application)
{
    QGroupBox* const groups[] = {ui->groupBox_lengdong, ui->groupBox_lengcang, ui->groupBox_kongtiao};
    QPushButton* const buttons[] = {ui->pushButton_lengdong, ui->pushButton_lengcang, ui->pushButton_kongtiao};
    // Every button is enabled first. When no availability is found for the application, all
    // presets stay usable and their styles and the condition class are left as they were.
    for (QPushButton* button : buttons)
        button->setEnabled(true);
    const auto availability = conditions::presetAvailability(application);
    if (!availability)
        return;
    for (int cls = 1; cls <= 3; ++cls) {
        const bool fits = availability->fits[cls - 1];
        const auto conditionClass = selection::ConditionClass(cls);
        groups[cls - 1]->setStyleSheet(conditions::presetGroupStyle(conditionClass == availability->markedClass));
        buttons[cls - 1]->setStyleSheet(conditions::presetButtonStyle(conditionClass, fits));
        // A preset that does not fit the application is styled as such and cannot be clicked.
        buttons[cls - 1]->setEnabled(fits);
    }
    // The condition class follows the marked preset, not the one chosen last.
    m_conditionClass = availability->markedClass;
}

// ---- default operating conditions ------------------------------------------

void MainWindow::applyStandardDefaults(const QString& refrigerant)
{
    // When the standard has no values for this class and refrigerant, the spin boxes keep what
    // they show.
    if (const auto values = conditions::standardDefaults(m_ratingStandard, m_conditionClass, refrigerant))
        setOperatingConditions(values->evaporating, values->condensing, values->subcooling, values->superheat,
                               values->suction);
}

// Both steps at once: the application's row where one applies, else the
// standard's values, written in one go so that at most one recomputation runs.
void MainWindow::applyDefaultConditions(const QString& application, const QString& refrigerant)
{
    // Both the application box's text and the derived key are passed, so the lookup can fall back
    // from the application's row to the standard's values.
    if (const auto values = selection::defaultConditions(m_ratingStandard, m_conditionClass,
                                                         ui->comboBox_yingyonglingyu->currentText(), application,
                                                         refrigerant))
        setOperatingConditions(values->evaporating, values->condensing, values->subcooling, values->superheat,
                               values->suction);
}

void MainWindow::setOperatingConditions(double te, double tc, double sc, double sh, double suction)
{
    std::array<double, 5> values = {te, tc, sc, sh, suction};
    // The values arrive in SI. Each is converted by its box's quantity, because a temperature and
    // a temperature difference convert differently.
    if (m_unitSystem == units::IP) {
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = units::ipFromSi(kConditionQuantities[i], values[i]);
    }
    const auto boxes = conditionSpinBoxes(ui);
    // In criteria mode before any successful search, all five boxes are written silently, so no
    // recomputation runs.
    if (!m_searchSucceeded && m_selectionMode == selection::SelectionMode::Criteria) {
        for (size_t i = 0; i < boxes.size(); ++i)
            setSilently(boxes[i], values[i]);
        return;
    }
    // The first of the four compared values that changes is written last,
    // with its signal live: exactly one recomputation.
    for (size_t changed = 0; changed < 4; ++changed) {
        // For example, if the first box shows -10.0 and the new value is -10.0, it is skipped. If
        // the second shows 45.0 and the new value is 50, all other boxes are written silently and
        // the second is written last.
        if (boxes[changed]->value() == asShown(boxes[changed], values[changed]))
            continue;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (i != changed)
                setSilently(boxes[i], values[i]);
        }
        // This value differs from what the box shows, so setValue emits valueChanged exactly once.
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

void MainWindow::chooseRatingStandard(selection::RatingStandard standard)
{
    // The standard is stored before the defaults are applied, because applyDefaultConditions reads
    // m_ratingStandard.
    m_ratingStandard = standard;
    QRadioButton* const buttons[] = {ui->radioButton_zhongguo, ui->radioButton_meiguo, ui->radioButton_ouzhou};
    // The other two standard buttons are disabled while the defaults are applied, and all three
    // are enabled again afterwards.
    for (int s = 1; s <= 3; ++s) {
        if (selection::RatingStandard(s) != standard)
            buttons[s - 1]->setEnabled(false);
    }
    // Defaults are applied only when result lines exist. The refrigerant comes from the first
    // line, and the application from m_rowApplicationField.
    if (!m_lines.empty())
        applyDefaultConditions(m_rowApplicationField, m_lines.front().record.text(data::col::Refrigerant));
    for (QRadioButton* button : buttons)
        button->setEnabled(true);
}

// ---- cooling or heating capacity -----------------------------------------------

void MainWindow::on_radioButton_zhilengliang_clicked()
{
    // relabel() writes the capacity and coefficient labels in rows 1 and 5 of column 0. The two
    // lines that follow overwrite them with the cooling labels.
    relabel();
    setCellText(ui->tableWidget_jishucanshu, 1, 0, conditions::capacityChoiceLabel(m_unitSystem, false));
    setCellText(ui->tableWidget_jishucanshu, 5, 0, conditions::technicalCoefficientLabel(false));
    m_currentRow = 0;
    // The quantity buttons get a visible border only while capacity is the quantity shown.
    const QString style = m_quantity == units::ShownQuantity::Capacity ? QStringLiteral("QPushButton{border:2px solid rgb(70,130,180);}")
                                          : QStringLiteral("QPushButton{border:0px solid rgb(70,130,180);}");
    // The icon follows the cooling button's state. When the heating handler calls this method, the
    // cooling button is unchecked and the heating image is used.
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
    // All the shared restyling is reused, and then rows 1 and 5 are overwritten with the heating
    // labels.
    on_radioButton_zhilengliang_clicked();
    setCellText(ui->tableWidget_jishucanshu, 1, 0, conditions::capacityChoiceLabel(m_unitSystem, true));
    setCellText(ui->tableWidget_jishucanshu, 5, 0, conditions::technicalCoefficientLabel(true));
}

// ---- unit systems -----------------------------------------------------------------

void MainWindow::on_action_inter_triggered()
{
    // The two actions are kept exclusive by hand: whatever state this one has, the other gets the
    // opposite.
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

void MainWindow::switchUnitSystem(units::System system)
{
    // Returning on the same system keeps the values from being converted twice.
    if (system == m_unitSystem)
        return;
    m_unitSystem = system;
    for (QLabel* label : {ui->label_zfwd_unit, ui->label_lnwd_unit, ui->label_xqwd_unit})
        label->setText(conditions::temperatureUnitLabel(system));
    for (QLabel* label : {ui->label_grd_unit, ui->label_gld_unit})
        label->setText(conditions::differenceUnitLabel(system));
    ui->label_lengliang->setText(conditions::capacityUnit(system));

    const auto boxes = conditionSpinBoxes(ui);
    // The values are converted silently, so a change of units starts no recomputation.
    for (size_t i = 0; i < boxes.size(); ++i)
        setSilently(boxes[i], units::convertTo(system, kConditionQuantities[i], boxes[i]->value()));
    convertCapacityCriterion(ui->doubleSpinBox_lengliang, system);

    // Without a valid result list, only the labels change.
    if (!m_listValid) {
        relabel();
        return;
    }
    // The results are kept as numbers: the list, the current line and the
    // grid are written again in the new system.
    m_lineContext.unitSystem = system;
    renderResultList();
    QTableWidget* list = ui->tableWidget_liebiao;
    // The list's selection wins when there is one. Otherwise the previous current row is kept.
    if (list->currentRow() >= 0)
        m_currentRow = list->currentRow();
    // This bound check skips the capacity update when the current row lies past the list, for
    // example when the list is empty.
    if (m_currentRow < int(m_lines.size())) {
        // The current line's capacity text is formatted again in the new units. It is shown in row
        // 1, column 1 of the technical table and in the line edit.
        m_currentCapacity = selection::listLine(m_lines[m_currentRow], m_lineContext).cells[selection::listcol::Capacity];
        setCellText(ui->tableWidget_jishucanshu, 1, 1, m_currentCapacity);
        ui->lineEdit_currentlengliang->setText(m_currentCapacity);
    }
    renderPerformanceGrid();
    relabel();
    drawPerformanceCurves();
    // The envelope is drawn anew rather than moved, because its axes belong to the previous unit
    // system.
    drawEnvelopeChart();
}

// ---- labels -----------------------------------------------------------------------

void MainWindow::relabel()
{
    const units::System system = m_unitSystem;
    const bool heating = ui->radioButton_zhireliang->isChecked();
    ui->label->setText(conditions::capacityUnit(system));
    ui->label_lengliang->setText(conditions::capacityUnit(system));

    QTableWidget* technical = ui->tableWidget_jishucanshu;
    // These are the same cells the capacity handlers overwrite after calling this method.
    setCellText(technical, 1, 0, conditions::technicalCapacityLabel(system, heating));
    setCellText(technical, 2, 0, conditions::technicalPowerLabel());
    setCellText(technical, 5, 0, conditions::technicalCoefficientLabel(heating));

    QTableWidget* grid = ui->tableWidget_xingnengbiao;
    setCellText(grid, 0, 1, conditions::evaporatingHeading(system));
    // Both heading cells were just created by setCellText, so item() returns them for styling.
    setCellText(grid, 0, 0, conditions::condensingHeading(system));
    grid->item(0, 1)->setTextAlignment(Qt::AlignCenter);
    grid->item(0, 0)->setBackground(kHeadingBlue);
    grid->item(0, 1)->setBackground(kHeadingBlue);

    // The same four unit texts label the performance table and the curves, index by index.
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

    // The heating headers are used only when heating is checked and either the derived key or the
    // line's application field counts as heat-producing.
    const bool heatProducing = data::isHeatProducingField(deriveApplicationKey())
                               || data::isHeatProducingField(m_rowApplicationField);
    ui->tableWidget_liebiao->setHorizontalHeaderLabels(conditions::resultListHeaders(system, heating && heatProducing));
}
