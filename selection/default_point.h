#pragma once
// The operating point a selection starts from: the default conditions of a
// rating standard, condition class, application and refrigerant, and the
// point as the condition fields hold it (two decimals in the unit shown).
// The window writes these into its spin boxes; the command line computes the
// same point without them.

#include <QString>
#include <optional>

#include "selection/operating_conditions.h"
#include "selection/selection_types.h"

namespace selection {

// The default conditions: the application's row where one applies, else the
// standard's. The application is the one the criteria form shows (its
// English name or key); where it shows no known one, the given application
// field stands in (the field of a listed line, or the key derived before).
std::optional<conditions::OperatingConditions> defaultConditions(RatingStandard standard,
                                                                 ConditionClass conditionClass,
                                                                 const QString& shownApplication,
                                                                 const QString& applicationField,
                                                                 const QString& refrigerant);

// The condition class an application field marks (its preset); the current
// class for a field that marks none.
ConditionClass markedClass(const QString& applicationField, ConditionClass current);

// The condition fields: evaporating, condensing, superheat and subcooling,
// each with two decimals and the same limits in both unit systems.
enum class ConditionField { Evaporating, Condensing, Superheat, Subcooling };
struct FieldLimits {
    double minimum;
    double maximum;
};
constexpr int kConditionDecimals = 2;
FieldLimits fieldLimits(ConditionField field);
// The required capacity and its tolerance (%) of the criteria: whole
// numbers; the capacity up to this many W, or as many BTU/h.
constexpr double kCapacityFieldMaximumW = 200000;
constexpr double kToleranceFieldMaximum = 200000;

// A value as a spin box holds it once set: rounded to its decimals.
double asFieldHolds(double value, int decimals = kConditionDecimals);

// The conditions (SI) written into the fields of a window in the unit
// system: each converted, held to two decimals. What the fields then show.
thermo::OperatingConditions shownConditions(const conditions::OperatingConditions& si, UnitSystem unitSystem);
// The point the fields show (values in the unit system), in SI.
OperatingPoint pointOfFields(const thermo::OperatingConditions& shown, ConditionClass conditionClass,
                             UnitSystem unitSystem);

}  // namespace selection
