/*
 * Computes answers from the database and the property library in the same way the window does.
 * answer sends a request to criteriaAnswer or modelAnswer. Each of them fills a Listing with the
 * records it reads, calls settle to fix the condition class, the shown conditions and the point,
 * then calls evaluate to compute every record, and finally turns the result lines into an Answer.
 * A model request may add a speed, interpolated from the model's speed points, and a performance
 * grid from gridOf. Database, library and input problems end the answer with a Failure.
 */
#include "selector.h"

#include <QDebug>

#include "data/compressor_database.h"
#include "data/envelope_grid.h"
#include "failure.h"
#include "names.h"
#include "output.h"
#include "selection/default_point.h"
#include "selection/operating_conditions.h"
#include "selection/performance_grid.h"
#include "selection/result_cells.h"
#include "selection/search.h"
#include "selection/speed_points.h"

namespace cli {

namespace {

using data::PerformanceRecord;
using selection::ConditionClass;

// The form text used for all three criteria fields of a model request.
const QString kAll = QStringLiteral("All");

// The grid table of the envelope keys, read once.
const product::GridTable& gridTable()
{
    // Loaded on first use and shared by every grid for the rest of the run.
    static const product::GridTable table = product::loadGridTable();
    return table;
}

std::vector<PerformanceRecord> readListed(const data::Statement& statement)
{
    bool ran = false;
    std::vector<PerformanceRecord> records = selection::readRecords(statement, &ran);
    // ran being false means the statement could not run; an empty result with ran set is not a
    // failure, and the callers handle it.
    if (!ran)
        throw Failure{DatabaseProblem, QStringLiteral("cannot read the Performance table of %1: %2")
                                           .arg(data::databaseFileName(), data::lastDatabaseError())};
    return records;
}

}  // namespace

// A list as the window fills it: the records, what the criteria form shows,
// and the conditions it settles on.
struct Selector::Listing {
    std::vector<PerformanceRecord> records;
    // This is an index into records; settle and modelAnswer read it, so it has to be valid
    // whenever records is not empty.
    int chosen = 0;               // the window's current line
    QString shownApplication;     // the application the criteria form shows
    QString applicationKey;       // the key the form derived from it
    QString formRefrigerant;      // the refrigerant the form shows
    ConditionClass formClass = ConditionClass::AirConditioning;  // before the list was filled
    selection::LineContext context;

