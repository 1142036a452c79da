// Presets, rating standards, default operating conditions and unit systems.

#include "mainwindow.h"

#include "ui_mainwindow.h"

void MainWindow::on_pushButton_lengdong()
{
}

void MainWindow::on_pushButton_lengcang()
{
}

void MainWindow::on_pushButton_kongtiao()
{
}

void MainWindow::on_radioButton_zhongguo_clicked()
{
}

void MainWindow::on_radioButton_meiguo_clicked()
{
}

void MainWindow::on_radioButton_ouzhou_clicked()
{
}

void MainWindow::on_radioButton_zhilengliang_clicked()
{
}

void MainWindow::on_radioButton_zhireliang_clicked()
{
}

void MainWindow::on_action_inter_triggered()
{
}

void MainWindow::on_action_english_triggered()
{
}

void MainWindow::applyStandardDefaults(const QString&)
{
}

void MainWindow::applyApplicationDefaults(const QString&, const QString&)
{
}

void MainWindow::setOperatingConditions(double, double, double, double, double)
{
}

void MainWindow::applyPresetAvailability(const QString&)
{
}

void MainWindow::choosePreset(int)
{
}

void MainWindow::chooseRatingStandard(int)
{
}

void MainWindow::relabel()
{
}

void MainWindow::switchUnitSystem(int)
{
}
