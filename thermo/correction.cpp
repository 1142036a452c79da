#include "thermo/correction.h"

#include <cmath>
#include <optional>
#include <sstream>

#include "thermo/fluid_table.h"
#include "thermo/refprop_binding.h"
#include "thermo/refprop_properties.h"

namespace thermo {

double CapacityCal = CorrectionResult::kNotComputed;
double PowerCal = CorrectionResult::kNotComputed;
double CurrentCal = CorrectionResult::kNotComputed;
double CopCal = CorrectionResult::kNotComputed;
double MassFlowCal = CorrectionResult::kNotComputed;

namespace {

constexpr double kZeroCelsius = 273.15;  // K
constexpr double kNoSuperheat = 0.00001;  // K; below this the suction gas is saturated
constexpr long kFileNameLength = 255;
constexpr double kGramsPerSecondInKgPerHour = 3.6;

double kelvin(double celsius) { return celsius + kZeroCelsius; }

class DebugLog {
public:
    explicit DebugLog(const LogSink& sink) : sink_(sink) {}
    void line(const std::string& text) const
    {
        if (sink_) sink_(text);
    }
    void value(const char* label, double value) const
    {
        if (!sink_) return;
        std::ostringstream text;
        text << label << ' ' << value;
        sink_(text.str());
    }

private:
    const LogSink& sink_;
};

// A zero-filled character buffer of the library's fixed file-name length.
struct FileNameBuffer {
    explicit FileNameBuffer(const std::string& text) { text.copy(chars, kFileNameLength); }
    char chars[kFileNameLength + 1] = {};
};

void setFluidDirectory(const std::string& directory)
{
    const SETPATHdll_t setPath = refpropRoutines().SETPATHdll();
    if (!setPath) return;
    FileNameBuffer buffer(directory);
    setPath(buffer.chars, kFileNameLength);
}

// Sets the fluid and answers the composition for the property calls, or
// nothing when the library cannot set it (positive error code).
std::optional<Composition> selectFluid(const FluidEntry& fluid)
{
    FileNameBuffer file{std::string(fluid.file)};
    int ierr = 0;
    if (fluid.mixture) {
        const SETMIXTUREdll_t setMixture = refpropRoutines().SETMIXTUREdll();
        if (!setMixture) return std::nullopt;
        Composition z{};
        setMixture(file.chars, z.data(), &ierr, kFileNameLength);
        return ierr > 0 ? std::nullopt : std::optional<Composition>(z);
    }
    const SETFLUIDSdll_t setFluids = refpropRoutines().SETFLUIDSdll();
    if (!setFluids) return std::nullopt;
    setFluids(file.chars, &ierr, kFileNameLength);
    return ierr > 0 ? std::nullopt : std::optional<Composition>(kPureFluid);
}

double massFlowFactor(const FluidEntry& fluid, const Composition& z)
{
    if (fluid.molarMassFromLibrary) {
        const double m = molarMass(z);
        if (std::isfinite(m) && m > 0) return m;
    }
    return fluid.massFactor;
}

struct GasState {
    double h, v;  // J/mol, L/mol
};

GasState superheatedGas(double t, double p, const Composition& z)
{
    return {enthalpyTP(t, p, z), volumeTP(t, p, z)};
}

GasState suctionGas(double t, double pe, double sh, const Composition& z)
{
    if (sh >= kNoSuperheat) return superheatedGas(t, pe, z);
    return {satEnthalpy(t, kSaturatedVapour, z), satVolume(t, kSaturatedVapour, z)};
}

// Saturated liquid at t brought to the condensing pressure pc.
double liquidEnthalpy(double t, double pc, const Composition& z)
{
    return satLiquidEnthalpy(t, z) - satLiquidVolume(t, z) * (pc - satPressure(t, z));
}

// Whether the library answers for the refrigerant at all: every refrigerant
// of the fluid table is saturated at 0 °C.
bool answersAtAll(const Composition& z)
{
    return std::isfinite(satPressure(kZeroCelsius, z));
}

// The saturation pressures at Te and Tc, or the temperature the library
// cannot evaluate the refrigerant at; a library that answers nothing for the
// refrigerant refuses it.
CorrectionStatus saturationPressures(const OperatingConditions& c, const Composition& z, StatePoints& s)
{
    // The compressor draws vapour: the suction pressure is the saturation
    // pressure on the vapour side, so that a blend's superheat counts from its
    // dew point and every superheat gives a vapour state (at the bubble
    // pressure a superheat smaller than the glide would leave the suction gas
    // wet and the density factor meaningless). Pure fluids are unaffected.
    s.pe = dewPressure(kelvin(c.te), z);
    s.pc = satPressure(kelvin(c.tc), z);
    if (std::isfinite(s.pe) && std::isfinite(s.pc)) return CorrectionStatus::Computed;
    if (!answersAtAll(z)) return CorrectionStatus::FluidRefused;
    return std::isfinite(s.pe) ? CorrectionStatus::CondensingOutOfRange : CorrectionStatus::EvaporatingOutOfRange;
}

// The refrigerant's states at the conditions, with the library loaded, the
// fluid set and the saturation pressures known.
void computeStates(const CorrectionInput& in, const FluidEntry& fluid, const Composition& z, const DebugLog& log,
                   RefrigerantStates& states)
{
    const OperatingConditions& c = in.conditions;
    const RatingConditions rating = ratingConditions(in.conditionClass, in.refrigerant, c.te, c.tc);
    StatePoints& s = states.points;
    log.value("Pe=", s.pe);
    log.value("Te=", c.te);
    log.value("Pc=", s.pc);
    log.value("Tc=", c.tc);

    const GasState actual = suctionGas(kelvin(c.te + c.sh), s.pe, c.sh, z);
    const GasState rated = superheatedGas(kelvin(rating.suction), s.pe, z);
    s.h1 = actual.h;
    s.h4 = liquidEnthalpy(kelvin(c.tc - c.sc), s.pc, z);
    s.h4std = liquidEnthalpy(kelvin(rating.liquid), s.pc, z);
    log.value("H1=", s.h1);
    log.value("H4=", s.h4);
    log.value("H4std=", s.h4std);
    states.ratedEnthalpy = rated.h;
    states.density = 1 + fluid.densityWeight(c.te) * (rated.v / actual.v - 1);
    states.massFlowFactor = massFlowFactor(fluid, z);
}

// With the library loaded: sets the fluid and computes its states, or says
// why it could not.
RefrigerantStates statesWithLibrary(const CorrectionInput& in, const DebugLog& log)
{
    RefrigerantStates states;
    setFluidDirectory(in.libraryDirectory);
    const FluidEntry* fluid = findFluid(in.refrigerant);
    if (!fluid) {
        states.status = CorrectionStatus::NoFluidEntry;
        return states;
    }
    const std::optional<Composition> z = selectFluid(*fluid);
    if (!z) {
        log.line("Wrong in setting fluid " + std::string(fluid->file));
        states.status = CorrectionStatus::FluidRefused;
        return states;
    }
    states.status = saturationPressures(in.conditions, *z, states.points);
    if (states.status == CorrectionStatus::Computed)
        computeStates(in, *fluid, *z, log, states);
    return states;
}

// Power and current at the conditions, as an evaluation starts; false (and
// nothing computed) for conditions without physical meaning.
bool started(const CorrectionInput& in, const DebugLog& log, CorrectionResult& r)
{
    const OperatingConditions& c = in.conditions;
    log.line("canshuxiuzheng");
    log.value("Te=", c.te);
    if (!hasPhysicalMeaning(c)) {
        r.status = CorrectionStatus::EvaporatingNotBelowCondensing;
        return false;
    }
    r.power = in.coefficients.power(c.te, c.tc);
    r.current = in.coefficients.current(c.te, c.tc);
    return true;
}

// The capacity corrected from the refrigerant's states, the mass flow
// through the evaporator and the COP; or the status that stops them.
void correctCapacity(const CorrectionInput& in, const RefrigerantStates& states, const DebugLog& log,
                     CorrectionResult& r)
{
    r.status = states.status;
    if (states.status == CorrectionStatus::NoFluidEntry)
        r.capacity = -1;
    if (states.status != CorrectionStatus::Computed)
        return;
    const OperatingConditions& c = in.conditions;
    StatePoints& s = r.points;
    s = states.points;
    s.capacityStd = in.coefficients.capacity(c.te, c.tc);
    r.capacity = s.capacityStd * states.density * (s.h1 - s.h4) / (states.ratedEnthalpy - s.h4std);
    log.value("CapacityStd=", s.capacityStd);
    log.value("CapacityCal=", r.capacity);

    const double heat = in.heatProducing ? r.capacity - r.power : r.capacity;
    r.massFlow = heat * kGramsPerSecondInKgPerHour / (s.h1 - s.h4) * states.massFlowFactor;
    r.cop = r.capacity / r.power;
}

// No result for conditions the refrigerant's properties do not reach.
void clearOutOfRange(CorrectionResult& r)
{
    if (r.status == CorrectionStatus::EvaporatingOutOfRange || r.status == CorrectionStatus::CondensingOutOfRange) {
        const CorrectionStatus status = r.status;
        r = CorrectionResult{};
        r.status = status;
    }
}

bool loadLibrary(const CorrectionInput& in, const DebugLog& log, std::string& error)
{
    const bool loaded = load_REFPROP(error, in.libraryDirectory, in.libraryName);
    log.line(loaded ? "Success in loading refprop" : "Wrong in loading refprop");
    return loaded;
}

void unloadLibrary(const DebugLog& log)
{
    std::string err;
    log.line(unload_REFPROP(err) ? "Success in unloading refprop" : "Wrong in unloading refprop");
}

}  // namespace

double RatingPolynomial::operator()(double te, double tc) const
{
    return c[0] + c[1] * te + c[2] * tc + c[3] * te * te + c[4] * te * tc + c[5] * tc * tc
         + c[6] * te * te * te + c[7] * te * te * tc + c[8] * te * tc * tc + c[9] * tc * tc * tc;
}

OperatingConditions conditionsInSi(const OperatingConditions& shown, int unitSystem)
{
    if (unitSystem != 2) return shown;
    return {(shown.te - 32) / 1.8, (shown.tc - 32) / 1.8, shown.sh / 1.8, shown.sc / 1.8};
}

RatingConditions ratingConditions(int conditionClass, const std::string& refrigerant, double te,
                                  double tc)
{
    if (conditionClass == 1 || conditionClass == 2) return {18.5, tc};
    return {te + (refrigerant == "R407C" ? 9.0 : 11.1), tc - 8.3};
}

bool hasPhysicalMeaning(const OperatingConditions& c)
{
    return c.te < c.tc;
}

CorrectionResult correctToConditions(const CorrectionInput& in)
{
    const DebugLog log(in.log);
    CorrectionResult r;
    if (!started(in, log, r))
        return r;
    if (!loadLibrary(in, log, r.libraryError)) {
        r.status = CorrectionStatus::LibraryNotLoaded;
        return r;
    }
    correctCapacity(in, statesWithLibrary(in, log), log, r);
    unloadLibrary(log);
    clearOutOfRange(r);
    return r;
}

RefrigerantStates refrigerantStates(const CorrectionInput& in)
{
    const DebugLog log(in.log);
    std::string error;
    if (!loadLibrary(in, log, error)) {
        RefrigerantStates states;
        states.status = CorrectionStatus::LibraryNotLoaded;
        states.libraryError = error;
        return states;
    }
    const RefrigerantStates states = statesWithLibrary(in, log);
    unloadLibrary(log);
    return states;
}

CorrectionResult correctWithStates(const CorrectionInput& in, const RefrigerantStates& states)
{
    const DebugLog log(in.log);
    CorrectionResult r;
    if (!started(in, log, r))
        return r;
    if (states.status == CorrectionStatus::LibraryNotLoaded) {
        r.status = states.status;
        r.libraryError = states.libraryError;
        return r;
    }
    correctCapacity(in, states, log, r);
    clearOutOfRange(r);
    return r;
}

void storeConditionResults(const CorrectionResult& r)
{
    CapacityCal = r.capacity;
    PowerCal = r.power;
    CurrentCal = r.current;
    CopCal = r.cop;
    MassFlowCal = r.massFlow;
}

}  // namespace thermo
