#pragma once
// The layouts of the saved pages as data, and the page they give for a
// title and the pictures of the widgets shown.

#include <QMarginsF>
#include <QPageSize>
#include <QPixmap>
#include <QString>
#include <vector>

#include "export/pdf_page.h"

namespace exporting {

// A picture's place: its top edge, and the free width on either side of
// it, in device pixels. The picture keeps its proportions, centred in the
// width left between the insets, made smaller where the page ends first.
struct PictureSlot {
    int top;
    int sideInset;
};

struct PageLayout {
    QPageSize::PageSizeId pageSize;
    int resolution;  // dots per inch
    qreal margin;    // points, on every side
    int titlePixelSize;
    int titleTop;     // the title is centred in the full width
    int titleHeight;  // of this band
    std::vector<PictureSlot> pictures;
};

const PageLayout& technicalParametersPage();
const PageLayout& motorConstantsPage();  // motor table 1, then motor table 2
const PageLayout& performanceCurvesPage();
// Page-size class 1 is an A1 sheet for the large drawings, 0 an A4 page.
PageLayout drawingPage(int pageSizeClass);

// The page of the layout with the title and one pixmap per slot, in order;
// a null pixmap leaves its slot empty.
PdfPage composePage(const PageLayout& layout, const QString& title, const std::vector<QPixmap>& pictures);

}  // namespace exporting
