#pragma once
// A whole outline drawing of one housing: an A3 landscape sheet with the
// front and top views at a common standard scale, the connection table, the
// notes and the title block.

#include "housing.h"

namespace drawings {

struct OutlineDrawing {
    QString svg;
    QString scale;       // "1:3"
    QStringList faults;  // views that fit at no scale, annotations that run into each other
};

// drawingNumber is the picture's file name without suffix ("XZ-rotary-1cyl-small_00").
OutlineDrawing outlineDrawing(const Housing& housing, const QString& drawingNumber);

// Width of the raster pictures: a drawing enlarged twice in the viewer stays sharp.
constexpr int kPixelWidth = 2400;

}  // namespace drawings
