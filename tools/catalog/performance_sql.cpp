/*
 * Produces the SQL script for the Performance table. sqlValues turns one catalogue record into its
 * column literals in position order, optionally renaming the model and scaling size-dependent
 * values. insert wraps those literals in an INSERT statement. catalogueSql and syntheticSql place
 * the inserts between BEGIN and COMMIT after the schema text.
 */
#include "tools/catalog/performance_sql.h"

#include <cmath>

namespace catalog {

namespace {

// Quotes a string as an SQL literal by doubling single quotes, so it's becomes 'it''s'.
QString text(const QString& value)
{
    return QLatin1Char('\'') + QString(value).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Uses the 'g' format, which drops trailing zeros. Callers pass lower precisions such as 3 or 4
// for rounded columns.
QString number(double value, int precision = 10)
{
    return QString::number(value, 'g', precision);
}

// Maps the drive to the stored speed-type code: 1 fixed, 2 AC inverter, 3 DC inverter. Any other
// value falls back to 1.
int speedType(Drive drive)
{
    switch (drive) {
    case Drive::Fixed:
        return 1;
    case Drive::AcInverter:
        return 2;
    case Drive::DcInverter:
        return 3;
    }
    return 1;
}

// Nominal horsepower: the rated input in steps of half a horsepower.
double horsepower(double power)
{
    // Example: 2000 W gives 2000/746 ≈ 2.68 hp; doubled, that is 5.36, which rounds to 5, giving
    // 2.5. Anything below 0.25 hp is reported as 0.5.
    return std::max(0.5, std::round(power / 746.0 * 2) / 2);
}

void appendCoefficients(QStringList& values, const Coefficients& c, double size)
{
    // Every coefficient is multiplied by the size factor, so the fitted curves scale by the same
    // amount as capacity, power and current.
    for (double x : c)
        values << number(x * size);
}

QString insert(const QStringList& values)
{
    return QStringLiteral("INSERT INTO Performance VALUES (") + values.join(QStringLiteral(", "))
           + QStringLiteral(");\n");
}

}  // namespace

QStringList sqlValues(const CatalogueRecord& r, const QString& modelName, double size)
{
    // Record must have non-null model, supply and series, because all three are dereferenced.
    const Model& m = *r.model;
    const Supply& s = *r.supply;
    const bool heating = isHeatingField(r.series->field);
    QStringList v;
    // The speed text column holds the model's speed range for variable-speed models and the supply
    // frequency otherwise. The efficiency column is capacity over power, which is independent of
    // size.
    v << text(modelName) << text(r.series->name) << text(r.refrigerant.refrigerant) << number(r.speed)
      << text(s.voltage) << text(s.phases) << text(s.voltageRange) << text(s.designation)
      << number(m.motorInput * size, 4) << number(m.displacement * size, 4)
      << text(m.speeds.isEmpty() ? s.frequency : m.speedRange) << text(s.frequency)
      << number(m.weight) << number(m.oilCharge) << QString::number(speedType(s.drive))
      << number(m.mcc * size, 3) << number(m.rla * size, 3) << number(m.lra * size, 3)
      << text(s.powerRange) << text(s.power) << text(m.factor)
      << number(horsepower(r.rated.power * size))
      << number(std::round(r.rated.capacity * size)) << number(std::round(r.rated.power * size))
      << number(r.rated.current * size, 3) << number(r.rated.capacity / r.rated.power, 3)
      << number(r.rating.te) << number(r.rating.tc) << number(r.rated.massFlow * size, 4)
      << text(r.series->field) << text(r.series->type) << text(r.series->description) << text(m.drawing);
    appendCoefficients(v, r.capacity, size);
    appendCoefficients(v, r.power, size);
    appendCoefficients(v, r.current, size);
    // Columns 63 through 73 are written as NULL, keeping the remaining columns in their positions.
    for (int position = 63; position <= 73; ++position)
        v << QStringLiteral("NULL");
    v << text(r.refrigerant.oil) << text(r.refrigerant.envelope)
      << number(heating ? std::round(r.rated.cooling * size) : 0);
    return v;
}

QByteArray catalogueSql(const QString& schema, const QVector<CatalogueRecord>& records)
{
    QString sql = schema + QStringLiteral("BEGIN;\n");
    for (const CatalogueRecord& record : records)
        sql += insert(sqlValues(record, record.model->name));
    return (sql + QStringLiteral("COMMIT;\n")).toUtf8();
}

QByteArray syntheticSql(const QString& schema, const QVector<CatalogueRecord>& records, int n)
{
    QString sql = schema + QStringLiteral("BEGIN;\n");
    // Checking for an empty list prevents modulo and division by zero. In that case the output is
    // just the schema with an empty transaction.
    for (int i = 0; i < n && !records.isEmpty(); ++i) {
        const int copy = i / records.size();
        // Size stays in [0.6, 1.4) and is driven by the fractional part of copy·0.618034. Copy 0
        // gives 0.6, copy 1 about 1.094, copy 2 about 0.789.
        const double size = 0.6 + 0.8 * std::fmod(copy * 0.618034, 1.0);
        const CatalogueRecord& record = records[i % records.size()];
        // The copy number is zero-padded to five digits, so the first pass produces names like
        // SYN00000- followed by the model name.
        const QString name = QStringLiteral("SYN%1-").arg(copy, 5, 10, QLatin1Char('0')) + record.model->name;
        sql += insert(sqlValues(record, name, size));
    }
    return (sql + QStringLiteral("COMMIT;\n")).toUtf8();
}

}  // namespace catalog
