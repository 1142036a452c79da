#pragma once
// The permitted region of an operating envelope, the union of its closed
// lines, and the performance-table cells that lie outside it.

#include "data/product/envelope_table.h"
#include "data/product/grid_table.h"

#include <QVector>
#include <array>

namespace catalog {

// Inside or on the boundary of one of the envelope's closed lines.
bool insideRegion(const product::Envelope& envelope, double evaporating, double condensing);

// How far a point lies from the region, measured in condensing temperature
// at its own evaporating temperature (K); infinite when no boundary of the
// region crosses that evaporating temperature, 0 inside.
double condensingDistance(const product::Envelope& envelope, double evaporating, double condensing);

// A grid point counts as outside the envelope when it lies 1 K or more of
// condensing temperature beyond the boundary: the published tables keep
// points that the boundary line misses by less than a degree.
constexpr double kGridTolerance = 1.0;

// The value cells (row j + 1 for condensing Kj, column i for evaporating Ei)
// outside the envelope, in column order within each row.
QVector<product::GridCell> cellsOutside(const product::Envelope& envelope,
                                        const std::array<double, 8>& evaporating,
                                        const std::array<double, 7>& condensing);

}  // namespace catalog
