/*
 * Wraps the property engine behind RefrigerantProperties and builds the rating states from it.
 * create looks a name up first as a pure fluid, then as a blend, and returns a subclass that
 * supplies molar mass, bubble-point saturation and a (T, p) flash in molar units, throwing
 * std::runtime_error with the engine's message whenever the engine reports failure. rating chains
 * these calls: the two saturation pressures, the suction state, an isentropic discharge
 * temperature from dischargeTemperature, and the liquid enthalpy, then converts molar values to
 * mass units. rating needs refrigerant_, which only create sets.
 */
#include "tools/catalog/rating_states.h"

#include "thermo/correction.h"

#include "thermo/engine/eos.h"
#include "thermo/engine/vle.h"

#include <cmath>
#include <stdexcept>

namespace catalog {

namespace {

namespace engine = thermo::engine;

// Offset from °C to K; every temperature handed to the engine is in kelvin.
constexpr double kKelvin = 273.15;

// Copies the four properties a rating uses out of an engine state; the values stay in the engine's
// molar units.
RefrigerantProperties::Phase phase(const engine::State& state)
{
    return {state.h, state.s, state.rho, state.cp};
}

// A pure or pseudo-pure fluid of the engine.
class EngineFluid : public RefrigerantProperties
{
public:
    explicit EngineFluid(const engine::FluidData& fluid) : model_(fluid) {}

protected:
    double molarMass() const override { return model_.molarMass(); }
    Saturation saturation(double T) const override
    {
        // A failed saturation throws, so rating never continues with a default pressure of zero.
        const engine::SaturationResult sat = engine::saturation(model_, T);
        if (!sat.success)
            throw std::runtime_error(sat.message);
        // The liquid is re-evaluated at T and the saturated liquid density, which gives the
        // bubble-point liquid's h, s, rho and cp.
        return {sat.pBubble, phase(model_.state(T, sat.rhoL))};
    }
    Phase state(double T, double p) const override
    {
        const engine::FlashResult flash = engine::flashTP(model_, T, p);
        if (!flash.success)
            throw std::runtime_error(flash.message);
        return phase(flash.state);
    }

private:
    engine::Model model_;
};

// A blend of the engine, at its standard composition.
class EngineBlend : public RefrigerantProperties
{
public:
    // z_ is initialised from mixture_, which works only because mixture_ is declared before z_ and
    // members are initialised in declaration order.
    explicit EngineBlend(const engine::BlendData& blend)
        : mixture_(blend), z_(mixture_.standardComposition())
    {
    }

protected:
    double molarMass() const override { return mixture_.molarMass(z_); }
    Saturation saturation(double T) const override
    {
        // Bubble point at the standard composition, so a blend's pressures follow the same
        // bubble-point convention as a pure fluid's.
        const engine::MixtureSaturation sat =
            engine::saturationPoint(mixture_, T, z_, engine::SaturationKind::Bubble);
        if (!sat.success)
            throw std::runtime_error(sat.message);
        return {sat.p, phase(mixture_.state(T, sat.rhoL, z_))};
    }
    Phase state(double T, double p) const override
    {
        const engine::MixtureFlash flash = engine::flashTP(mixture_, T, p, z_);
        if (!flash.success)
            throw std::runtime_error(flash.message);
        return phase(flash.state);
    }

private:
    engine::Mixture mixture_;
    engine::Composition z_;
};

}  // namespace

// Fluids are searched before blends, so a name known to both yields the pure fluid; a name known
// to neither returns null with nothing set.
std::unique_ptr<RefrigerantProperties> RefrigerantProperties::create(const QString& refrigerant)
{
    std::unique_ptr<RefrigerantProperties> properties;
    if (const engine::FluidData* fluid = engine::findFluid(refrigerant.toStdString()))
        properties = std::make_unique<EngineFluid>(*fluid);
    else if (const engine::BlendData* blend = engine::findBlend(refrigerant.toStdString()))
        properties = std::make_unique<EngineBlend>(*blend);
    if (properties)
        properties->refrigerant_ = refrigerant;
    return properties;
}

// The temperature at pressure p where the entropy is s, for discharge gas
// hotter than `below`: Newton steps on ds/dT = cp/T, kept inside a bracket
// that bisection narrows. A state the engine cannot split into its phases
// lies below the dew point and so below the answer.
double RefrigerantProperties::dischargeTemperature(double p, double s, double below) const
{
    // The bracket starts at [below, below + 200] K with a first guess 30 K above below; for Tc =
    // 40 °C that is 313.15 to 513.15 K, starting at 343.15 K.
    double low = below, high = below + 200, T = below + 30;
    // Ends after 100 steps or once the bracket is narrower than 1e-7 K; either way the last T is
    // returned.
    for (int i = 0; i < 100 && high - low > 1e-7; ++i) {
        Phase phase;
        try {
            phase = state(T, p);
        } catch (const std::runtime_error&) {
            // A failed flash counts as lying below the answer, so T becomes the lower bound and
            // the next guess is the midpoint.
            low = T;
            T = 0.5 * (low + high);
            continue;
        }
        if (std::abs(phase.s - s) < 1e-9)
            return T;
        (phase.s < s ? low : high) = T;
        // With ds/dT = cp/T, the step is (s − s_target)·T/cp; a state 0.5 J/(mol K) short at 340 K
        // with cp = 100 moves up by 1.7 K.
        const double newton = T - (phase.s - s) * T / phase.cp;
        // A non-finite step or one landing outside (low, high) is replaced by bisection, so T
        // stays inside the bracket.
        T = std::isfinite(newton) && newton > low && newton < high ? newton : 0.5 * (low + high);
    }
    return T;
}

RatingStates RefrigerantProperties::rating(int conditionClass, double te, double tc) const
{
    // The program's own rating conditions, so that the correction reproduces
    // the polynomial at the rating states.
    const thermo::RatingConditions rc = thermo::ratingConditions(conditionClass, refrigerant_.toStdString(), te, tc);
    // molarMass is in g/mol, so 1000/M turns J/mol into J/kg; M = 100 gives a factor of 10.
    const double toMass = 1000.0 / molarMass();  // J/mol → J/kg
    RatingStates states;
    states.evaporatingPressure = saturation(te + kKelvin).pressure;
    states.condensingPressure = saturation(tc + kKelvin).pressure;
    const Phase suction = state(rc.suction + kKelvin, states.evaporatingPressure);
    // mol/L times g/mol is g/L, which equals kg/m³.
    states.suctionDensity = suction.rho * molarMass();
    states.suctionEnthalpy = suction.h * toMass;
    // The discharge state has the suction entropy at the condensing pressure and is searched above
    // the condensing temperature.
    const double discharge = dischargeTemperature(states.condensingPressure, suction.s, tc + kKelvin);
    states.dischargeEnthalpy = state(discharge, states.condensingPressure).h * toMass;
    // Saturated liquid at the rating conditions' liquid temperature; a lower temperature than Tc
    // gives a pressure below the condensing pressure.
    const Saturation liquid = saturation(rc.liquid + kKelvin);
    // kPa divided by mol/L is kPa·L/mol, which is J/mol, so the pressure term shares the units of
    // h before the mass conversion.
    states.liquidEnthalpy =
        (liquid.liquid.h - (states.condensingPressure - liquid.pressure) / liquid.liquid.rho) * toMass;
    return states;
}

}  // namespace catalog
