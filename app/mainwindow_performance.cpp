// Operating-condition and speed changes.

#include "mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::on_doubleSpinBox_zhengfawendu_valueChanged(double)
{
    ui->doubleSpinBox_xiqiwendu->setValue(ui->doubleSpinBox_zhengfawendu->value() + ui->doubleSpinBox_guoredu->value());
    operatingConditionChanged();
    drawEnvelopeChart();
}

void MainWindow::on_doubleSpinBox_lengningwendu_valueChanged(double)
{
    operatingConditionChanged();
    drawEnvelopeChart();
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

void MainWindow::on_spinBox_zhuansu_valueChanged(int)
{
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
            updateCurrentLineAtSpeed();
        else if (modelChoice)
            fillModelList();
        else
            criteriaSearch();
    }
    if (modelChoice || criteriaList)
        showLine(m_currentRow);
    list->selectRow(m_currentRow);
}

void MainWindow::updateCurrentLineAtSpeed()
{
}

void MainWindow::updateGridAtSpeed()
{
}
