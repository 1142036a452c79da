#pragma once
// Reads exported files back with the command-line tools a user has: unzip
// for the workbook's parts, pdfinfo, pdftotext and pdfimages for the pages.

#include <QMap>
#include <QString>
#include <QStringList>

#include "export/performance_workbook.h"

namespace readback {

// The sheet of a workbook as its XML states it.
struct Sheet {
    QMap<QString, QString> texts;          // cell reference → text, for cells that hold one
    QStringList references;                // every cell the sheet lists, with or without text
    QStringList merged;                    // merged ranges, in order
    QMap<int, QString> rowHeights;         // row number → height, for rows that set one
    QString firstColumnWidth;              // width of column A, empty when not set
    QMap<QString, QString> alignments;     // cell reference → "center", "wrap" or both, for formatted cells
    QString dimension;                     // the used range the sheet declares
};

QStringList zipEntries(const QString& path);
int worksheetCount(const QString& path);
Sheet readSheet(const QString& path);

// "A1" for row 1, column 1.
QString cellReference(int row, int column);
// What the sheet of a title and grid holds: its cell texts by reference.
QMap<QString, QString> expectedTexts(const QString& title, const exporting::PerformanceGrid& grid);

QString pdfInfo(const QString& path);
QString pdfText(const QString& path);
int pdfImageCount(const QString& path);
// The left edge of the leftmost word and the right edge of the rightmost,
// and the page's width, in points.
struct TextSpan {
    double left, right, pageWidth;
};
TextSpan pdfTextSpan(const QString& path);

}  // namespace readback
