#pragma once
// The searches of a selection: the statement of a criteria or model search,
// and each found record evaluated at the operating point, as numbers.

#include <QString>
#include <functional>
#include <vector>

#include "data/compressor_database.h"
#include "data/selection_statement.h"
#include "selection/evaluator.h"
#include "selection/selection_types.h"

namespace selection {

// Called while a search runs: while the records are read (total 0) and
// after each evaluated record (done of total). The window shows its
// progress dialog and lets events run from here.
using Progress = std::function<void(int done, int total)>;

struct SearchResult {
    bool ran = false;                // the statement ran on an open database
    std::vector<ResultLine> lines;   // in the order the database returned the records
};

// The criteria as the database stores them: application and compressor
// type mapped from their shown names, the capacity window in W.
data::SelectionCriteria storedCriteria(const Criteria& criteria);
data::Statement criteriaStatement(const Criteria& criteria);

// The records a statement selects, in the database's order.
std::vector<data::PerformanceRecord> readRecords(const data::Statement& statement, bool* ran,
                                                 const Progress& progress = {});

// Every record the statement selects, evaluated at the point.
SearchResult search(const data::Statement& statement, const OperatingPoint& point, Evaluator& evaluator,
                    const Progress& progress = {});

// The line of one record at the point, at the record's own speed.
ResultLine evaluateLine(const data::PerformanceRecord& record, const OperatingPoint& point, Evaluator& evaluator);

}  // namespace selection
