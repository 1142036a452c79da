/*
 * Estimates a compressor's cooling, power, current and mass flow at one operating point.
 * efficiencies picks volumetric and isentropic efficiency parameters by compressor kind and duty.
 * performance combines these with the refrigerant states to get mass flow and shaft power. It then
 * applies an adjustment for the injection types, and finally converts to electrical input and
 * current through motorEfficiency and current, both evaluated at the load relative to the rated
 * shaft power.
 */
#include "tools/catalog/compressor_model.h"

#include <algorithm>
#include <cmath>

namespace catalog {

namespace {

struct Efficiencies {
    double volumetricAtUnity;  // volumetric efficiency at pressure ratio 1
    double volumetricSlope;    // its fall per unit of pressure ratio
    double isentropicPeak;
    double designRatio;        // pressure ratio of the peak
    double isentropicSpread;   // fall per (ln of the ratio to the design ratio)²
};

bool vapourInjection(const QString& type)
{
    return type == QStringLiteral("补气") || type == QStringLiteral("补气并联");
}

// The branches are tried in order: rotary first, then low-temperature scroll, then
// vapour-injection scroll, and otherwise plain scroll.
Efficiencies efficiencies(const Compressor& c)
{
    if (c.kind == CompressorKind::Rotary)
        return {0.97, 0.022, 0.73, 3.0, 0.14};
    if (c.lowTemperature)
        return {0.99, 0.020, 0.74, 6.0, 0.16};
    if (vapourInjection(c.type))
        return {0.99, 0.018, 0.78, 4.0, 0.14};
    return {0.99, 0.018, 0.80, 3.2, 0.16};
}

// Full-load efficiency depends on the drive and, for fixed drives, on the phase count. It falls
// quadratically away from load 1. Example: fixed three-phase at load 0.5 gives 0.89·(1−0.1·0.25) ≈
// 0.868.
double motorEfficiency(const Supply& supply, double load)
{
    double full = 0.89;
    if (supply.drive == Drive::DcInverter)
        full = 0.94 * 0.97;
    else if (supply.drive == Drive::AcInverter)
        full = 0.91 * 0.97;
    else if (supply.phases == QLatin1String("1"))
        full = 0.87;
    // Clamping to [0.2, 2.0] bounds the penalty, so zero load is treated as load 0.2: factor
    // 1−0.1·0.64 = 0.936.
    const double l = std::clamp(load, 0.2, 2.0);
    return full * (1 - 0.10 * (1 - l) * (1 - l));
}

// Current is input power over voltage times a power-factor term. For inverter drives that term is
// constant; for fixed drives it drops with part load. Example: 3000 W, three-phase fixed, 400 V,
// load 1 gives 3000/(1.732·400·0.86) ≈ 5.03 A.
double current(const Supply& supply, double power, double load)
{
    const double l = std::clamp(load, 0.2, 2.0);
    switch (supply.drive) {
    case Drive::DcInverter:
        return power / (supply.nominalVoltage * 0.97);
    case Drive::AcInverter:
        return power / (std::sqrt(3.0) * supply.nominalVoltage * 0.95);
    case Drive::Fixed:
        break;
    }
    if (supply.phases == QLatin1String("1"))
        return power / (supply.nominalVoltage * (0.97 - 0.15 * (1 - l) * (1 - l)));
    return power / (std::sqrt(3.0) * supply.nominalVoltage * (0.86 - 0.18 * (1 - l) * (1 - l)));
}

}  // namespace

Performance performance(const Compressor& c, const RatingStates& states, double ratedShaftPower)
{
    const Efficiencies e = efficiencies(c);
    const double ratio = states.pressureRatio();
    // Assumes c.speed > 0: it is divided by here and passed to a log below. c.supply must also be
    // non-null, since it is dereferenced later.
    const double leakage = 1 - 0.9 / c.speed;                    // worse at low speed
    const double speedLoss = 1 - 0.12 * std::pow(std::log(c.speed / 55), 2);
    // Example: rotary, ratio 3, speed 50 r/s gives (0.97−0.022·2)·(1−0.9/50) = 0.926·0.982 ≈
    // 0.909. The 0.2 floor keeps mass flow positive at extreme ratios.
    const double volumetric = std::max(0.2, (e.volumetricAtUnity - e.volumetricSlope * (ratio - 1)) * leakage);
    const double isentropic = std::max(0.25, (e.isentropicPeak
                                              - e.isentropicSpread * std::pow(std::log(ratio / e.designRatio), 2))
                                                 * speedLoss);
    // Displacement in cm³ is converted to m³ with 1e-6, so density·m³·r/s gives kg/s.
    const double massFlow = states.suctionDensity * c.displacement * 1e-6 * c.speed * volumetric;  // kg/s

    double cooling = massFlow * states.refrigeratingEffect();
    double shaft = massFlow * states.isentropicWork() / isentropic;
    if (vapourInjection(c.type)) {
        // The economiser subcools the liquid; the injected vapour is compressed too.
        const double lift = std::max(0.0, ratio - 2);
        cooling *= 1 + 0.035 * lift;
        shaft *= 1 + 0.020 * lift;
    } else if (c.type == QStringLiteral("喷液")) {
        cooling *= 0.98;  // the injected liquid bypasses the evaporator
        shaft *= 1.03;
    }
    // Load is shaft power relative to the rating point. Passing 0 for ratedShaftPower treats this
    // point as the rating point (load 1).
    const double load = ratedShaftPower > 0 ? shaft / ratedShaftPower : 1.0;
    Performance p;
    p.cooling = cooling;
    p.shaftPower = shaft;
    p.power = shaft / motorEfficiency(*c.supply, load);
    // For heating compressors the capacity is cooling plus the electrical input, because all of
    // that input ends up as heat in the condenser.
    p.capacity = c.heating ? cooling + p.power : cooling;
    p.current = current(*c.supply, p.power, load);
    // Converted from kg/s to kg/h.
    p.massFlow = massFlow * 3600;
    return p;
}

}  // namespace catalog
