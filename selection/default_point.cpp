/*
 * Works out a selection's starting operating point: the default conditions found through the
 * criteria's application key, the condition class an application field presets, the limits of the
 * four condition fields, and the round trip between SI conditions and the values the spin boxes
 * hold. shownConditions converts each value and rounds it to the field's decimals. pointOfFields
 * turns those shown values back into SI together with the condition class.
 */
#include "selection/default_point.h"

#include "selection/criteria_lists.h"

namespace selection {

std::optional<conditions::OperatingConditions> defaultConditions(RatingStandard standard,
                                                                 ConditionClass conditionClass,
                                                                 const QString& shownApplication,
                                                                 const QString& applicationField,
                                                                 const QString& refrigerant)
{
    // The shown text is mapped to its key; a text that matches no application keeps
    // applicationField.
    const QString application = criteria::applicationKey(shownApplication, applicationField);
    return conditions::defaultConditions(standard, conditionClass, application, refrigerant);
}

ConditionClass markedClass(const QString& applicationField, ConditionClass current)
{
    const auto availability = conditions::presetAvailability(applicationField);
    return availability ? availability->markedClass : current;
}

FieldLimits fieldLimits(ConditionField field)
{
    switch (field) {
    case ConditionField::Evaporating:
        return {-100, 999.99};
    case ConditionField::Condensing:
        return {-999, 999.99};
    case ConditionField::Superheat:
        return {0, 9999.99};
    case ConditionField::Subcooling:
        return {0, 99999.99};
    }
    // Reached only for a value outside the enum, and gives an empty range.
    return {0, 0};
}

double asFieldHolds(double value, int decimals)
{
    // A spin box keeps the number its text shows with the field's decimals.
    return QString::number(value, 'f', decimals).toDouble();
}

thermo::OperatingConditions shownConditions(const conditions::OperatingConditions& si, UnitSystem unitSystem)
{
    const auto shown = [unitSystem](units::Quantity quantity, double value) {
        // IP values are converted from SI before rounding, so the rounding applies to the unit the
        // field shows.
        return asFieldHolds(unitSystem == units::IP ? units::ipFromSi(quantity, value) : value);
    };
    thermo::OperatingConditions c;
    c.te = shown(units::Quantity::Temperature, si.evaporating);
    c.tc = shown(units::Quantity::Temperature, si.condensing);
    c.sh = shown(units::Quantity::TemperatureDifference, si.superheat);
    c.sc = shown(units::Quantity::TemperatureDifference, si.subcooling);
    return c;
}

OperatingPoint pointOfFields(const thermo::OperatingConditions& shown, ConditionClass conditionClass,
                             UnitSystem unitSystem)
{
    return {thermo::conditionsInSi(shown, unitSystem), conditionClass};
}

}  // namespace selection
