#pragma once
// The grid of the performance table for an envelope key: its eight
// evaporating and seven condensing temperatures and the cells outside the
// operating envelope, taken from the grid table. Widget-free: the window
// applies what these functions decide to its table.

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

#include "data/product/grid_table.h"

namespace data {

struct GridTemperatures {
    std::array<double, 8> evaporating{};
    std::array<double, 7> condensing{};
};

struct AppliedGrid {
    GridTemperatures temperatures;          // the key's, or the previous ones when no entry matches
    QVector<product::GridCell> blanked;     // the cells of every matching entry
};

// Applies every entry of the key in table order: the last match's
// temperatures hold, the cells of all matches are blanked.
AppliedGrid applyGridEntries(const product::GridTable& table, const QString& envelopeKey,
                             const GridTemperatures& previous);

// The header texts (one decimal) of the grid in the unit system. The grid
// itself stays in °C, so writing the headers again never converts twice.
struct GridHeaderTexts {
    QStringList evaporating;  // row 1, columns 1–8
    QStringList condensing;   // column 0, rows 2–8
};
GridHeaderTexts gridHeaderTexts(const GridTemperatures& temperatures, int unitSystem);

}  // namespace data
