// Operating-condition and speed changes.

#include "mainwindow.h"

#include "ui_mainwindow.h"

void MainWindow::on_doubleSpinBox_zhengfawendu_valueChanged(double)
{
}

void MainWindow::on_doubleSpinBox_lengningwendu_valueChanged(double)
{
}

void MainWindow::on_doubleSpinBox_guoredu_valueChanged(double)
{
}

void MainWindow::on_doubleSpinBox_guolengdu_valueChanged(double)
{
}

void MainWindow::on_spinBox_zhuansu_valueChanged(int)
{
}

void MainWindow::operatingConditionChanged()
{
}

void MainWindow::updateCurrentLineAtSpeed()
{
}

void MainWindow::updateGridAtSpeed()
{
}
