#include "selection/evaluator.h"

#include <QCoreApplication>
#include <QFile>

namespace selection {

bool OperatingPoint::operator==(const OperatingPoint& other) const
{
    const thermo::OperatingConditions& a = conditions;
    const thermo::OperatingConditions& b = other.conditions;
    return a.te == b.te && a.tc == b.tc && a.sh == b.sh && a.sc == b.sc && conditionClass == other.conditionClass;
}

QString defaultLibraryDirectory()
{
    const QString directory = qEnvironmentVariable("COMPSEL_REFPROP_DIR");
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

Evaluation evaluationOf(const thermo::CorrectionResult& r)
{
    Evaluation e;
    e.ratedCapacity = r.capacityRenewed && r.capacity == -1;
    if (r.capacityRenewed && !e.ratedCapacity)
        e.capacity = r.capacity;
    if (r.powerRenewed)
        e.power = r.power;
    if (r.currentRenewed)
        e.current = r.current;
    if (r.copRenewed)
        e.cop = r.cop;
    if (r.massFlowRenewed)
        e.massFlow = r.massFlow;
    return e;
}

Evaluator::Evaluator(EvaluatorSettings settings)
    : m_settings(std::move(settings)), m_libraryDirectory(QFile::encodeName(m_settings.libraryDirectory).toStdString())
{
}

Evaluation Evaluator::evaluate(const data::PerformanceRecord& record, const OperatingPoint& point)
{
    return evaluate(coefficientSets(record), record.text(data::col::ApplicationField),
                    record.text(data::col::Refrigerant), point);
}

Evaluation Evaluator::evaluate(const thermo::CoefficientSets& coefficients, const QString& applicationField,
                               const QString& refrigerant, const OperatingPoint& point)
{
    thermo::CorrectionInput input;
    input.conditions = point.conditions;
    input.conditionClass = int(point.conditionClass);
    input.heatProducing = data::isHeatProducingField(applicationField);
    input.coefficients = coefficients;
    input.refrigerant = refrigerant.toStdString();
    input.libraryDirectory = m_libraryDirectory;
    input.log = m_settings.log;
    const thermo::CorrectionResult result = m_memo.evaluate(input);
    // The correction's process-wide values follow every evaluation.
    thermo::storeConditionResults(result);
    return evaluationOf(result);
}

}  // namespace selection
