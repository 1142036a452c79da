#pragma once
// Correction of a compressor's rated polynomials to the user's operating
// conditions: evaluates capacity, power and current at (Te, Tc) and corrects
// the capacity from the rating suction and liquid states to the actual
// superheat and subcooling with refrigerant properties from the property
// library. Widget-free; the main window reads its spin boxes, calls
// correctToConditions() and stores the outcome with storeConditionResults().

#include <array>
#include <functional>
#include <limits>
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

// The conditions as the spin boxes show them (unit system 1 SI, 2 IP: °F
// and °F differences), in SI.
OperatingConditions conditionsInSi(const OperatingConditions& shown, int unitSystem);

// Receives the correction's diagnostic lines ("Te= 7.2").
using LogSink = std::function<void(const std::string&)>;

struct CorrectionInput {
    OperatingConditions conditions;  // always SI
    int conditionClass = 3;          // 1 freezing, 2 chilled, 3 air-conditioning
    // A heat pump or a dryer: its useful heat, the capacity polynomial, is
    // capacity less power on the evaporator side.
    bool heatProducing = false;
    CoefficientSets coefficients;
    std::string refrigerant;         // Performance column 2, compared exactly
    std::string libraryDirectory;    // where the property library and its fluid files are
    std::string libraryName;         // empty: the default library name
    LogSink log;                     // may be empty
};

// The states behind a corrected capacity, for diagnosis.
struct StatePoints {
    static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
    double pe = kUnset, pc = kUnset;  // saturation pressures at Te and Tc, kPa
    double h1 = kUnset;               // suction enthalpy, J/mol
    double h4 = kUnset, h4std = kUnset;  // liquid enthalpies, actual and rating, J/mol
    double capacityStd = kUnset;      // capacity polynomial at (Te, Tc), W
};

// What an evaluation could compute.
enum class CorrectionStatus {
    Computed,                       // all five, from the polynomials and the properties
    NoFluidEntry,                   // the refrigerant has no fluid entry: capacity −1, power and current
    FluidRefused,                   // the library refused the refrigerant: power and current only
    LibraryNotLoaded,               // the library could not be loaded: power and current only
    EvaporatingNotBelowCondensing,  // no physical meaning: nothing
    EvaporatingOutOfRange,          // the library cannot evaluate the refrigerant at Te: nothing
    CondensingOutOfRange,           // nor at Tc: nothing
};

// The five results of one evaluation. Each starts as not computed (NaN) and
// holds a number only where this evaluation computed one; nothing is kept
// from an earlier evaluation.
struct CorrectionResult {
    static constexpr double kNotComputed = std::numeric_limits<double>::quiet_NaN();
    double capacity = kNotComputed;  // W, -1 for a refrigerant without fluid entry
    double power = kNotComputed;     // W
    double current = kNotComputed;   // A
    double cop = kNotComputed;
    double massFlow = kNotComputed;  // kg/h
    CorrectionStatus status = CorrectionStatus::Computed;
    std::string libraryError;  // why the library could not be loaded
    StatePoints points;        // set when the capacity was corrected
};

// Rating suction and liquid temperatures, °C, of a condition class.
struct RatingConditions {
    double suction;
    double liquid;
};
RatingConditions ratingConditions(int conditionClass, const std::string& refrigerant, double te,
                                  double tc);

// One full evaluation: loads the property library, sets the fluid, computes
// and frees the library again. Power and current come from their
// polynomials whenever the conditions have a physical meaning (evaporating
// below condensing, both within the refrigerant's property range).
CorrectionResult correctToConditions(const CorrectionInput& input);
// Conditions an evaluation computes anything at: evaporating below condensing.
bool hasPhysicalMeaning(const OperatingConditions& conditions);

// What the property library gives for the refrigerant at the input's
// conditions and condition class; the same for every compressor evaluated
// there, so that one set of states serves a whole search.
struct RefrigerantStates {
    // Computed: the states below are set; otherwise why they are not
    // (NoFluidEntry, FluidRefused, LibraryNotLoaded, out of range).
    CorrectionStatus status = CorrectionStatus::Computed;
    std::string libraryError;                     // why the library could not be loaded
    StatePoints points;                           // pe, pc, h1, h4, h4std (no capacity)
    double ratedEnthalpy = StatePoints::kUnset;   // suction gas at the rating state, J/mol
    double density = StatePoints::kUnset;         // suction-density factor of the capacity
    double massFlowFactor = StatePoints::kUnset;  // molar mass, g/mol
};
// Loads the library, sets the fluid, computes its states and frees it again.
RefrigerantStates refrigerantStates(const CorrectionInput& input);
// The evaluation from states computed for the same conditions, class and
// refrigerant: the result of correctToConditions, without the library.
CorrectionResult correctWithStates(const CorrectionInput& input, const RefrigerantStates& states);

// The five process-wide results of the last evaluation (NaN where it
// computed none). Written only by storeConditionResults().
extern double CapacityCal;   // W, -1 for a refrigerant without fluid entry
extern double PowerCal;      // W
extern double CurrentCal;    // A
extern double CopCal;
extern double MassFlowCal;   // kg/h

void storeConditionResults(const CorrectionResult& result);

}  // namespace thermo
