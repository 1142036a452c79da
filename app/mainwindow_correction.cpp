// Operating-condition correction of the stored coefficient sets: reads the
// condition spin boxes in the shown unit system and leaves the five results
// in the process-wide condition values.

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include "mainwindow.h"
#include "ui_mainwindow.h"

namespace {

// The property library and its fluid files: COMPSEL_REFPROP_DIR, else
// refprop/ in the application directory.
std::string propertyLibraryDirectory()
{
    QString directory = qEnvironmentVariable("COMPSEL_REFPROP_DIR");
    if (directory.isEmpty()) directory = QCoreApplication::applicationDirPath() + "/refprop";
    return QFile::encodeName(directory).toStdString();
}

void toDebugLog(const std::string& line)
{
    qDebug().noquote() << QString::fromStdString(line);
}

}  // namespace

void MainWindow::canshuxiuzheng(const QString& refrigerant)
{
    thermo::OperatingConditions shown;
    shown.te = ui->doubleSpinBox_zhengfawendu->value();
    shown.tc = ui->doubleSpinBox_lengningwendu->value();
    shown.sh = ui->doubleSpinBox_guoredu->value();
    shown.sc = ui->doubleSpinBox_guolengdu->value();

    thermo::CorrectionInput input;
    input.conditions = thermo::conditionsInSi(shown, m_unitSystem);
    input.conditionClass = m_conditionClass;
    input.applicationField = m_applicationField.toStdString();
    input.coefficients = m_coefficients;
    input.refrigerant = refrigerant.toStdString();
    input.libraryDirectory = propertyLibraryDirectory();
    input.log = toDebugLog;
    thermo::storeConditionResults(m_correctionMemo.evaluate(input));
}
