/*
 * Sets up the download notice's form and icon, and switches its bar between a busy indicator and a
 * per-mille scale.
 */
#include "dialog_download.h"

#include <QIcon>

#include "ui_dialog_download.h"

downloadPackage::downloadPackage(QWidget* parent) : QDialog(parent), ui(new Ui::downloadPackage)
{
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/pic/image/图标.jpg")));
}

downloadPackage::~downloadPackage()
{
    delete ui;
}

void downloadPackage::setProgress(int permille)
{
    if (permille < 0) {
        ui->progressBar->setRange(0, 0);
        return;
    }
    // Values above 1000 show as a full bar.
    ui->progressBar->setRange(0, 1000);
    ui->progressBar->setValue(qMin(permille, 1000));
}
