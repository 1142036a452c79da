#include "data/envelope_grid.h"

#include "data/units.h"

namespace data {

AppliedGrid applyGridEntries(const QVector<GridEntry>& table, const QString& envelopeKey,
                             const GridTemperatures& previous)
{
    AppliedGrid applied{previous, {}};
    for (const GridEntry& entry : table) {
        if (entry.envelopeKey != envelopeKey)
            continue;
        applied.temperatures = entry.temperatures;
        applied.blanked += entry.outsideEnvelope;
    }
    return applied;
}

namespace {

template <std::size_t N>
QStringList headerTexts(std::array<double, N>& temperatures, int unitSystem)
{
    QStringList texts;
    for (double& t : temperatures) {
        if (unitSystem == units::IP)
            t = units::ipFromSi(units::Quantity::Temperature, t);
        texts << QString::number(t, 'f', 1);
    }
    return texts;
}

}  // namespace

GridHeaderTexts gridHeaderTexts(GridTemperatures& temperatures, int unitSystem)
{
    return {headerTexts(temperatures.evaporating, unitSystem), headerTexts(temperatures.condensing, unitSystem)};
}

}  // namespace data
