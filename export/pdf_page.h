#pragma once
// One PDF page: a title centred in its rectangle (smaller where it would not
// fit) and pictures drawn into their target rectangles. Coordinates are
// device pixels at the page's resolution, from the top-left corner of the
// area inside the margins.

#include <QMarginsF>
#include <QPageSize>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <vector>

#include "export/document.h"

namespace exporting {

struct PagePicture {
    QPixmap pixmap;
    QRect target;
};

struct PdfPage {
    QPageSize::PageSizeId pageSize = QPageSize::A4;
    int resolution = 300;  // dots per inch
    QMarginsF margins;     // points
    QString title;
    QString titleFamily;
    int titlePixelSize = 0;
    QRect titleRect;
    std::vector<PagePicture> pictures;
};

// The portrait page's printable area in device pixels.
QRect paintArea(QPageSize::PageSizeId pageSize, int resolution, const QMarginsF& margins);

// The .pdf file of the page; the title is also the document's title.
Document writePdfPage(const PdfPage& page);

}  // namespace exporting
