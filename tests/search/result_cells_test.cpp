// The texts of a result-list line and of performance-table cells: rounding,
// the cooling capacity of heat pumps, stored capacities for refrigerants
// without properties, and IP values that agree with their headings.

#include <gtest/gtest.h>

#include <limits>

#include "qt_print.h"
#include "selection/result_cells.h"

using data::PerformanceRecord;
using selection::Evaluation;
using selection::LineContext;
using Q = units::ShownQuantity;
using selection::SearchKind;
namespace listcol = selection::listcol;

namespace {

// This is the application-field text the heat-pump cases put on records or choose in the context.
const QString kHeatPump = QStringLiteral("热泵应用");

// Only the listed columns of the 77 are set; the rated capacity 5600 and the heat-pump cooling
// value 4400 are stored as texts.
PerformanceRecord record(const QString& applicationField = QStringLiteral("商用空调"))
{
    QVector<QVariant> values(77);
    values[data::col::Model] = QStringLiteral("KR-A045");
    values[data::col::Refrigerant] = QStringLiteral("R22");
    values[data::col::Speed] = 50;
    values[data::col::Voltage] = QStringLiteral("220-240");
    values[data::col::Supply] = QStringLiteral("220-240V~50Hz/1PH");
    values[data::col::Displacement] = QStringLiteral("29.5");
    values[data::col::RatedCapacity] = QStringLiteral("5600");
    values[data::col::ApplicationField] = applicationField;
    values[data::col::HeatPumpCooling] = QStringLiteral("4400");
    return PerformanceRecord(values);
}

// cop is derived as capacity / power, so 6000 at 1500 gives 4.00; current 7.25 is shown as 7.3 and
// mass flow 120.4 as 120.
Evaluation results(double capacity, double power = 1500)
{
    Evaluation e;
    e.capacity = capacity;
    e.power = power;
    e.current = 7.25;
    e.cop = capacity / power;
    e.massFlow = 120.4;
    return e;
}

// Unit system 1 is SI and 2 is IP; the chosen application defaults to "All".
LineContext context(int unitSystem = 1, bool cooling = true, SearchKind search = SearchKind::Criteria)
{
    return {search, units::System(unitSystem), cooling, QStringLiteral("All")};
}

// The line of a record evaluated at its own speed.
selection::ListLine listLine(const PerformanceRecord& record, const Evaluation& evaluation, const LineContext& context)
{
    // The third value is the record's own stored speed, 50.
    return selection::listLine({record, evaluation, record.number(data::col::Speed)}, context);
}

}  // namespace

TEST(ResultCells, CapacityAndPowerRoundHalvesUpToTheirMultiples)
{
    // The cases step by 50 below 10000 and by 100 from 10000 up, with halves going up: 9974 gives
    // 9950, 10025 gives 10000, 10051 gives 10100, and -75 goes up to -50.
    const std::pair<double, double> capacities[] = {{10025, 10000}, {9990, 10000}, {12345, 12300}, {9974, 9950},
                                                    {10000, 10000}, {10024, 10000}, {10051, 10100}, {-75, -50}};
    for (const auto& [value, shown] : capacities)
        EXPECT_EQ(listLine(record(), results(value), context()).cells[listcol::Capacity],
                  QString::number(shown, 'f', 0))
            << value;

    // Power steps by 50: 1525 is 30.5 steps and goes up to 1550, while 1524.9 goes down to 1500.
    for (const auto& [power, shown] : {std::pair<double, const char*>{1525, "1550"}, {1524.9, "1500"}})
        EXPECT_EQ(listLine(record(), results(6000, power), context()).cells[listcol::Power], shown);
}

TEST(ResultCells, LineInSiShowsStoredTextsAndComputedValues)
{
    // Stored texts such as model, voltage, displacement and supply are copied as they are, and the
    // computed values are formatted.
    const selection::ListLine line = listLine(record(), results(6000), context());
    EXPECT_EQ(line.cells, QStringList({"KR-A045", "R22", "6000", "1500", "4.00", "50", "220-240", "7.3", "29.5", "120",
                                       "220-240V~50Hz/1PH"}));
}

