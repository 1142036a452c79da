/*
 * Renders a PdfPage into an in-memory PDF. The writer takes the page's size, its portrait margins
 * in points and its resolution, then the painter draws the title and each picture at its target.
 * paintArea gives the same area moved to (0, 0), which matches painter coordinates, since they
 * start inside the margins.
 */
#include "pdf_page.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace exporting {

namespace {

QPageLayout pageLayout(QPageSize::PageSizeId pageSize, const QMarginsF& margins)
{
    return QPageLayout(QPageSize(pageSize), QPageLayout::Portrait, margins, QPageLayout::Point);
}

// The title font at the page's pixel size, made smaller where the title
// would otherwise run past its rectangle (a long model name).
QFont titleFont(const PdfPage& page, QPaintDevice* device)
{
    QFont font(page.titleFamily);
    font.setPixelSize(page.titlePixelSize);
    // The width is measured with the writer's metrics, so it is in the page's device pixels.
    const int width = QFontMetrics(font, device).horizontalAdvance(page.title);
    if (width > page.titleRect.width())
        font.setPixelSize(std::max(1, page.titlePixelSize * page.titleRect.width() / width));
    return font;
}

}  // namespace

QRect paintArea(QPageSize::PageSizeId pageSize, int resolution, const QMarginsF& margins)
{
    const QRect area = pageLayout(pageSize, margins).paintRectPixels(resolution);
    return {QPoint(0, 0), area.size()};
}

Document writePdfPage(const PdfPage& page)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(pageLayout(page.pageSize, page.margins));
        writer.setResolution(page.resolution);
        writer.setTitle(page.title);
        writer.setCreator(QCoreApplication::applicationName());

        QPainter painter;
        // A failed start gives no bytes and the reason.
        if (!painter.begin(&writer))
            return {{}, QCoreApplication::translate("exporting", "PDF 页面无法开始绘制")};
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setFont(titleFont(page, &writer));
        painter.drawText(page.titleRect, Qt::AlignCenter, page.title);
        for (const PagePicture& picture : page.pictures)
            painter.drawPixmap(picture.target, picture.pixmap);
        painter.end();  // finishes the document in the buffer
    }
    return {buffer.data(), {}};
}

}  // namespace exporting
