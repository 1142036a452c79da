/*
 * Builds and saves the single PDF page of a drawing. setUpDrawingPage sizes the page,
 * paintDrawingPage draws the title band and the picture below it, and saveDrawingPdf runs both on
 * a writer over a save file. The painter must end and the writer must be destroyed before the file
 * is committed, so the whole PDF is in the file when it is renamed.
 */
#include "docs/drawing_page.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace docs {

namespace {

constexpr int kTitleTop = 30;
constexpr int kTitleHeight = 180;  // also the title's pixel size
constexpr int kPictureTop = 200;

}  // namespace

void setUpDrawingPage(QPdfWriter& writer, int pageSizeClass)
{
    // Any class other than 1 gives A4.
    if (pageSizeClass == 1) {
        writer.setPageSize(QPageSize(QPageSize::A1));
        writer.setResolution(300);
    } else {
        writer.setPageSize(QPageSize(QPageSize::A4));
    }
}

void paintDrawingPage(QPainter& painter, const QString& title, const QImage& drawing)
{
    const int width = painter.viewport().width();
    QFont font(QStringLiteral("微软雅黑"));
    font.setPixelSize(kTitleHeight);
    painter.setFont(font);
    painter.drawText(QRect(0, kTitleTop, width, kTitleHeight), Qt::AlignHCenter | Qt::AlignVCenter, title);
    if (drawing.isNull())
        return;
    // The picture goes into the PDF at its own resolution and is scaled by
    // the page: as sharp as a pre-scaled copy, without its memory.
    const int height = static_cast<int>(static_cast<float>(width) / drawing.width() * drawing.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, kPictureTop, width, height), drawing);
}

QString saveDrawingPdf(const QString& path, const QString& title, const QImage& drawing, int pageSizeClass)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter writer(&file);
        setUpDrawingPage(writer, pageSizeClass);
        QPainter painter;
        if (!painter.begin(&writer)) {
            // Discards the temporary file, so nothing is left at the path.
            file.cancelWriting();
            return QStringLiteral("The PDF page could not be started.");
        }
        paintDrawingPage(painter, title, drawing);
        painter.end();
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString withPdfSuffix(const QString& fileName)
{
    return QFileInfo(fileName).suffix().isEmpty() ? fileName + QStringLiteral(".pdf") : fileName;
}

}  // namespace docs
