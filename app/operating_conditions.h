#pragma once
// Default operating conditions by rating standard, condition class,
// application field and refrigerant; which presets fit an application; and
// the labels and headers that depend on the unit system and on whether
// cooling or heating capacity is chosen.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace conditions {

enum Standard { China = 1, Usa = 2, Europe = 3 };
enum ConditionClass { Freezing = 1, Chilled = 2, AirConditioning = 3 };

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
std::optional<OperatingConditions> standardDefaults(int standard, int conditionClass,
                                                    const QString& refrigerant);
// The conditions China prescribes for an application field, when its row
// matches the class; none otherwise (then the standard's values hold).
std::optional<OperatingConditions> applicationDefaults(int standard, int conditionClass,
                                                       const QString& applicationKey,
                                                       const QString& refrigerant);
// The application's conditions where it has any, else the standard's.
std::optional<OperatingConditions> defaultConditions(int standard, int conditionClass,
                                                     const QString& applicationKey,
                                                     const QString& refrigerant);

// Which presets fit an application field: the marked one (which is also the
// condition class) and, per class 1..3 at index 0..2, whether it fits.
struct PresetAvailability {
    int markedClass;
    std::array<bool, 3> fits;
};
// None for a text that is no known application (the presets stay as they are).
std::optional<PresetAvailability> presetAvailability(const QString& applicationKey);
QString presetGroupStyle(bool marked);
QString presetButtonStyle(int conditionClass, bool fits);

// Labels of the unit system (units::SI or units::IP).
QString capacityUnit(int unitSystem);
QString temperatureUnitLabel(int unitSystem);
QString differenceUnitLabel(int unitSystem);
// Units beside the quantity buttons: capacity, power, current, mass flow.
QStringList quantityUnits(int unitSystem);
// Technical-parameter table, rows 1, 2 and 5 of column 0.
QString technicalCapacityLabel(int unitSystem, bool heating);
QString technicalPowerLabel();
QString technicalCoefficientLabel(bool heating);
// Row 1 as the cooling/heating choice writes it.
QString capacityChoiceLabel(int unitSystem, bool heating);
// The two heading cells of the performance table.
QString evaporatingHeading(int unitSystem);
QString condensingHeading(int unitSystem);
QStringList motorConstantHeaders();
// The eleven result-list headers.
QStringList resultListHeaders(int unitSystem, bool heating);

}  // namespace conditions
