#pragma once
// Answers a request as the window answers it: the result list a criteria
// search or a model choice fills, at the conditions the window settles on
// (the listed model's condition class and default conditions, then the
// preset and conditions the request gives), and the performance table of
// the chosen line.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "request.h"
#include "selection/evaluator.h"
#include "selection/selection_types.h"

namespace cli {

struct GridAnswer {
    units::ShownQuantity quantity;
    QString unit;                      // of the values
    QString model, refrigerant;        // the line the table belongs to
    QStringList evaporating;           // eight heading texts, in the unit system
    QStringList condensing;            // seven heading texts
    std::array<std::array<QString, 8>, 7> cells;  // by condensing row; empty outside the envelope
};

struct Answer {
    QStringList headers;               // the eleven list headings
    QList<QStringList> lines;          // eleven cells each, by column; empty when nothing matched
    bool heating = false;              // the capacity column shows heating capacity
    selection::RatingStandard standard = selection::RatingStandard::China;
    selection::ConditionClass conditionClass = selection::ConditionClass::AirConditioning;
    selection::UnitSystem unitSystem = units::SI;
    thermo::OperatingConditions shown;  // the conditions as the window's fields show them
    std::optional<GridAnswer> grid;
};

class Selector
{
public:
    Selector(QString libraryDirectory, selection::UnitSystem unitSystem);

    // The answer to a request; with a quantity, also the performance table of
    // the chosen line. Refused with a Failure when the database cannot be
    // read, the property library refuses a listed refrigerant, a preset does
    // not fit the listed model or the chosen line has no table.
    Answer answer(const Request& request, std::optional<units::ShownQuantity> grid = std::nullopt);

private:
    struct Listing;
    // A speed chosen for a variable-speed line, with its model's speed points.
    struct SpeedChoice {
        double speed;
        std::vector<data::PerformanceRecord> points;
    };
    Answer criteriaAnswer(const Request& request);
    Answer modelAnswer(const Request& request, std::optional<units::ShownQuantity> grid);
    void settle(const Request& request, Listing& listing);
    void evaluate(Listing& listing);
    SpeedChoice speedChoice(double speed, const data::PerformanceRecord& record);
    GridAnswer gridOf(const data::PerformanceRecord& record, const selection::OperatingPoint& point,
                      units::ShownQuantity quantity, const SpeedChoice* speed);

    QString m_libraryDirectory;
    selection::UnitSystem m_unitSystem;
    selection::Evaluator m_evaluator;
};

}  // namespace cli
