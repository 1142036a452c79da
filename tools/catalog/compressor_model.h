#pragma once
// Performance of a hermetic compressor at one operating point, from its
// displacement and speed and the refrigerant states at the rating
// conditions: mass flow from the volumetric efficiency (falling with the
// pressure ratio), shaft power from an isentropic efficiency that peaks at
// the design pressure ratio of the compressor kind, electrical input through
// the motor (and drive) efficiency, current from the supply.

#include "tools/catalog/catalogue_source.h"
#include "tools/catalog/rating_states.h"

namespace catalog {

struct Compressor {
    CompressorKind kind = CompressorKind::Rotary;
    QString type;               // compressor type as stored ("喷液", "补气", …)
    const Supply* supply = nullptr;
    double displacement = 0;    // cm³ per revolution
    double speed = 0;           // r/s
    bool heating = false;       // capacity is the heating capacity
    bool lowTemperature = false;  // designed for freezing duty
};

struct Performance {
    double capacity = 0;     // W: cooling, or heating for a heating compressor
    double cooling = 0;      // W
    double power = 0;        // W
    double current = 0;      // A
    double massFlow = 0;     // kg/h
    double shaftPower = 0;   // W
};

// The performance at one point. ratedShaftPower is the shaft power at the
// model's rating point (the load that motor and supply are sized for);
// 0 takes this point as the rating point.
Performance performance(const Compressor& compressor, const RatingStates& states,
                        double ratedShaftPower = 0);

}  // namespace catalog
