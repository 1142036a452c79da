// Criteria form and the switch between direct model choice and criteria search.

#include "mainwindow.h"

#include <QSignalBlocker>
#include <vector>

#include "selection/criteria_lists.h"
#include "ui_mainwindow.h"

namespace {

// Empties a combo box without a change signal, then fills it with its
// signals live, so that its handler runs once as it moves to index 0.
void refill(QComboBox* box, const criteria::Items& items)
{
    {
        // The inner scope ends the block before the fill, so adding items to the empty box moves
        // it to index 0 with the change signal live.
        const QSignalBlocker blocker(box);
        box->clear();
    }
    box->addItems(criteria::shownTexts(items));
}

// Empties a combo box and fills it, both without a change signal.
void refillSilently(QComboBox* box, const criteria::Items& items)
{
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItems(criteria::shownTexts(items));
    // Index 0 is set explicitly, still under the blocker, so no handler runs.
    box->setCurrentIndex(0);
}

// Blocks the change signals of the five operating-condition spin boxes while
// the blockers live, so that setting defaults triggers no recomputation.
std::vector<QSignalBlocker> blockConditionSpinBoxes(Ui::MainWindow* ui)
{
    // The blockers are returned by value and keep the boxes muted until the caller's vector is
    // destroyed.
    std::vector<QSignalBlocker> blockers;
    for (QDoubleSpinBox* box : {ui->doubleSpinBox_zhengfawendu, ui->doubleSpinBox_lengningwendu,
                                ui->doubleSpinBox_guolengdu, ui->doubleSpinBox_guoredu, ui->doubleSpinBox_xiqiwendu})
        blockers.emplace_back(box);
    return blockers;
}

criteria::SpeedKind speedKind(Ui::MainWindow* ui)
{
    return criteria::speedKind(ui->checkBox_dingpin->isChecked(), ui->checkBox_bianpin->isChecked());
}

// Variable speed offers the speed box, starting at 50 r/s.
void enableSpeedSpinBoxAt50(Ui::MainWindow* ui)
{
    ui->spinBox_zhuansu->setEnabled(true);
    // The speed box is enabled before its value is set silently, so its own change handler does
    // not run.
    const QSignalBlocker blocker(ui->spinBox_zhuansu);
    ui->spinBox_zhuansu->setValue(50);
}

QList<QComboBox*> criteriaCombos(Ui::MainWindow* ui)
{
    return {ui->comboBox_yingyonglingyu, ui->comboBox_zhilengji, ui->comboBox_zs,
            ui->comboBox_xs,             ui->comboBox_dy,        ui->comboBox_yasuojileixing};
}

// The criteria inputs besides the combo boxes.
QList<QWidget*> criteriaInputs(Ui::MainWindow* ui)
{
    return {ui->doubleSpinBox_lengliang, ui->doubleSpinBox_lengliang_fudong, ui->pushButton_xuanxingstart,
            ui->checkBox_lengliang,      ui->checkBox_dingpin,               ui->checkBox_bianpin,
            ui->radioButton_zhilengliang, ui->radioButton_zhireliang};
}

}  // namespace

void MainWindow::fillInitialCriteriaLists()
{
    // Every list is filled silently, so no handler runs at startup. The refrigerants are those of
    // application index 0, and the voltages are those of the combined kind with an empty
    // power-supply text.
    refillSilently(ui->comboBox_yingyonglingyu, criteria::applicationFields());
    refillSilently(ui->comboBox_zhilengji, criteria::refrigerants(0));
    refillSilently(ui->comboBox_zs, criteria::powerSupplies(criteria::SpeedKind::Combined));
    refillSilently(ui->comboBox_xs, criteria::phases());
    refillSilently(ui->comboBox_dy, criteria::voltages(criteria::SpeedKind::Combined, QString()));
    refillSilently(ui->comboBox_yasuojileixing, criteria::compressorTypes());
}

