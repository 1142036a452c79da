#pragma once
// A table as a one-sheet workbook: a heading row, then one row per line,
// each column as wide as its longest text.
// A cell whose text is a plain decimal number is written as that number,
// shown with the decimals of its text, so that the sheet reads as the texts
// do and still sorts and sums as numbers; every other cell is text, and an
// empty text an empty cell.

#include <QList>
#include <QString>
#include <QStringList>

#include "export/document.h"

namespace exporting {

Document tableWorkbook(const QString& sheetName, const QStringList& headings, const QList<QStringList>& rows);

}  // namespace exporting
