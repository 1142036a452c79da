// Display hub: selected-model state, performance table and its envelope grid.

#include "mainwindow.h"

#include "ui_mainwindow.h"

void MainWindow::refreshSelectedModel()
{
}

void MainWindow::restyleQuantityButtons()
{
}

void MainWindow::chooseQuantity(int)
{
}

void MainWindow::applyEnvelopeGrid()
{
}

void MainWindow::writeGridHeaders()
{
}

void MainWindow::on_pushButton_xingnengbiao_zhilengliang_clicked()
{
}

void MainWindow::on_pushButton_xingnengquxian_zhilengliang_clicked()
{
}

void MainWindow::on_pushButton_xingnengbiao_yasuojigonglv_clicked()
{
}

void MainWindow::on_pushButton_xingnengquxian_yasuojigonglv_clicked()
{
}

void MainWindow::on_pushButton_xingnengbiao_dianliu_clicked()
{
}

void MainWindow::on_pushButton_xingnengquxian_dianliu_clicked()
{
}

void MainWindow::on_pushButton_xingnengbiao_zhiliangliuliang_clicked()
{
}

void MainWindow::on_pushButton_xingnengquxian_zhiliangliuliang_clicked()
{
}
