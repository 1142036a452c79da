#pragma once
// Evaluates records at an operating point through the operating-condition
// correction, remembering each distinct input's outcome so that a repeated
// evaluation (a re-run search, a grid refilled at unchanged conditions)
// does not load the property library again.

#include <QSet>
#include <QString>

#include "data/performance_record.h"
#include "selection/correction_memo.h"
#include "selection/selection_types.h"

namespace selection {

struct EvaluatorSettings {
    // Where the property library and its fluid files are.
    QString libraryDirectory;
    // Receives the correction's diagnostic lines; may be empty.
    thermo::LogSink log;
};

// The property-library directory of the program: COMPSEL_REFPROP_DIR, else
// refprop/ in the application directory.
QString defaultLibraryDirectory();

class Evaluator
{
public:
    explicit Evaluator(EvaluatorSettings settings);

    // The record's three polynomials at the point, corrected for the
    // refrigerant named in the record.
    Evaluation evaluate(const data::PerformanceRecord& record, const OperatingPoint& point);
    // The same for coefficients and a refrigerant given apart from a record.
    Evaluation evaluate(const thermo::CoefficientSets& coefficients, const QString& applicationField,
                        const QString& refrigerant, const OperatingPoint& point);

    // Whether the record's number fields hold numbers; a record that holds
    // text in one is named once in the log and evaluates to nothing.
    bool isReadable(const data::PerformanceRecord& record);

    // Evaluations run (not answered from the memo), for tests and benchmarks.
    int evaluationsRun() const { return m_memo.evaluationsRun(); }
    const QString& libraryDirectory() const { return m_settings.libraryDirectory; }
    // Why the property library could not be loaded the last time it was not.
    const QString& libraryError() const { return m_libraryError; }

private:
    EvaluatorSettings m_settings;
    std::string m_libraryDirectory;
    CorrectionMemo m_memo;
    QString m_libraryError;
    QSet<QString> m_reportedRecords;  // records with unreadable numbers, named in the log
};

// The three coefficient sets of a record.
thermo::CoefficientSets coefficientSets(const data::PerformanceRecord& record);

// The evaluation of a record whose number fields hold text: nothing.
Evaluation badRecord();

// The outcome of one correction run as an evaluation: what it did not renew
// is not computed.
Evaluation evaluationOf(const thermo::CorrectionResult& result);

}  // namespace selection
