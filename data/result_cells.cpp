#include "data/result_cells.h"

#include <cmath>

namespace data {

namespace {

constexpr double kBtuPerHourPerWatt = 3.412;
constexpr double kPoundsPerKilogram = 2.20462;
constexpr double kRpmPerRps = 60.0;
constexpr double kCubicCentimetresPerCubicInch = 16.387;

double roundToMultiple(double x, double m)
{
    return std::floor(x / m + 0.5) * m;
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
    if (context.unitSystem == 2)
        return fixed(roundToMultiple(record.number(position) * kBtuPerHourPerWatt, 100), 0);
    return record.text(context.search == SearchKind::Model ? col::RatedCapacity : position);
}

QString capacityCell(const PerformanceRecord& record, const ConditionResults& r, const LineContext& context)
{
    if (r.capacity == -1)
        return storedCapacity(record, context);
    double c = showsHeatPumpCooling(record, context) ? r.capacity - r.power : r.capacity;
    if (context.unitSystem == 2)
        c *= kBtuPerHourPerWatt;
    return fixed(roundedCapacity(c), 0);
}

QString speedCell(const PerformanceRecord& record, int unitSystem)
{
    return unitSystem == 2 ? fixed(record.number(col::Speed) * kRpmPerRps, 0) : record.text(col::Speed);
}

QString displacementCell(const PerformanceRecord& record, int unitSystem)
{
    return unitSystem == 2 ? fixed(record.number(col::Displacement) / kCubicCentimetresPerCubicInch, 2)
                           : record.text(col::Displacement);
}

double massFlowShown(double kgPerHour, int unitSystem)
{
    return unitSystem == 2 ? kgPerHour * kPoundsPerKilogram : kgPerHour;
}

}  // namespace

double roundedCapacity(double capacity)
{
    return roundToMultiple(capacity, capacity > 10000 ? 100 : 50);
}

double roundedPower(double power)
{
    return roundToMultiple(power, 50);
}

bool showsHeatPumpCooling(const PerformanceRecord& record, const LineContext& context)
{
    const bool heatRecord = isHeatProducingField(record.text(col::ApplicationField));
    if (context.search == SearchKind::Model)
        return heatRecord;
    return context.coolingChosen && (heatRecord || isHeatProducingField(context.chosenApplication));
}

ListLine listLine(const PerformanceRecord& record, const ConditionResults& r, const LineContext& context)
{
    const bool ip = context.unitSystem == 2;
    ListLine line;
    line.cop = showsHeatPumpCooling(record, context) ? (r.capacity - r.power) / r.power : r.cop;
    line.cells = QStringList{
        record.text(col::Model),
        record.text(col::Refrigerant),
        capacityCell(record, r, context),
        fixed(roundedPower(r.power), 0),
        fixed(ip ? line.cop * kBtuPerHourPerWatt : line.cop, 2),
        speedCell(record, context.unitSystem),
        record.text(col::Voltage),
        fixed(r.current, 1),
        displacementCell(record, context.unitSystem),
        fixed(massFlowShown(r.massFlow, context.unitSystem), 0),
        record.text(col::Supply),
    };
    return line;
}

QString gridCell(Quantity quantity, const ConditionResults& r, bool heatPumpCooling, int unitSystem)
{
    switch (quantity) {
    case Quantity::Capacity: {
        const double rounded = roundedCapacity(heatPumpCooling ? r.capacity - r.power : r.capacity);
        return fixed(unitSystem == 2 ? rounded * kBtuPerHourPerWatt : rounded, 0);
    }
    case Quantity::Power:
        return fixed(roundedPower(r.power), 0);
    case Quantity::Current:
        return fixed(r.current, 1);
    case Quantity::MassFlow:
        return fixed(massFlowShown(r.massFlow, unitSystem), 0);
    }
    return QString();
}

}  // namespace data