    // The members below are outputs: settle writes conditionClass, shown and point, and evaluate
    // writes lines.
    ConditionClass conditionClass = ConditionClass::AirConditioning;
    thermo::OperatingConditions shown;
    selection::OperatingPoint point;
    std::vector<selection::ResultLine> lines;
};

Selector::Selector(QString libraryDirectory, selection::UnitSystem unitSystem)
    : m_libraryDirectory(std::move(libraryDirectory)), m_unitSystem(unitSystem),
      m_evaluator({m_libraryDirectory, {}})
{
}

Answer Selector::answer(const Request& request, std::optional<units::ShownQuantity> grid)
{
    return request.kind == RequestKind::Model ? modelAnswer(request, grid) : criteriaAnswer(request);
}

// The first line's application field marks the condition class and, with
// its refrigerant, the default conditions; the chosen line's field marks the
// class again. A preset then sets its class and the defaults of what the
// form shows; the conditions given are typed in last.
void Selector::settle(const Request& request, Listing& l)
{
    // records must not be empty here; both callers return before this when nothing is listed.
    const PerformanceRecord& first = l.records.front();
    const QString field = first.text(data::col::ApplicationField);
    // The class starts from the form's class and can be changed by the first line's field; the
    // chosen line's field is then applied on top.
    ConditionClass conditionClass = selection::markedClass(field, l.formClass);
    auto defaults = selection::defaultConditions(request.standard, conditionClass, l.shownApplication, field,
                                                 first.text(data::col::Refrigerant));
    const QString chosenField = l.records[l.chosen].text(data::col::ApplicationField);
    conditionClass = selection::markedClass(chosenField, conditionClass);
    if (request.preset) {
        const auto availability = conditions::presetAvailability(chosenField);
        // The preset's value minus one indexes fits, so the first class maps to index 0; when
        // there is no availability, every preset fits.
        if (availability && !availability->fits[int(*request.preset) - 1])
            throw Failure{BadInput, QStringLiteral("the %1 preset does not fit %2 models such as %3")
                                        .arg(presetName(*request.preset), shownApplication(chosenField),
                                             l.records[l.chosen].text(data::col::Model))};
        conditionClass = *request.preset;
        // With a preset, the defaults come from what the form shows rather than from the first
        // line.
        defaults = selection::defaultConditions(request.standard, conditionClass, l.shownApplication,
                                                l.applicationKey, l.formRefrigerant);
    }
    l.conditionClass = conditionClass;
    // The defaults are converted to the run's unit system first, and then the given values,
    // already in that system, replace them.
    l.shown = selection::shownConditions(defaults.value(), m_unitSystem);
    for (const auto& [given, field] : {std::pair{request.te, &l.shown.te}, std::pair{request.tc, &l.shown.tc},
                                       std::pair{request.sh, &l.shown.sh}, std::pair{request.sc, &l.shown.sc}}) {
        if (given)
            *field = *given;
    }
    // The point is built from the shown fields, so typed values take the same path as the
    // defaults.
    l.point = selection::pointOfFields(l.shown, conditionClass, m_unitSystem);
}

// Every record at the point. A refrigerant the property library refuses, or
// a library that went missing, ends the answer: its lines would be empty.
void Selector::evaluate(Listing& l)
{
    l.lines.clear();
    for (const PerformanceRecord& record : l.records) {
        // Lines are pushed in record order, so l.chosen picks the chosen record's line.
        l.lines.push_back(selection::evaluateLine(record, l.point, m_evaluator));
        switch (l.lines.back().evaluation.status) {
        // Evaluation stops at the first record that hits either status; any other status stays
        // inside its line.
        case selection::EvaluationStatus::FluidRefused:
            throw Failure{LibraryProblem, QStringLiteral("the property library in %1 refuses refrigerant %2")
                                              .arg(m_libraryDirectory, record.text(data::col::Refrigerant))};
        case selection::EvaluationStatus::LibraryNotLoaded:
            // The library's own error goes only to the debug output; the user's message names the
            // directory.
            qDebug() << m_evaluator.libraryError();
            throw Failure{LibraryProblem,
                          QStringLiteral("cannot load the property library from %1 (COMPSEL_REFPROP_DIR names "
                                         "its folder)")
                              .arg(m_libraryDirectory)};
        default:
            break;
        }
    }
}

namespace {

// Collects the fields both kinds of answer share; the caller adds the lines, and the grid for a
// model.
Answer answerOf(const QStringList& headers, ConditionClass conditionClass, selection::RatingStandard standard,
                selection::UnitSystem unitSystem, const thermo::OperatingConditions& shown)
{
    Answer a;
    a.headers = headers;
    a.conditionClass = conditionClass;
    a.standard = standard;
    a.unitSystem = unitSystem;
    a.shown = shown;
    return a;
}

}  // namespace

Answer Selector::criteriaAnswer(const Request& request)
{
    const selection::Criteria& c = request.criteria;
    Listing l;
    l.shownApplication = c.application;
    // The form shows the application as given, and both the stored key and the form's class are
    // derived from it.
    l.applicationKey = criteria::storedApplicationField(c.application);
    l.formRefrigerant = c.refrigerant;
    l.formClass = selection::markedClass(l.applicationKey, ConditionClass::AirConditioning);
    l.context = {selection::SearchKind::Criteria, m_unitSystem, !c.heating, l.applicationKey};
    l.records = readListed(selection::criteriaStatement(c));
    // An empty list still gives an answer: cooling headers, no lines, and the form's default
    // conditions.
    if (l.records.empty()) {
        // Nothing listed: the form keeps the conditions of its application.
        const auto form = selection::defaultConditions(request.standard, l.formClass, l.shownApplication,
                                                       l.applicationKey, l.formRefrigerant);
        return answerOf(conditions::resultListHeaders(m_unitSystem, false), l.formClass, request.standard,
                        m_unitSystem, selection::shownConditions(form.value(), m_unitSystem));
    }
    settle(request, l);
    evaluate(l);
    // Heating columns need a heating duty and a heat-producing application, either the form's or
    // the first line's.
    const bool heatProducing =
        data::isHeatProducingField(l.applicationKey)
        || data::isHeatProducingField(l.records.front().text(data::col::ApplicationField));
    Answer a = answerOf(conditions::resultListHeaders(m_unitSystem, c.heating && heatProducing), l.conditionClass,
                        request.standard, m_unitSystem, l.shown);
    a.heating = c.heating && heatProducing;
    for (const selection::ResultLine& line : l.lines)
        a.lines << selection::listLine(line, l.context).cells;
    return a;
}

namespace {

// The line a model request chooses: the first of its refrigerant, or the
// first of all.
int chosenLine(const std::vector<PerformanceRecord>& records, const Request& request)
{
    // With no refrigerant given, the first line is chosen.
    if (request.refrigerant.isEmpty())
        return 0;
    QStringList refrigerants;
    for (int i = 0; i < int(records.size()); ++i) {
        const QString refrigerant = records[i].text(data::col::Refrigerant);
        if (refrigerant.compare(request.refrigerant, Qt::CaseInsensitive) == 0)
            return i;
        // Each distinct refrigerant is collected in listing order for the error message.
        if (!refrigerants.contains(refrigerant))
            refrigerants << refrigerant;
    }
    throw Failure{BadInput, QStringLiteral("%1 lists no line with refrigerant %2; it lists %3")
                                .arg(request.model, request.refrigerant, refrigerants.join(QStringLiteral(", ")))};
}

QString lineName(const PerformanceRecord& record)
{
    return QStringLiteral("%1 (%2)").arg(record.text(data::col::Model), record.text(data::col::Refrigerant));
}

}  // namespace

// The speed points of the chosen line's model and refrigerant, for a speed
// the window's speed box can take for that line.
Selector::SpeedChoice Selector::speedChoice(double speed, const PerformanceRecord& record)
{
    const QString range = record.text(data::col::SpeedRange);
    // Speed is refused for a fixed-speed range before any speed points are read.
    if (!data::isVariableSpeedRange(range))
        throw Failure{BadInput, QStringLiteral("%1 runs at a fixed speed; speed applies to variable-speed models")
                                    .arg(lineName(record))};
    SpeedChoice choice{speed, readListed(data::speedPointsStatement(record.text(data::col::Model),
                                                                    record.text(data::col::Refrigerant)))};
    if (!selection::canChooseSpeed(choice.points, speed)) {
        // The limits are read from the range text only for the message; canChooseSpeed made the
        // decision from the points.
        const data::SpeedLimits limits = data::speedRangeLimits(range);
        throw Failure{BadInput, QStringLiteral("speed %1 is outside %2's range %3 to %4 r/s")
                                    .arg(speed)
                                    .arg(lineName(record))
                                    .arg(limits.minimum)
                                    .arg(limits.maximum)};
    }
    return choice;
}

// The model's lines as the window lists them, or those of the chosen
// refrigerant; with a speed, the chosen line alone at that speed,
// interpolated across the speed points (it keeps its own record).
Answer Selector::modelAnswer(const Request& request, std::optional<units::ShownQuantity> grid)
{
    Listing l;
    // A model is chosen with the criteria form at "All".
    l.shownApplication = l.applicationKey = l.formRefrigerant = kAll;
    l.context = {selection::SearchKind::Model, m_unitSystem, true, QString()};
    l.records = readListed(data::modelSearchStatement(request.model));
    // The answer is prepared before any lines exist, so an empty listing returns it with the
    // standard, the default class, empty conditions and no lines.
    Answer a = answerOf(conditions::resultListHeaders(m_unitSystem, false), l.formClass, request.standard,
                        m_unitSystem, {});
    if (l.records.empty())
        return a;
    l.chosen = chosenLine(l.records, request);
    const PerformanceRecord& chosen = l.records[l.chosen];
    // Both the refrigerant and the speed are checked before settle and evaluate, so bad input
    // fails before the property library is used.
    const std::optional<SpeedChoice> speed =
        request.speed ? std::optional<SpeedChoice>(speedChoice(*request.speed, chosen)) : std::nullopt;
    settle(request, l);
    evaluate(l);
    a.conditionClass = l.conditionClass;
    a.shown = l.shown;
    if (speed) {
        // Only the chosen line takes the evaluation and speed at the requested speed, and only
        // that line is listed.
        selection::ResultLine& line = l.lines[l.chosen];
        const std::optional<selection::ResultLine> atSpeed =
            selection::lineAtSpeed(speed->points, l.point, speed->speed, m_evaluator);
        line.evaluation = atSpeed->evaluation;
        line.speed = atSpeed->speed;
        a.lines << selection::listLine(line, l.context).cells;
    } else {
        for (const selection::ResultLine& line : l.lines) {
            // Without a refrigerant every line is listed; with one, only the lines carrying the
            // chosen line's refrigerant text.
            if (request.refrigerant.isEmpty()
                || line.record.text(data::col::Refrigerant) == chosen.text(data::col::Refrigerant))
                a.lines << selection::listLine(line, l.context).cells;
        }
    }
    if (grid)
        a.grid = gridOf(chosen, l.point, *grid, speed ? &*speed : nullptr);
    return a;
}

GridAnswer Selector::gridOf(const PerformanceRecord& record, const selection::OperatingPoint& point,
                            units::ShownQuantity quantity, const SpeedChoice* speed)
{
    GridAnswer g;
    g.quantity = quantity;
    // The quantity's value minus one indexes the unit list; value gives an empty unit when the
    // index is out of range.
    g.unit = conditions::quantityUnits(m_unitSystem).value(int(quantity) - 1);
    g.model = record.text(data::col::Model);
    g.refrigerant = record.text(data::col::Refrigerant);
    const QString key = record.text(data::col::EnvelopeKey);
    // A record whose envelope key has no grid entries ends with NothingFound.
    if (product::findGridEntries(gridTable(), key).isEmpty())
        throw Failure{NothingFound, QStringLiteral("%1 (%2) has no performance table: no grid for envelope key '%3'")
                                        .arg(g.model, g.refrigerant, key)};
    const data::AppliedGrid applied = data::applyGridEntries(gridTable(), key, {});
    // With a speed, the grid is interpolated across the speed points; otherwise the record itself
    // is evaluated over the grid.
    const selection::PerformanceGrid grid =
        speed ? *selection::gridAtSpeed(speed->points, applied, point, speed->speed, m_evaluator)
              : selection::evaluateGrid(record, applied, point, m_evaluator);
    // A model is listed with cooling capacity: a heat pump shows its cooling.
    const bool heatPumpCooling = data::isHeatProducingField(record.text(data::col::ApplicationField));
    const data::GridHeaderTexts headers = data::gridHeaderTexts(grid.temperatures, m_unitSystem);
    g.evaporating = headers.evaporating;
    g.condensing = headers.condensing;
    for (int r = 0; r < selection::PerformanceGrid::kCondensing; ++r) {
        for (int c = 0; c < selection::PerformanceGrid::kEvaporating; ++c) {
            // Cells outside the envelope are left unset, and only the cells inside are filled.
            if (!grid.outside[r][c])
                g.cells[r][c] = selection::gridCell(quantity, grid.values[r][c], heatPumpCooling, m_unitSystem);
        }
    }
    return g;
}

}  // namespace cli
