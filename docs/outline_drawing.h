#pragma once
// The outline drawing of a model, found by its drawing key, and the sizes the
// viewer enlarges and reduces it to.

#include <QImage>
#include <QSize>
#include <QString>

#include "data/product/drawing_table.h"

namespace docs {

struct OutlineDrawing {
    QImage image;           // full resolution; null when the model has none
    int pageSizeClass = 0;  // of its PDF page: 0 A4, 1 A1 at 300 dpi
};

// The entry of exactly this key with its picture. A key that is empty or
// names no entry gives no picture (never the previous model's) and class 0;
// so does an entry whose picture does not load, which keeps its class.
OutlineDrawing loadOutlineDrawing(const product::DrawingTable& table, const QString& key);

// Width and height times the factor, each truncated: the viewer scales from
// the full-resolution picture again each time, so only the size drifts.
QSize zoomedSize(const QSize& size, double factor);

constexpr double kEnlarge = 1.1;
constexpr double kReduce = 0.9;

}  // namespace docs
