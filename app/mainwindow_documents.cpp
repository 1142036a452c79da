// Technical data, motor constants, charts and outline drawings.

#include "mainwindow.h"

#include <QDir>
#include <QLabel>
#include <QScrollArea>

#include "docs/motor_constants.h"
#include "docs/outline_drawing.h"
#include "ui_mainwindow.h"

namespace {

// The product tables of the motor groups and of the drawings, read once.
const product::MotorGroupTable& motorGroups()
{
    static const product::MotorGroupTable table = product::loadMotorGroupTable();
    return table;
}

const product::DrawingTable& drawingTable()
{
    static const product::DrawingTable table = product::loadDrawingTable();
    return table;
}

}  // namespace

// ---- motor constants ------------------------------------------------------------

void MainWindow::fillMotorConstants(const QString& model)
{
    QTableWidget* const ratings = ui->tableWidget_dianjichangshu1;
    QTableWidget* const constants = ui->tableWidget_dianjichangshu2;
    ratings->clearContents();
    constants->clearContents();
    for (const docs::MotorCell& cell : docs::motorConstantCells(motorGroups(), model)) {
        QTableWidget* table = cell.table == docs::MotorTable::Ratings ? ratings : constants;
        const QString text = cell.translated ? tr(cell.text.toUtf8().constData()) : cell.text;
        table->setItem(cell.row, cell.column, new QTableWidgetItem(text));
    }
}

// ---- outline drawings -----------------------------------------------------------

// Decoding a drawing takes tens of milliseconds, so a refresh that keeps the
// drawing key only shows the drawing at full size again.
void MainWindow::loadDrawing()
{
    if (m_shownDrawingKey != m_drawingKey) {
        const docs::OutlineDrawing drawing = docs::loadOutlineDrawing(drawingTable(), m_drawingKey);
        m_drawingImage = drawing.image;
        m_pageSizeClass = drawing.pageSizeClass;
        m_shownDrawingKey = m_drawingKey;
        if (m_drawingImage.isNull())
            ui->label_7->setText(tr("该型号没有外形图"));
        else
            ui->label_7->setPixmap(QPixmap::fromImage(m_drawingImage));
    }
    showDrawing();
}

// The drawing at full size, or the line saying that the model has none
// across the view.
void MainWindow::showDrawing()
{
    QLabel* label = ui->label_7;
    label->setScaledContents(false);
    label->setAlignment(Qt::AlignCenter);
    label->resize(m_drawingImage.isNull() ? ui->scrollArea->viewport()->size() : m_drawingImage.size());
}

// Scales the shown drawing again from the full-resolution picture.
void MainWindow::zoomDrawing(double factor)
{
    if (m_drawingImage.isNull())
        return;
    QLabel* label = ui->label_7;
    const QSize size = docs::zoomedSize(label->size(), factor);
    label->setScaledContents(true);
    label->setPixmap(QPixmap::fromImage(m_drawingImage));
    label->resize(size);
}

void MainWindow::on_pushButton_big_clicked()
{
    zoomDrawing(docs::kEnlarge);
}

void MainWindow::on_pushButton_small_clicked()
{
    zoomDrawing(docs::kReduce);
}

