#pragma once
// Default operating conditions by rating standard, condition class,
// application field and refrigerant; which presets fit an application; and
// the labels and headers that depend on the unit system and on whether
// cooling or heating capacity is chosen.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "data/units.h"
#include "selection/selection_types.h"

namespace conditions {

using selection::ConditionClass;
using selection::RatingStandard;
constexpr RatingStandard China = RatingStandard::China;
constexpr RatingStandard Usa = RatingStandard::Usa;
constexpr RatingStandard Europe = RatingStandard::Europe;
constexpr ConditionClass Freezing = ConditionClass::Freezing;
constexpr ConditionClass Chilled = ConditionClass::Chilled;
constexpr ConditionClass AirConditioning = ConditionClass::AirConditioning;

// Operating conditions in SI: temperatures °C, subcooling and superheat K.
struct OperatingConditions {
    double evaporating;
    double condensing;
    double subcooling;
    double superheat;
    double suction;
};

// The rating conditions of a standard and class (the refrigerant matters
// for China air-conditioning only); none for an unknown standard or class.
std::optional<OperatingConditions> standardDefaults(RatingStandard standard, ConditionClass conditionClass,
                                                    const QString& refrigerant);
// The conditions China prescribes for an application field, when its row
// matches the class; none otherwise (then the standard's values hold).
std::optional<OperatingConditions> applicationDefaults(RatingStandard standard, ConditionClass conditionClass,
                                                       const QString& applicationKey,
                                                       const QString& refrigerant);
// The application's conditions where it has any, else the standard's.
std::optional<OperatingConditions> defaultConditions(RatingStandard standard, ConditionClass conditionClass,
                                                     const QString& applicationKey,
                                                     const QString& refrigerant);

// Which presets fit an application field: the marked one (which is also the
// condition class) and, per class 1..3 at index 0..2, whether it fits.
struct PresetAvailability {
    ConditionClass markedClass;
    std::array<bool, 3> fits;
};
// None for a text that is no known application (the presets stay as they are).
std::optional<PresetAvailability> presetAvailability(const QString& applicationKey);
QString presetGroupStyle(bool marked);
QString presetButtonStyle(ConditionClass conditionClass, bool fits);

// Labels of the unit system (units::SI or units::IP).
QString capacityUnit(units::System unitSystem);
QString temperatureUnitLabel(units::System unitSystem);
QString differenceUnitLabel(units::System unitSystem);
// Units beside the quantity buttons: capacity, power, current, mass flow.
QStringList quantityUnits(units::System unitSystem);
// Technical-parameter table, rows 1, 2 and 5 of column 0.
QString technicalCapacityLabel(units::System unitSystem, bool heating);
QString technicalPowerLabel();
QString technicalCoefficientLabel(bool heating);
// Row 1 as the cooling/heating choice writes it.
QString capacityChoiceLabel(units::System unitSystem, bool heating);
// The two heading cells of the performance table.
QString evaporatingHeading(units::System unitSystem);
QString condensingHeading(units::System unitSystem);
QStringList motorConstantHeaders();
// The eleven result-list headers.
QStringList resultListHeaders(units::System unitSystem, bool heating);

}  // namespace conditions
