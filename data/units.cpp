/*
 * Converts values between SI and IP as value × factor + offset, where only temperatures have an
 * offset, and rounds shown values halves up. For example 20 °C gives 20 × 1.8 + 32 = 68 °F, and
 * siFromIp undoes it as (68 − 32) / 1.8 = 20.
 */
#include "data/units.h"

#include <cmath>

namespace units {

namespace {

constexpr double kBtuPerHourPerWatt = 3.412;
constexpr double kPoundsPerKilogram = 2.20462;
constexpr double kSecondsPerMinute = 60.0;
constexpr double kCubicCentimetresPerCubicInch = 16.387;

// The factor from SI to IP of every quantity that is a pure scaling.
double factor(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Temperature:
    case Quantity::TemperatureDifference:
        return 1.8;
    case Quantity::Capacity:
    case Quantity::Cop:
        return kBtuPerHourPerWatt;
    case Quantity::MassFlow:
        return kPoundsPerKilogram;
    case Quantity::Speed:
        return kSecondsPerMinute;
    case Quantity::Displacement:
        return 1.0 / kCubicCentimetresPerCubicInch;
    }
    // Reached only for a value outside the listed enumerators; a factor of 1 leaves that value
    // unchanged.
    return 1.0;
}

double offset(Quantity quantity)
{
    return quantity == Quantity::Temperature ? 32.0 : 0.0;
}

}  // namespace

double ipFromSi(Quantity quantity, double value)
{
    return value * factor(quantity) + offset(quantity);
}

double siFromIp(Quantity quantity, double value)
{
    return (value - offset(quantity)) / factor(quantity);
}

double convertTo(System system, Quantity quantity, double value)
{
    // Any system other than IP is taken as SI, so the value is converted back from IP.
    return system == IP ? ipFromSi(quantity, value) : siFromIp(quantity, value);
}

double roundHalfUp(double x)
{
    return std::floor(x + 0.5);
}

double roundToMultiple(double x, double m)
{
    return roundHalfUp(x / m) * m;
}

double roundToDecimals(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return roundHalfUp(x * scale) / scale;
}

double roundCapacity(double capacity)
{
    // For example 12345 gives 12300 and 9875 gives 9900; exactly 10000 still uses steps of 50.
    return roundToMultiple(capacity, capacity > 10000 ? 100 : 50);
}

double roundPower(double power)
{
    return roundToMultiple(power, 50);
}

}  // namespace units
