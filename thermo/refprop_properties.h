#pragma once
// Refrigerant properties through the bound property library, for the fluid
// last set with SETFLUIDSdll or SETMIXTUREdll. Temperatures in K, pressures
// in kPa, enthalpies in J/mol, specific volumes in L/mol. Each function takes
// the composition to pass on: a pure fluid by default, or the mixture's
// composition as SETMIXTUREdll returned it. A routine missing from the
// library, or one that answers an error (a state it cannot compute, such as a
// saturation temperature above the critical point), gives NaN, so that such a
// state never turns into a plausible-looking number.

#include <array>

namespace thermo {

using Composition = std::array<double, 20>;  // mole fractions

// One component, mole fraction 1.
inline constexpr Composition kPureFluid = {1.0};

// Phase flags of the saturation routine.
inline constexpr int kSaturatedLiquid = 1;
inline constexpr int kSaturatedVapour = 2;

double satPressure(double t, const Composition& z = kPureFluid);
// Saturation pressure on the vapour side: the dew pressure of a blend, the
// saturation pressure of a pure fluid.
double dewPressure(double t, const Composition& z = kPureFluid);
double enthalpyTP(double t, double p, const Composition& z = kPureFluid);
double volumeTP(double t, double p, const Composition& z = kPureFluid);
double satLiquidEnthalpy(double t, const Composition& z = kPureFluid);
double satLiquidVolume(double t, const Composition& z = kPureFluid);
double satEnthalpy(double t, int phase, const Composition& z = kPureFluid);
double satVolume(double t, int phase, const Composition& z = kPureFluid);

// Molar mass in g/mol from WMOLdll; NaN when the library does not export it.
double molarMass(const Composition& z = kPureFluid);

}  // namespace thermo
