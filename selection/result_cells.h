#pragma once
// The texts the program shows for evaluated records: the eleven cells of a
// result-list line and the cells of the performance table. Values arrive in
// SI from the evaluation; in the IP system each cell is converted to the
// unit its heading names (capacity BTU/h, COP as EER in BTU/Wh, mass flow
// lb/h, speed rpm, displacement in³/rev; power stays W). A value that could
// not be computed shows as an empty cell.

#include <QString>
#include <QStringList>
#include <array>

#include "data/performance_record.h"
#include "data/units.h"
#include "selection/selection_types.h"

namespace selection {

enum class SearchKind { Criteria, Model };

// What decides how a line reads besides its record and results.
struct LineContext {
    SearchKind search = SearchKind::Criteria;
    UnitSystem unitSystem = units::SI;
    bool coolingChosen = true;   // cooling rather than heating capacity
    QString chosenApplication;   // stored application field of the criteria, or "All"
};

// A number in fixed-point notation with the given decimals; a value that
// could not be computed (NaN or infinite) shows as an empty cell.
QString fixedText(double value, int decimals);

// Result-list columns.
namespace listcol {
enum : int { Model, Refrigerant, Capacity, Power, Cop, Speed, Voltage, Current, Displacement, MassFlow, Supply };
}
// The order in which a line's cells are written.
constexpr std::array<int, 11> kListCellOrder = {0, 1, 2, 10, 6, 4, 7, 8, 5, 9, 3};

struct ListLine {
    QStringList cells;  // eleven, by column
    double cop = 0;     // the COP shown, in SI (a heat pump in cooling shows its cooling COP)
};

// Whether the line shows a heat pump's cooling capacity (capacity − power).
bool showsHeatPumpCooling(const data::PerformanceRecord& record, const LineContext& context);

ListLine listLine(const ResultLine& line, const LineContext& context);

// A performance-table value in the unit the system shows it in; capacity and
// power rounded to the multiples the table shows. A capacity is rounded in W
// before the IP conversion, so a rounded 5000 W shows 17060 BTU/h.
double gridValue(ShownQuantity quantity, const Evaluation& evaluation, bool heatPumpCooling, UnitSystem unitSystem);
// The decimals a performance-table value is shown with.
int gridDecimals(ShownQuantity quantity);
QString gridCell(ShownQuantity quantity, const Evaluation& evaluation, bool heatPumpCooling, UnitSystem unitSystem);

}  // namespace selection
