/*
 * Builds the shown texts for one evaluated record. listLine fills the eleven list cells in listcol
 * order from the record's stored columns and the correction results, taking the capacity from
 * capacityCell and the COP from the heat-pump cooling rule in showsHeatPumpCooling; gridCell does
 * the same for one performance-table cell. The SI values are converted only when the unit system
 * is IP, and fixedText turns every number into text, leaving a non-finite value as an empty cell.
 */
#include "data/result_cells.h"

#include <cmath>

#include "data/units.h"

namespace data {

namespace {

using units::Quantity;

// A value in the unit the system shows it in.
double shown(Quantity quantity, double si, int unitSystem)
{
    return unitSystem == units::IP ? units::ipFromSi(quantity, si) : si;
}

// The capacity cell when the refrigerant could not be evaluated: the stored
// rated capacity (the heat pump's cooling capacity where cooling is shown).
QString storedCapacity(const PerformanceRecord& record, const LineContext& context)
{
    // A heat pump's cooling capacity is kept in its own column, so the column depends on the
    // record's application field.
    const bool heatPumpCooling = context.coolingChosen && isHeatProducingField(record.text(col::ApplicationField));
    const int position = heatPumpCooling ? col::HeatPumpCooling : col::RatedCapacity;
    if (context.unitSystem == units::IP)
        return fixedText(units::roundToMultiple(units::ipFromSi(Quantity::Capacity, record.number(position)), 100), 0);
    // In SI the stored text is shown unchanged; a model search always shows the rated capacity
    // column.
    return record.text(context.search == SearchKind::Model ? col::RatedCapacity : position);
}

QString capacityCell(const PerformanceRecord& record, const ConditionResults& r, const LineContext& context)
{
    // -1 marks a refrigerant without a fluid entry, so no corrected capacity exists and the stored
    // one is shown instead.
    if (r.capacity == -1)
        return storedCapacity(record, context);
    // A heat pump in cooling shows capacity minus power: 5000 W capacity and 1000 W power show
    // 4000 W.
    const double c = showsHeatPumpCooling(record, context) ? r.capacity - r.power : r.capacity;
    return fixedText(units::roundCapacity(shown(Quantity::Capacity, c, context.unitSystem)), 0);
}

QString speedCell(const PerformanceRecord& record, int unitSystem)
{
    // In SI the stored text is shown as it is; only IP reads the number and converts it.
    return unitSystem == units::IP ? fixedText(units::ipFromSi(Quantity::Speed, record.number(col::Speed)), 0)
                                   : record.text(col::Speed);
}

QString displacementCell(const PerformanceRecord& record, int unitSystem)
{
    return unitSystem == units::IP
             ? fixedText(units::ipFromSi(Quantity::Displacement, record.number(col::Displacement)), 2)
             : record.text(col::Displacement);
}

}  // namespace

bool showsHeatPumpCooling(const PerformanceRecord& record, const LineContext& context)
{
    const bool heatRecord = isHeatProducingField(record.text(col::ApplicationField));
    // A model search follows the record alone, whatever the cooling or heating choice.
    if (context.search == SearchKind::Model)
        return heatRecord;
    return context.coolingChosen && (heatRecord || isHeatProducingField(context.chosenApplication));
}

ListLine listLine(const PerformanceRecord& record, const ConditionResults& r, const LineContext& context)
{
    const int system = context.unitSystem;
    ListLine line;
    // With the cooling rule 5000 W capacity and 1000 W power give a COP of 4.00; a power of 0
    // gives a non-finite value, which fixedText leaves empty.
    line.cop = showsHeatPumpCooling(record, context) ? (r.capacity - r.power) / r.power : r.cop;
    // The cells must stay in listcol order; kListCellOrder, not this list, sets the writing order.
    line.cells = QStringList{
        record.text(col::Model),
        record.text(col::Refrigerant),
        capacityCell(record, r, context),
        fixedText(units::roundPower(r.power), 0),
        fixedText(shown(Quantity::Cop, line.cop, system), 2),
        speedCell(record, context.unitSystem),
        record.text(col::Voltage),
        fixedText(r.current, 1),
        displacementCell(record, context.unitSystem),
        fixedText(shown(Quantity::MassFlow, r.massFlow, system), 0),
        record.text(col::Supply),
    };
    return line;
}

QString gridCell(ShownQuantity quantity, const ConditionResults& r, bool heatPumpCooling, int unitSystem)
{
    switch (quantity) {
    case ShownQuantity::Capacity: {
        // Rounding happens in W before the conversion, as the header's 17060 BTU/h example relies
        // on.
        const double rounded = units::roundCapacity(heatPumpCooling ? r.capacity - r.power : r.capacity);
        return fixedText(shown(Quantity::Capacity, rounded, unitSystem), 0);
    }
    case ShownQuantity::Power:
        return fixedText(units::roundPower(r.power), 0);
    case ShownQuantity::Current:
        return fixedText(r.current, 1);
    case ShownQuantity::MassFlow:
        return fixedText(shown(Quantity::MassFlow, r.massFlow, unitSystem), 0);
    }
    // Reached only for a value outside the enumerators, which then shows as an empty cell.
    return QString();
}

QString fixedText(double value, int decimals)
{
    // 'f' notation avoids exponent form, so 12345.678 with 1 decimal shows "12345.7".
    return std::isfinite(value) ? QString::number(value, 'f', decimals) : QString();
}

}  // namespace data