void MainWindow::on_comboBox_yingyonglingyu_currentIndexChanged(int)
{
    // Any change of application invalidates the results and returns to the first line.
    invalidateResults();
    m_currentRow = 0;
    const int index = ui->comboBox_yingyonglingyu->currentIndex();
    // The refill runs the refrigerant handler once, before the heating choice and the presets
    // below are updated.
    refill(ui->comboBox_zhilengji, criteria::refrigerants(index));
    // Heating is checked when the application offers it. Otherwise the heating button is disabled
    // and cooling is checked.
    if (criteria::offersHeating(index)) {
        ui->radioButton_zhireliang->setEnabled(true);
        ui->radioButton_zhireliang->setChecked(true);
    } else {
        ui->radioButton_zhireliang->setEnabled(false);
        ui->radioButton_zhilengliang->setChecked(true);
    }
    {
        // The blockers live only inside these braces. Even the one box that setOperatingConditions
        // writes with its signal live stays muted, so no recomputation runs, and relabel() follows
        // once they are released.
        const auto blockers = blockConditionSpinBoxes(ui);
        m_applicationKey = deriveApplicationKey();
        applyPresetAvailability(m_applicationKey);
        applyDefaultConditions(m_applicationKey, ui->comboBox_zhilengji->currentText());
    }
    relabel();
}

void MainWindow::on_comboBox_zhilengji_currentIndexChanged(int)
{
    invalidateResults();
    m_currentRow = 0;
    {
        // The power-supply box is emptied silently, so it is left empty when neither branch below
        // fills it.
        const QSignalBlocker blocker(ui->comboBox_zs);
        ui->comboBox_zs->clear();
    }
    const bool fixed = ui->checkBox_dingpin->isChecked();
    const bool variable = ui->checkBox_bianpin->isChecked();
    // With both check boxes ticked, the power-supply box and the speed box are disabled, and the
    // power-supply box stays empty.
    if (fixed && variable) {
        ui->comboBox_zs->setEnabled(false);
        ui->spinBox_zhuansu->setEnabled(false);
    } else if (fixed || variable) {
        if (variable)
            enableSpeedSpinBoxAt50(ui);
        else
            ui->spinBox_zhuansu->setEnabled(false);
        ui->comboBox_zs->setEnabled(true);
        // Filling the empty box with its signal live moves it to index 0 and runs its change
        // handler, which refills the voltages.
        ui->comboBox_zs->addItems(criteria::shownTexts(criteria::powerSupplies(speedKind(ui))));
    }
    {
        const auto blockers = blockConditionSpinBoxes(ui);
        m_applicationKey = deriveApplicationKey();
        applyDefaultConditions(m_applicationKey, ui->comboBox_zhilengji->currentText());
    }
    // Each refill runs that box's change handler once. The voltages are filled for the "All" power
    // supply.
    refill(ui->comboBox_xs, criteria::phases());
    refill(ui->comboBox_dy, criteria::voltages(speedKind(ui), QStringLiteral("All")));
    refill(ui->comboBox_yasuojileixing, criteria::compressorTypes());
}

void MainWindow::on_comboBox_zs_currentIndexChanged(int)
{
    invalidateResults();
    // The voltages depend on the speed kind and on the power supply now selected.
    refill(ui->comboBox_dy, criteria::voltages(speedKind(ui), ui->comboBox_zs->currentText()));
}

void MainWindow::on_checkBox_lengliang_clicked()
{
    const bool ticked = ui->checkBox_lengliang->isChecked();
    // Unticking empties the required capacity, and the box stays empty across unit changes.
    if (!ticked)
        ui->doubleSpinBox_lengliang->clear();
    ui->doubleSpinBox_lengliang->setEnabled(ticked);
}

void MainWindow::on_checkBox_dingpin_checked()
{
    speedTypeChanged();
}

void MainWindow::on_checkBox_bianpin_checked()
{
    speedTypeChanged();
}

