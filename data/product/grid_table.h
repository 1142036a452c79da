#pragma once
// The performance-table grids: per envelope key the eight evaporating and
// seven condensing temperatures of the table and the value cells that lie
// outside the operating envelope. Read from a JSON file (normally
// ":/product/grids.json"). A key may have more than one entry.

#include <QString>
#include <QVector>
#include <array>

namespace product {

// A value cell of the performance table: rows 2…8 (condensing K1…K7),
// columns 1…8 (evaporating E1…E8).
struct GridCell {
    int row = 0;
    int column = 0;
};

inline bool operator==(const GridCell& a, const GridCell& b)
{
    return a.row == b.row && a.column == b.column;
}

struct GridEntry {
    QString key;
    std::array<double, 8> evaporating{};  // E1…E8, °C
    std::array<double, 7> condensing{};   // K1…K7, °C
    QVector<GridCell> outside;            // cells outside the envelope
};

using GridTable = QVector<GridEntry>;

// The table in file order; empty (with a debug line) when the file is
// missing or malformed.
GridTable loadGridTable(const QString& path = QStringLiteral(":/product/grids.json"));

// Every entry with exactly this key, in table order.
QVector<const GridEntry*> findGridEntries(const GridTable& table, const QString& key);

}  // namespace product
