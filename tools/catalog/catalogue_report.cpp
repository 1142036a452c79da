/*
 * Formats the built records as a fixed-width fit report: one line per record, then a closing line
 * with the largest maximum error of each quantity. It also lists the records whose rated or peak
 * electrical values exceed the model's motor data.
 */
#include "tools/catalog/catalogue_report.h"

#include <algorithm>

namespace catalog {

namespace {

// Converts a fraction to a percent with three decimals: 0.01234 gives "1.234".
QString percent(double fraction)
{
    return QString::number(fraction * 100, 'f', 3);
}

QString recordLine(const CatalogueRecord& r)
{
    // Negative field widths left-align the text columns; the COP column is rated capacity over
    // rated power.
    return QStringLiteral("%1 %2 %3 %4 | %5 %6 | %7 %8 | %9 %10 | %11 %12 %13 %14 | %15 %16\n")
        .arg(r.model->name, -10)
        .arg(r.refrigerant.refrigerant, -6)
        .arg(r.speed, 5, 'f', 1)
        .arg(r.samples, 5)
        .arg(percent(r.capacityError.maximum), 6)
        .arg(percent(r.capacityError.rms), 6)
        .arg(percent(r.powerError.maximum), 6)
        .arg(percent(r.powerError.rms), 6)
        .arg(percent(r.currentError.maximum), 6)
        .arg(percent(r.currentError.rms), 6)
        .arg(r.rated.capacity, 8, 'f', 0)
        .arg(r.rated.power, 7, 'f', 0)
        .arg(r.rated.capacity / r.rated.power, 5, 'f', 2)
        .arg(r.rated.current, 6, 'f', 2)
        .arg(r.maximum.power, 7, 'f', 0)
        .arg(r.maximum.current, 6, 'f', 2);
}

}  // namespace

QString fitReport(const QVector<CatalogueRecord>& records)
{
    QString report = QStringLiteral(
        "model      ref    speed  pts | capacity max/rms % | power max/rms %   | current max/rms % |"
        " rated Q (W)  P (W)  COP  I (A) | max P (W) I (A)\n");
    FitError capacity, power, current;
    for (const CatalogueRecord& r : records) {
        report += recordLine(r);
        // Only the maxima are gathered across records; rms values appear on the per-record lines
        // alone.
        capacity.maximum = std::max(capacity.maximum, r.capacityError.maximum);
        power.maximum = std::max(power.maximum, r.powerError.maximum);
        current.maximum = std::max(current.maximum, r.currentError.maximum);
    }
    report += QStringLiteral("%1 records; largest fit error within the envelopes: capacity %2 %, power %3 %, current %4 %\n")
                  .arg(records.size())
                  .arg(percent(capacity.maximum), percent(power.maximum), percent(current.maximum));
    return report;
}

QStringList motorDataWarnings(const QVector<CatalogueRecord>& records)
{
    QStringList warnings;
    for (const CatalogueRecord& r : records) {
        const Model& m = *r.model;
        const QString what = m.name + QLatin1Char(' ') + r.refrigerant.refrigerant + QLatin1Char(' ')
                             + QString::number(r.speed);
        // Rated current is checked against RLA, and the envelope's peak current against MCC.
        if (r.rated.current > m.rla)
            warnings << what + QStringLiteral(": rated current %1 A above RLA %2 A").arg(r.rated.current).arg(m.rla);
        if (r.maximum.current > m.mcc)
            warnings << what + QStringLiteral(": current up to %1 A above MCC %2 A").arg(r.maximum.current).arg(m.mcc);
        // motorInput is in kW and maximum power in W, so a 5.5 kW motor warns above 5500 W.
        if (r.maximum.power > m.motorInput * 1000)
            warnings << what + QStringLiteral(": power up to %1 W above the motor input %2 kW").arg(r.maximum.power).arg(m.motorInput);
    }
    return warnings;
}

}  // namespace catalog