void MainWindow::speedTypeChanged()
{
    {
        const QSignalBlocker blocker(ui->comboBox_zs);
        ui->comboBox_zs->clear();
    }
    const criteria::SpeedKind kind = speedKind(ui);
    // In the combined case, the voltage and power-supply boxes are filled silently and the method
    // returns, so no change handler runs. In the fixed and variable cases, the power-supply box is
    // filled below with its signal live.
    switch (kind) {
    case criteria::SpeedKind::Combined:
        ui->comboBox_zs->setEnabled(true);
        ui->spinBox_zhuansu->setEnabled(false);
        refillSilently(ui->comboBox_dy, criteria::voltages(kind, QString()));
        refillSilently(ui->comboBox_zs, criteria::powerSupplies(kind));
        return;
    case criteria::SpeedKind::Fixed:
        ui->spinBox_zhuansu->setEnabled(false);
        break;
    case criteria::SpeedKind::Variable:
        enableSpeedSpinBoxAt50(ui);
        break;
    }
    ui->comboBox_zs->setEnabled(true);
    ui->comboBox_zs->addItems(criteria::shownTexts(criteria::powerSupplies(kind)));
}

void MainWindow::on_groupBox_lengliangxinghao_clicked()
{
    // The mode follows the checked state of groupBox_xinghao, not of the group that was clicked.
    if (ui->groupBox_xinghao->isChecked())
        chooseModelDirectly();
    else
        chooseCriteriaSearch();
}

void MainWindow::chooseModelDirectly()
{
    invalidateResults();
    ui->label_xinghao->setEnabled(true);
    ui->comboBox_xinghao->setEnabled(true);
    ui->comboBox_xinghao->setCurrentIndex(0);
    m_selectionMode = selection::SelectionMode::Model;
    // Each criteria box is reset to index 0 under a blocker before it is disabled, so none of
    // their handlers run.
    for (QComboBox* combo : criteriaCombos(ui)) {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(0);
        combo->setEnabled(false);
    }
    for (QWidget* input : criteriaInputs(ui))
        input->setEnabled(false);
    // Once the mode is Model, setOperatingConditions takes its recomputing path whatever this flag
    // says.
    m_searchSucceeded = false;
    ui->radioButton_zhilengliang->setChecked(true);
    relabel();
    restyleQuantityButtons();
}

void MainWindow::chooseCriteriaSearch()
{
    m_selectionMode = selection::SelectionMode::Criteria;
    ui->label_xinghao->setEnabled(false);
    ui->comboBox_xinghao->setEnabled(false);
    {
        const QSignalBlocker blocker(ui->comboBox_xinghao);
        // Index -1 shows no model, and the blocker keeps the model handler from running.
        ui->comboBox_xinghao->setCurrentIndex(-1);
    }
    invalidateResults();
    ui->comboBox_yingyonglingyu->setEnabled(true);
    // This is set with the signal live: if the index changes, the application handler runs and
    // applies its defaults.
    ui->comboBox_yingyonglingyu->setCurrentIndex(0);
    for (QComboBox* combo : criteriaCombos(ui))
        combo->setEnabled(true);
    for (QWidget* input : criteriaInputs(ui))
        input->setEnabled(true);
    ui->radioButton_zhilengliang->setChecked(true);
    // setChecked does not emit clicked, so the capacity box relies on the enabling loop above
    // rather than its clicked handler.
    for (QCheckBox* box : {ui->checkBox_lengliang, ui->checkBox_dingpin, ui->checkBox_bianpin})
        box->setChecked(true);
    // Every preset enabled, air-conditioning marked; the condition class follows the mark.
    applyPresetAvailability(QStringLiteral("All"));
}

QString MainWindow::deriveApplicationKey() const
{
    // The key is derived from the application box's text together with the previous key.
    return criteria::applicationKey(ui->comboBox_yingyonglingyu->currentText(), m_applicationKey);
}
