/*
 * Turns the drawings JSON into DrawingEntry values and finds one by key. parseEntry checks each
 * object in turn: the key, the picture path that must belong to that key, and an optional
 * page-size class. Any failed check throws through loadTable, so one bad entry leaves the whole
 * table empty.
 */
#include "data/product/drawing_table.h"

#include "data/product/product_json.h"

#include <QRegularExpression>

namespace product {

namespace {

using namespace product::json;

DrawingEntry parseEntry(const QJsonObject& entry)
{
    DrawingEntry result;
    result.key = text(entry, QStringLiteral("key"));
    // Only whole-string matches of two or three letters A–Z pass, so "ab" or "ABCD" fail.
    static const QRegularExpression keyPattern(QStringLiteral("^[A-Z]{2,3}$"));
    require(keyPattern.match(result.key).hasMatch(),
            QStringLiteral("\"%1\" is not a drawing key").arg(result.key));
    result.resourcePath = text(entry, QStringLiteral("path"));
    // For key "AB" the path must begin ":/png/waiguantu/AB-", so a picture of key "ABC" never
    // passes as one of "AB".
    require(result.resourcePath.startsWith(QStringLiteral(":/png/waiguantu/") + result.key + QLatin1Char('-'))
                && result.resourcePath.endsWith(QStringLiteral("_00.png")),
            result.key + QStringLiteral(": the picture is not a drawing resource of its key"));
    const QJsonValue pageSize = entry.value(QStringLiteral("pageSize"));
    // A missing or null pageSize keeps the default class 0; a present one must be a whole number.
    if (!pageSize.isUndefined() && !pageSize.isNull())
        result.pageSizeClass = integer(pageSize, QStringLiteral("page-size class"));
    require(result.pageSizeClass == 0 || result.pageSizeClass == 1,
            result.key + QStringLiteral(": the page-size class is neither 0 nor 1"));
    return result;
}

}  // namespace

DrawingTable loadDrawingTable(const QString& path)
{
    return loadTable<DrawingEntry>(path, "drawings", parseEntry);
}

const DrawingEntry* findDrawing(const DrawingTable& table, const QString& key)
{
    // Linear scan in file order, so with a repeated key the earlier entry wins.
    for (const DrawingEntry& entry : table) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

}  // namespace product
