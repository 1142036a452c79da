#pragma once
// What the user must be told about a set of evaluations: faults that keep
// values from being computed (a property library that cannot be loaded, a
// refrigerant it refuses), each under a key so that it is told once, and a
// short hint when the conditions themselves are out of range.

#include <QString>
#include <QVector>
#include <vector>

#include "selection/evaluator.h"
#include "selection/selection_types.h"

namespace selection {

struct Notice {
    QString key;   // one cause, e.g. "library" or "refused:R454B"
    QString text;
};

QVector<Notice> evaluationNotices(const std::vector<ResultLine>& lines, const Evaluator& evaluator);

// Names the condition that is out of range for a line, or is empty.
QString conditionHint(const std::vector<ResultLine>& lines);

}  // namespace selection
