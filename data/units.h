#pragma once
// The two unit systems of the program and the conversions and roundings of
// the values shown in them. Values are computed and stored in SI; what the
// user sees in IP is converted from them.

namespace units {

enum System { SI = 1, IP = 2 };

// The quantity the performance table and the performance curves show.
enum class ShownQuantity { Capacity = 1, Power = 2, Current = 3, MassFlow = 4 };

// The quantities that change their unit with the system. Power, current and
// voltage are W, A and V in both systems.
enum class Quantity {
    Temperature,            // °C | °F
    TemperatureDifference,  // K | °F difference
    Capacity,               // W | BTU/h
    MassFlow,               // kg/h | lb/h
    Speed,                  // r/s | rpm
    Displacement,           // cm³/rev | in³/rev
    Cop,                    // COP (W/W) | EER (BTU/Wh)
};

double ipFromSi(Quantity quantity, double value);
double siFromIp(Quantity quantity, double value);
// Converts a value shown in the other system into the given system.
double convertTo(System system, Quantity quantity, double value);

// Rounds halves up, also for negative values: floor(x + 0.5).
double roundHalfUp(double x);
// Rounds to a multiple of m, halves up.
double roundToMultiple(double x, double m);
// Rounds to the given number of decimals, halves up.
double roundToDecimals(double x, int decimals);
// A capacity as listed: multiples of 100 above 10000, else of 50.
double roundCapacity(double capacity);
// A power as listed: multiples of 50.
double roundPower(double power);

}  // namespace units
