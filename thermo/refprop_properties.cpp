/*
 * Wraps the library's saturation routine (SATTdll) and temperature–pressure flash (TPFLSHdll) in
 * two helpers, and the public functions each pick one field from their result. Each helper copies
 * the composition, because the routines take non-const pointers. Each helper returns an all-NaN
 * state when the routine is absent or reports a positive error code. Saturated enthalpies and
 * volumes are read from a flash taken just off the saturation line, not on it, so that the flash
 * lands in a single phase.
 */
#include "thermo/refprop_properties.h"

#include <limits>

#include "thermo/refprop_binding.h"

namespace thermo {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Length passed to the library for its message buffer; the buffers are one byte longer and zeroed,
// so the text stays terminated even when all 255 characters are filled.
constexpr long kMessageLength = 255;
// Saturated states are flashed this far into the single-phase region.
constexpr double kSaturationOffset = 0.001;  // K

struct SaturationState {
    double p = kNaN, liquidDensity = kNaN, vapourDensity = kNaN;
};

struct FlashState {
    double density = kNaN, liquidDensity = kNaN, vapourDensity = kNaN, enthalpy = kNaN;
};

SaturationState saturation(double t, int phase, const Composition& z)
{
    SaturationState s;
    const SATTdll_t satt = refpropRoutines().SATTdll();
    if (!satt) return s;
    Composition composition = z, liquid{}, vapour{};
    int kph = phase, ierr = 0;
    char herr[kMessageLength + 1] = {};
    satt(&t, composition.data(), &kph, &s.p, &s.liquidDensity, &s.vapourDensity, liquid.data(),
         vapour.data(), &ierr, herr, kMessageLength);
    // Only a positive ierr discards the result; zero or negative codes keep the values.
    return ierr > 0 ? SaturationState{} : s;
}

FlashState flash(double t, double p, const Composition& z)
{
    FlashState f;
    const TPFLSHdll_t tpflsh = refpropRoutines().TPFLSHdll();
    if (!tpflsh) return f;
    Composition composition = z, liquid{}, vapour{};
    double quality = 0, energy = 0, entropy = 0, cv = 0, cp = 0, soundSpeed = 0;
    int ierr = 0;
    char herr[kMessageLength + 1] = {};
    tpflsh(&t, &p, composition.data(), &f.density, &f.liquidDensity, &f.vapourDensity,
           liquid.data(), vapour.data(), &quality, &energy, &f.enthalpy, &entropy, &cv, &cp,
           &soundSpeed, &ierr, herr, kMessageLength);
    return ierr > 0 ? FlashState{} : f;
}

// The single-phase state just beside the saturation line of the given phase.
FlashState besideSaturation(double t, int phase, const Composition& z)
{
    const double p = saturation(t, phase, z).p;
    // The liquid side moves the temperature down and the vapour side moves it up, at the
    // saturation pressure. For example, t = 250 K on the liquid side flashes at 249.999 K, in the
    // subcooled liquid.
    const double offset = phase == kSaturatedLiquid ? -kSaturationOffset : kSaturationOffset;
    return flash(t + offset, p, z);
}

}  // namespace

double satPressure(double t, const Composition& z)
{
    return saturation(t, kSaturatedLiquid, z).p;
}

double dewPressure(double t, const Composition& z)
{
    return saturation(t, kSaturatedVapour, z).p;
}

double enthalpyTP(double t, double p, const Composition& z) { return flash(t, p, z).enthalpy; }

double volumeTP(double t, double p, const Composition& z) { return 1.0 / flash(t, p, z).density; }

double satLiquidEnthalpy(double t, const Composition& z)
{
    return besideSaturation(t, kSaturatedLiquid, z).enthalpy;
}

double satLiquidVolume(double t, const Composition& z)
{
    // Reads the flash's liquidDensity field rather than its overall density.
    return 1.0 / besideSaturation(t, kSaturatedLiquid, z).liquidDensity;
}

double satEnthalpy(double t, int phase, const Composition& z)
{
    return besideSaturation(t, phase, z).enthalpy;
}

double satVolume(double t, int phase, const Composition& z)
{
    const FlashState f = besideSaturation(t, phase, z);
    return 1.0 / (phase == kSaturatedLiquid ? f.liquidDensity : f.vapourDensity);
}

double molarMass(const Composition& z)
{
    const WMOLdll_t wmol = refpropRoutines().WMOLdll();
    if (!wmol) return kNaN;
    Composition composition = z;
    double wmm = kNaN;
    wmol(composition.data(), &wmm);
    return wmm;
}

}  // namespace thermo
