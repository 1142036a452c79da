/*
 * Evaluates performance records at an operating point through the operating-condition correction.
 * A record is first checked for number columns that hold text. Its coefficients, application field
 * and refrigerant then form a CorrectionInput, which the memo either answers or computes. Every
 * result is stored as the correction's process-wide values and then mapped into an Evaluation. The
 * Evaluator also keeps the text of the last library-load failure and the names of records it has
 * already logged as unreadable.
 */
#include "selection/evaluator.h"

#include <QCoreApplication>
#include <QFile>

namespace selection {

bool OperatingPoint::operator==(const OperatingPoint& other) const
{
    const thermo::OperatingConditions& a = conditions;
    const thermo::OperatingConditions& b = other.conditions;
    // The four conditions and the class are compared exactly, so points that differ only in
    // rounding are unequal.
    return a.te == b.te && a.tc == b.tc && a.sh == b.sh && a.sc == b.sc && conditionClass == other.conditionClass;
}

QString defaultLibraryDirectory()
{
    const QString directory = qEnvironmentVariable("COMPSEL_REFPROP_DIR");
    // An unset or empty variable falls back to refprop beside the executable.
    return directory.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/refprop") : directory;
}

thermo::CoefficientSets coefficientSets(const data::PerformanceRecord& record)
{
    thermo::CoefficientSets sets;
    sets.capacity.c = record.coefficients(data::col::CapacityCoefficients);
    sets.power.c = record.coefficients(data::col::PowerCoefficients);
    sets.current.c = record.coefficients(data::col::CurrentCoefficients);
    return sets;
}

namespace {

EvaluationStatus statusOf(thermo::CorrectionStatus status)
{
    using S = thermo::CorrectionStatus;
    switch (status) {
    case S::Computed: return EvaluationStatus::Computed;
    case S::NoFluidEntry: return EvaluationStatus::NoFluidEntry;
    case S::FluidRefused: return EvaluationStatus::FluidRefused;
    case S::LibraryNotLoaded: return EvaluationStatus::LibraryNotLoaded;
    case S::EvaporatingNotBelowCondensing: return EvaluationStatus::EvaporatingNotBelowCondensing;
    case S::EvaporatingOutOfRange: return EvaluationStatus::EvaporatingOutOfRange;
    case S::CondensingOutOfRange: return EvaluationStatus::CondensingOutOfRange;
    }
    // Reached only for a status value outside the enum.
    return EvaluationStatus::Computed;
}

}  // namespace

Evaluation badRecord()
{
    Evaluation bad;
    bad.status = EvaluationStatus::BadRecord;
    return bad;
}

Evaluation evaluationOf(const thermo::CorrectionResult& r)
{
    Evaluation e;
    e.status = statusOf(r.status);
    // With no fluid entry, the evaluation is flagged as rated capacity and its capacity is marked
    // not computed. Power, current, COP and mass flow are copied as the result holds them.
    e.ratedCapacity = r.status == thermo::CorrectionStatus::NoFluidEntry;
    e.capacity = e.ratedCapacity ? Evaluation::kNotComputed : r.capacity;
    e.power = r.power;
    e.current = r.current;
    e.cop = r.cop;
    e.massFlow = r.massFlow;
    return e;
}

Evaluator::Evaluator(EvaluatorSettings settings)
    : m_settings(std::move(settings)), m_libraryDirectory(QFile::encodeName(m_settings.libraryDirectory).toStdString())
{
}

Evaluation Evaluator::evaluate(const data::PerformanceRecord& record, const OperatingPoint& point)
{
    if (!isReadable(record))
        return badRecord();
    return evaluate(coefficientSets(record), record.text(data::col::ApplicationField),
                    record.text(data::col::Refrigerant), point);
}

// A record whose number fields hold text is not evaluated: computing with
// 0 in their place would give believable wrong numbers.
bool Evaluator::isReadable(const data::PerformanceRecord& record)
{
    const QVector<int> unreadable = record.unreadableNumbers();
    if (unreadable.isEmpty())
        return true;
    // Model, refrigerant and speed joined by slashes name the record, so each such combination is
    // logged at most once per Evaluator. Without a log sink, no name is remembered.
    const QString name = record.text(data::col::Model) + QLatin1Char('/') + record.text(data::col::Refrigerant)
                       + QLatin1Char('/') + record.text(data::col::Speed);
    if (!m_reportedRecords.contains(name) && m_settings.log) {
        m_reportedRecords.insert(name);
        QStringList columns;
        for (int position : unreadable)
            columns << QString::number(position);
        m_settings.log(QStringLiteral("Record %1: no number in column %2; not evaluated")
                           .arg(name, columns.join(QStringLiteral(", ")))
                           .toStdString());
    }
    return false;
}

Evaluation Evaluator::evaluate(const thermo::CoefficientSets& coefficients, const QString& applicationField,
                               const QString& refrigerant, const OperatingPoint& point)
{
    thermo::CorrectionInput input;
    input.conditions = point.conditions;
    input.conditionClass = int(point.conditionClass);
    // Heat production is part of the memo key, so the same coefficients under a heating field and
    // a non-heating field are evaluated separately.
    input.heatProducing = data::isHeatProducingField(applicationField);
    input.coefficients = coefficients;
    input.refrigerant = refrigerant.toStdString();
    input.libraryDirectory = m_libraryDirectory;
    // The log sink is left out of the memo key, so a result answered from the memo writes no log
    // lines again.
    input.log = m_settings.log;
    const thermo::CorrectionResult result = m_memo.evaluate(input);
    // The correction's process-wide values follow every evaluation.
    thermo::storeConditionResults(result);
    // Only a failed load overwrites the error text; a later success leaves the earlier text in
    // place.
    if (result.status == thermo::CorrectionStatus::LibraryNotLoaded)
        m_libraryError = QString::fromStdString(result.libraryError);
    return evaluationOf(result);
}

}  // namespace selection
