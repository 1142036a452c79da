/*
 * Turns the grids JSON into GridEntry values and collects every entry of a key. parseEntry reads
 * exactly eight evaporating and seven condensing temperatures and a list of outside cells, each
 * checked by parseCell to lie in the value area of the table.
 */
#include "data/product/grid_table.h"

#include "data/product/product_json.h"

namespace product {

namespace {

using namespace product::json;

GridCell parseCell(const QJsonValue& value)
{
    const QJsonArray pair = value.toArray();
    require(pair.size() == 2, QStringLiteral("a cell is not a (row, column) pair"));
    const GridCell cell{integer(pair[0], QStringLiteral("a row")), integer(pair[1], QStringLiteral("a column"))};
    // Row 1 and column 0 are rejected as they are not value cells; for example [3, 5] passes and
    // marks condensing K2 at evaporating E5.
    require(cell.row >= 2 && cell.row <= 8 && cell.column >= 1 && cell.column <= 8,
            QStringLiteral("cell (%1, %2) is not a value cell").arg(cell.row).arg(cell.column));
    return cell;
}

GridEntry parseEntry(const QJsonObject& entry)
{
    GridEntry result;
    result.key = text(entry, QStringLiteral("key"));
    result.evaporating = numbers<8>(entry, QStringLiteral("evaporating"));
    result.condensing = numbers<7>(entry, QStringLiteral("condensing"));
    // The outside list may be empty when every cell lies inside the envelope.
    for (const QJsonValue& cell : array(entry, QStringLiteral("outside")))
        result.outside.append(parseCell(cell));
    return result;
}

}  // namespace

GridTable loadGridTable(const QString& path)
{
    return loadTable<GridEntry>(path, "grids", parseEntry);
}

QVector<const GridEntry*> findGridEntries(const GridTable& table, const QString& key)
{
    // The pointers point into the table and stay valid only while the table is neither changed nor
    // destroyed.
    QVector<const GridEntry*> result;
    for (const GridEntry& entry : table) {
        if (entry.key == key)
            result.append(&entry);
    }
    return result;
}

}  // namespace product
