#pragma once
// One row of the Performance table, read by column position. A NULL cell
// reads as 0 or as empty text; a number field holding other text reads as 0
// too, and unreadableNumbers() tells which those are.

#include <QString>
#include <QVariant>
#include <QVector>
#include <array>

class QSqlQuery;

namespace data {

// Column positions of the Performance table (see performance_schema.sql).
namespace col {
enum : int {
    Model = 0,
    Refrigerant = 2,
    Speed = 3,
    Voltage = 4,
    VoltageRange = 6,
    Supply = 7,
    MotorInputKw = 8,
    Displacement = 9,
    SpeedRange = 10,
    Weight = 12,
    OilCharge = 13,
    Mcc = 15,
    Rla = 16,
    Lra = 17,
    RatedCapacity = 22,
    ApplicationField = 29,
    CompType = 30,
    DrawingKey = 32,
    CapacityCoefficients = 33,
    PowerCoefficients = 43,
    CurrentCoefficients = 53,
    OilKind = 74,
    EnvelopeKey = 75,
    HeatPumpCooling = 76,
};
}

class PerformanceRecord
{
public:
    PerformanceRecord() = default;
    explicit PerformanceRecord(QVector<QVariant> values) : m_values(std::move(values)) {}
    // The record at the query's current position.
    static PerformanceRecord fromQuery(const QSqlQuery& query);

    int columnCount() const { return m_values.size(); }
    QString text(int position) const;
    double number(int position) const;
    // Ten polynomial coefficients starting at the given position.
    std::array<double, 10> coefficients(int first) const;
    // Whether the field holds text that is not a number (NULL and empty text
    // hold nothing, and read as 0).
    bool holdsNonNumber(int position) const;
    // The number fields an evaluation reads (speed, rated capacities and the
    // three coefficient sets) that hold text instead of a number.
    QVector<int> unreadableNumbers() const;

private:
    QVector<QVariant> m_values;
};

// A speed range such as "30-120" or "30～120" marks a variable-speed model;
// any text without "-" and without "～" a fixed-speed one.
bool isVariableSpeedRange(const QString& speedRange);

// Minimum (first two characters) and maximum (three characters from the
// fourth) of a speed range, in r/s.
struct SpeedLimits {
    int minimum = 0;
    int maximum = 0;
};
SpeedLimits speedRangeLimits(const QString& speedRange);

// The two heat-producing application fields.
bool isHeatProducingField(const QString& applicationField);

}  // namespace data
