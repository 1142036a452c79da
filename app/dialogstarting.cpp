/*
 * Start dialog that keeps the main window closed until the disclaimer box is ticked, then closes
 * itself and creates, shows and keeps the main window.
 */
#include "dialogstarting.h"

#include "mainwindow.h"
#include "notice.h"
#include "ui_dialogstarting.h"

DialogStarting::DialogStarting(QWidget* parent) : QDialog(parent), ui(new Ui::DialogStarting)
{
    ui->setupUi(this);
    setWindowTitle(tr("KORVEN压缩机智能选型软件"));
    setWindowIcon(QIcon(QStringLiteral(":/pic/image/图标.jpg")));
    ui->pushButton_start->setStyleSheet(
        QStringLiteral("QPushButton{border-style:outset;font:bold 24px;color:black;padding:6px;}"));
    ui->checkBox_shengming->setChecked(false);
    // The handler is a plain method, not a slot, so the form's by-name connection never reaches it
    // and it is connected here.
    connect(ui->pushButton_start, &QPushButton::clicked, this, &DialogStarting::on_pushButton_startClicked);
}

DialogStarting::~DialogStarting()
{
    delete ui;
}

void DialogStarting::on_pushButton_startClicked()
{
    if (!ui->checkBox_shengming->isChecked()) {
        notice::information(nullptr, tr("重要提示"), tr("请认真阅读相关说明，并点击选择框"), QMessageBox::Yes);
        return;
    }
    accept();
    // The dialog owns the window, so destroying the dialog also closes the window.
    m_mainWindow = std::make_unique<MainWindow>();
    m_mainWindow->show();
}
