/*
 * Holds one Performance row as values by column position. It reads them as text, numbers or blocks
 * of ten coefficients, giving an empty string or zero where a position is out of range or a value
 * does not convert. It also lists the numeric positions that hold unconvertible text, and reads
 * speed-range and application-field texts.
 */
#include "data/performance_record.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace data {

PerformanceRecord PerformanceRecord::fromQuery(const QSqlQuery& query)
{
    const int n = query.record().count();
    QVector<QVariant> values;
    values.reserve(n);
    for (int i = 0; i < n; ++i)
        values.append(query.value(i));
    return PerformanceRecord(std::move(values));
}

QString PerformanceRecord::text(int position) const
{
    if (position < 0 || position >= m_values.size() || m_values[position].isNull())
        return QString();
    return m_values[position].toString();
}

double PerformanceRecord::number(int position) const
{
    if (position < 0 || position >= m_values.size())
        return 0.0;
    bool ok = false;
    const double v = m_values[position].toDouble(&ok);
    // Zero stands for a missing or unconvertible value, so callers cannot tell it from a stored
    // zero.
    return ok ? v : 0.0;
}

std::array<double, 10> PerformanceRecord::coefficients(int first) const
{
    std::array<double, 10> c{};
    for (int i = 0; i < 10; ++i)
        c[i] = number(first + i);
    return c;
}

bool PerformanceRecord::holdsNonNumber(int position) const
{
    if (position < 0 || position >= m_values.size())
        return false;
    const QVariant& value = m_values[position];
    // Null and blank text count as absent, not unreadable; only text that fails to convert is
    // reported.
    if (value.isNull() || (value.type() == QVariant::String && value.toString().trimmed().isEmpty()))
        return false;
    bool ok = false;
    value.toDouble(&ok);
    return !ok;
}

QVector<int> PerformanceRecord::unreadableNumbers() const
{
    QVector<int> positions;
    for (int position : {int(col::Speed), int(col::RatedCapacity), int(col::HeatPumpCooling)})
        if (holdsNonNumber(position))
            positions << position;
    // Covers every position from the first capacity coefficient through the tenth current
    // coefficient.
    for (int position = col::CapacityCoefficients; position < col::CurrentCoefficients + 10; ++position)
        if (holdsNonNumber(position))
            positions << position;
    return positions;
}

bool isVariableSpeedRange(const QString& speedRange)
{
    return speedRange.contains(QLatin1Char('-')) || speedRange.contains(QChar(0xFF5E));
}

SpeedLimits speedRangeLimits(const QString& speedRange)
{
    // Assumes a two-character lower limit and a one-character separator: "30-120" gives 30 and
    // 120, and a part that is not a number gives 0.
    return {speedRange.left(2).toInt(), speedRange.mid(3, 3).toInt()};
}

bool isHeatProducingField(const QString& applicationField)
{
    return applicationField == QStringLiteral("热泵应用") || applicationField == QStringLiteral("烘干应用");
}

}  // namespace data
