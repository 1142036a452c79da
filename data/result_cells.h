#pragma once
// The texts the program shows for one evaluated record: the eleven cells of
// a result-list line and the cells of the performance table. Values arrive
// in SI from the operating-condition correction; in the IP system each cell
// is converted to the unit its heading names (capacity BTU/h, COP as EER in
// BTU/Wh, mass flow lb/h, speed rpm, displacement in³/rev; power stays W).

#include <QString>
#include <QStringList>
#include <array>

#include "data/performance_record.h"
#include "data/units.h"

namespace data {

// The five results of one correction run.
struct ConditionResults {
    double capacity = 0;  // W, -1 when the refrigerant has no fluid entry
    double power = 0;     // W
    double current = 0;   // A
    double cop = 0;
    double massFlow = 0;  // kg/h
};

enum class SearchKind { Criteria, Model };

struct LineContext {
    SearchKind search = SearchKind::Criteria;
    int unitSystem = 1;          // 1 SI, 2 IP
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
bool showsHeatPumpCooling(const PerformanceRecord& record, const LineContext& context);

ListLine listLine(const PerformanceRecord& record, const ConditionResults& results, const LineContext& context);

using ShownQuantity = units::ShownQuantity;

// One performance-table cell. A capacity is rounded in W before the IP
// conversion, so a rounded 5000 W shows 17060 BTU/h.
QString gridCell(ShownQuantity quantity, const ConditionResults& results, bool heatPumpCooling, int unitSystem);

}  // namespace data
