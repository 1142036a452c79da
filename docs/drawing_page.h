#pragma once
// The one-page PDF of an outline drawing: the model title centred at the top
// and the drawing across the page's width below it, in its own proportions.

#include <QImage>
#include <QString>

class QPainter;
class QPdfWriter;

namespace docs {

// Page size of a page-size class: 0 an A4 page at the writer's default
// resolution, 1 an A1 page at 300 dpi.
void setUpDrawingPage(QPdfWriter& writer, int pageSizeClass);

// Paints the page on a painter begun on the writer. A null drawing leaves
// the page with the title only.
void paintDrawingPage(QPainter& painter, const QString& title, const QImage& drawing);

// Writes the page to path through a temporary file beside it, renamed when
// complete, so a failure leaves no half-written file. Returns an empty text
// on success, otherwise the reason.
QString saveDrawingPdf(const QString& path, const QString& title, const QImage& drawing, int pageSizeClass);

// The name with ".pdf" added when it has no suffix.
QString withPdfSuffix(const QString& fileName);

}  // namespace docs
