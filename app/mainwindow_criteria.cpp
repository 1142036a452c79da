// Criteria form and the switch between direct model choice and criteria search.

#include "mainwindow.h"

#include "ui_mainwindow.h"

void MainWindow::fillInitialCriteriaLists()
{
}

void MainWindow::on_comboBox_yingyonglingyu_currentIndexChanged()
{
}

void MainWindow::on_comboBox_zhilengji_currentIndexChanged()
{
}

void MainWindow::on_comboBox_zs_currentIndexChanged()
{
}

void MainWindow::on_checkBox_lengliang_clicked()
{
}

void MainWindow::on_checkBox_dingpin_checked()
{
}

void MainWindow::on_checkBox_bianpin_checked()
{
}

void MainWindow::on_groupBox_lengliangxinghao_clicked()
{
}

void MainWindow::speedTypeChanged()
{
}

QString MainWindow::deriveApplicationKey() const
{
    return QString();
}
