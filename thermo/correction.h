#pragma once
// Correction of a compressor's rated polynomials to the user's operating
// conditions: evaluates capacity, power and current at (Te, Tc) and corrects
// the capacity from the rating suction and liquid states to the actual
// superheat and subcooling with refrigerant properties from the property
// library. Widget-free; the main window reads its spin boxes, calls
// correctToConditions() and stores the outcome with storeConditionResults().

#include <array>
#include <string>

namespace thermo {

// X0 + X1·Te + X2·Tc + X3·Te² + X4·Te·Tc + X5·Tc² + X6·Te³ + X7·Te²·Tc
//    + X8·Te·Tc² + X9·Tc³, Te and Tc in °C.
struct RatingPolynomial {
    std::array<double, 10> c{};
    double operator()(double te, double tc) const;
};

struct CoefficientSets {
    RatingPolynomial capacity;  // W
    RatingPolynomial power;     // W
    RatingPolynomial current;   // A
};

struct OperatingConditions {
    double te = 7.2;   // evaporating temperature, °C
    double tc = 54.4;  // condensing temperature, °C
    double sh = 11.1;  // superheat, K
    double sc = 8.3;   // subcooling, K
};

struct CorrectionInput {
    OperatingConditions conditions;  // always SI
    int conditionClass = 3;          // 1 freezing, 2 chilled, 3 air-conditioning
    std::string applicationField;    // Performance column 29
    CoefficientSets coefficients;
    std::string refrigerant;         // Performance column 2, compared exactly
};

// Which of the five results an evaluation renewed; the others keep the
// value they had before.
struct CorrectionResult {
    double capacity = 0, power = 0, current = 0, cop = 0, massFlow = 0;
    bool capacityRenewed = false, powerRenewed = false, currentRenewed = false,
         copRenewed = false, massFlowRenewed = false;
};

CorrectionResult correctToConditions(const CorrectionInput& input);

// The five process-wide results, read by the result list, the display and
// the performance model. Written only by storeConditionResults().
extern double CapacityCal;   // W, -1 for a refrigerant without fluid entry
extern double PowerCal;      // W
extern double CurrentCal;    // A
extern double CopCal;
extern double MassFlowCal;   // kg/h

void storeConditionResults(const CorrectionResult& result);

}  // namespace thermo
