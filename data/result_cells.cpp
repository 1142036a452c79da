#include "data/result_cells.h"

#include "data/units.h"

namespace data {

namespace {

using units::Quantity;

// A value in the unit the system shows it in.
double shown(Quantity quantity, double si, int unitSystem)
{
    return unitSystem == units::IP ? units::ipFromSi(quantity, si) : si;
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// The capacity cell when the refrigerant could not be evaluated: the stored
// rated capacity (the heat pump's cooling capacity where cooling is shown).
QString storedCapacity(const PerformanceRecord& record, const LineContext& context)
{
    const bool heatPumpCooling = context.coolingChosen && isHeatProducingField(record.text(col::ApplicationField));
    const int position = heatPumpCooling ? col::HeatPumpCooling : col::RatedCapacity;
    if (context.unitSystem == units::IP)
        return fixed(units::roundToMultiple(units::ipFromSi(Quantity::Capacity, record.number(position)), 100), 0);
    return record.text(context.search == SearchKind::Model ? col::RatedCapacity : position);
}

QString capacityCell(const PerformanceRecord& record, const ConditionResults& r, const LineContext& context)
{
    if (r.capacity == -1)
        return storedCapacity(record, context);
    const double c = showsHeatPumpCooling(record, context) ? r.capacity - r.power : r.capacity;
    return fixed(units::roundCapacity(shown(Quantity::Capacity, c, context.unitSystem)), 0);
}

QString speedCell(const PerformanceRecord& record, int unitSystem)
{
    return unitSystem == units::IP ? fixed(units::ipFromSi(Quantity::Speed, record.number(col::Speed)), 0)
                                   : record.text(col::Speed);
}

QString displacementCell(const PerformanceRecord& record, int unitSystem)
{
    return unitSystem == units::IP
             ? fixed(units::ipFromSi(Quantity::Displacement, record.number(col::Displacement)), 2)
             : record.text(col::Displacement);
}

}  // namespace

bool showsHeatPumpCooling(const PerformanceRecord& record, const LineContext& context)
{
    const bool heatRecord = isHeatProducingField(record.text(col::ApplicationField));
    if (context.search == SearchKind::Model)
        return heatRecord;
    return context.coolingChosen && (heatRecord || isHeatProducingField(context.chosenApplication));
}

ListLine listLine(const PerformanceRecord& record, const ConditionResults& r, const LineContext& context)
{
    const int system = context.unitSystem;
    ListLine line;
    line.cop = showsHeatPumpCooling(record, context) ? (r.capacity - r.power) / r.power : r.cop;
    line.cells = QStringList{
        record.text(col::Model),
        record.text(col::Refrigerant),
        capacityCell(record, r, context),
        fixed(units::roundPower(r.power), 0),
        fixed(shown(Quantity::Cop, line.cop, system), 2),
        speedCell(record, context.unitSystem),
        record.text(col::Voltage),
        fixed(r.current, 1),
        displacementCell(record, context.unitSystem),
        fixed(shown(Quantity::MassFlow, r.massFlow, system), 0),
        record.text(col::Supply),
    };
    return line;
}

QString gridCell(ShownQuantity quantity, const ConditionResults& r, bool heatPumpCooling, int unitSystem)
{
    switch (quantity) {
    case ShownQuantity::Capacity: {
        const double rounded = units::roundCapacity(heatPumpCooling ? r.capacity - r.power : r.capacity);
        return fixed(shown(Quantity::Capacity, rounded, unitSystem), 0);
    }
    case ShownQuantity::Power:
        return fixed(units::roundPower(r.power), 0);
    case ShownQuantity::Current:
        return fixed(r.current, 1);
    case ShownQuantity::MassFlow:
        return fixed(shown(Quantity::MassFlow, r.massFlow, unitSystem), 0);
    }
    return QString();
}

}  // namespace data
