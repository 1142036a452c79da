#pragma once
// The outline drawings: per drawing key the picture in the program's
// resources and the page size its PDF is saved on. Read from a JSON file
// (normally ":/product/drawings.json").

#include <QString>
#include <QVector>

namespace product {

struct DrawingEntry {
    QString key;            // 2 or 3 upper-case letters
    QString resourcePath;   // ":/png/waiguantu/<key>-<description>_00.png"
    // 0: A4 page; 1: A1 page at 300 dpi. An entry that names no class
    // uses class 0.
    int pageSizeClass = 0;
};

using DrawingTable = QVector<DrawingEntry>;

// The table in file order; empty (with a debug line) when the file is
// missing or malformed.
DrawingTable loadDrawingTable(const QString& path = QStringLiteral(":/product/drawings.json"));

// The first entry with exactly this key, or null.
const DrawingEntry* findDrawing(const DrawingTable& table, const QString& key);

}  // namespace product
