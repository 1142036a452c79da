// Cost of SATTdll and TPFLSHdll per call for every fluid file, and of the
// whole library cycle of one operating-condition correction: dlopen,
// SETPATHdll, SETFLUIDSdll, about twenty property calls, dlclose.
#include <benchmark/benchmark.h>

#include <string>

#include "tests/support/property_library.h"

namespace {

const char* const kFiles[] = {"R22.fld",   "R134A.fld", "R32.FLD",   "PROPANE.FLD",
                              "R125",      "R143A",     "R1234YF",   "R1234ZE",
                              "R404A.PPF", "R407C.PPF", "R410A.PPF"};

using property_library::Composition;

// The library loaded, one pure fluid or pseudo-pure blend selected, and the
// results of its calls kept between them.
class Library
{
public:
    explicit Library(const char* file) : library_(REFPROP_LIBRARY) { library_.setFluid(file); }

    // Saturation pressure, kPa.
    double saturation(double T, int kph)
    {
        library_.saturation(T, kph, z_, saturation_);
        return saturation_.p;
    }

    // Enthalpy, J/mol; rho receives the density of the phase present.
    double enthalpy(double T, double p, double& rho)
    {
        library_.flash(T, p, z_, flash_);
        rho = flash_.Dl;
        return flash_.h;
    }

private:
    property_library::PropertyLibrary library_;
    Composition z_ = property_library::kPureFluid;
    property_library::Saturation saturation_{};
    property_library::Flash flash_{};
};

constexpr double kTe = 263.15, kTc = 318.15;  // -10 °C and 45 °C

void SATTdll(benchmark::State& state) {
    const char* file = kFiles[state.range(0)];
    Library library(file);
    state.SetLabel(file);
    const int kph = static_cast<int>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(library.saturation(kTe, kph));
}
BENCHMARK(SATTdll)->ArgsProduct({benchmark::CreateDenseRange(0, 10, 1), {1, 2}});

// Suction vapour 11.1 K above -10 °C, and liquid 1 mK below 45 °C, each at
// its saturation pressure.
void TPFLSHdll(benchmark::State& state) {
    const char* file = kFiles[state.range(0)];
    Library library(file);
    const bool vapour = state.range(1) == 0;
    state.SetLabel(std::string(file) + (vapour ? " vapour" : " liquid"));
    const double T = vapour ? kTe + 11.1 : kTc - 0.001;
    const double p = vapour ? library.saturation(kTe, 2) : library.saturation(kTc, 1);
    double rho;
    for (auto _ : state) benchmark::DoNotOptimize(library.enthalpy(T, p, rho));
}
BENCHMARK(TPFLSHdll)->ArgsProduct({benchmark::CreateDenseRange(0, 10, 1), {0, 1}});

// Saturated-liquid enthalpy and volume the way the program asks for them.
double liquidEnthalpy(Library& library, double T, double& rho) {
    return library.enthalpy(T - 0.001, library.saturation(T, 1), rho);
}

// One operating-condition correction: the library loaded, set up and freed
// around the property calls of one evaluation.
void EvaluationCycle(benchmark::State& state) {
    const char* file = kFiles[state.range(0)];
    state.SetLabel(file);
    const double Te = kTe, Tc = kTc, Tsuc = Te + 10, Tstd = Te + 11.1, Tliq = Tc - 5, Tlstd = Tc - 8.3;
    for (auto _ : state) {
        Library library(file);
        double rho, sum = 0;
        const double pe = library.saturation(Te, 1), pc = library.saturation(Tc, 1);
        sum += library.enthalpy(Tsuc, pe, rho) + library.enthalpy(Tsuc, pe, rho);
        sum += library.enthalpy(Tstd, pe, rho) + library.enthalpy(Tstd, pe, rho);
        for (double T : {Tliq, Tlstd}) {
            sum += liquidEnthalpy(library, T, rho) + liquidEnthalpy(library, T, rho);
            sum += library.saturation(T, 1) - pc;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(EvaluationCycle)->DenseRange(0, 10, 1);

}  // namespace
