// Spreadsheet and PDF output.

#include "mainwindow.h"

#include "ui_mainwindow.h"

void MainWindow::on_pushButton_xingnengbiao_baocun_clicked()
{
}

void MainWindow::on_pushButton_jishucanshu_clicked()
{
}

void MainWindow::on_pushButton_dianjichangshu_clicked()
{
}

void MainWindow::on_pushButton_xingnengquxian_baocun_clicked()
{
}

void MainWindow::on_pushButton_tuzhi_clicked()
{
    saveDrawingPage();
}
