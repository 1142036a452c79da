// Spreadsheet and PDF output: the save buttons ask for a file name, hand the
// texts and pictures of their tab to the writers of export/ and save the
// result safely. A failure is shown with its reason; success is noted in
// the status bar.

#include <QDebug>
#include <QDir>
#include <QHeaderView>
#include <QStatusBar>
#include <QTableWidget>

#include "export/page_layouts.h"
#include "export/performance_workbook.h"
#include "export/save_file.h"
#include "mainwindow.h"
#include "notice.h"
#include "save_dialog.h"
#include "ui_mainwindow.h"

namespace {

constexpr int kStatusMessageMs = 5000;

QString saveCaption()
{
    return MainWindow::tr("保存文件");
}

QString documentTitle(const Ui::MainWindow& ui)
{
    return ui.label_xinghao->text() + ui.lineEdit_currentxinghao->text();
}

exporting::PerformanceGrid gridTexts(const QTableWidget& table)
{
    exporting::PerformanceGrid grid;
    for (int r = 0; r < exporting::kGridSize; ++r)
        for (int c = 0; c < exporting::kGridSize; ++c)
            if (const QTableWidgetItem* item = table.item(r, c))
                grid[r][c] = item->text();
    return grid;
}

// The widget with its children, drawn at three times its size so that the
// texts stay sharp where the page shows the picture a few inches wide.
QPixmap picture(QWidget* widget)
{
    constexpr qreal scale = 3;
    QPixmap pixmap(widget->size() * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::white);
    widget->render(&pixmap);
    return pixmap;
}

// The height at which a table without headers and scroll bars shows all
// its rows.
int fullHeight(const QTableWidget& table)
{
    return table.verticalHeader()->length() + 2 * table.frameWidth();
}

bool save(QMainWindow* window, const QString& fileName, const exporting::Document& document)
{
    const QString reason = document.ok() ? exporting::saveFile(fileName, document.bytes) : document.error;
    const QString shownName = QDir::toNativeSeparators(fileName);
    if (!reason.isEmpty()) {
        notice::information(window, saveCaption(), MainWindow::tr("文件未能保存：%1\n%2").arg(shownName, reason));
        return false;
    }
    window->statusBar()->showMessage(MainWindow::tr("已保存：%1").arg(shownName), kStatusMessageMs);
    return true;
}

void savePage(QMainWindow* window, const QString& fileName, const exporting::PageLayout& layout,
              const QString& title, const std::vector<QPixmap>& pictures)
{
    save(window, fileName, exporting::writePdfPage(exporting::composePage(layout, title, pictures)));
}

}  // namespace

void MainWindow::on_pushButton_xingnengbiao_baocun_clicked()
{
    const QString fileName = savedialog::askFileName(this, saveCaption(), savedialog::Format::Workbook);
    if (fileName.isEmpty())
        return;
    const exporting::Document workbook =
        exporting::performanceWorkbook(documentTitle(*ui), gridTexts(*ui->tableWidget_xingnengbiao));
    if (save(this, fileName, workbook))
        qDebug() << "\n导出成功啦！！！";
}

void MainWindow::on_pushButton_jishucanshu_clicked()
{
    const QString fileName = savedialog::askFileName(this, saveCaption(), savedialog::Format::Pdf);
    if (fileName.isEmpty())
        return;
    savePage(this, fileName, exporting::technicalParametersPage(), documentTitle(*ui),
             {picture(ui->tableWidget_jishucanshu)});
}

void MainWindow::on_pushButton_dianjichangshu_clicked()
{
    const QString fileName = savedialog::askFileName(this, saveCaption(), savedialog::Format::Pdf);
    if (fileName.isEmpty())
        return;
    // The second table is shown with fewer rows than it has; its picture
    // shows them all, and the table gets its own height back afterwards.
    QTableWidget* second = ui->tableWidget_dianjichangshu2;
    const int shownHeight = second->height();
    second->resize(second->width(), fullHeight(*second));
    const QPixmap secondPicture = picture(second);
    second->resize(second->width(), shownHeight);
    savePage(this, fileName, exporting::motorConstantsPage(), documentTitle(*ui),
             {picture(ui->tableWidget_dianjichangshu1), secondPicture});
}

void MainWindow::on_pushButton_xingnengquxian_baocun_clicked()
{
    const QString fileName = savedialog::askFileName(this, saveCaption(), savedialog::Format::Pdf);
    if (fileName.isEmpty())
        return;
    savePage(this, fileName, exporting::performanceCurvesPage(), documentTitle(*ui),
             {picture(ui->groupBox_xingnengquxian1)});
}

// The drawing page: title and picture on A4, or on A1 for the large
// housings; a model without a drawing gives the title alone.
void MainWindow::on_pushButton_tuzhi_clicked()
{
    const QString fileName = savedialog::askFileName(this, saveCaption(), savedialog::Format::Pdf);
    if (fileName.isEmpty())
        return;
    savePage(this, fileName, exporting::drawingPage(m_pageSizeClass), documentTitle(*ui),
             {QPixmap::fromImage(m_drawingImage)});
}
