// Operating-condition correction of the stored coefficient sets.

#include "mainwindow.h"

#include "ui_mainwindow.h"

void MainWindow::canshuxiuzheng(const QString&)
{
}
