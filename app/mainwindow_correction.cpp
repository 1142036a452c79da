// Operating-condition correction of the selected model's coefficient sets
// at the conditions the spin boxes show, through the selection's evaluator.

#include "mainwindow.h"
#include "selection/default_point.h"
#include "ui_mainwindow.h"

selection::OperatingPoint MainWindow::operatingPoint() const
{
    thermo::OperatingConditions shown;
    shown.te = ui->doubleSpinBox_zhengfawendu->value();
    shown.tc = ui->doubleSpinBox_lengningwendu->value();
    shown.sh = ui->doubleSpinBox_guoredu->value();
    shown.sc = ui->doubleSpinBox_guolengdu->value();
    return selection::pointOfFields(shown, m_conditionClass, m_unitSystem);
}

selection::Evaluation MainWindow::canshuxiuzheng(const QString& refrigerant)
{
    return m_evaluator.evaluate(m_coefficients, m_applicationField, refrigerant, operatingPoint());
}
