/*
 * Builds the grid table that tells which performance-table cells fall outside each envelope. Grid
 * temperatures are loaded per envelope key. buildGridTable looks up each envelope, computes its
 * outside cells once, and copies the entry to every key of that envelope. gridTableJson then
 * serialises the table with one compact JSON object per line.
 */
#include "tools/catalog/grid_source.h"

#include "data/product/product_json.h"
#include "tools/catalog/envelope_region.h"

#include <QJsonDocument>
#include <cstdio>

namespace catalog {

namespace {

using namespace product::json;

GridTemperatures parseTemperatures(const QJsonObject& entry)
{
    // Eight evaporating and seven condensing temperatures, matching the std::array sizes that
    // cellsOutside expects.
    return {text(entry, QStringLiteral("envelope")), numbers<8>(entry, QStringLiteral("evaporating")),
            numbers<7>(entry, QStringLiteral("condensing"))};
}

template <std::size_t N>
QJsonArray jsonNumbers(const std::array<double, N>& values)
{
    QJsonArray result;
    for (double value : values)
        result.append(value);
    return result;
}

// Each outside cell becomes a two-element [row, column] array.
QJsonObject entryJson(const product::GridEntry& entry)
{
    QJsonArray outside;
    for (const product::GridCell& cell : entry.outside)
        outside.append(QJsonArray{cell.row, cell.column});
    return {{QStringLiteral("key"), entry.key},
            {QStringLiteral("evaporating"), jsonNumbers(entry.evaporating)},
            {QStringLiteral("condensing"), jsonNumbers(entry.condensing)},
            {QStringLiteral("outside"), outside}};
}

}  // namespace

QVector<GridTemperatures> loadGridTemperatures(const QString& path)
{
    return loadTable<GridTemperatures>(path, "grid temperatures", parseTemperatures);
}

product::GridTable buildGridTable(const product::EnvelopeTable& envelopes,
                                  const QVector<GridTemperatures>& temperatures)
{
    product::GridTable table;
    for (const GridTemperatures& grid : temperatures) {
        // The lookup may use any key of the envelope. The resulting entries still list all of its
        // keys.
        const product::Envelope* envelope = product::findEnvelope(envelopes, grid.envelopeKey);
        if (!envelope) {
            std::fprintf(stderr, "no envelope %s\n", qUtf8Printable(grid.envelopeKey));
            continue;
        }
        // Computed once per envelope and shared by every key, so aliases of one envelope always
        // get identical cells.
        const auto outside = cellsOutside(*envelope, grid.evaporating, grid.condensing);
        for (const QString& key : envelope->keys)
            table.append({key, grid.evaporating, grid.condensing, outside});
    }
    return table;
}

QByteArray gridTableJson(const product::GridTable& table)
{
    // Built by hand rather than as one QJsonDocument, so that each entry sits on its own line.
    // Every entry except the last is followed by a comma.
    QByteArray json("[\n");
    for (int i = 0; i < table.size(); ++i) {
        json += "  " + QJsonDocument(entryJson(table[i])).toJson(QJsonDocument::Compact);
        json += i + 1 < table.size() ? ",\n" : "\n";
    }
    return json + "]\n";
}

}  // namespace catalog
