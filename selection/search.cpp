/*
 * Runs a selection search. storedCriteria turns the form's criteria into the database's names and
 * capacity window, readRecords executes the statement and loads every row, and search then
 * evaluates each record at one operating point. All reading finishes before any evaluation, so
 * progress reports first come with total 0 and then as done of total.
 */
#include "selection/search.h"

#include <QDebug>
#include <QSqlQuery>

#include "selection/criteria_lists.h"

namespace selection {

namespace {

// Reading lets the caller's progress run this often.
constexpr int kReadProgressInterval = 64;

}  // namespace

data::SelectionCriteria storedCriteria(const Criteria& c)
{
    data::SelectionCriteria s;
    s.application = criteria::storedApplicationField(c.application);
    s.compressorType = criteria::storedCompressorType(c.compressorType);
    s.refrigerant = c.refrigerant;
    s.supply = c.supply;
    s.voltage = c.voltage;
    s.phase = c.phase;
    s.fixedSpeed = c.fixedSpeed;
    s.variableSpeed = c.variableSpeed;
    s.heating = c.heating;
    // A missing capacity, or one of zero or below, disables the filter and leaves the window
    // fields at their defaults.
    s.capacityFilter = c.capacity && *c.capacity > 0;
    if (s.capacityFilter) {
        const data::CapacityWindow window = data::capacityWindow(*c.capacity, c.tolerancePercent);
        s.capacityLow = window.low;
        s.capacityHigh = window.high;
    }
    return s;
}

data::Statement criteriaStatement(const Criteria& criteria)
{
    return data::selectionStatement(storedCriteria(criteria));
}

std::vector<data::PerformanceRecord> readRecords(const data::Statement& statement, bool* ran,
                                                 const Progress& progress)
{
    std::vector<data::PerformanceRecord> records;
    const data::DatabaseSession session;
    QSqlQuery query;
    *ran = session.run(query, statement);
    while (*ran && query.next()) {
        records.push_back(data::PerformanceRecord::fromQuery(query));
        // With the modulo 64 == 1 test, progress is reported after the 1st, 65th and 129th record,
        // so even a single record reports once.
        if (progress && records.size() % kReadProgressInterval == 1)
            progress(0, 0);
    }
    return records;
}

ResultLine evaluateLine(const data::PerformanceRecord& record, const OperatingPoint& point, Evaluator& evaluator)
{
    ResultLine line;
    line.record = record;
    line.evaluation = evaluator.evaluate(record, point);
    // The line starts at the record's own speed; speedCell shows the stored text while the two are
    // equal.
    line.speed = record.number(data::col::Speed);
    return line;
}

SearchResult search(const data::Statement& statement, const OperatingPoint& point, Evaluator& evaluator,
                    const Progress& progress)
{
    SearchResult result;
    const std::vector<data::PerformanceRecord> records = readRecords(statement, &result.ran, progress);
    const int total = int(records.size());
    result.lines.reserve(records.size());
    for (const data::PerformanceRecord& record : records) {
        result.lines.push_back(evaluateLine(record, point, evaluator));
        if (progress)
            progress(int(result.lines.size()), total);
    }
    return result;
}

}  // namespace selection
