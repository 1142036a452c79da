/*
 * Builds the performance table's temperature grid from the grid table's entries for an envelope
 * key, and formats the grid's heading texts in the chosen unit system.
 */
#include "data/envelope_grid.h"

#include "data/units.h"

namespace data {

AppliedGrid applyGridEntries(const product::GridTable& table, const QString& envelopeKey,
                             const GridTemperatures& previous)
{
    AppliedGrid applied{previous, {}};
    for (const product::GridEntry* entry : product::findGridEntries(table, envelopeKey)) {
        // Each match replaces the temperatures. With two matching entries, the second one's
        // temperatures hold while the outside cells of both are blanked.
        applied.temperatures = {entry->evaporating, entry->condensing};
        applied.blanked += entry->outside;
    }
    return applied;
}

namespace {

template <std::size_t N>
QStringList headerTexts(const std::array<double, N>& temperatures, int unitSystem)
{
    QStringList texts;
    for (double t : temperatures) {
        const double shown = unitSystem == units::IP ? units::ipFromSi(units::Quantity::Temperature, t) : t;
        // A value of -10 in SI shows as -10.0.
        texts << QString::number(shown, 'f', 1);
    }
    return texts;
}

}  // namespace

GridHeaderTexts gridHeaderTexts(const GridTemperatures& temperatures, int unitSystem)
{
    return {headerTexts(temperatures.evaporating, unitSystem), headerTexts(temperatures.condensing, unitSystem)};
}

}  // namespace data
