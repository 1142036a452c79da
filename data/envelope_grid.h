#pragma once
// The grid of the performance table: eight evaporating by seven condensing
// temperatures per envelope key, and the grid points that lie outside the
// compressor's operating envelope. Widget-free: the window applies what
// these functions decide to its table.

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace data {

// A value cell of the performance table: rows 2–8 are the condensing
// temperatures K1…K7, columns 1–8 the evaporating temperatures E1…E8.
struct GridCell {
    int row = 0;
    int column = 0;
    friend bool operator==(const GridCell& a, const GridCell& b) { return a.row == b.row && a.column == b.column; }
};

struct GridTemperatures {
    std::array<double, 8> evaporating{};
    std::array<double, 7> condensing{};
};

// One entry of the grid table.
struct GridEntry {
    QString envelopeKey;
    GridTemperatures temperatures;  // °C
    QVector<GridCell> outsideEnvelope;
};

struct AppliedGrid {
    GridTemperatures temperatures;  // the entry's, or the previous ones when no entry matches
    QVector<GridCell> blanked;      // the cells of every matching entry
};

// Applies every entry of the key in table order: the last match's
// temperatures hold, the cells of all matches are blanked.
AppliedGrid applyGridEntries(const QVector<GridEntry>& table, const QString& envelopeKey,
                             const GridTemperatures& previous);

// The header texts (one decimal) of the grid in the unit system; in IP the
// temperatures are first converted in place to °F.
struct GridHeaderTexts {
    QStringList evaporating;  // row 1, columns 1–8
    QStringList condensing;   // column 0, rows 2–8
};
GridHeaderTexts gridHeaderTexts(GridTemperatures& temperatures, int unitSystem);

}  // namespace data