TEST(ResultCells, HeatPumpInCoolingShowsCapacityLessPower)
{
    struct Case {
        QString recordField;
        LineContext context;
        QString capacity, cop;
    };
    LineContext criteriaHeatPump = context();
    criteriaHeatPump.chosenApplication = kHeatPump;
    // In cooling, a heat pump shows capacity less power, 6000 - 1500 = 4500, and a COP of 4500 /
    // 1500 = 3.00.
    const Case cases[] = {
        {kHeatPump, context(), "4500", "3.00"},
        {"商用空调", criteriaHeatPump, "4500", "3.00"},  // the chosen application counts too
        {kHeatPump, context(1, false), "6000", "4.00"},  // heating shows the capacity itself
        {"烘干应用", context(1, false, SearchKind::Model), "4500", "3.00"},  // a model search looks at the record only
        {"商用空调", context(1, true, SearchKind::Model), "6000", "4.00"},
    };
    for (const Case& k : cases) {
        const selection::ListLine line = listLine(record(k.recordField), results(6000), k.context);
        EXPECT_EQ(line.cells[listcol::Capacity], k.capacity) << k.recordField.toStdString();
        EXPECT_EQ(line.cells[listcol::Cop], k.cop) << k.recordField.toStdString();
        // The numeric cop field must agree with the shown text to two decimals.
        EXPECT_EQ(QString::number(line.cop, 'f', 2), k.cop);
    }
}

TEST(ResultCells, IpValuesAgreeWithTheirHeadings)
{
    // The factors, traced: speed 50 × 60 = 3000, displacement 29.5 / 16.387 = 1.80, mass flow
    // 120.4 × 2.2046 = 265.4, shown as 265.
    const QStringList line = listLine(record(), results(5000, 1500), context(2)).cells;
    EXPECT_EQ(line[listcol::Capacity], QStringLiteral("17100"));   // 17060 BTU/h to a multiple of 100
    EXPECT_EQ(line[listcol::Power], QStringLiteral("1500"));       // W in both systems
    EXPECT_EQ(line[listcol::Cop], QStringLiteral("11.37"));        // EER, BTU/Wh
    EXPECT_EQ(line[listcol::Speed], QStringLiteral("3000"));       // rpm
    EXPECT_EQ(line[listcol::Displacement], QStringLiteral("1.80"));  // in³/rev
    EXPECT_EQ(line[listcol::Current], QStringLiteral("7.3"));
    EXPECT_EQ(line[listcol::MassFlow], QStringLiteral("265"));     // lb/h
}

TEST(ResultCells, UnknownRefrigerantShowsTheStoredCapacity)
{
    // An uncomputed capacity with the rated flag set makes the line fall back on stored texts
    // instead of a computed number.
    Evaluation unknown = results(-1);
    unknown.capacity = Evaluation::kNotComputed;
    unknown.ratedCapacity = true;
    struct Case {
        QString recordField;
        LineContext context;
        QString capacity;
    };
    // A heat pump in a cooling criteria search takes the stored heat-pump cooling value, 4400;
    // heating and model searches take the rated 5600.
    const Case cases[] = {
        {"商用空调", context(), "5600"},
        {kHeatPump, context(), "4400"},
        {kHeatPump, context(1, false), "5600"},
        {kHeatPump, context(1, true, SearchKind::Model), "5600"},
        {"商用空调", context(2), "19100"},  // 5600 W = 19107 BTU/h, to a multiple of 100
    };
    for (const Case& k : cases)
        EXPECT_EQ(listLine(record(k.recordField), unknown, k.context).cells[listcol::Capacity], k.capacity);
}

TEST(ResultCells, GridCellsByQuantity)
{
    // The heat-pump cooling cell subtracts power, 5010 - 1510 = 3500; the IP capacity cell, 17060,
    // is not rounded to a multiple of 100 as the list cell is.
    const Evaluation r = results(5010, 1510);
    struct Case {
        Q quantity;
        bool heatPumpCooling;
        int unitSystem;
        QString text;
    };
    const Case cases[] = {
        {Q::Capacity, false, 1, "5000"},  {Q::Capacity, false, 2, "17060"},
        {Q::Capacity, true, 1, "3500"},   {Q::Power, false, 2, "1500"},
        {Q::Current, false, 2, "7.3"},    {Q::MassFlow, false, 1, "120"},
        {Q::MassFlow, false, 2, "265"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(selection::gridCell(k.quantity, r, k.heatPumpCooling, units::System(k.unitSystem)), k.text)
            << int(k.quantity) << " " << k.unitSystem;
}

TEST(ResultCells, ValuesThatCouldNotBeComputedShowEmpty)
{
    // Only power and current are set; the cells for the fields left at their defaults come out
    // empty, while power is still shown.
    Evaluation failed;
    failed.power = 1500;
    failed.current = 7.25;
    const selection::ListLine line = listLine(record(), failed, context());
    EXPECT_EQ(line.cells[listcol::Capacity], QString());
    EXPECT_EQ(line.cells[listcol::Cop], QString());
    EXPECT_EQ(line.cells[listcol::MassFlow], QString());
    EXPECT_EQ(line.cells[listcol::Power], QStringLiteral("1500"));
}
