#pragma once
// The plain values a selection works with: what the compressor must serve,
// the operating point it is evaluated at, and what one evaluation gives.
// Everything is in SI; the unit system only decides how results are shown.

#include <QString>
#include <limits>
#include <optional>

#include "data/performance_record.h"
#include "data/units.h"
#include "thermo/correction.h"

namespace selection {

enum class RatingStandard { China = 1, Usa = 2, Europe = 3 };
enum class ConditionClass { Freezing = 1, Chilled = 2, AirConditioning = 3 };
// How the result list was made: from the criteria form or by a model name.
enum class SelectionMode { Criteria = 1, Model = 2 };
using UnitSystem = units::System;
using ShownQuantity = units::ShownQuantity;

// What the compressor must serve, as the criteria form states it. The
// application and compressor type are the names shown (English or the
// Chinese key); "All" means no restriction.
struct Criteria {
    QString application = QStringLiteral("All");
    QString compressorType = QStringLiteral("All");
    QString refrigerant = QStringLiteral("All");
    QString supply = QStringLiteral("All");  // a frequency, "AC" or "DC"
    QString voltage = QStringLiteral("All");
    QString phase = QStringLiteral("All");
    bool fixedSpeed = true;
    bool variableSpeed = true;
    bool heating = false;                // heating rather than cooling capacity
    std::optional<double> capacity;      // required capacity, W; none: no capacity filter
    double tolerancePercent = 10;
};

// The operating point an evaluation is made at, in SI (°C and K), with the
// condition class that fixes the rating states.
struct OperatingPoint {
    thermo::OperatingConditions conditions;
    ConditionClass conditionClass = ConditionClass::AirConditioning;

    bool operator==(const OperatingPoint& other) const;
    bool operator!=(const OperatingPoint& other) const { return !(*this == other); }
};

// Why an evaluation holds no number where it holds none.
enum class EvaluationStatus {
    Computed,
    NoFluidEntry,                   // the rated capacity stands in; no COP, no mass flow
    FluidRefused,                   // the property library refused the refrigerant
    LibraryNotLoaded,               // the property library could not be loaded
    EvaporatingNotBelowCondensing,  // nothing: the conditions have no physical meaning
    EvaporatingOutOfRange,          // nothing: beyond the refrigerant's properties
    CondensingOutOfRange,
    BadRecord,                      // nothing: a number field of the record holds text
};

// The five results of one evaluation. A value that could not be computed is
// NaN, never 0 and never a value left from another evaluation.
struct Evaluation {
    static constexpr double kNotComputed = std::numeric_limits<double>::quiet_NaN();
    double capacity = kNotComputed;  // W
    double power = kNotComputed;     // W
    double current = kNotComputed;   // A
    double cop = kNotComputed;
    double massFlow = kNotComputed;  // kg/h
    // The refrigerant has no entry in the fluid table: the record's stored
    // rated capacity stands in for the capacity.
    bool ratedCapacity = false;
    EvaluationStatus status = EvaluationStatus::Computed;
};

// One evaluated record of a search: a line of the result list.
struct ResultLine {
    data::PerformanceRecord record;
    Evaluation evaluation;
    double speed = 0;  // r/s: the record's own, or the speed chosen for a variable-speed model
};

}  // namespace selection
