// Criteria search, model search and the result list.

#include "mainwindow.h"

#include "ui_mainwindow.h"

void MainWindow::on_comboBox_xinghao_currentIndexChanged(int)
{
}

void MainWindow::on_pushButton_xuanxingstart_clicked()
{
}

void MainWindow::on_pushButton_first()
{
}

void MainWindow::on_pushButton_previous()
{
}

void MainWindow::on_pushButton_next()
{
}

void MainWindow::on_pushButton_last()
{
}

void MainWindow::on_liebiao_cell_clicked(const QModelIndex&)
{
}

void MainWindow::criteriaSearch()
{
}

void MainWindow::modelSearch(const QString&)
{
}

void MainWindow::fillModelList()
{
}

void MainWindow::loadRowDetails(int)
{
}

void MainWindow::selectCurrentRow()
{
}

void MainWindow::rerunSearch()
{
}
