#pragma once
// Building the performance-table grid table: the grid temperatures chosen per
// envelope (data/catalog/grid_temperatures.json) with the cells outside the
// envelope computed from its region, one entry for every key of the envelope.

#include "data/product/envelope_table.h"
#include "data/product/grid_table.h"

#include <QByteArray>
#include <QString>

namespace catalog {

struct GridTemperatures {
    QString envelopeKey;                  // any key of the envelope
    std::array<double, 8> evaporating{};
    std::array<double, 7> condensing{};
};

// Empty (with a debug line) when the file is missing or malformed.
QVector<GridTemperatures> loadGridTemperatures(const QString& path);

// One grid entry per key of every envelope that has grid temperatures, in
// the order of the temperature list; an envelope key without an envelope is
// reported on stderr and skipped.
product::GridTable buildGridTable(const product::EnvelopeTable& envelopes,
                                  const QVector<GridTemperatures>& temperatures);

// The grid table as a JSON array, one entry per line.
QByteArray gridTableJson(const product::GridTable& table);

}  // namespace catalog
