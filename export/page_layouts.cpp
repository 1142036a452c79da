/*
 * Holds each saved page's layout as constant data and turns a layout, a title and pictures into a
 * PdfPage. composePage takes the printable area from the page size, resolution and margins. It
 * spans the title across the area's width and places each picture through pictureTarget.
 */
#include "page_layouts.h"

namespace exporting {

namespace {

const QString kTitleFamily = QStringLiteral("微软雅黑");
constexpr qreal kDefaultMargin = 10;  // points, what a PDF writer starts with

QRect pictureTarget(const QPixmap& pixmap, const PictureSlot& slot, const QRect& area)
{
    // The picture may use the width between the insets and the height from its top edge down. For
    // an area 2400 wide with insets of 800, a 1600 × 800 pixmap shrinks to 800 × 400 and starts at
    // x 800, centred in the full width.
    const QSize room(area.width() - 2 * slot.sideInset, area.height() - slot.top);
    const QSize size = pixmap.size().scaled(room, Qt::KeepAspectRatio);
    return {QPoint((area.width() - size.width()) / 2, slot.top), size};
}

}  // namespace

const PageLayout& technicalParametersPage()
{
    static const PageLayout layout{QPageSize::A4, 300, 30, 300, 100, 1500, {{1500, 800}}};
    return layout;
}

const PageLayout& motorConstantsPage()
{
    static const PageLayout layout{QPageSize::A4, 300, kDefaultMargin, 250, 30, 400, {{500, 800}, {1700, 800}}};
    return layout;
}

const PageLayout& performanceCurvesPage()
{
    static const PageLayout layout{QPageSize::A4, 300, kDefaultMargin, 250, 100, 1000, {{1000, 600}}};
    return layout;
}

PageLayout drawingPage(int pageSizeClass)
{
    const QPageSize::PageSizeId size = pageSizeClass == 1 ? QPageSize::A1 : QPageSize::A4;
    return {size, 300, kDefaultMargin, 180, 30, 180, {{200, 0}}};
}

PdfPage composePage(const PageLayout& layout, const QString& title, const std::vector<QPixmap>& pictures)
{
    PdfPage page;
    page.pageSize = layout.pageSize;
    page.resolution = layout.resolution;
    page.margins = QMarginsF(layout.margin, layout.margin, layout.margin, layout.margin);
    const QRect area = paintArea(page.pageSize, page.resolution, page.margins);
    page.title = title;
    page.titleFamily = kTitleFamily;
    page.titlePixelSize = layout.titlePixelSize;
    page.titleRect = QRect(0, layout.titleTop, area.width(), layout.titleHeight);
    // Slots and pixmaps pair by index, and extras on either side are dropped.
    for (std::size_t i = 0; i < layout.pictures.size() && i < pictures.size(); ++i)
        if (!pictures[i].isNull())
            page.pictures.push_back({pictures[i], pictureTarget(pictures[i], layout.pictures[i], area)});
    return page;
}

}  // namespace exporting
