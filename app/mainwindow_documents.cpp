// Technical data, motor constants, charts and outline drawings.

#include "mainwindow.h"

#include "ui_mainwindow.h"

void MainWindow::fillMotorConstants(const QString&)
{
}

void MainWindow::loadDrawing()
{
}

void MainWindow::on_pushButton_big_clicked()
{
}

void MainWindow::on_pushButton_small_clicked()
{
}
