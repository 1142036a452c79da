#pragma once
// The performance table as a one-sheet workbook: the title over the whole
// width, the evaporating heading over the evaporating temperatures, the
// condensing heading beside them, then the grid as it is shown.

#include <QString>
#include <array>

#include "export/document.h"

namespace exporting {

// The texts of the shown performance table by row and column: (0, 0) the
// condensing heading, (0, 1) the evaporating heading, row 1 columns 1–8 the
// evaporating temperatures, column 0 rows 2–8 the condensing temperatures,
// rows 2–8 × columns 1–8 the values. An empty text is an empty cell.
constexpr int kGridSize = 9;
using PerformanceGrid = std::array<std::array<QString, kGridSize>, kGridSize>;

// The .xlsx file of the table. Every cell is written as the text shown, at
// row r + 2, column c + 1 of the sheet (rows 1 and 2 hold the title and the
// evaporating heading).
Document performanceWorkbook(const QString& title, const PerformanceGrid& grid);

}  // namespace exporting
