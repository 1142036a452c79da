/*
 * Turns evaluated lines into display text. listLine assembles the eleven list cells through
 * per-column helpers, and gridValue and gridCell do the same for one quantity of the performance
 * table. showsHeatPumpCooling decides, for both, whether capacity shows as capacity minus power.
 * fixedText turns NaN or infinity into an empty cell.
 */
#include "selection/result_cells.h"

#include <cmath>

namespace selection {

namespace {

using data::PerformanceRecord;
namespace col = data::col;
using units::Quantity;

// A value in the unit the system shows it in.
double shown(Quantity quantity, double si, UnitSystem unitSystem)
{
    return unitSystem == units::IP ? units::ipFromSi(quantity, si) : si;
}

// The capacity cell when the refrigerant could not be evaluated: the stored
// rated capacity (the heat pump's cooling capacity where cooling is shown).
QString storedCapacity(const PerformanceRecord& record, const LineContext& context)
{
    // This is the path where the rated capacity stands in. A heat-producing record with cooling
    // chosen uses its stored heat-pump cooling column.
    const bool heatPumpCooling = context.coolingChosen && data::isHeatProducingField(record.text(col::ApplicationField));
    const int position = heatPumpCooling ? col::HeatPumpCooling : col::RatedCapacity;
    // In IP the stored number is converted and rounded to a multiple of 100.
    if (context.unitSystem == units::IP)
        return fixedText(units::roundToMultiple(units::ipFromSi(Quantity::Capacity, record.number(position)), 100), 0);
    // In SI the stored text is shown as it is. A model search uses RatedCapacity regardless of the
    // cooling choice.
    return record.text(context.search == SearchKind::Model ? col::RatedCapacity : position);
}

QString capacityCell(const ResultLine& line, const LineContext& context)
{
    const Evaluation& e = line.evaluation;
    if (e.ratedCapacity)
        return storedCapacity(line.record, context);
    // The cooling capacity of a heat pump is its heating capacity less the power: 5000 W with 1500
    // W of power shows 3500 W.
    const double c = showsHeatPumpCooling(line.record, context) ? e.capacity - e.power : e.capacity;
    return fixedText(units::roundCapacity(shown(Quantity::Capacity, c, context.unitSystem)), 0);
}

// The record's own speed as stored; a speed chosen for a variable-speed
// model in whole r/s.
QString speedCell(const ResultLine& line, UnitSystem unitSystem)
{
    if (unitSystem == units::IP)
        return fixedText(units::ipFromSi(Quantity::Speed, line.speed), 0);
    // When the line's speed equals the stored number exactly, the stored text is shown, keeping
    // its own formatting.
    if (line.speed == line.record.number(col::Speed))
        return line.record.text(col::Speed);
    return fixedText(line.speed, 0);
}

QString displacementCell(const PerformanceRecord& record, UnitSystem unitSystem)
{
    return unitSystem == units::IP
             ? fixedText(units::ipFromSi(Quantity::Displacement, record.number(col::Displacement)), 2)
             : record.text(col::Displacement);
}

}  // namespace

bool showsHeatPumpCooling(const PerformanceRecord& record, const LineContext& context)
{
    const bool heatRecord = data::isHeatProducingField(record.text(col::ApplicationField));
    // A model search ignores the cooling choice and the chosen application. A criteria search
    // needs cooling chosen and either a heat-producing record or a heat-producing chosen
    // application.
    if (context.search == SearchKind::Model)
        return heatRecord;
    return context.coolingChosen && (heatRecord || data::isHeatProducingField(context.chosenApplication));
}

ListLine listLine(const ResultLine& resultLine, const LineContext& context)
{
    const PerformanceRecord& record = resultLine.record;
    const Evaluation& e = resultLine.evaluation;
    const UnitSystem system = context.unitSystem;
    ListLine line;
    // For example, (5000 − 1500) / 1500 = 2.33. A NaN or zero power gives a non-finite COP, which
    // shows as an empty cell.
    line.cop = showsHeatPumpCooling(record, context) ? (e.capacity - e.power) / e.power : e.cop;
    line.cells = QStringList{
        record.text(col::Model),
        record.text(col::Refrigerant),
        capacityCell(resultLine, context),
        fixedText(units::roundPower(e.power), 0),
        fixedText(shown(Quantity::Cop, line.cop, system), 2),
        speedCell(resultLine, system),
        record.text(col::Voltage),
        fixedText(e.current, 1),
        displacementCell(record, system),
        fixedText(shown(Quantity::MassFlow, e.massFlow, system), 0),
        record.text(col::Supply),
    };
    return line;
}

double gridValue(ShownQuantity quantity, const Evaluation& e, bool heatPumpCooling, UnitSystem unitSystem)
{
    switch (quantity) {
    case ShownQuantity::Capacity:
        return shown(Quantity::Capacity, units::roundCapacity(heatPumpCooling ? e.capacity - e.power : e.capacity),
                     unitSystem);
    case ShownQuantity::Power:
        return units::roundPower(e.power);
    case ShownQuantity::Current:
        return e.current;
    case ShownQuantity::MassFlow:
        return shown(Quantity::MassFlow, e.massFlow, unitSystem);
    }
    // This is reached only for a value outside the enum. NaN makes the cell empty.
    return Evaluation::kNotComputed;
}

int gridDecimals(ShownQuantity quantity)
{
    return quantity == ShownQuantity::Current ? 1 : 0;
}

QString gridCell(ShownQuantity quantity, const Evaluation& e, bool heatPumpCooling, UnitSystem unitSystem)
{
    return fixedText(gridValue(quantity, e, heatPumpCooling, unitSystem), gridDecimals(quantity));
}

QString fixedText(double value, int decimals)
{
    return std::isfinite(value) ? QString::number(value, 'f', decimals) : QString();
}

}  // namespace selection
