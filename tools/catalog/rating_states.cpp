#include "tools/catalog/rating_states.h"

#include "thermo/engine/eos.h"

#include <cmath>
#include <stdexcept>

namespace catalog {

namespace {

namespace engine = thermo::engine;

constexpr double kKelvin = 273.15;

// A pure or pseudo-pure fluid of the engine.
class EngineFluid : public RefrigerantProperties
{
public:
    explicit EngineFluid(const engine::FluidData& fluid) : model_(fluid) {}

protected:
    double molarMass() const override { return model_.molarMass(); }
    Saturation saturation(double T) const override
    {
        const engine::SaturationResult sat = engine::saturation(model_, T);
        if (!sat.success)
            throw std::runtime_error(sat.message);
        return {sat.pBubble, phase(model_.state(T, sat.rhoL))};
    }
    Phase state(double T, double p) const override
    {
        const engine::FlashResult flash = engine::flashTP(model_, T, p);
        if (flash.success)
            return phase(flash.state);
        if (T > model_.fluid().Tc)
            return phase(model_.state(T, supercriticalDensity(T, p)));
        throw std::runtime_error(flash.message);
    }

private:
    static Phase phase(const engine::State& state) { return {state.h, state.s, state.rho, state.cp}; }

    // Above the critical temperature the pressure rises monotonically with
    // density, so bisection finds the one root; used where the engine's
    // density solver gives up on hot discharge gas.
    double supercriticalDensity(double T, double p) const
    {
        double low = 0, high = 3 * model_.fluid().rhoc;
        while (high - low > 1e-12 * high) {
            const double middle = 0.5 * (low + high);
            (model_.pressure(T, middle) < p ? low : high) = middle;
        }
        return 0.5 * (low + high);
    }

    engine::Model model_;
};

}  // namespace

RatingConditions ratingConditions(int conditionClass, const QString& refrigerant, double te, double tc)
{
    if (conditionClass == 1 || conditionClass == 2)
        return {18.5, tc};
    return {te + (refrigerant == QLatin1String("R407C") ? 9.0 : 11.1), tc - 8.3};
}

std::unique_ptr<RefrigerantProperties> RefrigerantProperties::create(const QString& refrigerant)
{
    const engine::FluidData* fluid = engine::findFluid(refrigerant.toStdString());
    if (!fluid)
        return nullptr;
    auto properties = std::make_unique<EngineFluid>(*fluid);
    properties->refrigerant_ = refrigerant;
    return properties;
}

// The temperature at pressure p where the entropy is s: Newton steps on
// ds/dT = cp/T, kept inside a bracket that bisection narrows.
double RefrigerantProperties::dischargeTemperature(double p, double s, double guess) const
{
    double low = guess, high = guess + 200, T = guess + 30;
    for (int i = 0; i < 100 && high - low > 1e-7; ++i) {
        const Phase phase = state(T, p);
        (phase.s < s ? low : high) = T;
        const double newton = T - (phase.s - s) * T / phase.cp;
        T = std::isfinite(newton) && newton > low && newton < high ? newton : 0.5 * (low + high);
        if (std::abs(phase.s - s) < 1e-9)
            break;
    }
    return T;
}

RatingStates RefrigerantProperties::rating(int conditionClass, double te, double tc) const
{
    const RatingConditions rc = ratingConditions(conditionClass, refrigerant_, te, tc);
    const double toMass = 1000.0 / molarMass();  // J/mol → J/kg
    RatingStates states;
    states.evaporatingPressure = saturation(te + kKelvin).pressure;
    states.condensingPressure = saturation(tc + kKelvin).pressure;
    const Phase suction = state(rc.suction + kKelvin, states.evaporatingPressure);
    states.suctionDensity = suction.rho * molarMass();
    states.suctionEnthalpy = suction.h * toMass;
    const double discharge = dischargeTemperature(states.condensingPressure, suction.s, tc + kKelvin);
    states.dischargeEnthalpy = state(discharge, states.condensingPressure).h * toMass;
    const Saturation liquid = saturation(rc.liquid + kKelvin);
    states.liquidEnthalpy =
        (liquid.liquid.h - (states.condensingPressure - liquid.pressure) / liquid.liquid.rho) * toMass;
    return states;
}

}  // namespace catalog
