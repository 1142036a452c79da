// The operating-condition correction, on the stand-in library (closed-form
// properties) and, where it is built, on the real property library.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "thermo/correction.h"
#include "thermo/refprop_binding.h"
#include "thermo/refprop_properties.h"

namespace {

using thermo::CorrectionInput;
using thermo::CorrectionResult;

struct Library {
    const char* label;
    std::string directory, name;
};

// The two libraries in FAKE_REFPROP_DIR differ in symbol style. The molar-mass test expects
// different factors from them for the same fluid (100 against 102.032 for R134a).
const Library kFake{"Fake", FAKE_REFPROP_DIR, FAKE_EXACT_FILE};
const Library kFakeWithoutMolarMass{"FakeNoWmol", FAKE_REFPROP_DIR, FAKE_UNDERSCORE_FILE};
// kReal gives an empty library name, leaving the file name to the binding.
const Library kReal{"Real", REAL_REFPROP_DIR, ""};


thermo::CoefficientSets sampleCoefficients()
{
    thermo::CoefficientSets sets;
    // Only the first three coefficients are given, for the constant, Te and Tc terms. With default
    // conditions the tests expect power 3000 + 40·54.4 = 5176 and current 10 + 0.1·54.4 = 15.44.
    sets.capacity.c = {10000, 300, -50};
    sets.power.c = {3000, 0, 40};
    sets.current.c = {10, 0, 0.1};
    return sets;
}

CorrectionInput inputFor(const Library& library, const std::string& refrigerant,
                         thermo::OperatingConditions conditions = {}, int conditionClass = 3)
{
    CorrectionInput in;
    in.conditions = conditions;
    // Class 3 is the default. The freezing and chilled tests pass 1 or 2.
    in.conditionClass = conditionClass;
    in.coefficients = sampleCoefficients();
    in.refrigerant = refrigerant;
    in.libraryDirectory = library.directory;
    in.libraryName = library.name;
    return in;
}

// Runs fn with the library loaded and the pure fluid of the refrigerant set.
template <typename Fn>
double withFluid(const Library& library, const char* file, Fn fn)
{
    std::string err;
    EXPECT_TRUE(thermo::load_REFPROP(err, library.directory, library.name)) << err;
    // The buffer holds 256 bytes but at most 255 are copied, so a final zero always remains. 255
    // is passed as the length.
    char name[256] = {};
    std::string(file).copy(name, 255);
    int ierr = 0;
    // The fluid is set directly through the bound SETFLUIDSdll. Reference values are therefore
    // computed by the library itself, apart from correctToConditions.
    thermo::refpropRoutines().SETFLUIDSdll()(name, &ierr, 255);
    const double value = fn();
    // Unloading afterwards returns to the not-loaded state that the correction tests assert.
    EXPECT_TRUE(thermo::unload_REFPROP(err)) << err;
    return value;
}

// gtest finds this overload by argument-dependent lookup and prints a parameter by its label
// instead of its bytes.
void PrintTo(const Library& library, std::ostream* os) { *os << library.label; }

// The difference is taken relative to b, here capacityStd, after the test has asserted a positive
// capacity.
double relativeDifference(double a, double b) { return std::abs(a - b) / std::abs(b); }

class Correction : public ::testing::TestWithParam<Library> {};

struct RatingStateCase {
    const char* refrigerant;
    int conditionClass;
    thermo::OperatingConditions conditions;
    bool atRating;  // actual suction and liquid states are the rating states
};

TEST_P(Correction, CapacityStaysAtThePolynomialOnlyAtTheRatingStates)
{
    // Each row says whether its conditions are the rating state for that refrigerant and class.
    // For R407C class 3, superheat 9.0 matches, so the same point at 11.1 must move the capacity
    // by more than 1e-4.
    const RatingStateCase cases[] = {
        {"R22", 3, {7.2, 54.4, 11.1, 8.3}, true},
        {"R290", 3, {0, 45, 11.1, 8.3}, true},
        {"R407C", 3, {7.2, 54.4, 9.0, 8.3}, true},
        {"R407C", 3, {7.2, 54.4, 11.1, 8.3}, false},
        {"R404A", 1, {-20, 40, 38.5, 0}, true},
        {"R134a", 2, {-5, 40, 23.5, 0}, true},
        {"R404A", 1, {-20, 40, 11.1, 8.3}, false},
    };
    for (const RatingStateCase& c : cases) {
        SCOPED_TRACE(std::string(c.refrigerant) + " class " + std::to_string(c.conditionClass));
        const CorrectionResult r =
            thermo::correctToConditions(inputFor(GetParam(), c.refrigerant, c.conditions,
                                                 c.conditionClass));
        ASSERT_EQ(r.status, thermo::CorrectionStatus::Computed);
        ASSERT_GT(r.capacity, 0);
        // At rating, capacity must equal capacityStd to 1e-9 relative. Off rating, it must differ
        // by more than 1e-4, so a correction that does nothing fails.
        if (c.atRating)
            EXPECT_LT(relativeDifference(r.capacity, r.points.capacityStd), 1e-9);
        else
            EXPECT_GT(relativeDifference(r.capacity, r.points.capacityStd), 1e-4);
    }
}

TEST_P(Correction, NoSuperheatTakesSaturatedVapour)
{
    // Superheat is 0 at Te 5 °C, so h1 must equal the saturated-vapour enthalpy at 278.15 K.
    const thermo::OperatingConditions conditions{5, 45, 0, 5};
    const CorrectionResult r =
        thermo::correctToConditions(inputFor(GetParam(), "R134a", conditions));
    const double saturatedVapour = withFluid(GetParam(), "R134A.fld", [] {
        return thermo::satEnthalpy(278.15, thermo::kSaturatedVapour);
    });
    EXPECT_NEAR(r.points.h1, saturatedVapour, 1e-9 * std::abs(saturatedVapour));
}

TEST_P(Correction, FreezingAndChilledRateWithSaturatedLiquidAtCondensing)
{
    // 313.15 K is the 40 °C condensing temperature. For classes 1 and 2, h4std must be the
    // saturated liquid there despite the 5 K subcooling given.
    const double saturatedLiquid =
        withFluid(GetParam(), "R22.fld", [] { return thermo::satLiquidEnthalpy(313.15); });
    for (int conditionClass : {1, 2}) {
        const CorrectionResult r = thermo::correctToConditions(
            inputFor(GetParam(), "R22", {-10, 40, 10, 5}, conditionClass));
        EXPECT_NEAR(r.points.h4std, saturatedLiquid, 1e-9 * std::abs(saturatedLiquid));
    }
}

TEST_P(Correction, RefrigerantWithoutEntryGivesPowerAndCurrentOnly)
{
    // The lower-case, hyphenated and empty names all miss, so refrigerant lookup is exact and
    // case-sensitive.
    for (const char* refrigerant : {"r22", "R-22", ""}) {
        const CorrectionResult r = thermo::correctToConditions(inputFor(GetParam(), refrigerant));
        EXPECT_EQ(r.status, thermo::CorrectionStatus::NoFluidEntry) << refrigerant;
        // Capacity comes back as -1 here, while cop and massFlow are non-finite.
        EXPECT_EQ(r.capacity, -1) << refrigerant;
        EXPECT_TRUE(std::isfinite(r.power) && std::isfinite(r.current)) << refrigerant;
        EXPECT_FALSE(std::isfinite(r.cop) || std::isfinite(r.massFlow)) << refrigerant;
        EXPECT_DOUBLE_EQ(r.current, 10 + 0.1 * 54.4);
    }
}

TEST_P(Correction, HeatProducingApplicationsTakeCapacityLessPowerForMassFlow)
{
    CorrectionInput in = inputFor(GetParam(), "R410A");
    const CorrectionResult cooling = thermo::correctToConditions(in);
    in.heatProducing = true;
    const CorrectionResult heating = thermo::correctToConditions(in);
    EXPECT_DOUBLE_EQ(heating.capacity, cooling.capacity);
    // Capacity is unchanged, and mass flow scales by (capacity − power)/capacity. For example,
    // 10000 W and 4000 W give 0.6 of the cooling mass flow.
    EXPECT_NEAR(heating.massFlow / cooling.massFlow, (cooling.capacity - cooling.power) / cooling.capacity, 1e-12);
}

TEST_P(Correction, EvaluationComputesAllFiveAndUnloads)
{
    const CorrectionResult r = thermo::correctToConditions(inputFor(GetParam(), "R32"));
    EXPECT_EQ(r.status, thermo::CorrectionStatus::Computed);
    for (double value : {r.capacity, r.power, r.current, r.cop, r.massFlow})
        EXPECT_TRUE(std::isfinite(value));
    // cop must be exactly capacity divided by power. The library must also be unloaded once the
    // call returns.
    EXPECT_DOUBLE_EQ(r.cop, r.capacity / r.power);
    EXPECT_GT(r.massFlow, 0);
    EXPECT_FALSE(thermo::refpropLoaded());
}

// Every Correction test runs once per library, and each run is named by the library's label.
INSTANTIATE_TEST_SUITE_P(Libraries, Correction, ::testing::Values(kFake, kReal),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(CorrectionOnFake, CapacityFollowsSuctionDensityAndEnthalpyDifferences)
{
    // Trace: suction is 278.15 K, 5 K above the 273.15 K evaporating point, at pe. The rating
    // suction is 11.1 K of superheat at the same pressure. The weight is 0.78 + 0.01·(0 − 7.2) =
    // 0.708, so a volume ratio of 1.1 gives a density factor of 1.0708.
    const thermo::OperatingConditions c{0, 40, 5, 3};
    const CorrectionResult r = thermo::correctToConditions(inputFor(kFake, "R22", c));
    const double ratio = withFluid(kFake, "R22.fld", [&] {
        const double pe = thermo::satPressure(273.15);
        const double vSuction = thermo::volumeTP(278.15, pe);
        const double vRating = thermo::volumeTP(273.15 + 11.1, pe);
        const double hRating = thermo::enthalpyTP(273.15 + 11.1, pe);
        const double weight = 0.78 + 0.01 * (0 - 7.2);
        const double density = 1 + weight * (vRating / vSuction - 1);
        // The expected ratio is the density factor times the actual refrigerating effect over the
        // rated one, (h1 − h4)/(hRating − h4std).
        return density * (r.points.h1 - r.points.h4) / (hRating - r.points.h4std);
    });
    EXPECT_NEAR(r.capacity, r.points.capacityStd * ratio, 1e-9 * r.capacity);
}

TEST(CorrectionOnFake, MassFlowFactorIsTheMolarMass)
{
    struct {
        Library library;
        const char* refrigerant;
        double factor;
    } cases[] = {
        {kFake, "R22", 86.5},
        {kFake, "R410A", 72.6},
        {kFake, "R134a", 100.0},  // the stand-in's WMOLdll
        {kFakeWithoutMolarMass, "R134a", 102.032},
        {kFakeWithoutMolarMass, "R290", 44.0956},
    };
    for (const auto& c : cases) {
        const CorrectionResult r = thermo::correctToConditions(inputFor(c.library, c.refrigerant));
        // This inverts massFlow = 3.6·capacity·factor/(h1 − h4), recovering the factor from the
        // outputs.
        const double factor = r.massFlow * (r.points.h1 - r.points.h4) / (3.6 * r.capacity);
        EXPECT_NEAR(factor, c.factor, 1e-9) << c.refrigerant << " on " << c.library.label;
    }
}

// A refused refrigerant is no refrigerant without entry: its rated capacity
// would stand for a fluid the library could not evaluate.
TEST(CorrectionOnFake, RefusedMixtureGivesNoCapacity)
{
    const CorrectionResult r = thermo::correctToConditions(inputFor(kFake, "R454B"));
    // R454B is refused on kFake. A refused fluid is a separate status from NoFluidEntry, and it
    // keeps no rated capacity.
    EXPECT_EQ(r.status, thermo::CorrectionStatus::FluidRefused);
    EXPECT_FALSE(std::isfinite(r.capacity) || std::isfinite(r.cop) || std::isfinite(r.massFlow));
    EXPECT_TRUE(std::isfinite(r.current));
}

TEST(CorrectionOnRealLibrary, MassFlowOfR134aAtRatingConditions)
{
    // 9440 W over h1 − h4 ≈ 413.3 − 265.7 kJ/kg (IIR tables) ≈ 230 kg/h.
    const CorrectionResult r = thermo::correctToConditions(inputFor(kReal, "R134a"));
    // The tolerance is 3 %, about ±6.9 kg/h. pe must lie within 2 kPa of 376.6.
    EXPECT_NEAR(r.massFlow, 230, 0.03 * 230);
    EXPECT_NEAR(r.points.pe, 376.6, 2);
}

// Mixtures either take the path of a refused fluid or, where the library
// computes them, rate at the polynomial's capacity at the rating states.
TEST(CorrectionOnRealLibrary, MixturesEvaluateOrAreRefused)
{
    // Either outcome is accepted per mixture. In both cases the library must be unloaded
    // afterwards.
    for (const char* mixture : {"R454C", "R454B", "R513A", "R448A", "R449A"}) {
        const CorrectionResult r = thermo::correctToConditions(inputFor(kReal, mixture));
        if (r.status == thermo::CorrectionStatus::FluidRefused) {
            EXPECT_FALSE(std::isfinite(r.massFlow)) << mixture;
        } else {
            EXPECT_NEAR(r.capacity, r.points.capacityStd, 1e-6 * r.capacity) << mixture;
            EXPECT_GT(r.massFlow, 0) << mixture;
        }
        EXPECT_FALSE(thermo::refpropLoaded());
    }
}

// A state the library cannot compute (condensing above the critical point,
// evaporating below the triple point) gives no number at all, not the
// polynomial's capacity with a made-up mass flow.
TEST(CorrectionOnRealLibrary, StatesBeyondTheLibraryGiveNoNumber)
{
    const struct {
        const char* refrigerant;
        thermo::OperatingConditions conditions;
        thermo::CorrectionStatus status;
    } cases[] = {
        {"R410A", {7.2, 120, 11.1, 8.3}, thermo::CorrectionStatus::CondensingOutOfRange},
        {"R404A", {7.2, 120, 11.1, 8.3}, thermo::CorrectionStatus::CondensingOutOfRange},
        {"R22", {7.2, 120, 11.1, 8.3}, thermo::CorrectionStatus::CondensingOutOfRange},
        {"R22", {-200, 40, 11.1, 8.3}, thermo::CorrectionStatus::EvaporatingOutOfRange},
    };
    for (const auto& c : cases) {
        const CorrectionResult r = thermo::correctToConditions(inputFor(kReal, c.refrigerant, c.conditions));
        EXPECT_EQ(r.status, c.status) << c.refrigerant;
        for (double value : {r.capacity, r.power, r.current, r.cop, r.massFlow})
            EXPECT_FALSE(std::isfinite(value)) << c.refrigerant;
    }
}

// Blends with a temperature glide: superheat counts from the dew point, so a
// small superheat still draws vapour and the capacity changes smoothly from
// no superheat upwards instead of collapsing inside the glide.
TEST(CorrectionOnRealLibrary, BlendCapacityIsSmoothAtSmallSuperheat)
{
    for (const char* blend : {"R407C", "R404A", "R410A", "R454B", "R454C", "R513A", "R448A", "R449A"}) {
        double previous = 0;
        // Superheat steps 0, 0.01, 1, 5, 11.1. Each capacity must be positive and within 5 % of
        // the previous step's.
        for (double sh : {0.0, 0.01, 1.0, 5.0, 11.1}) {
            const CorrectionResult r = thermo::correctToConditions(inputFor(kReal, blend, {-10, 45, sh, 8.3}));
            EXPECT_GT(r.capacity, 0) << blend << " SH " << sh;
            if (previous > 0) {
                EXPECT_NEAR(r.capacity, previous, 0.05 * previous) << blend << " SH " << sh;
            }
            previous = r.capacity;
        }
    }
}

TEST(Correction, MissingLibraryGivesPowerAndCurrentOnly)
{
    // The directory does not exist, so loading fails before any property call.
    const Library missing{"Missing", FAKE_REFPROP_DIR "/absent", ""};
    const CorrectionResult r = thermo::correctToConditions(inputFor(missing, "R22"));
    EXPECT_EQ(r.status, thermo::CorrectionStatus::LibraryNotLoaded);
    EXPECT_NE(r.libraryError.find(FAKE_REFPROP_DIR "/absent"), std::string::npos) << r.libraryError;
    // Power and current come from the polynomials alone: 3000 + 40·54.4 and 10 + 0.1·54.4.
    EXPECT_DOUBLE_EQ(r.power, 3000 + 40 * 54.4);
    EXPECT_DOUBLE_EQ(r.current, 10 + 0.1 * 54.4);
    EXPECT_FALSE(std::isfinite(r.capacity) || std::isfinite(r.cop) || std::isfinite(r.massFlow));

    // Nothing of an earlier evaluation stays in the process-wide values.
    thermo::CapacityCal = thermo::CurrentCal = thermo::CopCal = thermo::MassFlowCal = 7;
    thermo::storeConditionResults(r);
    EXPECT_EQ(thermo::PowerCal, r.power);
    EXPECT_FALSE(std::isfinite(thermo::CapacityCal) || std::isfinite(thermo::CopCal) ||
                 std::isfinite(thermo::MassFlowCal));
}

// Conditions without physical meaning give nothing, before any library call.
TEST(Correction, EvaporatingNotBelowCondensingGivesNothing)
{
    // The three cases are Te above Tc (60 over 40), Tc at −999, and equal temperatures (40 and
    // 40). All are refused, so equality counts as not below.
    for (const thermo::OperatingConditions& c :
         {thermo::OperatingConditions{60, 40, 11.1, 8.3}, thermo::OperatingConditions{7.2, -999, 11.1, 8.3},
          thermo::OperatingConditions{40, 40, 11.1, 8.3}}) {
        const CorrectionResult r = thermo::correctToConditions(inputFor(kFake, "R22", c));
        EXPECT_EQ(r.status, thermo::CorrectionStatus::EvaporatingNotBelowCondensing);
        for (double value : {r.capacity, r.power, r.current, r.cop, r.massFlow})
            EXPECT_FALSE(std::isfinite(value));
    }
}

TEST(Correction, DiagnosticLinesTraceTheEvaluation)
{
    struct {
        Library library;
        std::vector<std::string> labels;
    } cases[] = {
        {{"Missing", FAKE_REFPROP_DIR "/absent", ""},
         {"canshuxiuzheng", "Te=", "Wrong in loading refprop"}},
        {kFake,
         {"canshuxiuzheng", "Te=", "Success in loading refprop", "Pe=", "Te=", "Pc=", "Tc=", "H1=",
          "H4=", "H4std=", "CapacityStd=", "CapacityCal=", "Success in unloading refprop"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        CorrectionInput in = inputFor(c.library, "R22");
        in.log = [&](const std::string& line) {
            // Only the text up to and including "=" is kept, so the test compares the order of
            // labels and not their values.
            const auto equals = line.find('=');
            lines.push_back(equals == std::string::npos ? line : line.substr(0, equals + 1));
        };
        thermo::correctToConditions(in);
        EXPECT_EQ(lines, c.labels) << c.library.label;
    }
}

TEST(Correction, RatingPolynomialTermOrder)
{
    thermo::RatingPolynomial p;
    p.c = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // 1 + 2·2 + 3·3 + 4·4 + 5·6 + 6·9 + 7·8 + 8·12 + 9·18 + 10·27 at Te = 2, Tc = 3
    EXPECT_DOUBLE_EQ(p(2, 3), 698);
}

TEST(Correction, ImperialConditionsAreConvertedToSi)
{
    // With argument 2, temperatures convert as (°F − 32)/1.8: 45 → 7.2222 and 130 → 54.4444.
    // Differences are only divided by 1.8: 20 → 11.111 and 15 → 8.3333.
    const thermo::OperatingConditions ip = thermo::conditionsInSi({45, 130, 20, 15}, 2);
    EXPECT_NEAR(ip.te, 7.2222, 1e-4);
    EXPECT_NEAR(ip.tc, 54.4444, 1e-4);
    EXPECT_NEAR(ip.sh, 11.111, 1e-3);
    EXPECT_NEAR(ip.sc, 8.3333, 1e-4);
    // With argument 1, the values pass through unchanged.
    const thermo::OperatingConditions si = thermo::conditionsInSi({45, 130, 20, 15}, 1);
    EXPECT_EQ(si.te, 45);
    EXPECT_EQ(si.sh, 20);
}

}  // namespace
