/*
 * Finds a drawing entry by key and loads its picture from the entry's resource path. zoomedSize
 * truncates each side, so 701 × 0.9 gives 630.
 */
#include "docs/outline_drawing.h"

namespace docs {

OutlineDrawing loadOutlineDrawing(const product::DrawingTable& table, const QString& key)
{
    const product::DrawingEntry* entry = key.isEmpty() ? nullptr : product::findDrawing(table, key);
    if (!entry)
        return {};
    return {QImage(entry->resourcePath), entry->pageSizeClass};
}

QSize zoomedSize(const QSize& size, double factor)
{
    return {static_cast<int>(size.width() * factor), static_cast<int>(size.height() * factor)};
}

}  // namespace docs
